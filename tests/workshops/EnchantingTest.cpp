/*
 * Checks the three enchanting services: rerolling a property, putting a rune's skill on an item,
 * and pricing and picking gems for sockets. A reroll goes from the attributes allowed for a
 * property, through the offers drawn from them, to the change applied to the item, and each of
 * these steps is tested on its own. Scripted random values fix the draws, so the order in which
 * they are consumed is part of what is tested. Only the socket tests need the static inventory,
 * which their fixture resets before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"
#include "workshops/Enchanting.h"

namespace gh {
namespace {

using A = ItemAttribute;

ItemData Sword(std::vector<ItemStatData> stats, ItemQuality quality = ItemQuality::Rare) {
    ItemData item;
    item.itemName = "Sword";
    item.type = ItemType::Weapon;
    item.quality = quality;
    item.level = 10;
    item.attributes = std::move(stats);
    return item;
}

// Builds the expected choices by walking the enum from first up to HolyResistance and leaving out
// the skipped values. This relies on the enum values being consecutive. The result is in enum
// order, so the comparisons below check the order of the choices too.
std::vector<A> From(A first, std::initializer_list<A> skipped) {
    std::vector<A> out;
    for (int a = static_cast<int>(first); a <= static_cast<int>(A::HolyResistance); ++a) {
        if (std::find(skipped.begin(), skipped.end(), static_cast<A>(a)) == skipped.end())
            out.push_back(static_cast<A>(a));
    }
    return out;
}

TEST(RerollChoices, EveryAttributeFromDamagePercentageThatIsItselfOrNotOnTheItem) {
    const ItemData item = Sword({{A::Damage, 10}, {A::CriticalChance, 4}, {A::Speed, 3}});
    // The property being rerolled stays among its own choices, while Speed, another property of
    // the item, is left out.
    EXPECT_EQ(SetAvailableAttributesForItem(item, A::CriticalChance),
              From(A::DamagePercentage, {A::Speed}));
    EXPECT_EQ(SetAvailableAttributesForItem(item, A::Speed),
              From(A::DamagePercentage, {A::CriticalChance}));
    // Both resistances that the generator keeps apart may stand on one item here.
    const ItemData resistant = Sword({{A::AllResistance, 5}, {A::FireResistance, 5}});
    const auto choices = SetAvailableAttributesForItem(resistant, A::FireResistance);
    EXPECT_NE(std::find(choices.begin(), choices.end(), A::ElementalResistance), choices.end());
    EXPECT_EQ(std::find(choices.begin(), choices.end(), A::AllResistance), choices.end());
}

TEST(RerollOffers, CurrentFirstThenTwoDifferentDrawnAttributesRolledInTheirRange) {
    const ItemData item = Sword({{A::Damage, 10}, {A::CriticalChance, 4}, {A::Speed, 3}});
    const auto choices = SetAvailableAttributesForItem(item, A::CriticalChance);  // 15 of them
    ASSERT_EQ(choices.size(), 15u);
    const int32_t dodgeMax = ItemsGenerator::GetAttributeMinMax(item, A::Dodge).second;
    const int32_t ccMin = ItemsGenerator::GetAttributeMinMax(item, A::CriticalChance).first;
    // Dodge is choice 7; then, with Dodge gone, the current attribute is still choice 4.
    ASSERT_EQ(choices[7], A::Dodge);
    ASSERT_EQ(choices[4], A::CriticalChance);
    // The draws come in pairs: an index into the choices, then a value in that attribute's range.
    // Removing choice 7 after the first pair does not move choice 4, which lies before it.
    ScriptedRandom random{7, dodgeMax, 4, ccMin};
    const auto offers = DrawRerollOffers(item, item.attributes[1], random);
    ASSERT_EQ(offers.size(), 3u);
    // The first offer is the property as it stands, so declining to change it is one of the three
    // options. The current attribute can also be drawn again with a new value, as the third offer
    // shows.
    EXPECT_EQ(offers[0], item.attributes[1]);
    EXPECT_EQ(offers[1], ItemStatData(A::Dodge, dodgeMax));  // both ends of a range can come
    EXPECT_EQ(offers[2], ItemStatData(A::CriticalChance, ccMin));
    // Exactly four values are consumed; an additional draw for the current property would break
    // the script.
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(RerollOffers, SecondDrawCannotRepeatTheFirstAttribute) {
    const ItemData item = Sword({{A::DamagePercentage, 3}});
    // The last choice first; the second draw's range is one shorter, so 15 would be refused.
    const int32_t holy = ItemsGenerator::GetAttributeMinMax(item, A::HolyResistance).first;
    const int32_t chaos = ItemsGenerator::GetAttributeMinMax(item, A::ChaosResistance).first;
    // Nothing else is on this sword, so there are 16 choices, numbered 0 to 15. Taking the last
    // one leaves 0 to 14, which makes 14 the new last choice.
    ScriptedRandom random{15, holy, 14, chaos};
    const auto offers = DrawRerollOffers(item, item.attributes[0], random);
    EXPECT_EQ(offers[1].attribute, A::HolyResistance);
    EXPECT_EQ(offers[2].attribute, A::ChaosResistance);
}

TEST(Reroll, OnlyTheRerolledPropertyStaysRerollableAndEachRerollCostsMore) {
    ItemData item = Sword({{A::Damage, 10}, {A::Armor, 4}, {A::CriticalChance, 4}, {A::Speed, 3}});
    // Damage at 0 and Armor at 1 are not offered for a reroll, so the indices start at 2.
    EXPECT_EQ(RerollableProperties(item), (std::vector<size_t>{2, 3}));
    // The price is 200 times one more than the rerolls done so far: 200, then 400, 600 and 800 in
    // the steps below.
    EXPECT_EQ(RerollCost(item), 200);

    // Speed becomes Dodge 2, which sorts last, counted as rerolled once.
    ApplyReroll(item, 3, ItemStatData(A::Dodge, 2));
    ItemStatData dodge(A::Dodge, 2);
    dodge.isRerolled = 1;
    EXPECT_EQ(item.attributes.back(), dodge);
    // Dodge took the last place and CriticalChance moved to 2 or stayed there, but only the
    // property that was rerolled remains open. An index read before a reroll may point elsewhere
    // after it.
    EXPECT_EQ(RerollableProperties(item), (std::vector<size_t>{3}));
    EXPECT_EQ(RerollCost(item), 400);

    // Keeping the current property still counts.
    ApplyReroll(item, 3, item.attributes[3]);
    EXPECT_EQ(item.attributes[3].value, 2);
    EXPECT_EQ(item.attributes[3].isRerolled, 2);
    EXPECT_EQ(RerollCost(item), 600);

    // A new attribute that sorts earlier moves there and stays the only rerollable one.
    ApplyReroll(item, 3, ItemStatData(A::DamagePercentage, 5));
    EXPECT_EQ(item.attributes[2].attribute, A::DamagePercentage);
    EXPECT_EQ(RerollableProperties(item), (std::vector<size_t>{2}));
    // The count is carried over from the replaced property, not taken from the offer, whose own
    // count is still unset: three rerolls give 200 * 4 = 800.
    EXPECT_EQ(RerollCost(item), 800);
    EXPECT_EQ(item.attributes.size(), 4u);

    // A count at the top of its range (a crafted save) neither wraps nor prices below zero.
    item.attributes[2].isRerolled = INT32_MAX;
    EXPECT_EQ(RerollCost(item), INT32_MAX);
    ApplyReroll(item, 2, item.attributes[2]);
    EXPECT_EQ(item.attributes[2].isRerolled, INT32_MAX);
}

TEST(Enchanting, RuneTargetsPricesAndTheReplacedSkill) {
    const ItemData sword = Sword({});
    ItemData armor = sword;
    armor.type = ItemType::Armor;
    EXPECT_EQ(RuneTargetRefusal(RuneTarget::Weapon, armor), "This Rune can only enchant Weapon");
    EXPECT_EQ(RuneTargetRefusal(RuneTarget::Armor, sword), "This Rune can only enchant Armor");
    // An empty optional means the rune is allowed; otherwise the result is the text that explains
    // the refusal.
    EXPECT_EQ(RuneTargetRefusal(RuneTarget::Weapon, sword), std::nullopt);
    EXPECT_EQ(RuneTargetRefusal(RuneTarget::Any, armor), std::nullopt);

    ItemData rune;
    rune.quality = ItemQuality::Rare;
    EXPECT_EQ(EnchantPrice(rune), 1500);
    rune.quality = ItemQuality::Mythic;
    EXPECT_EQ(EnchantPrice(rune), 3000);

    ItemData item = sword;
    PutSkillOnItem(item, "Ember");
    EXPECT_EQ(item.itemSkills, std::vector<std::string>{"Ember"});
    // An item holds one enchanted skill: the second call replaces Ember instead of adding to it.
    PutSkillOnItem(item, "Fury");
    EXPECT_EQ(item.itemSkills, std::vector<std::string>{"Fury"});
}

struct Socketing : ::testing::Test {
    void SetUp() override {
        GlobalData::Reset(DateTime{});
        InventoryData::Reset();
        // The socket tests assign itemsData directly, so the inventory is marked as loaded by
        // hand, after the reset.
        InventoryData::loaded = true;
    }
    void TearDown() override { InventoryData::Reset(); }
    static std::shared_ptr<ItemData> Gem(const std::string& name, ItemQuality quality) {
        auto gem = std::make_shared<ItemData>();
        gem->itemName = name;
        gem->type = ItemType::Gem;
        gem->quality = quality;
        gem->quantity = 1;
        gem->stackSize = 20;
        gem->attributes = {{A::Damage, 3 + QualityNumber(quality)}};
        return gem;
    }
};

TEST_F(Socketing, ASocketListsOnlyItsColourBestFirstAndPricesByBothQualities) {
    const auto common = Gem("Emerald", ItemQuality::Common);
    const auto epic = Gem("Emerald", ItemQuality::Epic);
    const auto rare = Gem("Emerald", ItemQuality::Rare);
    InventoryData::itemsData = {common, Gem("Ruby", ItemQuality::Mythic), epic,
                                Gem("Sapphire", ItemQuality::Legendary), rare};
    // The order comes from quality, not from the inventory, where epic stands between common and
    // rare. Shared pointers compare by address, so these must be the inventory's own stacks and
    // not copies.
    EXPECT_EQ(GemsForSocket(GemColor::Green),
              (std::vector<std::shared_ptr<ItemData>>{epic, rare, common}));
    EXPECT_EQ(GemsForSocket(GemColor::Yellow).size(), 0u);

    EXPECT_EQ(SocketPrice(*rare, Sword({}, ItemQuality::Epic)), 500);
    EXPECT_EQ(SocketPrice(*common, Sword({}, ItemQuality::Common)), 0);
    // Percentage attributes get a percent sign and flat ones do not, so 9 Damage is shown plain
    // but 5 Critical Chance is shown as 5%.
    EXPECT_EQ(GemBonusText({A::Damage, 9}), "9 Damage");
    EXPECT_EQ(GemBonusText({A::CriticalChance, 5}), "5% Critical Chance");
    EXPECT_EQ(EmptySocketText(GemColor::Red), "Empty Red socket");
    EXPECT_EQ(PropertyText({A::CriticalChance, 12}), "Critical Chance +12%");
}

TEST_F(Socketing, RemovingOneUnitLeavesTheRestOfTheStack) {
    const auto gem = Gem("Emerald", ItemQuality::Rare);
    gem->quantity = 2;
    InventoryData::itemsData = {gem};
    EXPECT_TRUE(RemoveOne(*gem));
    EXPECT_EQ(gem->quantity, 1);
    // Taking the last unit removes the stack from the list. The local pointer keeps the gem alive,
    // so the next call can still pass it and is refused because the inventory no longer has it.
    EXPECT_TRUE(RemoveOne(*gem));
    EXPECT_TRUE(InventoryData::itemsData.empty());
    EXPECT_FALSE(RemoveOne(*gem));
}

}  // namespace
}  // namespace gh
