#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemData.h"
#include "items/ui/InventoryTypes.h"
#include "platform/Behaviour.h"
#include "progression/TutorialIds.h"

namespace gh {

class Button;
class ContentLibrary;
class HeroTemplateData;
class Item;
class LayoutGroup;
class Node;
class ScrollList;
class Text;
class Toggle;
struct UnitDataTemplate;

// The inventory's controller, the scene object "InventoryManager": a grid of item views under
// tabs, reused wherever items are listed. Its location decides what the grid lists and what
// the item details offer; on the inventory screen it also runs the bag slots, the automatic
// selling and the combining of gems. Every widget is optional: a screen that embeds only the
// grid leaves the others unset.
class InventoryManager : public Behaviour {
  public:
    static constexpr const char* kName = "InventoryManager";
    static constexpr const char* kInventoryTutorialId = tutorial_ids::kInventory;

    explicit InventoryManager(ContentLibrary& library) : library(library) {}

    ContentLibrary& library;
    InventoryManagerLocation inventoryManagerLocation = InventoryManagerLocation::Scene;
    std::shared_ptr<HeroTemplateData> heroTemplateData;
    InventoryTabType tabType = InventoryTabType::All;
    std::vector<ItemQuality> itemQualitiesToSell;
    int32_t autoSellValue = 0;

    ScrollList* inventoryList = nullptr;
    LayoutGroup* inventoryContainer = nullptr;
    std::vector<std::pair<InventoryTabType, Button*>> tabs;
    LayoutGroup* bagsContainer = nullptr;
    Node* noBagSlotsInfo = nullptr;
    Node* selectBagToEquipBackground = nullptr;
    Text* selectBagToEquipText = nullptr;
    Text* inventorySizeInfo = nullptr;
    Node* emptyTabInfo = nullptr;
    Node* autoSellPopup = nullptr;
    std::vector<std::pair<ItemQuality, Toggle*>> qualityToggles;  // Common … Mythic
    Text* autoSellValueText = nullptr;
    Node* unitInformation = nullptr;

    // What an embedding screen may hook in. A tap on a listed item calls onItemClick when it
    // is set, instead of opening the details.
    std::function<void(Item& item)> onItemClick;
    // The enchanting workbench: the details' place item and place rune buttons hand it the
    // record (place rune has set GlobalData::enchantRune first).
    std::function<void(const std::shared_ptr<ItemData>& item)> onPlaceItem;
    // A hero put an item on or took one off: the hero panel redraws its equipment and numbers.
    std::function<void()> onEquipmentChanged;
    // The grid was listed again (after a sale, an equip, a tab change).
    std::function<void()> onListed;

    void Start() override;

    // A view of the record under `parent`, bound to this controller and the hero.
    Item& GetItemFromItemData(Node& parent, const std::shared_ptr<ItemData>& item,
                              const std::shared_ptr<HeroTemplateData>& hero, float scale = 1.0f);
    void ShowItemDetailsPopup(Item& item);
    // The details of a view on a scene without an inventory controller: no actions.
    static void ShowDetailsOn(Scene& scene, Item& item);
    void ShowWarningPopup(const std::string& text);

    void FilterInventory(InventoryTabType tab);
    void FilterInventory();
    void LoadItemsForHero(const std::shared_ptr<HeroTemplateData>& hero);
    // Whether the grid shows the item greyed.
    bool IsGreyed(const ItemData& item) const;
    // The class the hero serves as, or none without a hero or its template.
    std::shared_ptr<const UnitDataTemplate> HeroClassTemplate() const;

    void DisplayBags();
    // The details' equip button on a bag: the bag waits for a slot.
    void StartEquipingBag(const std::shared_ptr<ItemData>& bag);
    void EquipBagInSlot(int32_t slotId);
    void ReplaceBag(const std::shared_ptr<ItemData>& bagItemData);
    void UnequipBag(const std::shared_ptr<ItemData>& bagItemData);
    void CancelBagSelection();
    static bool IsBagEquiped(const std::shared_ptr<ItemData>& itemData);

    void ShowAutoSellPopup();
    void HideAutoSellPopup();
    void ItemAutoSellQualityToggle();
    void AutoSellItems();
    void CombineGems();

    // A controller without tabs or grid, for a screen that shows items one by one (the
    // battle's rewards): the details its views open act for that location.
    static InventoryManager& AddController(Node& parent, ContentLibrary& library,
                                           InventoryManagerLocation location);
    // The tabs and the grid under `parent` (stretched over it), carrying a new controller.
    static InventoryManager& Build(Node& parent, ContentLibrary& library,
                                   InventoryManagerLocation location);

  private:
    void ListItem(const std::shared_ptr<ItemData>& item, int32_t& count);
    void MarkTabs();
    Node* Canvas() const;
};

}  // namespace gh
