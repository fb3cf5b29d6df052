/*
 * Fits the canvas into a pixel area at one uniform scale, centred, and gives the rectangle it
 * covers there.
 */
#include "platform/sdl/CanvasMapping.h"

#include <algorithm>
#include <cmath>

namespace gh {

CanvasMapping CanvasMapping::Fit(int pixelWidth, int pixelHeight) {
    CanvasMapping m;
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return m;
    const float w = static_cast<float>(pixelWidth);
    const float h = static_cast<float>(pixelHeight);
    // The smaller ratio keeps both sides inside. An area twice the canvas width and three times
    // its height gets scale 2.
    m.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    // Whole-pixel offsets lose nothing in CanvasPixels' integer casts.
    m.offsetX = std::floor((w - kCanvasWidth * m.scale) * 0.5f);
    m.offsetY = std::floor((h - kCanvasHeight * m.scale) * 0.5f);
    return m;
}

SDL_Rect CanvasMapping::CanvasPixels() const {
    return {static_cast<int>(offsetX), static_cast<int>(offsetY),
            static_cast<int>(std::lround(kCanvasWidth * scale)),
            static_cast<int>(std::lround(kCanvasHeight * scale))};
}

}  // namespace gh
