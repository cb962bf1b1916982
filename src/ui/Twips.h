#pragma once
// Window geometry is given in twips, as the windows were designed: 15 twips per pixel (96 dpi logical).
// Every conversion between twips and pixels goes through these helpers.
#include <cstdint>

class QWidget;

namespace brv {

inline constexpr int32_t kTwipsPerPixel = 15;

// Nearest whole pixel, halves away from zero.
inline constexpr int32_t TwipsToPixels(int32_t twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}
inline constexpr int32_t TwipsToPixels(double twips) {
    double px = twips / kTwipsPerPixel;
    return static_cast<int32_t>(px >= 0 ? px + 0.5 : px - 0.5);
}
inline constexpr int32_t PixelsToTwips(int32_t pixels) { return pixels * kTwipsPerPixel; }

// Places a control inside its parent at left, top with width x height, all in twips (the VB Move).
void MoveTwips(QWidget* control, int32_t left, int32_t top, int32_t width, int32_t height);

}  // namespace brv
