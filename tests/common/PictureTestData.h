// What the picture suites' "PICT" resources hold (pictures/make_pictures.py
// writes them): their sizes, palettes and pixels, to compute what a drawn
// picture must show.
#pragma once

#include "Platform.h"

#include "common/res/PictureTestIds.h"

#include <array>

namespace pictures {

struct Rgb {
    int red;
    int green;
    int blue;
};

constexpr int kWidth = 5;
constexpr int kHeight = 3;
constexpr std::array<int, kWidth * kHeight> kPattern = {0, 1, 2, 3, 0,  //
                                                       2, 2, 1, 3, 1,  //
                                                       3, 0, 2, 1, 2};

// IDP_BLUE_255: entry 2 is the highest with blue 255, so it is transparent.
constexpr std::array<Rgb, 4> kBlue255 = {{{200, 0, 0}, {0, 0, 255}, {0, 255, 255}, {40, 80, 120}}};
// IDP_NO_BLUE_255: no entry with blue 255, so the last one is transparent.
constexpr std::array<Rgb, 4> kNoBlue255 = {{{200, 0, 0}, {0, 0, 254}, {0, 200, 0}, {40, 80, 120}}};

// IDP_MASK, the same size: its palette and indices.
constexpr std::array<Rgb, 4> kMaskColours = {{{0, 0, 0}, {255, 255, 255}, {128, 128, 128}, {0, 255, 0}}};
constexpr std::array<int, kWidth * kHeight> kMaskPattern = {1, 0, 0, 2, 3,  //
                                                           3, 2, 1, 0, 0,  //
                                                           0, 1, 3, 2, 1};

// IDP_MARK (and the resource named "MARK"): 6 × 5 pixels of one opaque colour.
constexpr int kMarkWidth = 6;
constexpr int kMarkHeight = 5;
constexpr COLORREF kMarkColour = RGB(160, 32, 96);

// One channel drawn with picture value p and mask value k over background b.
constexpr int Blend(int p, int k, int b) {
    return (p * (255 - k) + b * k) / 255;
}

}  // namespace pictures
