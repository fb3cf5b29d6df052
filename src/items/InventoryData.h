#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "items/ItemData.h"

namespace gh {

// The process-wide store of the items the player owns and does not wear: one ordered list of
// stacks, one slot each. Loaded from its file on first use, saved after every change.
class InventoryData {
  public:
    static inline std::vector<std::shared_ptr<ItemData>> itemsData;
    static inline bool loaded = false;

    // Filled by the save files. loadHook replaces itemsData with the stored list when the
    // file exists; saveHook writes the list.
    static inline std::function<void()> loadHook;
    static inline std::function<void()> saveHook;

    // Empty and not loaded, as at process start. Hooks are kept.
    static void Reset();

    static std::vector<std::shared_ptr<ItemData>>& GetItemsData();
    static int32_t GetInventorySize();
    static int32_t GetInventoryFreeSlots();
    static bool InventoryIsNotFull();

    // Items that may share a stack and count as the same reagent.
    static bool AreAlike(const ItemData& a, const ItemData& b);
    static bool CanItemStack(const ItemData& itemData, const ItemData& itemDataToAdd);
    static bool CanAddToInventory(const ItemData& itemDataToAdd);
    static bool CanAddToInventory(const ItemData& itemDataToAdd, int32_t quantity);
    static int32_t RequiredEmptySlotsToAddItem(const ItemData& itemDataToAdd);

    static void AddItem(const std::shared_ptr<ItemData>& itemData, bool clone);
    static void AddOrStack(const std::shared_ptr<ItemData>& itemDataToAdd, bool clone);
    static void RemoveItem(const std::shared_ptr<ItemData>& itemData);
    // Consumes itemToRemove.quantity: what is left in it is the units that were not found.
    static void RemoveQuantity(ItemData& itemToRemove);
    static void RemoveRaidKey();
    static int32_t GetTotalQuantity(const ItemData& itemDataForQuantity);

    static void SaveInventoryData();
    static void LoadInventoryData();

  private:
    static void EnsureLoaded();
};

}  // namespace gh
