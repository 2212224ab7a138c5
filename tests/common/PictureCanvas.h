// A bitmap to draw pictures and menu entries into, for the picture and
// owner-draw suites: a memory device context holding a bitmap compatible with
// the screen, filled with one colour, its pixels read back through the
// bitmap's bits. Everything is given back at the end of the test.
#pragma once

#include "Platform.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

class PictureCanvas {
public:
    PictureCanvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        previous_ = SelectObject(dc_, bitmap_);
        Fill({0, 0, width, height}, fill);
    }
    ~PictureCanvas() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

    BITMAP Info() const {
        BITMAP info{};
        GetObjectW(bitmap_, sizeof(info), &info);
        return info;
    }
    void Fill(RECT rect, COLORREF color) {
        const COLORREF old = SetBkColor(dc_, color);
        ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
        SetBkColor(dc_, old);
    }
    // The bitmap's bits as GetBitmapBits gives them, rows padded.
    std::vector<BYTE> Bits() const {
        const BITMAP info = Info();
        std::vector<BYTE> bytes(static_cast<std::size_t>(info.bmWidthBytes) * static_cast<std::size_t>(info.bmHeight));
        EXPECT_EQ(GetBitmapBits(bitmap_, static_cast<LONG>(bytes.size()), bytes.data()),
                  static_cast<LONG>(bytes.size()));
        return bytes;
    }
    void SetBits(const std::vector<BYTE>& bytes) {
        EXPECT_EQ(SetBitmapBits(bitmap_, static_cast<DWORD>(bytes.size()), bytes.data()),
                  static_cast<LONG>(bytes.size()));
    }
    // A 32-bit canvas's pixels as colours, row by row from the top.
    std::vector<COLORREF> Pixels() const {
        const BITMAP info = Info();
        EXPECT_EQ(info.bmBitsPixel, 32);
        const std::vector<BYTE> bytes = Bits();
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const BYTE* p = bytes.data() + static_cast<std::size_t>(y * info.bmWidthBytes + x * 4);
                pixels.push_back(RGB(p[2], p[1], p[0]));
            }
        return pixels;
    }
    COLORREF At(int x, int y) const { return Pixels()[static_cast<std::size_t>(y * width_ + x)]; }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};
