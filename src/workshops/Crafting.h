#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/DateTime.h"
#include "workshops/CraftingRecipe.h"

namespace gh {

class RandomSource;

inline constexpr const char* kOneRecipeAtATimeText = "Can only craft one recipe at the time";
inline constexpr const char* kNotEnoughReagentsText = "Not enough reagents";
inline constexpr const char* kNotEnoughSpaceText = "Not enough inventory space";

// One line of the recipe panel: how many units the inventory holds against what one unit needs.
struct RecipeLineCount {
    std::shared_ptr<ItemData> item;
    int32_t have = 0;
    int32_t amount = 0;
    bool missing = false;  // have < amount: the line shows greyed
};

// What the recipe panel shows for a recipe against the inventory as it is now.
struct RecipeCheck {
    std::vector<RecipeLineCount> tools;
    std::vector<RecipeLineCount> reagents;
    int32_t maxQuantity = 0;
    bool isRecipeValid = false;
};

inline constexpr int32_t kMaxCraftQuantity = 999999;

// Counts the inputs of a recipe and the most units the inventory can pay for and hold.
RecipeCheck CheckRecipe(const CraftingRecipe& recipe);

// Why a due unit is not made; nothing is taken then.
enum class CraftRefusal { None, MissingReagents, NoRoom };
CraftRefusal CanCraftUnit(const CraftingRecipe& recipe);

// Takes one unit's reagents and tools, makes the result with its rolled properties and puts it
// into the inventory, then advances the craft quests. The caller has checked CanCraftUnit.
std::shared_ptr<ItemData> CraftRecipe(const CraftingRecipe& recipe, RandomSource& random);

// Appends the recipe result's rolled properties to the crafted item, in the template's order.
void AddAttributes(ItemData& craftedItemData, const CraftingRecipe& recipe, RandomSource& random);

// One started order: units still to make (the one in work included) and the current unit's
// time span.
struct CraftingQueueItem {
    RecipePtr craftingRecipe;
    DateTime startTime;
    DateTime endTime;
    int32_t quantity = 0;

    CraftingQueueItem(RecipePtr recipe, DateTime now, DateTime end, int32_t count)
        : craftingRecipe(std::move(recipe)), startTime(now), endTime(end), quantity(count) {}

    // 0..1 of the unit now in work.
    float Progress(DateTime now) const;
};

// The queue of the crafting screen: at most one order, made unit by unit on the local clock.
// It lives with the screen; units not yet made have taken nothing, so dropping it loses nothing.
class CraftingQueue {
  public:
    // What one frame did to an order.
    struct Step {
        RecipePtr recipe;
        std::shared_ptr<ItemData> made;             // the unit finished this frame, if any
        CraftRefusal refusal = CraftRefusal::None;  // the due unit could not be made
        bool finished = false;                      // the order left the queue
    };

    const std::vector<CraftingQueueItem>& Items() const { return items_; }
    bool Empty() const { return items_.empty(); }
    const CraftingQueueItem* Find(const CraftingRecipe& recipe) const;

    // False when an order already runs.
    bool AddToQueue(RecipePtr recipe, int32_t quantity, DateTime now);
    // Drops the orders of that recipe; true when one was dropped.
    bool RemoveFromQueue(const CraftingRecipe& recipe);

    // Makes at most one due unit per order. A due unit whose inputs are gone or whose result
    // no longer fits is not made and ends its order, so nothing is taken for nothing.
    std::vector<Step> Update(DateTime now, RandomSource& random);

  private:
    std::vector<CraftingQueueItem> items_;
};

}  // namespace gh
