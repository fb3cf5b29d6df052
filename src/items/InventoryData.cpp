/*
 * Keeps the player's stacks in one static list and answers how much fits, what is alike and how
 * many there are. The list loads on first use, and AddItem and the Remove methods save after their
 * work. Adding tops up alike stacks before it opens new slots, while removing by quantity drains
 * the smallest alike stack first. AreAlike decides what counts as the same item for both.
 */
#include "items/InventoryData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Numbers.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"

namespace gh {

namespace {

// The stack alike to x with the smallest quantity, the first on equal quantities.
std::vector<std::shared_ptr<ItemData>>::iterator SmallestAlike(
    std::vector<std::shared_ptr<ItemData>>& items, const ItemData& x) {
    // The end iterator doubles as "none found", so callers must test for it before dereferencing.
    // The result is good only until the list changes.
    auto best = items.end();
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (*it && InventoryData::AreAlike(**it, x) &&
            (best == items.end() || (*it)->quantity < (*best)->quantity))
            best = it;
    }
    return best;
}

}  // namespace

void InventoryData::Reset() {
    itemsData.clear();
    loaded = false;
}

void InventoryData::EnsureLoaded() {
    // The flag is set only after the load returns, so a load hook must write itemsData directly;
    // calling GetItemsData from it would start the load again. With no hook the list is kept as it
    // is and counts as loaded.
    if (loaded)
        return;
    LoadInventoryData();
    loaded = true;
}

void InventoryData::SaveInventoryData() {
    if (saveHook)
        saveHook();
}

void InventoryData::LoadInventoryData() {
    if (loadHook)
        loadHook();
}

std::vector<std::shared_ptr<ItemData>>& InventoryData::GetItemsData() {
    EnsureLoaded();
    return itemsData;
}

int32_t InventoryData::GetInventorySize() {
    int32_t size = GlobalSettings::startingInventorySlots;
    for (const auto& bag : GlobalData::inventoryBags) {
        if (bag.bagItemData)
            size = SaturatingAdd(size, bag.bagItemData->bagSize);
    }
    return size;
}

int32_t InventoryData::GetInventoryFreeSlots() {
    EnsureLoaded();
    // Free slots go negative when there are more stacks than slots, for example after a bag is
    // taken out. The 64-bit subtraction and the lower clamp keep the result within int32_t.
    const auto stacks = static_cast<int64_t>(itemsData.size());
    return static_cast<int32_t>(
        std::max<int64_t>(GetInventorySize() - stacks, std::numeric_limits<int32_t>::min()));
}

bool InventoryData::InventoryIsNotFull() {
    return GetInventoryFreeSlots() > 0;
}

bool InventoryData::AreAlike(const ItemData& a, const ItemData& b) {
    const bool gemA = a.type == ItemType::Gem;
    const bool gemB = b.type == ItemType::Gem;
    if (gemA != gemB)
        return false;
    if (gemA) {
        // A gem is known by its one bonus; a gem without one (a damaged record) matches nothing.
        if (a.attributes.empty() || b.attributes.empty())
            return false;
        return a.attributes[0].attribute == b.attributes[0].attribute &&
               a.attributes[0].value == b.attributes[0].value;
    }
    // Level and properties are not compared, so two Rare Swords of different levels are alike.
    return a.itemName == b.itemName && a.quality == b.quality;
}

// Generated equipment has quantity 1 and stackSize 1, so it is already full and never merges even
// when it is alike.
bool InventoryData::CanItemStack(const ItemData& itemData, const ItemData& itemDataToAdd) {
    return AreAlike(itemData, itemDataToAdd) && itemData.quantity < itemData.stackSize;
}

int32_t InventoryData::RequiredEmptySlotsToAddItem(const ItemData& itemDataToAdd) {
    EnsureLoaded();
    // Room in alike stacks is subtracted from the units to place. Adding 25 units with stack size
    // 20 beside a stack of 15 leaves 25 - 5 = 20, which needs one slot.
    int64_t n = itemDataToAdd.quantity;
    for (const auto& stack : itemsData) {
        if (stack && CanItemStack(*stack, itemDataToAdd))
            n += static_cast<int64_t>(stack->quantity) - stack->stackSize;
    }
    if (n <= 0)
        return 0;
    // Without a positive stack size no number of slots is enough, and the division below would be
    // meaningless.
    if (itemDataToAdd.stackSize <= 0)
        return std::numeric_limits<int32_t>::max();
    const float slots =
        std::ceil(static_cast<float>(n) / static_cast<float>(itemDataToAdd.stackSize));
    return Truncated(slots);
}

bool InventoryData::CanAddToInventory(const ItemData& itemDataToAdd) {
    if (itemDataToAdd.stackSize <= 0)
        return false;
    const int32_t required = RequiredEmptySlotsToAddItem(itemDataToAdd);
    // Nothing needs a new slot, so the item fits even into a full inventory.
    if (required <= 0)
        return true;
    return GetInventoryFreeSlots() >= required;
}

