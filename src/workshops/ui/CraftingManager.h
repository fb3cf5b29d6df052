#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "workshops/Crafting.h"

namespace gh {

class Button;
class Item;
class Node;
class ScrollList;
class Slider;
class Text;

// The crafting screen's controller: the recipe list by tabs, the recipe panel with its counts
// and quantity, and the queue of one order that runs while the screen is open.
class CraftingManager : public Behaviour {
  public:
    static constexpr const char* kName = "CraftingManager";
    static constexpr size_t kRecentItems = 6;
    static constexpr float kBusyStep = 0.0025f;
    static constexpr const char* kMissingReagentsText = "Not enough reagents";
    static constexpr const char* kNoRoomText = "Not enough inventory space";

    explicit CraftingManager(std::vector<RecipePtr> recipes)
        : craftingRecipes(std::move(recipes)) {}

    std::vector<RecipePtr> craftingRecipes;
    RecipePtr activeCraftingRecipe;
    CraftingQueue craftingQueue;
    int32_t quantity = 1;
    int32_t maxQuantity = 0;
    bool isRecipeValid = true;
    CraftingTabType currentCraftingTabType = CraftingTabType::Weapon;
    CraftingReagentType currentReagentTab = CraftingReagentType::Metal;

    // Widgets, set by the screen's builder.
    ScrollList* recipeList = nullptr;
    Text* emptyListText = nullptr;
    Node* craftingRecipeContainer = nullptr;
    Node* resultItemContainer = nullptr;
    Text* resultItemName = nullptr;
    Text* resultItemQuality = nullptr;
    Text* resultItemLevel = nullptr;
    Text* resultItemCraftingDuration = nullptr;
    Node* toolsContainer = nullptr;
    Node* reagentsContainer = nullptr;
    Button* craftButton = nullptr;
    std::vector<Button*> quantityButtons;  // Min, -, + and Max: greyed with the craft button
    Button* cancelButton = nullptr;
    Node* craftingInProgressContainer = nullptr;
    Node* setCraftingContainer = nullptr;
    Node* cantCraftContainer = nullptr;
    Node* chooseRecipeHint = nullptr;  // stands in for the recipe panel until one is chosen
    Text* cantCraftReason = nullptr;   // why the shown recipe cannot start, or empty
    Slider* activeRecipeProgressBar = nullptr;
    Text* activeRecipeItemsLeft = nullptr;
    Text* quantityField = nullptr;
    Node* recentlyCraftedItemsContainer = nullptr;
    Node* recentEmptyText = nullptr;  // until the first unit is made
    Node* craftingReagentsMenu = nullptr;
    Button* inProgressTab = nullptr;
    Slider* inProgressBusy = nullptr;
    std::vector<std::pair<CraftingTabType, Button*>> mainTabs;
    std::vector<std::pair<CraftingReagentType, Button*>> reagentTabs;
    // Builds one list entry for a recipe; clicking it must call DisplayCraftingRecipe.
    std::function<Node&(Node& list, const RecipePtr& recipe)> addListItem;
    // Builds an item view into a container; `count` ("3/5") replaces its quantity when set.
    std::function<Item&(Node& parent, const std::shared_ptr<ItemData>& item,
                        const std::string& count)>
        addItemView;
    // Refreshes the inventory view beside the panel after the inventory changed.
    std::function<void()> inventoryChanged;

    void Start() override;
    void Update() override;

    void FilterRecipes(CraftingTabType tab);
    void FilterRecipes(CraftingReagentType group);
    void DisplayCraftingRecipe(const RecipePtr& recipe);
    void IncreaseQuantity();
    void IncreaseQuantityAll();
    void DecreaseQuantity();
    void DecreaseQuantityAll();
    void CraftButtonListener() { AddToQueue(); }
    void AddToQueue();
    void CanncelButtonListener() { RemoveFromQueue(); }
    void RemoveFromQueue();
    void AddToRecentlyCraftedItems(const std::shared_ptr<ItemData>& item);

    // Sorted by result level; recipes of one level keep their name order.
    static void SortRecipes(std::vector<RecipePtr>& recipes);
    // What the greyed craft button would not say: a missing input, or no room for one unit.
    static std::string CantCraftReason(const RecipeCheck& check);

  private:
    DateTime Now() const;
    void ListRecipes(const std::function<bool(const CraftingRecipe&)>& keep);
    void Highlight(const CraftingRecipe* recipe);
    void ShowQuantity();
    void ShowRecipePanel(bool shown);
    void AfterQueueEmptied();
    void FillLines(Node& container, const std::vector<RecipeLineCount>& lines);

    std::vector<std::pair<Node*, const CraftingRecipe*>> rows_;  // the list's entries
};

}  // namespace gh
