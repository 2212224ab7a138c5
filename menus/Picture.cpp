#include "menus/Picture.h"

#include "menus/GdiGuards.h"
#include "menus/PictureBlend.h"

#include <cstring>
#include <memory>
#include <new>

namespace {

// A resource's bytes, copied out of the module for the decoder and freed
// once loading ends.
struct ResourceCopy {
    std::unique_ptr<BYTE[]> bytes;
    std::size_t size = 0;
};

// Null bytes when the resource is missing or empty.
ResourceCopy ReadPictureResource(HMODULE module, LPCWSTR key) {
    ResourceCopy copy;
    HRSRC resource = FindResourceW(module, key, TEXT("PICT"));
    if (resource == nullptr) {
        return copy;
    }
    HGLOBAL loaded = LoadResource(module, resource);
    const DWORD size = SizeofResource(module, resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr || size == 0) {
        return copy;
    }
    copy.bytes.reset(new (std::nothrow) BYTE[size]);
    if (copy.bytes != nullptr) {
        std::memcpy(copy.bytes.get(), data, size);
        copy.size = size;
    }
    return copy;
}

}  // namespace

Picture::~Picture() = default;

bool Picture::Load(HMODULE module, LPCWSTR key, LPCWSTR maskKey) {
    pixels = PicturePixels{};
    const ResourceCopy image = ReadPictureResource(module, key);
    if (image.bytes == nullptr) {
        return false;
    }
    if (maskKey == nullptr) {
        return MakePicturePixels(image.bytes.get(), image.size, pixels);
    }
    // A mask that cannot be read leaves the picture drawn without transparency.
    const ResourceCopy mask = ReadPictureResource(module, maskKey);
    return MakePicturePixels(image.bytes.get(), image.size, mask.bytes.get(), mask.size, pixels);
}

// The target's pixels under the picture are copied into a bitmap of the
// target's format, blended there, and copied back. A device depth other than
// 16 or 32 bits per pixel, or a GDI call that fails, paints nothing and
// answers false.
bool Picture::Draw(HDC dc, int x, int y) const {
    if (IsEmpty() || dc == nullptr) {
        return false;
    }
    const int width = pixels.width;
    const int height = pixels.height;
    MemoryDC memory(CreateCompatibleDC(dc));
    if (memory.get() == nullptr) {
        return false;
    }
    UniqueBitmap bitmap(CreateCompatibleBitmap(dc, width, height));
    if (bitmap.get() == nullptr) {
        return false;
    }
    SelectedObject selection(memory.get(), bitmap.get());
    if (!selection.selected() || !BitBlt(memory.get(), 0, 0, width, height, dc, x, y, SRCCOPY)) {
        return false;
    }

    BITMAP info{};
    if (GetObjectW(bitmap.get(), sizeof(info), &info) != static_cast<int>(sizeof(info))) {
        return false;
    }
    // Rows as the device pads them, whatever the width.
    DeviceBits bits;
    bits.width = info.bmWidth;
    bits.height = info.bmHeight;
    bits.rowBytes = info.bmWidthBytes;
    bits.bitsPerPixel = info.bmBitsPixel;
    bits.size = static_cast<std::size_t>(info.bmWidthBytes > 0 ? info.bmWidthBytes : 0) *
                static_cast<std::size_t>(info.bmHeight > 0 ? info.bmHeight : 0);
    std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[bits.size == 0 ? 1 : bits.size]);
    bits.bytes = buffer.get();
    if (!CanBlend(pixels, bits) || bits.size > 0x7FFFFFFF) {
        return false;
    }
    const auto length = static_cast<LONG>(bits.size);
    if (GetBitmapBits(bitmap.get(), length, bits.bytes) != length) {
        return false;
    }
    BlendPicture(pixels, bits);
    if (SetBitmapBits(bitmap.get(), static_cast<DWORD>(length), bits.bytes) != length) {
        return false;
    }
    return BitBlt(dc, x, y, width, height, memory.get(), 0, 0, SRCCOPY) != FALSE;
}
