#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gh {

// "Rounded": half to even, as the default floating-point rounding mode does. Values beyond
// the int32 range saturate instead of being undefined.
inline int32_t Rounded(float value) {
    const float r = std::nearbyint(value);
    if (std::isnan(r))
        return 0;
    if (r >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

// "Truncated": toward zero, saturating like Rounded.
inline int32_t Truncated(float value) {
    const float t = std::trunc(value);
    if (std::isnan(t))
        return 0;
    if (t >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (t <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(t);
}

// Integer arithmetic that saturates at the int32 bounds instead of overflowing.
inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t r = static_cast<int64_t>(a) + b;
    if (r > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

inline int32_t SaturatingMul(int32_t a, int32_t b) {
    const int64_t r = static_cast<int64_t>(a) * b;
    if (r > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (r < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

}  // namespace gh
