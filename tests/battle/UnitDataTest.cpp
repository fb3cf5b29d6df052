/*
 * Checks how a unit's final stats are worked out from its template, its level and its items.
 * Growth by level comes first, then flat item values, then item percentages one after another, and
 * resistances are capped at the end. The tests pick numbers at which a different order or rounding
 * would show.
 */
#include <gtest/gtest.h>

#include "battle/UnitData.h"

namespace gh {
namespace {

// Leaving out the sockets gives an item without gems. Both lists are moved into the new item.
ItemPtr ItemWith(std::vector<ItemStatData> attributes, std::vector<ItemSocketData> sockets = {}) {
    auto item = std::make_shared<ItemData>();
    item->attributes = std::move(attributes);
    item->socketsData = std::move(sockets);
    return item;
}

TEST(UnitData, GrowthRoundsHalvesToEven) {
    struct Case {
        int32_t stat;
        float growth;
        int32_t level;
        int32_t expected;
    };
    // The whole level counts, not the level less one. 10 + 2 x 0.25 = 10.5 goes to 10, while 10 +
    // 6 x 0.25 = 11.5 goes to 12: a half goes to the even neighbour. Negative growth works alike,
    // 5 - 1.5 = 3.5 giving 4.
    const Case cases[] = {
        {10, 0.25f, 2, 10}, {10, 0.25f, 6, 12}, {10, 0.5f, 7, 14},
        {25, 4.5f, 3, 38},  {7, 0.0f, 9, 7},    {5, -0.5f, 3, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnitData::GetWithStatGrowth(c.stat, c.growth, c.level), c.expected)
            << c.stat << " + " << c.level << " x " << c.growth;
    }
}

TEST(UnitData, NameFromRaceAndClassUnlessGiven) {
    UnitDataTemplate t;
    t.unitRace = UnitRace::Orc;
    t.unitClass = UnitClass::Warrior;
    EXPECT_EQ(UnitData(t, 1, {}).unitName, "Orc Warrior");
    EXPECT_EQ(UnitData(t, 1, {}, "").unitName, "Orc Warrior");
    EXPECT_EQ(UnitData(t, 1, {}, "Grub").unitName, "Grub");
    // A name set in the template replaces the one made from race and class.
    t.unitName = "Chieftain";
    EXPECT_EQ(UnitData(t, 1, {}).unitName, "Chieftain");
}

TEST(UnitData, ResistancesCapAtSeventyFiveFromAbove) {
    UnitDataTemplate t;
    t.fireRes = 20;
    t.chaosRes = 20;
    t.holyRes = -30;
    t.coldRes = 70;
    const std::vector<ItemPtr> items = {
        ItemWith({{ItemAttribute::FireResistance, 40}, {ItemAttribute::AllResistance, 10}}),
        ItemWith({{ItemAttribute::ElementalResistance, 10}}),
    };
    UnitData d(t, 1, items);
    // Fire adds 20 from the template, 40 of its own, 10 from all and 10 from elemental. The cap
    // applies to the sum, not to each source.
    EXPECT_EQ(d.fireRes, 75);    // 80 capped
    EXPECT_EQ(d.coldRes, 75);    // 90 capped
    EXPECT_EQ(d.natureRes, 20);  // all + elemental
    EXPECT_EQ(d.chaosRes, 30);   // elemental does not count
    // -30 plus 10 from all resistances is -20. There is no lower limit at 0, so a weakness
    // survives.
    EXPECT_EQ(d.holyRes, -20);   // negative stays
    EXPECT_EQ(UnitData::LimitResistance(76), 75);
}

TEST(UnitData, PercentagesCompoundAfterFlatValuesAndGemsAreFlatOnly) {
    UnitDataTemplate t;
    t.maxLife = 100;
    t.damage = 19;
    t.speed = 5;
    t.armor = 10;
    // The list also holds a null item and a socket without a gem; both are passed over without
    // effect.
    const std::vector<ItemPtr> items = {
        ItemWith({{ItemAttribute::HealthPercentage, 10}, {ItemAttribute::DamagePercentage, 5}},
                 {ItemSocketData(GemColor::Blue, ItemStatData(ItemAttribute::Speed, 3)),
                  ItemSocketData(GemColor::Red, ItemStatData(ItemAttribute::SpeedPercentage, 50)),
                  ItemSocketData(GemColor::Green, std::nullopt)}),
        ItemWith({{ItemAttribute::HealthPercentage, 10}, {ItemAttribute::Armor, 10}}),
        nullptr,
    };
    UnitData d(t, 1, items);
    // The two bonuses of 10 percent apply in turn: 100 becomes 110, then 121. Adding them up first
    // would give 120.
    EXPECT_EQ(d.maxLife, 121);
    // A new unit starts at full life, measured after the item bonuses.
    EXPECT_EQ(d.currentLife, 121);
    EXPECT_EQ(d.damage, 19);  // 95 / 100 truncates to 0
    EXPECT_EQ(d.speed, 8);    // the percentage gem adds nothing
    EXPECT_EQ(d.armor, 20);
    EXPECT_EQ(d.critDamage, 50);
}

TEST(UnitData, PercentOfTheGrownAndFlatLife) {
    UnitDataTemplate t;
    t.maxLife = 90;
    t.statGrowth.maxLife = 5.0f;
    const std::vector<ItemPtr> items = {
        ItemWith({{ItemAttribute::Health, 8}, {ItemAttribute::HealthPercentage, 50}})};
    UnitData d(t, 2, items);
    // Level 2 adds 2 x 5 = 10 and the item a flat 8, so the percentage works on 108. On the bare
    // 90 it would add only 45 instead of 54.
    EXPECT_EQ(d.maxLife, 162);  // (90 + 10 + 8) * 1.5
}

}  // namespace
}  // namespace gh
