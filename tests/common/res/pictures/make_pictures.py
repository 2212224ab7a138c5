#!/usr/bin/env python3
"""Writes the small GIF files the picture suites carry as "PICT" resources.

Run it from anywhere; it rewrites the .gif files next to itself. The files
are committed, so a build needs no Python. Each picture is described here
with its palette and pixels, which the suites' expectations are read from.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def lzw(min_code_size, pixels):
    """The GIF LZW code stream: a clear code first, the end code last."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bit_count = 0

    def put(code, width):
        nonlocal bit_count
        for i in range(width):
            if bit_count % 8 == 0:
                out.append(0)
            if (code >> i) & 1:
                out[-1] |= 1 << (bit_count % 8)
            bit_count += 1

    table = {}
    next_code = clear + 2
    width = min_code_size + 1

    def added():
        nonlocal next_code, width
        next_code += 1
        if next_code > (1 << width) and width < 12:
            width += 1

    put(clear, width)
    prefix = pixels[0]
    for pixel in pixels[1:]:
        if (prefix, pixel) in table:
            prefix = table[(prefix, pixel)]
            continue
        put(prefix, width)
        table[(prefix, pixel)] = next_code
        added()
        if next_code == 4096:
            put(clear, width)
            table = {}
            next_code = clear + 2
            width = min_code_size + 1
        prefix = pixel
    put(prefix, width)
    if next_code < 4096:
        added()
    put(end, width)
    return bytes(out)


def gif(width, height, colours, pixels):
    assert len(pixels) == width * height
    table_bits = 0
    while (2 << table_bits) < len(colours):
        table_bits += 1
    colours = list(colours) + [(0, 0, 0)] * ((2 << table_bits) - len(colours))
    min_code_size = max(2, table_bits + 1)
    out = bytearray(b"GIF89a")
    out += width.to_bytes(2, "little") + height.to_bytes(2, "little")
    out += bytes([0x80 | table_bits, 0, 0])
    for red, green, blue in colours:
        out += bytes([red, green, blue])
    out += bytes([0x2C]) + (0).to_bytes(2, "little") * 2
    out += width.to_bytes(2, "little") + height.to_bytes(2, "little") + bytes([0])
    out.append(min_code_size)
    codes = lzw(min_code_size, pixels)
    for at in range(0, len(codes), 255):
        block = codes[at:at + 255]
        out.append(len(block))
        out += block
    out += bytes([0, 0x3B])
    return bytes(out)


# Every colour index appears; the odd width matters at 16 bits per pixel.
PATTERN_5X3 = [0, 1, 2, 3, 0,
               2, 2, 1, 3, 1,
               3, 0, 2, 1, 2]

PICTURES = {
    # Entries 1 and 2 have blue 255: the higher one, 2, is transparent.
    "blue-255.gif": (5, 3, [(200, 0, 0), (0, 0, 255), (0, 255, 255), (40, 80, 120)], PATTERN_5X3),
    # No entry has blue 255: the last one, 3, is transparent.
    "no-blue-255.gif": (5, 3, [(200, 0, 0), (0, 0, 254), (0, 200, 0), (40, 80, 120)], PATTERN_5X3),
    # A mask for blue-255.gif: black shows the picture, white the background,
    # grey blends, and (0, 255, 0) takes only green from the background.
    "mask.gif": (5, 3, [(0, 0, 0), (255, 255, 255), (128, 128, 128), (0, 255, 0)],
                 [1, 0, 0, 2, 3,
                  3, 2, 1, 0, 0,
                  0, 1, 3, 2, 1]),
    # A mask one column short: the picture ignores it and shows every pixel.
    "mask-4x3.gif": (4, 3, [(0, 0, 0), (255, 255, 255)], [1] * 12),
    # One opaque colour (entry 1 is the unused transparent one), to find
    # where a menu entry puts its picture.
    "mark.gif": (6, 5, [(160, 32, 96), (0, 0, 255)], [0] * 30),
}


def main():
    for name, (width, height, colours, pixels) in PICTURES.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(gif(width, height, colours, pixels))


if __name__ == "__main__":
    main()
