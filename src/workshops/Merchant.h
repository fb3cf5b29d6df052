#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "workshops/MerchantSlotData.h"

namespace gh {

class ItemsGenerator;
class RandomSource;
class Resources;

inline constexpr const char* kNextUpdatePrefix = "Next update after: ";
inline constexpr int kMerchantReagentOffers = 4;
inline constexpr int kMerchantItemOffers = 4;

// The weight of one point of an attribute in the price of generated equipment.
float ItemAttributeValue(ItemAttribute attribute);

// The price of a piece of equipment: its weighted properties, a quarter more with an item
// skill, times (quality number + 1) and half its level (whole halves), rounded.
int32_t GetSellValue(const ItemData& itemData);

// The start of the next full hour after `now`.
DateTime NextFullHour(DateTime now);
// "mm:ss" until `next`; hours are not shown.
std::string TimeLeftText(DateTime now, DateTime next);

// The "Managers/MerchantManager" list of reagents the merchant may offer, in authored order.
std::vector<CraftingReagent> LoadMerchantCraftingReagents(const Resources& resources);

// The merchant's stock rules over GlobalData.merchantSlotsData and nextMerchantUpdate.
class MerchantStock {
  public:
    MerchantStock(RandomSource& random, ItemsGenerator& items,
                  std::vector<CraftingReagent> merchantCraftingReagents)
        : random_(random), items_(items), reagents_(std::move(merchantCraftingReagents)) {}

    // Four reagent offers, then four pieces of equipment, none bought.
    void GenerateMerchantSlotsData();
    MerchantSlotData GenerateReagent();
    MerchantSlotData GenerateItem();

    // At or after the renewal time, or with no offers: new stock, the next renewal at the next
    // full hour, saved. True when the stock was renewed.
    bool RenewIfDue(DateTime now);
    // New stock for gold; the regular renewal time stays. False (with the gold warning) when
    // the player cannot pay.
    bool RenewEarly();
    // Buys the offer once: refused with a warning when the inventory cannot take it or the
    // gold is short, and then nothing changes.
    static bool Buy(MerchantSlotData& slot);

  private:
    RandomSource& random_;
    ItemsGenerator& items_;
    std::vector<CraftingReagent> reagents_;
};

}  // namespace gh
