#pragma once

#include <cstdint>
#include <limits>

#include "platform/Numbers.h"

namespace gh {

// The percentage arithmetic of damage and healing. A product that does not fit 32 bits is
// kept whole until the division, and results saturate at the int32 bounds, so a huge number
// stays huge instead of wrapping to a negative one. Within 32 bits this is exactly the int32
// product the rules use.

inline int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// "b % of d": the product d × b as a float, divided by 100, rounded half to even.
inline int32_t PercentOf(int32_t d, int32_t b) {
    const int64_t product = static_cast<int64_t>(d) * b;
    return Rounded(static_cast<float>(product) / 100.0f);
}

// "b % of d, truncated": (d × b) ÷ 100 toward zero.
inline int32_t PercentOfTruncated(int32_t d, int32_t b) {
    return ClampToInt32(static_cast<int64_t>(d) * b / 100);
}

inline int32_t SaturatingSub(int32_t a, int32_t b) {
    return ClampToInt32(static_cast<int64_t>(a) - b);
}

// "x % of d" of the skill kinds: (x ÷ 100) × d in single precision, rounded half to even.
inline int32_t ScaledPercentOf(int32_t x, int32_t d) {
    return Rounded((static_cast<float>(x) / 100.0f) * static_cast<float>(d));
}

// Physical damage after armour: x − (a ÷ (a + 5x)) × x in single precision, rounded. Only
// negative armour can make the denominator 0; the share is then undefined and armour takes
// nothing.
inline int32_t AfterArmor(int32_t damage, int32_t armor) {
    const float x = static_cast<float>(damage);
    const float a = static_cast<float>(armor);
    const float denominator = a + 5.0f * x;
    if (denominator == 0.0f)
        return damage;
    const float share = a / denominator;
    return Rounded(x - share * x);
}

// Elemental, chaos and holy damage after a resistance; a negative resistance adds damage.
inline int32_t AfterResistance(int32_t damage, int32_t resistance) {
    return SaturatingSub(damage, PercentOfTruncated(damage, resistance));
}

// A critical hit adds critDamage percent of the damage, truncated.
inline int32_t WithCriticalBonus(int32_t damage, int32_t critDamage) {
    return SaturatingAdd(damage, PercentOfTruncated(damage, critDamage));
}

}  // namespace gh
