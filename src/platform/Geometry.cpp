/*
 * Parses a hex colour string one digit pair per channel and lets Rgb scale the values.
 */
#include "platform/Geometry.h"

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
    // Alpha starts at 255 because the six-digit form fills only three entries; "#ff8000" becomes
    // 255, 128, 0 and stays opaque.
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

}  // namespace gh
