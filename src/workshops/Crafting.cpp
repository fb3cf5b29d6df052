/*
 * Checks recipes against the inventory, crafts single units and runs the timed crafting queue.
 * CheckRecipe reports line by line what is there and how many crafts are possible, while
 * CanCraftUnit answers whether one unit can be made now. The queue's Update asks CanCraftUnit
 * about a due unit and, if nothing stands against it, calls CraftRecipe, which changes the
 * inventory and the quest progress. The inventory and global data are reached through static
 * calls, so their state is shared with the rest of the game.
 */
#include "workshops/Crafting.h"
#include "persistence/SaveTransaction.h"

#include <algorithm>
#include <map>

#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"

namespace gh {

namespace {

// Besides filling the line's counts it tightens the shared check: the maximum only ever goes down,
// and one missing line makes the recipe invalid.
RecipeLineCount CountLine(const CraftingRecipeReagent& line, RecipeCheck& check) {
    RecipeLineCount count;
    count.item = line.GetItemData();
    count.amount = line.amount;
    count.have = InventoryData::GetTotalQuantity(*count.item);
    // Whole crafts this line allows: 7 in stock at 3 per craft allow 2. The max keeps an amount of
    // 0 from dividing by zero.
    check.maxQuantity = std::min(check.maxQuantity, count.have / std::max(1, line.amount));
    count.missing = count.have < line.amount;
    if (count.missing)
        check.isRecipeValid = false;
    return count;
}

// Whether n crafts' worth of the result fits, with the unit count kept inside int32.
bool ResultFits(const CraftingRecipe& recipe, int64_t n) {
    // The product is taken in 64 bits, so it can be compared with the int32 limit before the cast
    // below.
    const int64_t units = n * recipe.GetResultAmount();
    if (units > INT32_MAX)
        return false;
    return InventoryData::CanAddToInventory(*recipe.GetResultItemData(),
                                            static_cast<int32_t>(units));
}

// Visits reagents and then tools, for steps that treat both alike.
template <class F>
void EachLine(const CraftingRecipe& recipe, F&& f) {
    for (const auto& line : recipe.reagents)
        f(line);
    for (const auto& line : recipe.tools)
        f(line);
}

}  // namespace

// The stock lines bring the maximum down from the cap first; the room for the result then limits
// it further.
RecipeCheck CheckRecipe(const CraftingRecipe& recipe) {
    RecipeCheck check;
    check.maxQuantity = kMaxCraftQuantity;
    check.isRecipeValid = true;
    for (const auto& line : recipe.tools)
        check.tools.push_back(CountLine(line, check));
    for (const auto& line : recipe.reagents)
        check.reagents.push_back(CountLine(line, check));
    if (check.maxQuantity < 1) {
        check.maxQuantity = 0;
        check.isRecipeValid = false;
        return check;
    }
    // Room shrinks as n grows, so the largest n that fits is found by halving instead of
    // trying every n up to the cap.
    int64_t low = 0, high = check.maxQuantity;
    // Everything above high is known not to fit, and low is 0 or a count that fits. With a cap of
    // 10 and room for 3, it tries 5, 2, 3 and 4 and ends at 3.
    while (low < high) {
        // Rounded up: with low 0 and high 1 a mid rounded down would be 0, and the loop would
        // never end.
        const int64_t mid = low + (high - low + 1) / 2;
        if (ResultFits(recipe, mid))
            low = mid;
        else
            high = mid - 1;
    }
    check.maxQuantity = static_cast<int32_t>(low);
    if (check.maxQuantity == 0)
        check.isRecipeValid = false;
    return check;
}

// Adds up the need per item name and quality over reagents and tools before comparing. Two lines
// asking 2 and 3 of the same item need 5 in stock. Room for the result is tested last, so missing
// items are reported first.
CraftRefusal CanCraftUnit(const CraftingRecipe& recipe) {
    // A reagent named on two lines must cover both.
    std::map<std::pair<std::string, ItemQuality>, int64_t> needed;
    EachLine(recipe, [&](const CraftingRecipeReagent& line) {
        const ItemData& item = *line.GetItemData();
        needed[{item.itemName, item.quality}] += line.amount;
    });
    for (const auto& line : recipe.reagents) {
        const ItemData& item = *line.GetItemData();
        if (InventoryData::GetTotalQuantity(item) < needed[{item.itemName, item.quality}])
            return CraftRefusal::MissingReagents;
    }
    for (const auto& line : recipe.tools) {
        const ItemData& item = *line.GetItemData();
        if (InventoryData::GetTotalQuantity(item) < needed[{item.itemName, item.quality}])
            return CraftRefusal::MissingReagents;
    }
    if (!ResultFits(recipe, 1))
        return CraftRefusal::NoRoom;
    return CraftRefusal::None;
}

// Appends one rolled value for each attribute range of the recipe's result item.
void AddAttributes(ItemData& craftedItemData, const CraftingRecipe& recipe, RandomSource& random) {
    for (const auto& range : recipe.GetResultItemData()->craftingAttributes) {
        ItemsGenerator::MinMax bounds{range.min, range.max};
        // A range of 0 to 0 means none was set, and the generator supplies the bounds for this
        // item.
        if (range.min == 0 && range.max == 0)
            bounds = ItemsGenerator::GetAttributeMinMax(craftedItemData, range.attribute);
        // The upper bound is passed plus one so that the maximum itself can be rolled. At
        // INT32_MAX that sum would overflow, so the maximum is taken without a roll.
        const int32_t value = bounds.second >= INT32_MAX
                                  ? bounds.second
                                  : random.Range(bounds.first, bounds.second + 1);
        craftedItemData.attributes.emplace_back(range.attribute, value);
    }
}

// Makes one unit without checking stock or room; Update calls CanCraftUnit first. Tools are taken
// from the inventory just like reagents.
std::shared_ptr<ItemData> CraftRecipe(const CraftingRecipe& recipe, RandomSource& random) {
    SaveTransaction saving;
    EachLine(recipe, [](const CraftingRecipeReagent& line) {
        // Works on a clone, so setting the quantity leaves the recipe's own item data alone.
        auto taken = line.GetItemData()->GetClone();
        taken->quantity = line.amount;
        InventoryData::RemoveQuantity(*taken);
    });
    auto crafted = recipe.GetResultItemData()->GetClone();
    // The result carries only attributes rolled here, none copied from the recipe's item.
    crafted->attributes.clear();
    crafted->quantity = recipe.GetResultAmount();
    if (!crafted->craftingAttributes.empty())
        AddAttributes(*crafted, recipe, random);
    InventoryData::AddItem(crafted, true);
    GlobalData::UpdateQuest(QuestType::Craft);
    return crafted;
}

// The share of the current unit's time that has passed: 10 s in total with 4 s left gives 0.6.
// Times before the start or after the end are clamped to 0 and 1.
float CraftingQueueItem::Progress(DateTime now) const {
    const int64_t perMs = DateTime::kTicksPerSecond / 1000;
    const int64_t total = (endTime.ticks - startTime.ticks) / perMs;
    const int64_t left = (endTime.ticks - now.ticks) / perMs;
    // A unit that takes no time is complete, and the division below is avoided.
    if (total <= 0)
        return 1.0f;
    return std::clamp(static_cast<float>(total - left) / static_cast<float>(total), 0.0f, 1.0f);
}

// Matches by the recipe object's address, so an equal copy of a recipe is not found.
const CraftingQueueItem* CraftingQueue::Find(const CraftingRecipe& recipe) const {
    for (const auto& item : items_) {
        if (item.craftingRecipe.get() == &recipe)
            return &item;
    }
    return nullptr;
}

bool CraftingQueue::AddToQueue(RecipePtr recipe, int32_t quantity, DateTime now) {
    // The queue accepts an entry only while it is empty.
    if (!items_.empty() || !recipe || quantity < 1)
        return false;
    // Worked out before the recipe pointer is moved into the entry.
    const DateTime end = now.AddSeconds(recipe->craftingTime);
    items_.emplace_back(std::move(recipe), now, end, quantity);
    return true;
}

bool CraftingQueue::RemoveFromQueue(const CraftingRecipe& recipe) {
    const auto before = items_.size();
    std::erase_if(items_, [&](const auto& item) { return item.craftingRecipe.get() == &recipe; });
    return items_.size() != before;
}

// Makes at most one unit per entry in a call, so a late caller catches up over several calls. With
// 10 s units started at 0 and a first call at 25, one unit is made and the next ends at 20,
// already due for the following call.
std::vector<CraftingQueue::Step> CraftingQueue::Update(DateTime now, RandomSource& random) {
    std::vector<Step> steps;
    for (auto& item : items_) {
        if (now < item.endTime)
            continue;
        Step step;
        step.recipe = item.craftingRecipe;
        step.refusal = CanCraftUnit(*item.craftingRecipe);
        if (step.refusal != CraftRefusal::None) {
            // A refusal drops all the units still to be made, not just this one.
            item.quantity = 0;
        } else {
            step.made = CraftRecipe(*item.craftingRecipe, random);
            item.quantity -= 1;
        }
        step.finished = item.quantity <= 0;
        if (!step.finished) {
            // Overdue units keep their own pace: the next starts where the last ended.
            item.startTime = item.endTime;
            item.endTime = item.endTime.AddSeconds(item.craftingRecipe->craftingTime);
        }
        steps.push_back(std::move(step));
    }
    // Finished entries are removed after the loop, since erasing inside it would upset the
    // iteration.
    std::erase_if(items_, [](const auto& item) { return item.quantity <= 0; });
    return steps;
}

}  // namespace gh
