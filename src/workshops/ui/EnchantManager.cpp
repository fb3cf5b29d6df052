// g++ 12 at -O3 sees overlapping copies inside std::string's own replace (GCC bugs 105329,
// 105651): a false positive, silenced for this file. Must precede the includes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "workshops/ui/EnchantManager.h"

#include "battle/ContentLibrary.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/ui/InventoryManager.h"
#include "items/ui/Item.h"
#include "persistence/SaveTransaction.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "spells/SkillLoader.h"
#include "spells/SpellInfoPopup.h"
#include "ui/ShellHooks.h"
#include "ui/Ui.h"
#include "workshops/ui/EnchantRows.h"

namespace gh {

namespace {

constexpr float kBenchScale = 1.5f;

// Empties only the references that mark items as placed on the bench; the items themselves stay
// where they are. Refilter the inventory afterwards if it is still on screen.
void ClearHandOver() {
    GlobalData::enchantItem = nullptr;
    GlobalData::enchantRune = nullptr;
    GlobalData::rerollItem = nullptr;
    GlobalData::socketItem = nullptr;
}

// Accepts null, so optional widgets that a screen does not have can be passed without a check.
void Show(Node* node, bool shown) {
    if (node != nullptr)
        node->SetActive(shown);
}

}  // namespace

void EnchantManager::Start() {
    GlobalData::LoadGlobalData();
    if (Scene* scene = GetScene())
        ShellHooks::OfferTutorial(*scene, kEnchantTutorialId);
    EnchantTabClick();
}

void EnchantManager::OnDestroy() {
    // However the screen is left, no record stays greyed on another screen.
    ClearHandOver();
}

// The popup belongs to the inventory view; with no view attached the warning is dropped.
void EnchantManager::Warn(const std::string& text) {
    if (inventoryManager != nullptr)
        inventoryManager->ShowWarningPopup(text);
}

// Does not open a transaction itself. The callers here hold a SaveTransaction around it, and a new
// caller needs one too, or the two files are written as separate changes.
void EnchantManager::SaveWorkbench() {
    // A worn item may have changed: both files, as one change.
    InventoryData::SaveInventoryData();
    HeroesData::SaveHeroes();
}

// Both paid rerolls ask this before charging, so a second press while the offers are open costs
// nothing.
bool EnchantManager::SelectPropertyOpen() const {
    return popupSelectProperty != nullptr && popupSelectProperty->ActiveSelf();
}

void EnchantManager::OpenTab(EnchantTab tab) {
    // currentTab holds a value before any tab was opened, so opened_ is needed to let the very
    // first call through even when it names that same tab.
    if (opened_ && currentTab == tab)
        return;
    opened_ = true;
    // Must come before ClearTabsData, which ends by refiltering the inventory; set later, that
    // pass would still run with the previous tab's location.
    if (inventoryManager != nullptr) {
        inventoryManager->inventoryManagerLocation = tab == EnchantTab::Socket
                                                         ? InventoryManagerLocation::Socket
                                                         : InventoryManagerLocation::Enchant;
    }
    // Hides the parts of all three tabs, so the switch below only has to show its own.
    ClearTabsData();
    currentTab = tab;
    for (auto& [type, button] : tabButtons) {
        const bool on = type == tab;
        button->outline = on ? ui::kAccent : ui::kBorder;
        button->color = on ? ui::kRaised : ui::kPanel;
    }
    switch (tab) {
        case EnchantTab::Enchant:
            Show(enchantFocus, true);
            Show(enchantContainer, true);
            Show(runeTab, true);
            enchantCostText->text = "-";
            RefreshKitDisplay(enchantKitContainier, kits.enchantKit, 0.6f);
            break;
        case EnchantTab::Reroll:
            Show(rerollFocus, true);
            Show(rerollContainer, true);
            noteTemplate(*propertiesContainer, kits.placeItemToRerollText);
            RefreshKitDisplay(rerollKitContainier, kits.rerollKit, 0.7f);
            break;
        case EnchantTab::Socket:
            Show(socketFocus, true);
            Show(socketContainer, true);
            break;
    }
}

// Returns the bench to its empty state: slots, choices, hand-over references, buttons and costs.
// The order matters, since the skill texts and the inventory are refreshed from the references and
// so must follow ClearHandOver.
void EnchantManager::ClearTabsData() {
    for (Node* slot : {itemContainer, runeContainer, rerollItemContainer, propertiesContainer,
                       socketItemContainer, socketDataContainer}) {
        if (slot != nullptr)
            ui::ClearChildren(*slot);
    }
    // These lists hold raw pointers to row widgets. The rows of itemProperties were just removed
    // with propertiesContainer's children, so keeping the list would leave dangling pointers for
    // PropertyClick.
    itemProperties.clear();
    itemRerollProperties.clear();
    availableItemStatsForItem.clear();
    selectedItemStatToChange.reset();
    finalItemStatToChange.reset();
    ClearHandOver();
    for (Node* node : {enchantFocus, rerollFocus, socketFocus, enchantContainer, rerollContainer,
                       socketContainer, runeTab})
        Show(node, false);
    Show(socketHint, true);
    Show(enchantButton, false);
    Show(enchantWithKitButton, false);
    ShowSkillTexts();
    ShowRerollButtons(false);
    rerollCostText->text = "-";
    if (inventoryManager != nullptr)
        inventoryManager->FilterInventory(InventoryTabType::Weapon);
}

// Rebuilds the view from scratch, so it has to be called again after each kit spent. The number is
// the total held in the inventory, not the quantity on the kit's own record, and it reads "0" when
// none are left.
void EnchantManager::RefreshKitDisplay(Node* container, const CraftingReagent& kit, float scale) {
    if (container == nullptr)
        return;
    ui::ClearChildren(*container);
    Item& view = Item::Create(*container, kit.itemData, scale);
    view.clickable = false;
    view.SetQuantityString(std::to_string(InventoryData::GetTotalQuantity(*kit.itemData)));
}

void EnchantManager::ShowRerollButtons(bool shown) {
    for (Button* button : {rerollButton, rerollWithKitButton}) {
        button->SetActive(shown);
        button->interactable = shown;
    }
}

// The buttons appear once both an item and a rune are placed. Whether the rune fits and the player
// can pay is checked on the press, not here.
void EnchantManager::UpdateEnchantButtons() {
    ShowSkillTexts();
    const bool ready = GlobalData::enchantItem && GlobalData::enchantRune;
    Show(enchantButton, ready);
    Show(enchantWithKitButton, ready);
}

// Entry point for an item handed to the bench; the open tab decides which slot takes it. Runes are
// sent to PlaceRune first, whatever the tab. Placing another item replaces the former one, and
// CloseSelectProperty calls this with the same item to rebuild its rows after a reroll.
void EnchantManager::PlaceItem(const std::shared_ptr<ItemData>& item) {
    if (!item)
        return;
    if (item->type == ItemType::Rune) {
        PlaceRune(item);
        return;
    }
    switch (currentTab) {
        case EnchantTab::Enchant:
            GlobalData::enchantItem = item;
            ui::ClearChildren(*itemContainer);
            inventoryManager->GetItemFromItemData(*itemContainer, item, nullptr, kBenchScale);
            UpdateEnchantButtons();
            break;
        case EnchantTab::Reroll: {
            ui::ClearChildren(*rerollItemContainer);
            ui::ClearChildren(*propertiesContainer);
            GlobalData::rerollItem = item;
            inventoryManager->GetItemFromItemData(*rerollItemContainer, item, nullptr, kBenchScale);
            itemProperties.clear();
            // Old offers and the old choice belong to the former item or its former values.
            // Dropping them keeps CloseSelectProperty from applying them to this one.
            availableItemStatsForItem.clear();
            selectedItemStatToChange.reset();
            ShowRerollButtons(false);
            const std::vector<size_t> rows = RerollableProperties(*item);
            for (size_t index : rows) {
                ItemRerollProperty& row = itemRerollPropertyTemplate(*propertiesContainer, true);
                // The row carries the property's index in item->attributes, not its place in the
                // list. If only properties 1 and 3 can be rerolled, the two rows carry 1 and 3,
                // and PropertyClick compares and stores those numbers.
                row.Setup(*this, item, item->attributes[index], index);
                itemProperties.push_back(&row);
            }
            if (WasRerolled(*item))
                noteTemplate(*propertiesContainer, kits.alreadyEnchantedText);
            else if (rows.empty())
                noteTemplate(*propertiesContainer, "This item has no property to reroll.");
            rerollCost = RerollCost(*item);
            // Preselects the first property, which also brings back the reroll buttons hidden
            // above. With no rows nothing is selected and they stay hidden.
            if (!rows.empty())
                PropertyClick(rows.front(), false);
            break;
        }
        case EnchantTab::Socket:
            GlobalData::socketItem = item;
            UpdateSocketItemSockets();
            break;
    }
    // Outside the Reroll tab this gives "-", because changing tabs cleared rerollItem. The stored
    // rerollCost may still be an earlier item's.
    rerollCostText->text = GlobalData::rerollItem ? std::to_string(rerollCost) : "-";
    inventoryManager->FilterInventory();
}

void EnchantManager::PlaceRune(const std::shared_ptr<ItemData>& rune) {
    if (!rune || rune->type != ItemType::Rune)
        return;
    if (currentTab != EnchantTab::Enchant) {
        // Only the enchanting tab has a rune slot: a rune handed over elsewhere stays unused.
        GlobalData::enchantRune = nullptr;
        return;
    }
    GlobalData::enchantRune = rune;
    ui::ClearChildren(*runeContainer);
    inventoryManager->GetItemFromItemData(*runeContainer, rune, nullptr, kBenchScale);
    inventoryManager->FilterInventory();
    // The price depends on the rune alone, so it can be shown before an item is placed.
    enchantCostText->text = std::to_string(EnchantPrice(*rune));
    UpdateEnchantButtons();
}

// Returns nullopt when the content no longer has the skill or cannot load it, so that display code
// can go on without a text. Only ContentError is caught; other exceptions pass through.
std::optional<std::string> EnchantManager::SkillDescription(const std::string& name) {
    try {
        const auto skill =
            LoadItemSkill(library.GetResources(), name,
                          [this](const std::string& spell) { return library.GetSpell(spell); });
        return GetItemSkillDescription(*skill);
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

void EnchantManager::ShowSkillTexts() {
    const auto item = GlobalData::enchantItem;
    const auto rune = GlobalData::enchantRune;
    if (itemSkillText != nullptr) {
        std::string text;
        if (item) {
            const auto current = item->itemSkills.empty()
                                     ? std::nullopt
                                     : SkillDescription(item->itemSkills.front());
            // The description is used as a full sentence with its own full stop: "Burns the
            // target." becomes "Now: Burns the target. The rune replaces it."
            text = current ? "Now: " + *current + " The rune replaces it." : "No skill yet.";
        }
        itemSkillText->text = text;
        itemSkillText->color = item && !item->itemSkills.empty() ? ui::kAccent : ui::kSecondary;
    }
    if (runeSkillText != nullptr) {
        const auto gives = rune && !rune->itemSkills.empty()
                               ? SkillDescription(rune->itemSkills.front())
                               : std::nullopt;
        runeSkillText->text = gives ? *gives : "";
    }
}

// The check shared by both ways of paying, made before anything is taken. An empty slot or a rune
// without a skill gives nullopt silently, while a lost skill or an unsuitable item also shows a
// warning. The skill is loaded only to test it; the item receives its name.
std::optional<std::string> EnchantManager::CheckedRuneSkill() {
    const auto item = GlobalData::enchantItem;
    const auto rune = GlobalData::enchantRune;
    if (!item || !rune || rune->itemSkills.empty())
        return std::nullopt;
    const std::string& name = rune->itemSkills.front();
    std::unique_ptr<ItemSkill> skill;
    try {
        skill = LoadItemSkill(library.GetResources(), name,
                              [this](const std::string& spell) { return library.GetSpell(spell); });
    } catch (const ContentError&) {
        // A rune whose skill the content lost would put a dead name on the item.
        Warn("This Rune has lost its power");
        return std::nullopt;
    }
    if (auto refusal = RuneTargetRefusal(skill->runeTarget, *item)) {
        Warn(*refusal);
        return std::nullopt;
    }
    // Returned as a copy, so it stays valid after EnchantItem has used up the rune it came from.
    return name;
}

void EnchantManager::EnchantItemWithGold() {
    const auto skill = CheckedRuneSkill();
    if (!skill)
        return;
    // Opened before the gold is taken, because the payment has to be part of the same change as
    // the item.
    SaveTransaction saving;  // gold, item, rune and quest land together
    if (!GlobalData::RemoveGold(EnchantPrice(*GlobalData::enchantRune)))
        return;
    EnchantItem(*skill);
}

void EnchantManager::EnchantItemWithEnchantKit() {
    const auto skill = CheckedRuneSkill();
    if (!skill)
        return;
    // RemoveGold reports whether the player could pay, but RemoveOne's result is not used, so the
    // count must be checked first.
    if (InventoryData::GetTotalQuantity(*kits.enchantKit.itemData) <= 0) {
        Warn(kNotEnoughEnchantKits);
        return;
    }
    SaveTransaction saving;
    RemoveOne(*kits.enchantKit.itemData);
    EnchantItem(*skill);
}

// Runs after payment, inside the caller's SaveTransaction, and expects both enchantItem and
// enchantRune to be set. The references are cleared only after the skill is applied and the rune
// removed, but before the inventory and buttons are refreshed, so those see an empty bench.
void EnchantManager::EnchantItem(const std::string& skillName) {
    PutSkillOnItem(*GlobalData::enchantItem, skillName);
    RemoveOne(*GlobalData::enchantRune);
    ui::ClearChildren(*itemContainer);
    ui::ClearChildren(*runeContainer);
    GlobalData::enchantItem = nullptr;
    GlobalData::enchantRune = nullptr;
    GlobalData::UpdateQuest(QuestType::EnchantItem);
    inventoryManager->FilterInventory();
    enchantCostText->text = "-";
    RefreshKitDisplay(enchantKitContainier, kits.enchantKit, 0.6f);
    UpdateEnchantButtons();
    SaveWorkbench();
}

// Serves two lists whose indexes mean different things. In the popup the index picks one of the
// drawn offers; on the tab it picks a property of the placed item. In both, exactly the rows with
// that index are marked active.
void EnchantManager::PropertyClick(size_t index, bool inPopup) {
    const auto& rows = inPopup ? itemRerollProperties : itemProperties;
    for (ItemRerollProperty* row : rows)
        row->SetActive(row->index == index);
    if (inPopup) {
        // With no offers, index 0 fails this test and no final choice is set, so closing the popup
        // changes nothing on the item.
        if (index < availableItemStatsForItem.size())
            finalItemStatToChange = index;
        return;
    }
    const auto item = GlobalData::rerollItem;
    if (!item || index >= item->attributes.size())
        return;
    selectedItemStatToChange = index;
    ShowRerollButtons(true);
}

// Only informs: it lists the ranges a property could be rerolled into, without a charge or a
// random draw.
void EnchantManager::DisplayPossibleProperties(size_t propertyIndex) {
    const auto item = GlobalData::rerollItem;
    if (!item || propertyIndex >= item->attributes.size())
        return;
    ui::ClearChildren(*possiblePropertiesContainer);
    availableAttributesForItem =
        SetAvailableAttributesForItem(*item, item->attributes[propertyIndex].attribute);
    for (ItemAttribute attribute : availableAttributesForItem)
        noteTemplate(*possiblePropertiesContainer, PropertyRangeText(*item, attribute));
    Show(popupPossibleProperties, true);
}

// The charge falls when the offers are drawn, not when one is applied. All conditions are
// therefore tested before RemoveGold, using the cost that PlaceItem worked out for this item.
void EnchantManager::DisplayPropertySelectionWithGold() {
    if (!GlobalData::rerollItem || !selectedItemStatToChange || SelectPropertyOpen())
        return;
    if (!GlobalData::RemoveGold(rerollCost))
        return;
    DisplayPropertySelection();
}

void EnchantManager::DisplayPropertySelectionWithKit() {
    if (!GlobalData::rerollItem || !selectedItemStatToChange || SelectPropertyOpen())
        return;
    if (InventoryData::GetTotalQuantity(*kits.rerollKit.itemData) <= 0) {
        Warn(kNotEnoughRerollKits);
        return;
    }
    RemoveOne(*kits.rerollKit.itemData);
    DisplayPropertySelection();
    RefreshKitDisplay(rerollKitContainier, kits.rerollKit, 0.7f);
    inventoryManager->FilterInventory();
}

// Expects a placed item and a selected property; both paying callers have checked this. It draws
// the offers, rebuilds the popup's rows and opens it with the first offer chosen.
void EnchantManager::DisplayPropertySelection() {
    const auto item = GlobalData::rerollItem;
    const ItemStatData current = item->attributes[*selectedItemStatToChange];
    availableAttributesForItem = SetAvailableAttributesForItem(*item, current.attribute);
    // Stands in when the services provide no random source. It is declared outside the draw so
    // that it outlives the reference passed in.
    SeededRandom fallback;
    RandomSource* random = GetServices().random;
    availableItemStatsForItem = DrawRerollOffers(*item, current, random ? *random : fallback);
    ui::ClearChildren(*selectPropertyContainer);
    itemRerollProperties.clear();
    for (size_t i = 0; i < availableItemStatsForItem.size(); ++i) {
        ItemRerollProperty& row = itemRerollPropertyTemplate(*selectPropertyContainer, false);
        row.Setup(*this, item, availableItemStatsForItem[i], i);
        itemRerollProperties.push_back(&row);
    }
    PropertyClick(0, true);
    ShowRerollButtons(true);
    Show(popupSelectProperty, true);
}

// Closing the popup is also what confirms the choice: the selected offer is written to the item.
// If the item, the property, the choice or the offers are lacking, the popup is only hidden.
void EnchantManager::CloseSelectProperty() {
    const auto item = GlobalData::rerollItem;
    if (!item || !selectedItemStatToChange || !finalItemStatToChange ||
        availableItemStatsForItem.empty()) {
        Show(popupSelectProperty, false);
        return;
    }
    ShowRerollButtons(true);
    SaveTransaction saving;  // the item (worn or not) and the quest land together
    ApplyReroll(*item, *selectedItemStatToChange,
                availableItemStatsForItem[*finalItemStatToChange]);
    SaveWorkbench();
    Show(popupSelectProperty, false);
    availableItemStatsForItem.clear();
    itemRerollProperties.clear();
    finalItemStatToChange.reset();
    // Rebuilds the tab from the changed item: its rows, the notes and the next cost. The offers
    // are cleared first because they have been used.
    PlaceItem(item);
    // Comes after SaveWorkbench but still inside the transaction, which lasts until the function
    // returns.
    GlobalData::UpdateQuest(QuestType::RerollItem);
}

void EnchantManager::ClosePossibleProperties() {
    Show(popupPossibleProperties, false);
}

void EnchantManager::CloseSelectGemPopup() {
    Show(popupSelectGem, false);
}

void EnchantManager::UpdateSocketItemSockets() {
    ui::ClearChildren(*socketItemContainer);
    ui::ClearChildren(*socketDataContainer);
    const auto item = GlobalData::socketItem;
    Show(socketHint, !item);
    if (!item)
        return;
    inventoryManager->GetItemFromItemData(*socketItemContainer, item, nullptr, kBenchScale);
    // Each row gets its index in socketsData, the number that DisplayGemsToSocket, SocketGem and
    // DestroySocket expect.
    for (size_t i = 0; i < item->socketsData.size(); ++i)
        SocketDataTemplate(*socketDataContainer).Setup(*this, item->socketsData[i], i);
}

// Opens the gem choice for an empty socket only; a filled one must be emptied through
// DestroySocket first. The offered gems are those matching the socket's colour, and each row keeps
// the price worked out for this gem and item.
void EnchantManager::DisplayGemsToSocket(size_t socketIndex) {
    const auto item = GlobalData::socketItem;
    if (!item || socketIndex >= item->socketsData.size() ||
        !item->socketsData[socketIndex].IsEmpty())
        return;
    ui::ClearChildren(*popupSelectGemContainer);
    const auto gems = GemsForSocket(item->socketsData[socketIndex].gemColor);
    for (const auto& gem : gems) {
        GemData& row = gemDataTemplate(*popupSelectGemContainer);
        row.enchantManager = this;
        row.gem = gem;
        row.socketIndex = socketIndex;
        row.price = SocketPrice(*gem, *item);
        Item& view = Item::Create(*row.gemImageContainer, gem, 0.75f);
        view.clickable = false;
        row.gemAttribute->text = GemBonusText(gem->attributes.front());
        row.socketPrice->text = std::to_string(row.price);
    }
    Show(noGemsText, gems.empty());
    Show(popupSelectGem, true);
}

// Tests everything again instead of relying on the popup, since the socket or the gem count may
// have changed since its rows were built. The price is the one passed in and is not worked out
// anew.
void EnchantManager::SocketGem(const std::shared_ptr<ItemData>& gem, size_t socketIndex,
                               int32_t price) {
    const auto item = GlobalData::socketItem;
    if (!item || !gem || gem->attributes.empty() || socketIndex >= item->socketsData.size() ||
        !item->socketsData[socketIndex].IsEmpty() || InventoryData::GetTotalQuantity(*gem) <= 0)
        return;
    SaveTransaction saving;  // gold, gem and item land together
    if (!GlobalData::RemoveGold(price))
        return;
    // The socket keeps its own copy of the gem's first attribute, so the bonus does not depend on
    // the gem, which is used up below. The reroll mark is reset on the copy so that it does not
    // carry over to the item.
    ItemStatData bonus = gem->attributes.front();
    bonus.isRerolled = 0;
    item->socketsData[socketIndex].gemStatData = bonus;
    RemoveOne(*gem);
    UpdateSocketItemSockets();
    CloseSelectGemPopup();
    inventoryManager->FilterInventory();
    SaveWorkbench();
}

// Removes the gem's bonus and leaves the socket in place, empty and ready for another gem. The gem
// is not given back, so the inventory needs no refresh.
void EnchantManager::DestroySocket(size_t socketIndex) {
    const auto item = GlobalData::socketItem;
    if (!item || socketIndex >= item->socketsData.size())
        return;
    SaveTransaction saving;
    item->socketsData[socketIndex].gemStatData.reset();
    UpdateSocketItemSockets();
    SaveWorkbench();
}

void EnchantManager::GoToHomeScene() {
    ClearHandOver();
    {
        // The inner block ends the transaction before the scene change begins, so loading does not
        // run inside an open save.
        SaveTransaction saving;
        SaveWorkbench();
    }
    GetEngine().LoadScene("HomeScene");
}

}  // namespace gh
