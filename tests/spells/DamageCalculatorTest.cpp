#include <gtest/gtest.h>

#include <climits>

#include "spells/DamageMath.h"

namespace gh {
namespace {

TEST(DamageMath, ArmorTakesAShrinkingShareOfBiggerHits) {
    struct Case {
        int32_t damage, armor, out;
    };
    for (const Case c : {Case{20, 100, 10},  // 20 − 100 ÷ 200 × 20
                         {10, 10, 8},        // 8.33…
                         {7, 5, 6},          // 6.125
                         {100, 100, 83},     // a sixth taken
                         {10, 0, 10},
                         {10, -10, 12},  // negative armour adds: 12.5 to even
                         {2, -10, 2},    // zero denominator: armour takes nothing
                         {INT32_MAX, 100, INT32_MAX}}) {
        EXPECT_EQ(AfterArmor(c.damage, c.armor), c.out) << c.damage << " vs " << c.armor;
    }
}

TEST(DamageMath, ResistancesAndCriticalsTruncate) {
    EXPECT_EQ(AfterResistance(57, 30), 40);   // 17.1 taken
    EXPECT_EQ(AfterResistance(50, -20), 60);  // negative resistance adds
    EXPECT_EQ(AfterResistance(-21, 50), -11);
    EXPECT_EQ(WithCriticalBonus(33, 50), 49);  // 16.5 truncated
    EXPECT_EQ(WithCriticalBonus(0, 50), 0);
    EXPECT_EQ(PercentOfTruncated(-21, 50), -10);  // toward zero
}

TEST(DamageMath, PercentagesRoundHalfToEvenAndSaturate) {
    EXPECT_EQ(5 - PercentOf(5, 50), 3);  // 2.5 → 2
    EXPECT_EQ(25 + PercentOf(25, 20), 30);
    EXPECT_EQ(PercentOf(205, 10), 20);  // 20.5 → 20
    EXPECT_EQ(PercentOf(-5, 50), -2);
    EXPECT_EQ(ScaledPercentOf(20, 17), 3);  // 3.4
    EXPECT_EQ(ScaledPercentOf(10, 25), 2);  // 2.5
    // A product beyond int32 saturates instead of wrapping negative.
    EXPECT_EQ(PercentOf(INT32_MAX, 200), Rounded(static_cast<float>(INT32_MAX) / 100.0f));
    EXPECT_EQ(PercentOfTruncated(INT32_MAX, 200), INT32_MAX / 100);
    EXPECT_EQ(AfterResistance(INT32_MAX, -100), INT32_MAX);
    EXPECT_EQ(WithCriticalBonus(INT32_MAX, 50), INT32_MAX);
}

}  // namespace
}  // namespace gh
