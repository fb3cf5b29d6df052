/*
 * Prices equipment, fills the merchant's offers and carries out purchases. Renewal builds a
 * complete new list of reagent and equipment offers and stores it in GlobalData, where the next
 * renewal time is kept too. RenewIfDue follows the clock, while RenewEarly charges gold and leaves
 * the time alone. Buy works on one slot of that stored list and marks it as sold.
 */
#include "workshops/Merchant.h"
#include "persistence/SaveTransaction.h"

#include <cstdio>

#include "content/RecordReader.h"
#include "items/InventoryData.h"
#include "items/ItemRecordReader.h"
#include "items/ItemsGenerator.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"
#include "workshops/Crafting.h"

namespace gh {

float ItemAttributeValue(ItemAttribute attribute) {
    switch (attribute) {
        case ItemAttribute::Damage:
        case ItemAttribute::CriticalDamage:
            return 1.0f;
        case ItemAttribute::Armor:
            return 0.5f;
        case ItemAttribute::Health:
            return 0.4f;
        case ItemAttribute::DamagePercentage:
        case ItemAttribute::ArmorPercentage:
        case ItemAttribute::HealthPercentage:
        case ItemAttribute::SpeedPercentage:
            return 10.0f;
        case ItemAttribute::CriticalChance:
        case ItemAttribute::Speed:
        case ItemAttribute::Dodge:
            return 6.5f;
        case ItemAttribute::AllResistance:
        case ItemAttribute::ElementalResistance:
        case ItemAttribute::FireResistance:
        case ItemAttribute::ColdResistance:
        case ItemAttribute::NatureResistance:
        case ItemAttribute::ChaosResistance:
        case ItemAttribute::HolyResistance:
            return 5.0f;
    }
    // An attribute without a case above adds nothing to the price.
    return 0.0f;
}

int32_t GetSellValue(const ItemData& itemData) {
    float s = 0.0f;
    for (const auto& stat : itemData.attributes)
        s = s + ItemAttributeValue(stat.attribute) * static_cast<float>(stat.value);
    // The bonus is a quarter of the weighted sum, so an item without properties gains nothing from
    // its skill.
    if (!itemData.itemSkills.empty())
        s = s + s * 0.25f;
    const float quality = static_cast<float>(static_cast<int32_t>(itemData.quality) + 1);
    // Integer division drops the odd level: level 7 counts as 3, and level 1 as 0, which makes the
    // price 0. Damage 20 and Speed 4 at level 7 with quality number 1 and no skill give (20 + 26)
    // * 2 * 3 = 276.
    const float halfLevel = static_cast<float>(itemData.level / 2);
    return Rounded(s * quality * halfLevel);
}

DateTime NextFullHour(DateTime now) {
    DateTime next = now.AddHours(1.0);
    // Cuts back to the hour after stepping forward: 14:20 becomes 15:20, then 15:00. Exactly 14:00
    // gives 15:00, so the result lies after now.
    next.ticks -= next.ticks % DateTime::kTicksPerHour;
    return next;
}

std::string TimeLeftText(DateTime now, DateTime next) {
    const int64_t left =
        next.ticks > now.ticks ? (next.ticks - now.ticks) / DateTime::kTicksPerSecond : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(left / 60 % 60),
                  static_cast<int>(left % 60));
    return text;
}

std::vector<CraftingReagent> LoadMerchantCraftingReagents(const Resources& resources) {
    nlohmann::json storage;
    RecordReader r = OpenRecord(resources, "Managers/MerchantManager", storage);
    std::vector<CraftingReagent> out;
    // Offers are drawn by index, so a name listed twice takes two places in the draw.
    for (const auto& name : r.Strings("merchantCraftingReagents"))
        out.push_back(LoadCraftingReagent(resources, name));
    r.Finish();
    return out;
}

void MerchantStock::GenerateMerchantSlotsData() {
    std::vector<MerchantSlotData> slots;
    for (int i = 0; i < kMerchantReagentOffers; ++i)
        slots.push_back(GenerateReagent());
    for (int i = 0; i < kMerchantItemOffers; ++i)
        slots.push_back(GenerateItem());
    // The old list is replaced once the new one is complete. References to earlier slots are
    // invalid after this.
    GlobalData::merchantSlotsData = std::move(slots);
}

MerchantSlotData MerchantStock::GenerateReagent() {
    // With nothing to offer, the slot is filled by an empty item already marked as bought, which
    // Buy refuses; the number of slots stays the same.
    if (reagents_.empty())
        return MerchantSlotData(std::make_shared<ItemData>(), 0, true);
    const auto& reagent = reagents_[random_.Range(0, static_cast<int32_t>(reagents_.size()))];
    // Cloned because the quantity is set below, and the loaded reagent must stay unchanged for
    // later draws.
    auto item = reagent.itemData->GetClone();
    int32_t quantity = 1;
    // The upper ends are left out: Common gives 1 to 3 units, Uncommon 1 or 2, and other qualities
    // stay at 1.
    if (item->quality == ItemQuality::Common)
        quantity = random_.Range(1, 4);
    else if (item->quality == ItemQuality::Uncommon)
        quantity = random_.Range(1, 3);
    if (item->bagSize > 0)
        quantity = 1;
    item->quantity = quantity;
    const int32_t q = static_cast<int32_t>(item->quality);
    // Quality 1, sell value 10 and 2 units cost (50 + 50) * 10 * 2 = 2000. The saturating products
    // stop at the limit instead of wrapping round.
    const int32_t cost = SaturatingMul(SaturatingMul(q * 50 + 50, item->sellValue), quantity);
    return MerchantSlotData(std::move(item), cost, false);
}

MerchantSlotData MerchantStock::GenerateItem() {
    // Levels run from 5 to 10 and the quality chance from 10 to 19.
    const int32_t level = random_.Range(5, 11);
    const int32_t betterQualityChance = random_.Range(10, 20);
    auto item = items_.GenerateRandomItemData(level, betterQualityChance);
    const int32_t cost = GetSellValue(*item);
    return MerchantSlotData(std::move(item), cost, false);
}

bool MerchantStock::RenewIfDue(DateTime now) {
    if (now < GlobalData::nextMerchantUpdate && !GlobalData::merchantSlotsData.empty())
        return false;
    GenerateMerchantSlotsData();
    // Counted from now rather than from the old time, so several missed hours lead to a single
    // renewal.
    GlobalData::nextMerchantUpdate = NextFullHour(now);
    GlobalData::SaveGlobalData();
    return true;
}

bool MerchantStock::RenewEarly() {
    // Payment comes first, so a refused one leaves the present offers in place.
    if (!GlobalData::RemoveGold(GlobalSettings::merchantItemsUpdatePrice))
        return false;
    GenerateMerchantSlotsData();
    GlobalData::SaveGlobalData();
    return true;
}

bool MerchantStock::Buy(MerchantSlotData& slot) {
    if (slot.bought || !slot.itemData)
        return false;
    // Room is checked before any gold is taken, because the item is added after payment.
    if (!InventoryData::CanAddToInventory(*slot.itemData)) {
        GlobalData::ShowWarningPopup(kNotEnoughSpaceText);
        return false;
    }
    // Opened before the payment and kept until the function returns, so gold, item and bought mark
    // all change within its scope.
    SaveTransaction saving;
    if (!GlobalData::RemoveGold(slot.cost))
        return false;
    InventoryData::AddItem(slot.itemData, true);
    slot.bought = true;
    GlobalData::SaveGlobalData();
    return true;
}

}  // namespace gh
