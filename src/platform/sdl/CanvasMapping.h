#pragma once

#include <SDL.h>

#include "platform/Geometry.h"

namespace gh {

// Where the 1920×1080 canvas sits in a target of some pixel size: scaled uniformly to fit,
// centred, with bars on the sides or at the top and bottom. With insets (canvas units, as
// measured on the canvas fitted to the whole target) it fits inside what they leave, so that
// nothing is drawn under a notch.
struct CanvasMapping {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    static CanvasMapping Fit(int pixelWidth, int pixelHeight, const Insets& insets = {});

    SDL_FRect ToPixels(const Rect& r) const {
        return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
    }
    Vec2 ToPixels(Vec2 p) const { return {offsetX + p.x * scale, offsetY + p.y * scale}; }
    Vec2 ToCanvas(Vec2 pixel) const {
        return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale};
    }
    // The canvas area in whole pixels.
    SDL_Rect CanvasPixels() const;
};

}  // namespace gh
