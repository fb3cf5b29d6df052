/*
 * Checks the plain item records: their defaults, the numbers behind their enumerations, the depth
 * of a clone and which attributes are shown with a percent sign. The sample item fills every
 * collection of the record, so that the clone test can change each one and see whether the other
 * copy moves.
 */
#include <gtest/gtest.h>

#include "items/ItemAttributes.h"
#include "items/ItemData.h"

namespace gh {
namespace {

ItemData SampleItem() {
    ItemData item;
    item.itemName = "Sword";
    item.quantity = 3;
    item.itemSkills = {"Bleed"};
    item.attributes = {ItemStatData(ItemAttribute::Damage, 35)};
    item.craftingAttributes = {{ItemAttribute::Speed, 1, 4}};
    // One socket is empty and one is filled, so that both states of the optional gem are copied.
    item.socketsData = {ItemSocketData(GemColor::Red, std::nullopt),
                        ItemSocketData(GemColor::Blue, ItemStatData(ItemAttribute::Armor, 5))};
    return item;
}

TEST(ItemRecords, NewRecordDefaults) {
    ItemData item;
    EXPECT_EQ(item.stackSize, 1);
    // A new record may stack to 1 but holds nothing until a quantity is set.
    EXPECT_EQ(item.quantity, 0);
    EXPECT_TRUE(item.itemSkills.empty());
    EXPECT_TRUE(item.attributes.empty());
    EXPECT_TRUE(item.craftingAttributes.empty());
    EXPECT_TRUE(item.socketsData.empty());
    EXPECT_FALSE(item.isLocked);
    EXPECT_EQ(ItemStatData(ItemAttribute::Dodge, 4).isRerolled, 0);
    ItemSocketData empty(GemColor::Yellow, std::nullopt);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.gemColor, GemColor::Yellow);
}

TEST(ItemRecords, EnumerationsKeepTheirStoredNumbers) {
    // Records store these as numbers, so inserting or reordering enumerators would change the
    // meaning of data already written.
    EXPECT_EQ(static_cast<int>(ItemType::Gem), 7);
    EXPECT_EQ(static_cast<int>(ItemQuality::Unique), 6);
    EXPECT_EQ(static_cast<int>(ItemAttribute::HolyResistance), 17);
    EXPECT_EQ(static_cast<int>(ItemAttribute::Speed), 8);
    EXPECT_EQ(static_cast<int>(WeaponType::Sword), 9);
    EXPECT_EQ(static_cast<int>(AccessoryType::Necklace), 1);
    EXPECT_EQ(static_cast<int>(GemColor::Red), 3);
    EXPECT_EQ(static_cast<int>(RuneTarget::Accessory), 3);
    EXPECT_EQ(static_cast<int>(CraftingReagentType::Enchant), 7);
    EXPECT_EQ(EnumFromName<ItemAttribute>("ElementalResistance"),
              ItemAttribute::ElementalResistance);
    EXPECT_EQ(EnumName(ItemQuality::Legendary), "Legendary");
    EXPECT_EQ(std::size(EnumTable<ItemAttribute>::entries), 18u);
}

TEST(ItemRecords, CloneIsIndependentBothWays) {
    const ItemData source = SampleItem();
    // A second copy is the one cloned, so that the constant source stays as the yardstick.
    ItemData original = source;
    auto clone = original.GetClone();
    ASSERT_EQ(*clone, original);

    // Changes both the length of the lists and the contents of their elements, including a gem put
    // into an empty socket and one edited in place. A list or element shared between the copies
    // would show in the comparison below.
    clone->quantity = 9;
    clone->itemSkills.push_back("Burn");
    clone->attributes.push_back(ItemStatData(ItemAttribute::Speed, 2));
    clone->attributes[0].value = 1;
    clone->craftingAttributes[0].max = 99;
    clone->socketsData[0].gemStatData = ItemStatData(ItemAttribute::Health, 10);
    clone->socketsData[1].gemStatData->value = 50;
    clone->socketsData.push_back(ItemSocketData(GemColor::Green, std::nullopt));
    EXPECT_EQ(original, source);
    EXPECT_TRUE(original.socketsData[0].IsEmpty());

    // Now the other direction: the clone is taken first, then the original changes, and the clone
    // must keep 35 and 5.
    auto second = original.GetClone();
    original.attributes[0].value = 77;
    original.socketsData[1].gemStatData.reset();
    EXPECT_EQ(second->attributes[0].value, 35);
    EXPECT_EQ(second->socketsData[1].gemStatData->value, 5);
    EXPECT_NE(second.get(), clone.get());
}

TEST(ItemRecords, PercentageSymbol) {
    EXPECT_EQ(attributesWithPercentage.size(), 14u);
    // Walks the whole table, so a new attribute is checked without being added here. Four
    // attributes are flat, which with the 14 above makes the 18 of the table.
    for (auto e : EnumTable<ItemAttribute>::entries) {
        const bool flat = e.value == ItemAttribute::Damage || e.value == ItemAttribute::Armor ||
                          e.value == ItemAttribute::Health || e.value == ItemAttribute::Speed;
        EXPECT_EQ(PercentageSymbol(e.value), flat ? "" : "%") << e.name;
    }
}

}  // namespace
}  // namespace gh
