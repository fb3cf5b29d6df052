/*
 * Pins how items, runes and raid keys are generated and how their supporting content is read. Most
 * tests feed the generator a script of draws, so both the result and the number and order of draws
 * are fixed; one long run with a fixed seed checks general rules instead. Attribute ranges and
 * sell values are static functions of level and quality and need no draws. The generator holds the
 * random source and the loot content it is given, and each test builds its own. The last test
 * reads skills and pictures from fixture directories, including a faulty one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "support/loot/LootTestContent.h"

namespace gh {
namespace {

using A = ItemAttribute;
using Q = ItemQuality;

// Sets just the two fields of the item that the range table varies.
ItemData Probe(int level, Q quality) {
    ItemData item;
    item.level = level;
    item.quality = quality;
    return item;
}

TEST(ItemRanges, MatchTheWorkedExamples) {
    struct Case {
        int level;
        Q quality;
        A attribute;
        int min;
        int max;
    };
    // In the level 10 Rare rows the maximum is one and a half times the minimum, with halves going
    // to the even neighbour: 33 gives 49.5 and so 50, while 7 gives 10.5 and so 10. Rounding
    // halves up would turn that 10 into 11. At level 0 the Damage range shrinks to 0, but Speed
    // and the percentages tested keep 1 to 2.
    const std::vector<Case> table = {
        {1, Q::Common, A::Damage, 1, 2},
        {1, Q::Common, A::Armor, 2, 3},
        {1, Q::Common, A::Health, 2, 3},
        {1, Q::Common, A::CriticalDamage, 1, 2},
        {1, Q::Common, A::CriticalChance, 1, 2},
        {1, Q::Common, A::FireResistance, 1, 2},
        {10, Q::Rare, A::Damage, 33, 50},  // 49.5 goes to the even 50
        {10, Q::Rare, A::Armor, 60, 90},
        {10, Q::Rare, A::Health, 80, 120},
        {10, Q::Rare, A::CriticalDamage, 17, 26},
        {10, Q::Rare, A::CriticalChance, 5, 8},
        {10, Q::Rare, A::AllResistance, 7, 10},  // 10.5 goes to the even 10
        {10, Q::Mythic, A::Damage, 67, 100},
        {10, Q::Mythic, A::Armor, 120, 180},
        {10, Q::Mythic, A::Health, 160, 240},
        {10, Q::Mythic, A::CriticalChance, 10, 15},
        {10, Q::Mythic, A::HolyResistance, 13, 20},
        {30, Q::Legendary, A::Damage, 200, 300},
        {30, Q::Legendary, A::Armor, 451, 676},
        {30, Q::Legendary, A::Health, 602, 903},
        {30, Q::Legendary, A::CriticalChance, 25, 37},
        {30, Q::Legendary, A::ElementalResistance, 33, 50},
        {0, Q::Common, A::Damage, 0, 0},
        {0, Q::Common, A::Speed, 1, 2},
        {0, Q::Common, A::ChaosResistance, 1, 2},
        {0, Q::Common, A::SpeedPercentage, 1, 2},
    };
    for (const auto& c : table) {
        const auto [min, max] =
            ItemsGenerator::GetAttributeMinMax(Probe(c.level, c.quality), c.attribute);
        EXPECT_EQ(min, c.min) << c.level << " " << EnumName(c.quality) << " "
                              << EnumName(c.attribute);
        EXPECT_EQ(max, c.max) << c.level << " " << EnumName(c.quality) << " "
                              << EnumName(c.attribute);
    }
}

TEST(ItemsGenerator, SellValueByQuality) {
    // At one level the values keep a fixed ratio: Rare is three times Common and Mythic seven and
    // a half times. Unique items are worth nothing.
    EXPECT_EQ(ItemsGenerator::SellValue(10, Q::Common), 22);
    EXPECT_EQ(ItemsGenerator::SellValue(10, Q::Rare), 66);
    EXPECT_EQ(ItemsGenerator::SellValue(10, Q::Mythic), 165);
    EXPECT_EQ(ItemsGenerator::SellValue(10, Q::Unique), 0);
}

TEST(ItemsGenerator, QualityRollThresholdsMoveWithTheChance) {
    auto content = testing::FullLootContent();
    struct Case {
        int b;
        int r;
        Q quality;
    };
    // The chance b acts as if added to the roll. With b at 0, Common ends at 30 and even 99 is
    // Legendary. With b at 5, the roll 25 is the last Common one (25 + 5 = 30), and 95 reaches
    // 100, which is Mythic. Each case sits on one side of a boundary.
    for (const Case c : {Case{0, 30, Q::Common},
                         {0, 31, Q::Uncommon},
                         {0, 56, Q::Uncommon},
                         {0, 57, Q::Rare},
                         {0, 76, Q::Rare},
                         {0, 77, Q::Epic},
                         {0, 91, Q::Epic},
                         {0, 92, Q::Legendary},
                         {0, 99, Q::Legendary},
                         {5, 25, Q::Common},
                         {5, 26, Q::Uncommon},
                         {5, 94, Q::Legendary},
                         {5, 95, Q::Mythic}}) {
        // A key needs a single draw, for its quality. Its price and stack size stay the same
        // whatever that quality is.
        ScriptedRandom random{c.r};
        ItemsGenerator generator(random, content);
        const auto key = generator.GenerateKey(c.b);
        EXPECT_EQ(key->quality, c.quality) << "b " << c.b << " r " << c.r;
        EXPECT_EQ(key->sellValue, 50);
        EXPECT_EQ(key->stackSize, 10);
        EXPECT_EQ(key->itemName, "Raid Key");
    }
}

TEST(ItemsGenerator, RuneQualityRollAndRuneRecord) {
    auto content = testing::FullLootContent();
    struct Case {
        int r;
        Q quality;
        const char* skill;  // the only or second skill of that quality
        int sellValue;
    };
    // With b = 5: Rare up to 65, Epic 66 to 80, Legendary 81 to 90, Mythic 91 to 99.
    for (const Case c : {Case{65, Q::Rare, "Vigor", 300},
                         {66, Q::Epic, "Bleed", 400},
                         {80, Q::Epic, "Bleed", 400},
                         {81, Q::Legendary, "Storm", 500},
                         {90, Q::Legendary, "Storm", 500},
                         {91, Q::Mythic, "Fury", 600}}) {
        const bool mythic = c.quality == Q::Mythic;
        // The second draw picks among the skills of the quality just rolled. Mythic has two, so 1
        // takes the second; the other qualities take their first.
        ScriptedRandom random{c.r, mythic ? 1 : 0};  // unique skills still make runes
        ItemsGenerator generator(random, content);
        const auto rune = generator.GenerateRune(5);
        EXPECT_EQ(rune->quality, c.quality) << c.r;
        EXPECT_EQ(rune->itemSkills, std::vector<std::string>{c.skill}) << c.r;
        // The price starts at 300 for Rare and grows by 100 with each quality.
        EXPECT_EQ(rune->sellValue, c.sellValue) << c.r;
        EXPECT_EQ(rune->stackSize, 20);
        EXPECT_EQ(rune->type, ItemType::Rune);
    }
}

TEST(ItemsGenerator, NamedRuneTakesTheSkillsLook) {
    auto content = testing::FullLootContent();
    // The script is empty because a rune asked for by skill name has nothing to roll; the draw
    // count at the end confirms it.
    ScriptedRandom random;
    ItemsGenerator generator(random, content);
    const auto bleed = generator.GenerateRune("Bleed");
    EXPECT_EQ(bleed->itemName, "Rune of Bleeding");
    EXPECT_EQ(bleed->imagePath, "Runes/bleed");
    EXPECT_EQ(bleed->quality, Q::Epic);
    // The wording depends on the skill's target: Bleed is bound to weapons, Vigor fits any item.
    // The comparison is exact, so the text must match to the letter.
    EXPECT_EQ(bleed->description, "Enchant Weapon with Rune and give it's passive ability");
    EXPECT_EQ(generator.GenerateRune("Vigor")->description,
              "Enchant any item with Rune and give it's passive ability");
    // The name is looked up among the known skills. One that matches none still gives a record,
    // without skills and at 300, the price of a Rare rune.
    const auto unknown = generator.GenerateRune("../../etc/passwd");
    EXPECT_TRUE(unknown->itemSkills.empty());
    EXPECT_EQ(unknown->sellValue, 300);
    EXPECT_EQ(random.DrawCount(), 0u);
}

TEST(ItemsGenerator, RandomItemFollowsEveryStepInOrder) {
    auto content = testing::FullLootContent();
    // The order of the script is the order of the generator's steps, so a draw added, dropped or
    // moved shifts the meaning of all that follow. Bonuses come in pairs, an index into the
    // remaining pool and then the value itself. Picking an attribute removes it from the pool, and
    // later indexes count in the shortened pool.
    ScriptedRandom random{
        60,       // quality: Rare
        80,       // kind: Weapon
        9,        // Sword
        0,        // picture
        40,       // Damage in 33..50
        10, 8,    // AllResistance (7..10); Elemental leaves the pool with it
        10, 6,    // then index 10 is DamagePercentage (5..8)
        0,  100,  // Health (80..120)
        0,        // skill chance: 0 <= b
        2,        // third non-unique skill: Storm
        46, 1,    // first socket try hits the threshold 46: Red (of Green, Red, Yellow)
        47,       // second try misses
    };
    ItemsGenerator generator(random, content);
    const auto item = generator.GenerateRandomItemData(10, 0);
    // Nothing left over means that every step in the script really took place.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(item->itemName, "Sword");
    EXPECT_EQ(item->weaponType, WeaponType::Sword);
    EXPECT_EQ(item->imagePath, "Items/Weapon/Sword/Rare/a");
    EXPECT_EQ(item->quality, Q::Rare);
    EXPECT_EQ(item->sellValue, 66);
    EXPECT_EQ(item->quantity, 1);
    EXPECT_EQ(item->stackSize, 1);
    // The base Damage and three bonuses. They were drawn as AllResistance, DamagePercentage,
    // Health, but are stored in the order of the attribute enumeration.
    const std::vector<ItemStatData> expected = {
        {A::Damage, 40}, {A::DamagePercentage, 6}, {A::Health, 100}, {A::AllResistance, 8}};
    EXPECT_EQ(item->attributes, expected);
    EXPECT_EQ(item->itemSkills, std::vector<std::string>{"Storm"});
    // Stops the test here if there is no socket, since the next lines index the first one.
    ASSERT_EQ(item->socketsData.size(), 1u);
    EXPECT_EQ(item->socketsData[0].gemColor, GemColor::Red);
    EXPECT_TRUE(item->socketsData[0].IsEmpty());
}

TEST(ItemsGenerator, ElementalTakenRemovesAllResistanceToo) {
    auto content = testing::FullLootContent();
    // The quality is given, so the script starts with the kind. An accessory has no base
    // attribute, so bonus draws follow straight after the picture. Had AllResistance stayed in the
    // pool, it would be 15 long and index 13 would no longer be SpeedPercentage.
    ScriptedRandom random{
        0,       // kind: Accessory
        1,       // Necklace
        0,       // picture
        11, 7,   // ElementalResistance
        13, 6,   // pool is now 14 long: its last entry is SpeedPercentage
        0,  90,  // Health
        19,      // no skill
        99, 99,  // no sockets
    };
    ItemsGenerator generator(random, content);
    const auto item = generator.GenerateEquipableItemByQuality(10, Q::Rare);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(item->itemName, "Necklace");
    const std::vector<ItemStatData> expected = {
        {A::Health, 90}, {A::SpeedPercentage, 6}, {A::ElementalResistance, 7}};
    EXPECT_EQ(item->attributes, expected);
}

TEST(ItemsGenerator, PropertyCountsSocketsAndSkillsOverManyItems) {
    auto content = testing::FullLootContent();
    // The fixed seed makes the run repeatable. The checks hold for whatever the generator rolls,
    // so they do not depend on particular values.
    SeededRandom random(42);
    ItemsGenerator generator(random, content);
    for (int i = 0; i < 300; ++i) {
        const auto mythic = generator.GenerateEquipableItemByQuality(20, Q::Mythic);
        const bool base = mythic->type != ItemType::Accessory;
        // Mythic brings six bonuses; weapons and armor have their base attribute on top.
        EXPECT_EQ(mythic->attributes.size(), base ? 7u : 6u);
        EXPECT_EQ(mythic->itemSkills.size(), 1u);
        // Items take their skill from those that are not unique, unlike runes, so this one must
        // not turn up.
        EXPECT_NE(mythic->itemSkills[0], "Crown");
        const auto has = [&](A a) {
            return std::any_of(mythic->attributes.begin(), mythic->attributes.end(),
                               [a](const ItemStatData& s) { return s.attribute == a; });
        };
        // Taking either of these two removes the other from the pool, so an item may have one of
        // them at most.
        EXPECT_FALSE(has(A::AllResistance) && has(A::ElementalResistance));
        EXPECT_TRUE(
            std::is_sorted(mythic->attributes.begin(), mythic->attributes.end(),
                           [](const auto& a, const auto& b) { return a.attribute < b.attribute; }));
        EXPECT_LE(mythic->socketsData.size(), 2u);
        if (mythic->socketsData.size() == 2) {
            // The second socket must differ in colour from the first.
            EXPECT_NE(mythic->socketsData[0].gemColor, mythic->socketsData[1].gemColor);
        }

        // A Common armor piece has its base attribute and one bonus, with Armor sorted first.
        // Level 67 is used because sockets are certain there on the other path, so the empty list
        // shows that this method adds none.
        const auto armor =
            generator.GenerateItemDataWithTypeAndQuality(67, Q::Common, ItemType::Armor);
        EXPECT_EQ(armor->attributes.size(), 2u);
        EXPECT_EQ(armor->attributes[0].attribute, A::Armor);
        EXPECT_TRUE(armor->socketsData.empty());

        // From level 67 the socket threshold is 99: a Common item always gets two.
        const auto common = generator.GenerateEquipableItemByQuality(67, Q::Common);
        EXPECT_EQ(common->socketsData.size(), 2u);
        // Base values and bonuses alike must lie within the range that the item's own level and
        // quality give, both ends included.
        for (const auto& s : mythic->attributes) {
            const auto [min, max] = ItemsGenerator::GetAttributeMinMax(*mythic, s.attribute);
            EXPECT_GE(s.value, min);
            EXPECT_LE(s.value, max);
        }
    }
}

TEST(LootContent, ReadsSkillSummariesAndPicturesFromResources) {
    Resources resources(std::string(GRIMHOLLOW_FIXTURES) + "/loot");
    LootContent content(resources);
    const auto& skills = content.ItemSkills();
    // Stops before the indexing below if the number of skills is wrong.
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[0].name, "Bleed");
    EXPECT_EQ(skills[0].quality, Q::Epic);
    EXPECT_EQ(skills[0].runeTarget, RuneTarget::Weapon);
    EXPECT_EQ(skills[0].runeName, "Rune of Bleeding");
    EXPECT_TRUE(skills[1].isUnique);
    EXPECT_EQ(skills[2].quality, Q::Rare);  // the default
    EXPECT_EQ(content.Pictures("Items/Armor"),
              (std::vector<std::string>{"Items/Armor/leather", "Items/Armor/plate"}));
    // A path that climbs out of the picture directory yields an empty list, and the next check
    // shows that it is not recorded as a problem.
    EXPECT_TRUE(content.Pictures("Items/../..").empty());
    EXPECT_TRUE(content.Problems().empty());

    Resources bad(std::string(GRIMHOLLOW_FIXTURES) + "/loot/BadSkills");
    LootContent partial(bad);
    // One faulty skill does not spoil the rest: the good one is kept and the other leaves a single
    // problem.
    ASSERT_EQ(partial.ItemSkills().size(), 1u);
    ASSERT_EQ(partial.Problems().size(), 1u);
    // The message has to name the field at fault; its exact wording is left open.
    EXPECT_NE(partial.Problems()[0].find("quality"), std::string::npos);
}

}  // namespace
}  // namespace gh
