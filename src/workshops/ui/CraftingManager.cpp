/*
 * Drives the crafting screen: tabs filter the recipe list, a chosen recipe fills the detail panel,
 * and the craft button starts an order in the queue. Update moves that order on with the clock
 * and, when a unit was made or refused, redraws the panel, the list and the tabs from the new
 * state. The active recipe, the current tab and the queue are shared by almost every step. The
 * queue has to be changed before the panel is redrawn, since the panel looks there to choose
 * between the order form and the progress view.
 */
#include "workshops/ui/CraftingManager.h"

#include <algorithm>

#include "content/EnumNames.h"
#include "items/ui/Item.h"
#include "platform/DateTime.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/Ui.h"

namespace gh {

namespace {

bool SameName(ItemType type, CraftingTabType tab) {
    // Item types and tabs are separate enums, so they are matched by entry name and not by number.
    // A value unknown to either enum matches nothing.
    return IsKnownEnum(type) && IsKnownEnum(tab) && EnumName(type) == EnumName(tab);
}

void SetHighlight(Button& tab, bool on) {
    tab.outline = on ? ui::kAccent : ui::kBorder;
    tab.color = on ? ui::kRaised : ui::kPanel;
    if (auto* label = tab.FindAs<Text>("label"))
        label->font = on ? FontFace::SansBold : FontFace::Sans;
}

const char* RefusalText(CraftRefusal refusal) {
    // Every value other than NoRoom gives the reagent text, None included, so callers must rule
    // out None first.
    return refusal == CraftRefusal::NoRoom ? kNotEnoughSpaceText : kNotEnoughReagentsText;
}

}  // namespace

void CraftingManager::SortRecipes(std::vector<RecipePtr>& recipes) {
    // Sorts by the level of what the recipe makes; recipes of equal level keep the order they had.
    std::stable_sort(recipes.begin(), recipes.end(), [](const RecipePtr& a, const RecipePtr& b) {
        return a->GetResultItemData()->level < b->GetResultItemData()->level;
    });
}

DateTime CraftingManager::Now() const {
    const CalendarClock* clock = GetServices().calendar;
    // Without a calendar service the system clock is used. Orders are started and advanced through
    // this same method, so their times can be compared.
    return clock ? clock->Now() : SystemCalendarClock().Now();
}

void CraftingManager::Start() {
    // Sorted before the first filter, because the list rows follow the order of craftingRecipes.
    SortRecipes(craftingRecipes);
    if (inProgressTab)
        inProgressTab->SetActive(false);
    ShowRecipePanel(false);
    FilterRecipes(CraftingTabType::Weapon);
}

void CraftingManager::ShowRecipePanel(bool shown) {
    if (craftingRecipeContainer)
        craftingRecipeContainer->SetActive(shown);
    if (chooseRecipeHint)
        chooseRecipeHint->SetActive(!shown);
}

void CraftingManager::ListRecipes(const std::function<bool(const CraftingRecipe&)>& keep) {
    Node& list = *recipeList->Content();
    ui::ClearChildren(list);
    // The rows hold plain pointers to the nodes just cleared, so both must be emptied together or
    // Highlight would reach for old rows.
    rows_.clear();
    for (const auto& recipe : craftingRecipes) {
        // The recipe pointer is borrowed from craftingRecipes, which must keep the recipe alive
        // while its row is listed.
        if (keep(*recipe))
            rows_.emplace_back(&addListItem(list, recipe), recipe.get());
    }
    // New rows know nothing of the selection, so the active recipe is marked again if it is among
    // them.
    Highlight(activeCraftingRecipe.get());
    recipeList->SetOffset(0);
    if (emptyListText)
        emptyListText->SetActive(rows_.empty());
}

void CraftingManager::Highlight(const CraftingRecipe* recipe) {
    for (auto& [row, shown] : rows_) {
        // Recipes are compared by address, not by name. A null recipe turns every frame off, as no
        // row holds null.
        if (auto* frame = row->Find("activeFrame"))
            frame->SetActive(shown == recipe);
    }
}

void CraftingManager::FilterRecipes(CraftingTabType tab) {
    currentCraftingTabType = tab;
    for (auto& [type, button] : mainTabs)
        SetHighlight(*button, type == tab);
    if (tab == CraftingTabType::InProgress) {
        // The order shares the recipe object chosen from the list, so comparing addresses is
        // enough to find its row.
        std::vector<const CraftingRecipe*> queued;
        for (const auto& item : craftingQueue.Items())
            queued.push_back(item.craftingRecipe.get());
        ListRecipes([&](const CraftingRecipe& r) {
            return std::find(queued.begin(), queued.end(), &r) != queued.end();
        });
    } else {
        ListRecipes(
            [tab](const CraftingRecipe& r) { return SameName(r.GetResultItemData()->type, tab); });
    }
    if (craftingReagentsMenu)
        craftingReagentsMenu->SetActive(tab == CraftingTabType::CraftingReagent);
    // Has to come last: the list built above is replaced by that of the reagent group chosen most
    // recently.
    if (tab == CraftingTabType::CraftingReagent)
        FilterRecipes(currentReagentTab);
}

void CraftingManager::FilterRecipes(CraftingReagentType group) {
    currentReagentTab = group;
    for (auto& [type, button] : reagentTabs)
        SetHighlight(*button, type == group);
    ListRecipes([group](const CraftingRecipe& r) {
        // Recipes that make a named item have no resultReagent and drop out here.
        return r.resultReagent && r.resultReagent->craftingReagent.reagentType == group;
    });
}

std::string CraftingManager::CantCraftReason(const RecipeCheck& check) {
    if (check.isRecipeValid)
        return "";
    const auto missing = [](const RecipeLineCount& line) { return line.missing; };
    // Missing tools or reagents are named before lack of space when both apply. If no line is
    // short, space is taken as the reason.
    if (std::any_of(check.tools.begin(), check.tools.end(), missing) ||
        std::any_of(check.reagents.begin(), check.reagents.end(), missing))
        return kMissingReagentsText;
    return kNoRoomText;
}

void CraftingManager::FillLines(Node& container, const std::vector<RecipeLineCount>& lines) {
    for (const auto& line : lines) {
        // Shows what is held against what one unit needs, such as "3/5".
        Item& view = addItemView(container, line.item,
                                 std::to_string(line.have) + "/" + std::to_string(line.amount));
        if (line.missing)
            view.DisableItem();
    }
}

void CraftingManager::DisplayCraftingRecipe(const RecipePtr& recipe) {
    if (!recipe)
        return;
    // Callers also pass activeCraftingRecipe itself to refresh the panel; assigning it to itself
    // changes nothing.
    activeCraftingRecipe = recipe;
    ui::ClearChildren(*resultItemContainer);
    ui::ClearChildren(*toolsContainer);
    ui::ClearChildren(*reagentsContainer);

    const ItemData& result = *recipe->GetResultItemData();
    // A number is shown only for a reagent recipe that yields more than one unit per craft.
    const bool several = !recipe->MakesItem() && recipe->GetResultAmount() > 1;
    addItemView(*resultItemContainer, recipe->GetResultItemData(),
                several ? std::to_string(recipe->GetResultAmount()) : std::string());
    resultItemName->text = result.itemName;
    resultItemQuality->text = EnumName(result.quality);
    resultItemLevel->text = "Level: " + std::to_string(result.level);
    resultItemCraftingDuration->text = std::to_string(recipe->craftingTime) + "s.";

    const RecipeCheck check = CheckRecipe(*recipe);
    FillLines(*toolsContainer, check.tools);
    FillLines(*reagentsContainer, check.reagents);
    maxQuantity = check.maxQuantity;
    isRecipeValid = check.isRecipeValid;
    // Each redraw sets the chosen quantity back to 1, or to 0 when nothing can be made. The
    // quantity buttons rely on this starting value and do nothing while the recipe is invalid.
    quantity = isRecipeValid ? 1 : 0;
    ShowQuantity();
    craftButton->interactable = isRecipeValid;
    for (Button* button : quantityButtons)
        button->interactable = isRecipeValid;
    if (cantCraftReason)
        cantCraftReason->text = CantCraftReason(check);

    if (cantCraftContainer)
        cantCraftContainer->SetActive(false);
    // Asks the queue as it is now, so an order must be added or removed before this method is
    // called.
    const bool queued = craftingQueue.Find(*recipe) != nullptr;
    craftingInProgressContainer->SetActive(queued);
    setCraftingContainer->SetActive(!queued);
    ShowRecipePanel(true);
    Highlight(recipe.get());
}

void CraftingManager::ShowQuantity() {
    quantityField->text = std::to_string(quantity);
}

void CraftingManager::IncreaseQuantity() {
    if (!isRecipeValid)
        return;
    // At the maximum the press has no effect; the limit is the one found when the panel was last
    // drawn.
    if (quantity < maxQuantity)
        ++quantity;
    ShowQuantity();
}

void CraftingManager::IncreaseQuantityAll() {
    if (!isRecipeValid)
        return;
    quantity = maxQuantity;
    ShowQuantity();
}

void CraftingManager::DecreaseQuantity() {
    if (!isRecipeValid)
        return;
    // Stops at 1, so a valid recipe cannot be ordered with no units.
    quantity = std::max(1, quantity - 1);
    ShowQuantity();
}

void CraftingManager::DecreaseQuantityAll() {
    if (!isRecipeValid)
        return;
    quantity = 1;
    ShowQuantity();
}

void CraftingManager::AddToQueue() {
    // Tested before the recipe itself, so a running order brings up the warning even if the shown
    // recipe could not be made.
    if (!craftingQueue.Empty()) {
        GlobalData::ShowWarningPopup(kOneRecipeAtATimeText);
        return;
    }
    if (!activeCraftingRecipe || !isRecipeValid)
        return;
    craftingQueue.AddToQueue(activeCraftingRecipe, quantity, Now());
    // Drawn after the order is queued, which switches the panel from the order form to the
    // progress view.
    DisplayCraftingRecipe(activeCraftingRecipe);
    inProgressTab->SetActive(true);
}

void CraftingManager::AfterQueueEmptied() {
    // The In Progress tab is about to be hidden, so a player still on it is moved to Weapon and
    // the recipe panel is closed. On other tabs the list and panel stay.
    if (currentCraftingTabType == CraftingTabType::InProgress) {
        FilterRecipes(CraftingTabType::Weapon);
        ShowRecipePanel(false);
    }
    inProgressTab->SetActive(false);
}

void CraftingManager::RemoveFromQueue() {
    // Stops here when no order of the shown recipe was dropped, so nothing is redrawn for nothing.
    if (!activeCraftingRecipe || !craftingQueue.RemoveFromQueue(*activeCraftingRecipe))
        return;
    DisplayCraftingRecipe(activeCraftingRecipe);
    if (currentCraftingTabType == CraftingTabType::InProgress)
        FilterRecipes(CraftingTabType::InProgress);
    if (craftingQueue.Empty())
        AfterQueueEmptied();
}

void CraftingManager::AddToRecentlyCraftedItems(const std::shared_ptr<ItemData>& item) {
    Node& row = *recentlyCraftedItemsContainer;
    std::vector<Node*> shown;
    for (const auto& child : row.Children()) {
        // Destroyed views can still be among the children, so they are left out of the count.
        if (!child->IsDestroyed())
            shown.push_back(child.get());
    }
    // Makes room before the new view is added, so the row does not grow past kRecentItems. The
    // first view is hidden as well as destroyed, since it may remain a child for a while.
    if (shown.size() >= kRecentItems) {
        shown.front()->SetActive(false);
        shown.front()->Destroy();
    }
    addItemView(row, item, std::string());
    if (recentEmptyText)
        recentEmptyText->SetActive(false);
}

void CraftingManager::Update() {
    if (inProgressBusy && inProgressTab && inProgressTab->ActiveSelf()) {
        // This bar moves by a fixed step per call and starts again at 1; it shows activity, not
        // how far the order has come.
        float progress = inProgressBusy->value + kBusyStep;
        if (progress >= 1.0f)
            progress = 0.0f;
        inProgressBusy->SetValue(progress);
    }
    if (craftingQueue.Empty())
        return;
    RandomSource* random = GetServices().random;
    SeededRandom fallback;
    // Read once, so the queue and the progress bar below work with the same moment.
    const DateTime now = Now();
    bool changed = false;
    // The queue reports a step when something happened to an order; a frame without one skips the
    // redraw below.
    for (const auto& step : craftingQueue.Update(now, random ? *random : fallback)) {
        changed = true;
        if (step.refusal != CraftRefusal::None)
            GlobalData::ShowWarningPopup(RefusalText(step.refusal));
        if (step.made)
            AddToRecentlyCraftedItems(step.made);
    }
    if (changed) {
        if (activeCraftingRecipe)
            DisplayCraftingRecipe(activeCraftingRecipe);
        if (currentCraftingTabType == CraftingTabType::InProgress)
            FilterRecipes(CraftingTabType::InProgress);
        // Comes after the redraws, because it may switch the tab and close the panel that they
        // have just filled.
        if (craftingQueue.Empty())
            AfterQueueEmptied();
        if (inventoryChanged)
            inventoryChanged();
    }
    if (!activeCraftingRecipe)
        return;
    // Looked up again because the update may have ended the order. The pointer leads into the
    // queue's own list, so it is used at once and not kept.
    if (const CraftingQueueItem* item = craftingQueue.Find(*activeCraftingRecipe)) {
        activeRecipeProgressBar->SetValue(item->Progress(now));
        activeRecipeItemsLeft->text = "Items left: " + std::to_string(item->quantity);
    }
}

}  // namespace gh
