/*
 * Checks gem creation with scripted draws and the combining of gem stacks on the static inventory.
 * The combining tests put stacks straight into the inventory list, run CombineGems once and
 * compare what is left, order included. Their stacks come from the generator's own upgrade step,
 * so names and bonus values are the real ones. Warnings arrive through a hook and are collected in
 * the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/GemsGenerator.h"
#include "items/InventoryData.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

using A = ItemAttribute;
using Q = ItemQuality;

// Makes a gem of the wanted quality by upgrading one that is a step below, so callers must ask for
// a quality that has one beneath it. The bonus value 0 put in does not matter: the upgrade sets
// the value for the new quality, for example 2 for a Rare fire ruby.
std::shared_ptr<ItemData> GemOf(GemColor color, A attribute, Q quality, int quantity) {
    auto gem = GemsGenerator::GetNextQualityGem([&] {
        ItemData before;
        before.itemName = GemsGenerator::GemName(color);
        before.quality = static_cast<Q>(QualityNumber(quality) - 1);
        before.attributes = {ItemStatData(attribute, 0)};
        return before;
    }());
    gem->quantity = quantity;
    return gem;
}

TEST(GemsGenerator, RandomGemRollsQualityColourAndBonus) {
    struct Case {
        int r;
        Q quality;
    };
    // Each boundary is tested from both sides: up to 55 Uncommon, 56 to 75 Rare, 76 to 91 Epic, 92
    // to 97 Legendary, and 98 Mythic.
    for (const Case c : {Case{55, Q::Uncommon},
                         {56, Q::Rare},
                         {75, Q::Rare},
                         {76, Q::Epic},
                         {91, Q::Epic},
                         {92, Q::Legendary},
                         {97, Q::Legendary},
                         {98, Q::Mythic}}) {
        // A gem takes three draws in this order: quality, colour, bonus.
        ScriptedRandom random{c.r, 1, 2};  // Blue, Health
        const auto gem = GemsGenerator::GenerateRandomGem(random, 5);
        EXPECT_EQ(gem->quality, c.quality) << c.r;
    }
    ScriptedRandom random{97, 1, 2};
    const auto sapphire = GemsGenerator::GenerateRandomGem(random, 0);
    EXPECT_EQ(sapphire->itemName, "Sapphire");
    EXPECT_EQ(sapphire->attributes, std::vector<ItemStatData>{ItemStatData(A::Health, 20)});
    EXPECT_EQ(sapphire->sellValue, 80);
    EXPECT_EQ(sapphire->imagePath, "Items/Gems/Blue4");
    EXPECT_EQ(sapphire->stackSize, 20);
    EXPECT_EQ(sapphire->type, ItemType::Gem);
    // Both overlapping resistances stay on offer for red gems.
    ScriptedRandom reds{0, 3, 0, 0, 3, 1};
    // The script holds two gems of three draws each. Both are red, and just the last draw differs:
    // 0 picks AllResistance, 1 picks ElementalResistance.
    EXPECT_EQ(GemsGenerator::GenerateRandomGem(reds, 0)->attributes[0].attribute, A::AllResistance);
    EXPECT_EQ(GemsGenerator::GenerateRandomGem(reds, 0)->attributes[0].attribute,
              A::ElementalResistance);
}

TEST(GemsGenerator, ColourComesFromTheName) {
    // An item keeps no gem colour of its own here, so the name decides. A name that is no known
    // gem, such as Pebble, falls back to red.
    for (const auto& [name, color] :
         std::vector<std::pair<std::string, GemColor>>{{"Emerald", GemColor::Green},
                                                       {"Sapphire", GemColor::Blue},
                                                       {"Topaz", GemColor::Yellow},
                                                       {"Ruby", GemColor::Red},
                                                       {"Pebble", GemColor::Red}}) {
        ItemData item;
        item.itemName = name;
        EXPECT_EQ(GemsGenerator::GetGemColor(item), color) << name;
    }
}

class CombineGemsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GlobalData::Reset(DateTime::FromCivil(2024, 3, 1));
        InventoryData::Reset();
        // Keeps a first access from loading over the stacks that the tests assign directly.
        InventoryData::loaded = true;
        GlobalData::warningHook = [this](const std::string& t) { warnings.push_back(t); };
    }
    void TearDown() override {
        // The hook captures this fixture object, which is destroyed after each test.
        GlobalData::warningHook = nullptr;
        InventoryData::Reset();
    }
    // The part of a stack that the tests compare. The kind of bonus is left out, and the defaulted
    // comparison covers all four fields.
    struct Held {
        std::string name;
        Q quality;
        int value;
        int quantity;
        bool operator==(const Held&) const = default;
    };
    std::vector<Held> Inventory() {
        std::vector<Held> out;
        // Reading the value with at(0) throws for an item without attributes, so listed items need
        // at least one.
        for (const auto& s : InventoryData::itemsData)
            out.push_back({s->itemName, s->quality, s->attributes.at(0).value, s->quantity});
        return out;
    }
    std::vector<std::string> warnings;
};

TEST_F(CombineGemsTest, EightBecomeOneAndOddGemsStayBehind) {
    // Two alike gems make one of the next quality. Eight Uncommon emeralds give 4 Rare, 2 Epic,
    // then 1 Legendary. Five Rare rubies leave one over. Mythic is the top, so six sapphires stay
    // as they are, and a lone topaz has no partner.
    InventoryData::itemsData = {GemOf(GemColor::Green, A::Damage, Q::Uncommon, 8),
                                GemOf(GemColor::Red, A::FireResistance, Q::Rare, 5),
                                GemOf(GemColor::Blue, A::Armor, Q::Mythic, 6),
                                GemOf(GemColor::Yellow, A::Dodge, Q::Rare, 1)};
    CombineGems();
    // Every step cascades: the two Epic rubies made from five Rare ones become one Legendary.
    const std::vector<Held> expected = {
        {"Ruby", Q::Rare, 2, 1},      {"Sapphire", Q::Mythic, 20, 6},   {"Topaz", Q::Rare, 2, 1},
        {"Ruby", Q::Legendary, 4, 1}, {"Emerald", Q::Legendary, 12, 1},
    };
    // The order is checked too: surviving stacks keep their places, the used-up emerald stack is
    // gone, and new gems stand at the end.
    EXPECT_EQ(Inventory(), expected);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(CombineGemsTest, SplitStacksCombineTogether) {
    // On the way up, 10 Epic make 5 Legendary; four of those make the 2 Mythic and the fifth is
    // left.
    InventoryData::itemsData = {GemOf(GemColor::Green, A::CriticalChance, Q::Rare, 20),
                                GemOf(GemColor::Green, A::CriticalChance, Q::Rare, 1)};
    CombineGems();
    // 20 + 1 give 10 Epic and leave 1 Rare; the 10 go on up to 1 Legendary and 2 Mythic.
    const std::vector<Held> expected = {
        {"Emerald", Q::Rare, 2, 1}, {"Emerald", Q::Legendary, 4, 1}, {"Emerald", Q::Mythic, 5, 2}};
    EXPECT_EQ(Inventory(), expected);
}

TEST_F(CombineGemsTest, FullInventoryWarnsAndKeepsTheStack) {
    for (int i = 0; i < 39; ++i) {
        auto filler = std::make_shared<ItemData>();
        filler->itemName = "Filler";
        filler->quantity = 1;
        filler->attributes = {ItemStatData(A::Damage, i)};
        InventoryData::itemsData.push_back(filler);
    }
    // The gems take the last of the 40 slots. A combined gem would need a slot of its own, so the
    // stack must stay at 4 and not be spent for nothing.
    InventoryData::itemsData.push_back(GemOf(GemColor::Yellow, A::Speed, Q::Epic, 4));
    CombineGems();
    EXPECT_EQ(InventoryData::itemsData.back()->quantity, 4);
    EXPECT_EQ(InventoryData::itemsData.size(), 40u);
    // The failed attempt warns once, not once per pair.
    EXPECT_EQ(warnings, std::vector<std::string>{"Not enough inventory space"});
}

}  // namespace
}  // namespace gh