bool InventoryData::CanAddToInventory(const ItemData& itemDataToAdd, int32_t quantity) {
    // The quantity is changed on a copy so that the caller's item keeps its own.
    ItemData probe = itemDataToAdd;
    probe.quantity = quantity;
    return CanAddToInventory(probe);
}

// With clone false the caller's own record can become the inventory's stack, and its quantity
// drops as units move into existing stacks. With clone true the record is left untouched.
void InventoryData::AddItem(const std::shared_ptr<ItemData>& itemData, bool clone) {
    EnsureLoaded();
    if (!itemData)
        return;
    AddOrStack(itemData, clone);
    // The caller's record still shows one unit when all of it went into existing stacks.
    if (!clone && itemData->quantity == 0)
        itemData->quantity = 1;
    SaveInventoryData();
}

// Reads itemsData before anything here would load it, and does not save, so AddItem wraps it with
// both. Adding 45 units of stack size 20 to an empty list with enough slots pushes 20, then 20,
// then 5, one stack per pass.
void InventoryData::AddOrStack(const std::shared_ptr<ItemData>& itemDataToAdd, bool clone) {
    if (!itemDataToAdd)
        return;
    std::shared_ptr<ItemData> item = clone ? itemDataToAdd->GetClone() : itemDataToAdd;
    // Each pass either places units or ends, so this terminates; a pass after the first
    // always works on a clone.
    while (true) {
        bool found = false;
        for (const auto& stack : itemsData) {
            if (!stack || !CanItemStack(*stack, *item))
                continue;
            const auto room = static_cast<int64_t>(stack->stackSize) - stack->quantity;
            const auto m = static_cast<int32_t>(std::min<int64_t>(item->quantity, room));
            stack->quantity += m;
            item->quantity -= m;
            found = true;
        }
        // A new slot is opened only in a pass that found no stack with room, so partial stacks
        // fill up before slots are used.
        if (!found && GetInventoryFreeSlots() > 0) {
            if (item->quantity > item->stackSize) {
                auto full = item->GetClone();
                full->quantity = item->stackSize;
                itemsData.push_back(full);
                item->quantity -= item->stackSize;
            } else {
                // Without cloning, the very object passed in enters the list, so the caller's
                // pointer can later be given to RemoveItem.
                itemsData.push_back(clone ? item->GetClone() : item);
                if (clone)
                    item->quantity = 0;
                return;
            }
        }
        if (item->quantity <= 0 || !CanAddToInventory(*item))
            return;  // what does not fit is dropped; careful callers check first
        item = item->GetClone();
        clone = true;
    }
}

// Matches by pointer, not by content, so a clone of an inventory item removes nothing.
void InventoryData::RemoveItem(const std::shared_ptr<ItemData>& itemData) {
    EnsureLoaded();
    const auto it = std::find(itemsData.begin(), itemsData.end(), itemData);
    if (it != itemsData.end())
        itemsData.erase(it);
    SaveInventoryData();
}

void InventoryData::RemoveQuantity(ItemData& itemToRemove) {
    EnsureLoaded();
    while (itemToRemove.quantity > 0) {
        // Searched anew in each pass because erasing invalidates the iterator. Removing 7 from
        // stacks of 3 and 10 erases the 3, then lowers the 10 to 6.
        const auto it = SmallestAlike(itemsData, itemToRemove);
        if (it == itemsData.end())
            break;
        ItemData& stack = **it;
        if (itemToRemove.quantity < stack.quantity) {
            stack.quantity -= itemToRemove.quantity;
            itemToRemove.quantity = 0;
        } else {
            // The quantity must be read before the erase, which may destroy the stack that the
            // reference points to.
            itemToRemove.quantity = SaturatingAdd(itemToRemove.quantity, -stack.quantity);
            itemsData.erase(it);
        }
    }
    SaveInventoryData();
}

// Spends one key of the quality in GlobalData::raidKeyQuality, from the smallest such stack.
// Without a matching key the list stays as it is.
void InventoryData::RemoveRaidKey() {
    EnsureLoaded();
    auto best = itemsData.end();
    for (auto it = itemsData.begin(); it != itemsData.end(); ++it) {
        const auto& s = *it;
        if (s && s->type == ItemType::RaidKey && s->quality == GlobalData::raidKeyQuality &&
            (best == itemsData.end() || s->quantity < (*best)->quantity))
            best = it;
    }
    if (best != itemsData.end()) {
        if ((*best)->quantity > 1)
            --(*best)->quantity;
        else
            itemsData.erase(best);
    }
    SaveInventoryData();
}

// Compares name and quality even for gems, unlike AreAlike, so Emeralds of one quality are summed
// whatever their attribute.
int32_t InventoryData::GetTotalQuantity(const ItemData& itemDataForQuantity) {
    EnsureLoaded();
    int32_t total = 0;
    for (const auto& s : itemsData) {
        if (s && s->itemName == itemDataForQuantity.itemName &&
            s->quality == itemDataForQuantity.quality)
            total = SaturatingAdd(total, s->quantity);
    }
    return total;
}

}  // namespace gh
