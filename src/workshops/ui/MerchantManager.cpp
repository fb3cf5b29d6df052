/*
 * Shows the merchant's stock, the entries of GlobalData::merchantSlotsData, as one MerchantSlot
 * per offer and sells from it. Start loads the global data before the first draw; Update and the
 * renew button draw all the slots again whenever the stock was renewed. A purchase only alters its
 * own slot and reports through the slot's bought callback.
 */
#include "workshops/ui/MerchantManager.h"

#include "items/ui/Item.h"
#include "platform/Engine.h"
#include "platform/Services.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/Ui.h"
#include "workshops/ui/WorkshopViews.h"

namespace gh {

void MerchantSlot::SetupMerchantSlot(MerchantSlotData& slot) {
    // Kept as a pointer into the shared stock, so a purchase marks the stored offer itself. The
    // entry has to outlive this slot.
    merchantSlotData = &slot;
    merchantItem = &AddWorkshopItemView(*itemContainer, slot.itemData, std::string(), Item::kSize);
    if (auto* name = GetNode()->FindAs<Text>("itemName"))
        name->text = slot.itemData->itemName;
    costText->text = std::to_string(slot.cost);
    if (slot.bought)
        ShowBought();
}

void MerchantSlot::ShowBought() {
    buyBottn->SetActive(false);
    if (auto* sold = GetNode()->Find("soldText"))
        sold->SetActive(true);
    if (merchantItem)
        merchantItem->DisableItem();
}

void MerchantSlot::BuyItemClick() {
    // A refused purchase returns before any widget changes, so the offer stays on sale.
    if (merchantSlotData == nullptr || !MerchantStock::Buy(*merchantSlotData))
        return;
    ShowBought();
    if (bought)
        bought();
}

MerchantManager::MerchantManager(const Resources& resources, std::vector<CraftingReagent> reagents)
    : loot_(resources), items_(random_, loot_), stock_(random_, items_, std::move(reagents)) {}

// Chosen afresh on each draw, so the generators that took this source in the constructor use the
// game's source as soon as the node offers one.
RandomSource& MerchantManager::Draws::Source() {
    if (owner_.GetNode() != nullptr) {
        if (RandomSource* r = owner_.GetServices().random)
            return *r;
    }
    return fallback_;
}

DateTime MerchantManager::Now() const {
    const CalendarClock* clock = GetServices().calendar;
    return clock ? clock->Now() : SystemCalendarClock().Now();
}

void MerchantManager::Start() {
    GlobalData::LoadGlobalData();
    DisplayMerchantItems();
}

void MerchantManager::Update() {
    const DateTime now = Now();
    // Renewal comes before the countdown text, so a deadline it moves shows in the same frame.
    if (stock_.RenewIfDue(now))
        DisplayMerchantItems();
    nextUpdateText->text = kNextUpdatePrefix + TimeLeftText(now, GlobalData::nextMerchantUpdate);
}

void MerchantManager::GenerateNewMerchantItemsClick() {
    if (stock_.RenewEarly())
        DisplayMerchantItems();
}

void MerchantManager::DisplayMerchantItems() {
    ui::ClearChildren(*merchantSlotsContainer);
    for (auto& slot : GlobalData::merchantSlotsData) {
        if (!slot.itemData)
            continue;
        merchantSlotTemplate(*merchantSlotsContainer).SetupMerchantSlot(slot);
    }
    ShowSoldOut();
    if (inventoryChanged)
        inventoryChanged();
}

void MerchantManager::ShowSoldOut() {
    if (soldOutInfo == nullptr)
        return;
    // Entries without an item don't count. With none left any stays false, and an empty stock is
    // not announced as sold out.
    bool any = false, allBought = true;
    for (const auto& slot : GlobalData::merchantSlotsData) {
        if (!slot.itemData)
            continue;
        any = true;
        allBought = allBought && slot.bought;
    }
    soldOutInfo->SetActive(any && allBought);
}

}  // namespace gh
