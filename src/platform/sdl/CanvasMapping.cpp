/*
 * Scales the canvas evenly into the target, first taking the insets off at the scale the whole
 * target would give, and rounds the offsets down to whole pixels.
 */
#include "platform/sdl/CanvasMapping.h"

#include <algorithm>
#include <cmath>

namespace gh {

CanvasMapping CanvasMapping::Fit(int pixelWidth, int pixelHeight, const Insets& insets) {
    CanvasMapping m;
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return m;
    const float fullW = static_cast<float>(pixelWidth);
    const float fullH = static_cast<float>(pixelHeight);
    const float full = std::min(fullW / kCanvasWidth, fullH / kCanvasHeight);
    const float left = std::ceil(insets.left * full), top = std::ceil(insets.top * full);
    // Insets larger than the target still leave one pixel, so the scale stays above zero and
    // ToCanvas can divide by it.
    const float w = std::max(1.0f, fullW - left - std::ceil(insets.right * full));
    const float h = std::max(1.0f, fullH - top - std::ceil(insets.bottom * full));
    m.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    // Centred on the whole target where the insets allow it (a phone's bars stay even), else
    // pushed just clear of them.
    const float maxX = left + w - kCanvasWidth * m.scale, maxY = top + h - kCanvasHeight * m.scale;
    // A 2400 by 1080 target with a left inset of 100 gets scale 1 and centres at 240, already
    // clear of the inset.
    m.offsetX = std::floor(std::clamp((fullW - kCanvasWidth * m.scale) * 0.5f, left, maxX));
    m.offsetY = std::floor(std::clamp((fullH - kCanvasHeight * m.scale) * 0.5f, top, maxY));
    return m;
}

SDL_Rect CanvasMapping::CanvasPixels() const {
    return {static_cast<int>(offsetX), static_cast<int>(offsetY),
            static_cast<int>(std::lround(kCanvasWidth * scale)),
            static_cast<int>(std::lround(kCanvasHeight * scale))};
}

}  // namespace gh
