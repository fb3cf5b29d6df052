#pragma once

namespace gh {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Canvas rectangles: origin at the top left, y grows downwards, in canvas units.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static Color Rgb(int r, int g, int b, float a = 1.0f) {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, a};
    }
    // "#rrggbb" or "#rrggbbaa"; anything else gives opaque white.
    static Color Hex(const char* hex);
    friend bool operator==(const Color&, const Color&) = default;
    // The same hue with its HSL lightness moved by `delta` (-1..1), alpha kept.
    Color Lightened(float delta) const;
    // Relative luminance as the WCAG contrast formula takes it.
    float Luminance() const;
};

// WCAG contrast ratio of two opaque colours, 1 to 21.
float ContrastRatio(Color a, Color b);

// Edges of the screen that a notch or rounded corners cover, in canvas units.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const Insets&, const Insets&) = default;
};

// The reference canvas every screen is laid out on.
inline constexpr float kCanvasWidth = 1920.0f;
inline constexpr float kCanvasHeight = 1080.0f;

}  // namespace gh
