/*
 * Parses colours and computes with them: hex text to channels, a lightness shift by way of HSL,
 * and the luminance behind the contrast ratio.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gh {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Hex(const char* hex) {
    if (hex == nullptr || hex[0] != '#')
        return {};
    const size_t len = std::strlen(hex + 1);
    if (len != 6 && len != 8)
        return {};
    // Six digits leave the alpha at 255. "#80ff0040" gives 128, 255, 0 and an alpha of 64 / 255,
    // about 0.25.
    int v[4] = {255, 255, 255, 255};
    for (size_t i = 0; i < len / 2; ++i) {
        const int hi = HexDigit(hex[1 + i * 2]);
        const int lo = HexDigit(hex[2 + i * 2]);
        if (hi < 0 || lo < 0)
            return {};
        v[i] = hi * 16 + lo;
    }
    return Rgb(v[0], v[1], v[2], static_cast<float>(v[3]) / 255.0f);
}

Color Color::Lightened(float delta) const {
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    const float l = (mx + mn) * 0.5f;
    const float target = std::clamp(l + delta, 0.0f, 1.0f);
    // A grey has no hue, and its zero spread would make the divisions below fail for black and
    // white.
    if (mx - mn < 1e-6f)
        return {target, target, target, a};
    const float d = mx - mn;
    const float sat = l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hue = 0.0f;
    if (mx == r)
        hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (mx == g)
        hue = (b - r) / d + 2.0f;
    else
        hue = (r - g) / d + 4.0f;
    hue /= 6.0f;
    // q and p are the highest and lowest channel of the new colour, with the target lightness
    // midway. Pure red raised by 0.25 has target 0.75 and saturation 1, so q = 1, p = 0.5 and the
    // result is (1, 0.5, 0.5).
    const float q = target < 0.5f ? target * (1.0f + sat) : target + sat - target * sat;
    const float p = 2.0f * target - q;
    auto channel = [&](float t) {
        // Hue is a circle of length 1, so the offsets of a third for red and blue wrap around.
        t = t < 0.0f ? t + 1.0f : (t > 1.0f ? t - 1.0f : t);
        if (t < 1.0f / 6.0f)
            return p + (q - p) * 6.0f * t;
        if (t < 0.5f)
            return q;
        if (t < 2.0f / 3.0f)
            return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
        return p;
    };
    return {channel(hue + 1.0f / 3.0f), channel(hue), channel(hue - 1.0f / 3.0f), a};
}

float Color::Luminance() const {
    auto linear = [](float c) {
        return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float ContrastRatio(Color a, Color b) {
    const float la = a.Luminance(), lb = b.Luminance();
    // The order of the arguments does not matter. Black against white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace gh
