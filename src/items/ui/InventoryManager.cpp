/*
 * Shows the inventory with its tabs, bag slots and automatic selling, and carries out the player's
 * actions on them. Actions change InventoryData and GlobalData first; FilterInventory and
 * DisplayBags then clear their containers and rebuild the views from those stores. Equipping a bag
 * takes two steps that share GlobalData::equipingBagItemData: StartEquipingBag sets it,
 * EquipBagInSlot or ReplaceBag uses it, and CancelBagSelection clears it. Actions that change both
 * stores open a SaveTransaction before the first change. Many widget pointers may be null, since a
 * controller can exist without the widgets that Build adds.
 */
#include "items/ui/InventoryManager.h"

#include "battle/ContentLibrary.h"
#include "heroes/HeroTemplateData.h"
#include "heroes/HeroesData.h"
#include "items/GemsGenerator.h"
#include "items/InventoryData.h"
#include "items/InventoryRules.h"
#include "items/ui/Item.h"
#include "items/ui/ItemDetailsPopup.h"
#include "persistence/SaveTransaction.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/ShellHooks.h"
#include "ui/Ui.h"
#include "ui/WarningPopup.h"

namespace gh {

namespace {

constexpr float kTabHeight = 96;
constexpr float kCueWidth = 40;

// In a narrow panel the tabs run past its edge: a mark at each end that hides more tabs
// tells the player the row scrolls.
class TabsOverflowCue : public Behaviour {
  public:
    TabsOverflowCue(ScrollList& list, Node& before, Node& after)
        : list_(list), before_(before), after_(after) {}
    void Update() override {
        // The margin of one unit hides a mark when the row is practically at its end. With a
        // maximum offset of 200, an offset of 150 shows the right mark and 199.5 hides it.
        before_.SetActive(list_.Offset() > 1.0f);
        after_.SetActive(list_.Offset() + 1.0f < list_.MaxOffset());
    }

  private:
    ScrollList& list_;
    Node& before_;
    Node& after_;
};

// The same value serves both anchors and the pivot, so a side of 0 puts the mark at the left edge
// and 1 at the right, inside the panel. It starts hidden until TabsOverflowCue finds tabs beyond
// that edge.
Node& AddTabsCue(Node& root, const std::string& name, const char* mark, float side) {
    Image& cue = ui::AddPanel(root, name, ui::kBackground);
    cue.SetAnchors({side, 0}, {side, 0}, {side, 0});
    cue.SetSize({kCueWidth, kTabHeight});
    cue.pointerTarget = false;  // a hint only: the tab under it still takes the click
    Text& label = ui::AddText(cue, "mark", mark, ui::kHeading, TextAlign::Center);
    label.Stretch();
    label.color = ui::kAccent;
    cue.SetActive(false);
    return cue;
}
constexpr float kSmallBagScale = 0.8f;

const char* TabLabel(InventoryTabType tab) {
    switch (tab) {
        case InventoryTabType::All:
            return "All";
        case InventoryTabType::Weapon:
            return "Weapons";
        case InventoryTabType::Armor:
            return "Armor";
        case InventoryTabType::Accessory:
            return "Accessories";
        case InventoryTabType::CraftingReagent:
            return "Reagents";
        case InventoryTabType::RaidKey:
            return "Keys";
        case InventoryTabType::Bag:
            return "Bags";
        case InventoryTabType::Rune:
            return "Runes";
        case InventoryTabType::Gem:
            return "Gems";
    }
    return "";
}

// Each tab as wide as its label in bold at the small size, and a touch target at least: the
// nine fit the hero panel's narrower grid.
float TabWidth(InventoryTabType tab) {
    // The nine widths add up to 1096, and the eight gaps of 8 set in Build make the row 1160 wide.
    // A narrower panel has to scroll, so a wider label here affects that too.
    switch (tab) {
        case InventoryTabType::Accessory:
            return 168;
        case InventoryTabType::Weapon:
        case InventoryTabType::CraftingReagent:
            return 144;
        case InventoryTabType::Armor:
        case InventoryTabType::Rune:
            return 112;
        default:
            return 104;
    }
}

bool IsWorkbenchRecord(const std::shared_ptr<ItemData>& item) {
    // Records are compared by pointer, so an equal copy of an item on a workbench does not count.
    // The null check comes first because an empty workbench place would otherwise match a null
    // item.
    return item && (item == GlobalData::enchantItem || item == GlobalData::rerollItem ||
                    item == GlobalData::enchantRune || item == GlobalData::socketItem);
}

}  // namespace

// The global data must be loaded before DisplayBags reads the bag slots. At the Hero location
// nothing is listed here: LoadItemsForHero does that once the hero is known.
void InventoryManager::Start() {
    if (inventoryManagerLocation == InventoryManagerLocation::Scene) {
        ShellHooks::OfferTutorial(*GetScene(), kInventoryTutorialId);
        GlobalData::LoadGlobalData();
        DisplayBags();
    }
    if (inventoryManagerLocation != InventoryManagerLocation::Hero)
        FilterInventory(tabType);
}

Node* InventoryManager::Canvas() const {
    // Null while the node is in no scene or the scene has no such object; the popup calls then do
    // nothing.
    return GetScene() != nullptr ? GetScene()->FindObject("Canvas") : nullptr;
}

Item& InventoryManager::GetItemFromItemData(Node& parent, const std::shared_ptr<ItemData>& item,
                                            const std::shared_ptr<HeroTemplateData>& hero,
                                            float scale) {
    Item& view = Item::Create(parent, item, scale);
    view.heroTemplateData = hero;
    view.inventoryManager = this;
    return view;
}

void InventoryManager::ShowItemDetailsPopup(Item& item) {
    // A screen that sets onItemClick receives the click instead of the popup. Battle items skip
    // the handler and still open their details.
    if (onItemClick && !item.isBattleItem) {
        onItemClick(item);
        return;
    }
    if (Node* canvas = Canvas())
        ItemDetailsPopup::Show(*canvas, item, this);
}

// Works without an inventory manager, so the popup is given none.
void InventoryManager::ShowDetailsOn(Scene& scene, Item& item) {
    if (Node* canvas = scene.FindObject("Canvas"))
        ItemDetailsPopup::Show(*canvas, item, nullptr);
}

void InventoryManager::ShowWarningPopup(const std::string& text) {
    if (Node* canvas = Canvas())
        WarningPopup::Show(*canvas, text);
}

// Null can mean either no hero or a class that could not be read. IsGreyed tests for the hero
// first to tell the two apart.
std::shared_ptr<const UnitDataTemplate> InventoryManager::HeroClassTemplate() const {
    if (!heroTemplateData)
        return nullptr;
    try {
        return heroTemplateData->GetUnitDataTemplate(library);
    } catch (const ContentError&) {
        return nullptr;  // a class the content lost: nothing counts as wearable
    }
}

// With a hero set, an item is greyed when the class cannot use it or the hero's level is too low,
// such as level 5 for an item of level 8. Without a hero that test is skipped. The socket
// workbench also greys items that have no sockets.
bool InventoryManager::IsGreyed(const ItemData& item) const {
    if (heroTemplateData) {
        const auto classTemplate = HeroClassTemplate();
        if (!classTemplate || !CanHeroWear(item, *heroTemplateData, *classTemplate))
            return true;
    }
    if (inventoryManagerLocation == InventoryManagerLocation::Socket && item.socketsData.empty())
        return true;
    return false;
}

// Greyed items are still listed and counted. FilterInventory uses the count for the empty-tab
// notice and for the number of empty tiles.
void InventoryManager::ListItem(const std::shared_ptr<ItemData>& item, int32_t& count) {
    if (!item || !BelongsToTab(item->type, tabType))
        return;
    Item& view = GetItemFromItemData(*inventoryContainer, item, heroTemplateData);
    if (IsGreyed(*item) || IsWorkbenchRecord(item))
        view.DisableItem();
    ++count;
}

void InventoryManager::FilterInventory(InventoryTabType tab) {
    // Stored before anything else, because MarkTabs and ListItem read the member and not the
    // argument.
    tabType = tab;
    MarkTabs();
    if (inventoryContainer == nullptr)
        return;
    ui::ClearChildren(*inventoryContainer);
    int32_t count = 0;
    for (const auto& item : InventoryData::GetItemsData())
        ListItem(item, count);
    // The enchanting and socket workbenches also list what the heroes wear, after the inventory's
    // own stacks. Worn items add to the same count and so reduce the empty tiles.
    const bool workbench = inventoryManagerLocation == InventoryManagerLocation::Enchant ||
                           inventoryManagerLocation == InventoryManagerLocation::Socket;
    if (workbench) {
        for (const auto& hero : HeroesData::GetHeroesData()) {
            if (!hero || !hero->activeTemplateData)
                continue;
            for (const auto& item : hero->activeTemplateData->items)
                ListItem(item, count);
        }
    }
    if (emptyTabInfo != nullptr)
        emptyTabInfo->SetActive(count == 0);
    // Empty tiles fill the grid up to the inventory size: 12 listed items in 30 slots leave 18
    // tiles. The count covers the current tab, so the number of tiles changes with the tab. When
    // the count reaches the size, none are added.
    for (int32_t i = count; i < InventoryData::GetInventorySize(); ++i) {
        auto* slot = inventoryContainer->Add<Image>("emptyInventorySlot");
        slot->SetSize({Item::kSize, Item::kSize});
        slot->color = ui::kPanel;
        slot->outline = ui::kBorder;
        slot->outlineWidth = 2;
        slot->pointerTarget = false;
    }
    if (inventorySizeInfo != nullptr &&
        inventoryManagerLocation == InventoryManagerLocation::Scene) {
        // This text counts every stack whatever the tab, for example "25/30" even if the tab lists
        // four.
        inventorySizeInfo->text = std::to_string(InventoryData::GetItemsData().size()) + "/" +
                                  std::to_string(InventoryData::GetInventorySize());
    }
    // Called last, so that the listener finds the finished list.
    if (onListed)
        onListed();
}

void InventoryManager::FilterInventory() {
    FilterInventory(tabType);
}

void InventoryManager::MarkTabs() {
    // The loop goes over every tab, not just the new one, so that the tab selected before loses
    // its marking.
    for (auto& [type, tab] : tabs) {
        const bool on = type == tabType;
        tab->color = on ? ui::kRaised : ui::kPanel;
        tab->outline = on ? ui::kAccent : ui::kBorder;
        if (auto* label = tab->FindAs<Text>("label")) {
            label->font = on ? FontFace::SansBold : FontFace::Sans;
            label->color = on ? ui::kText : ui::kSecondary;
        }
        if (Node* focus = tab->Find("tabFocus"))
            focus->SetActive(on);
    }
}

// A hero arriving while the All tab is selected switches the list to weapons; another tab stays as
// it was. Passing null removes the hero, and with it the greying by class and level.
void InventoryManager::LoadItemsForHero(const std::shared_ptr<HeroTemplateData>& hero) {
    heroTemplateData = hero;
    if (hero && tabType == InventoryTabType::All)
        tabType = InventoryTabType::Weapon;
    FilterInventory(tabType);
}

void InventoryManager::DisplayBags() {
    if (bagsContainer == nullptr)
        return;
    ui::ClearChildren(*bagsContainer);
    // Past four slots (two rows of two) the tiles shrink to three a row, so that nine slots
    // still fit above the screen's buttons.
    const float scale = GlobalData::inventoryBags.size() > 4 ? kSmallBagScale : 1.0f;
    bagsContainer->cellSize = {Item::kSize * scale, Item::kSize * scale};
    for (const auto& slot : GlobalData::inventoryBags) {
        // A filled slot shows its bag as an item view. An empty one becomes a button, whose click
        // has an effect only while a bag is waiting to be equipped.
        if (slot.bagItemData) {
            GetItemFromItemData(*bagsContainer, slot.bagItemData, nullptr, scale);
            continue;
        }
        auto* empty = bagsContainer->Add<Button>("InventoryBagObject");
        empty->SetSize({Item::kSize * scale, Item::kSize * scale});
        empty->color = ui::kPanel;
        empty->outline = ui::kBorder;
        empty->outlineWidth = 2;
        Image& icon = ui::AddIcon(*empty, "bagIcon", "UI/bag");
        icon.Stretch(28, 28, 28, 28);
        icon.color = Color{1, 1, 1, 0.35f};
        // The listener runs long after this loop, so it captures a copy of the id and not a
        // reference to the slot.
        const int32_t slotId = slot.slotId;
        empty->AddListener([this, slotId] { EquipBagInSlot(slotId); });
    }
    if (noBagSlotsInfo != nullptr)
        noBagSlotsInfo->SetActive(GlobalData::inventoryBags.empty());
}

void InventoryManager::StartEquipingBag(const std::shared_ptr<ItemData>& bag) {
    if (GlobalData::inventoryBags.empty()) {
        ShowWarningPopup(
            "You don't have any inventory bag slots. Level up your guild and unlock them at "
            "Guild Pass menu.");
        return;
    }
    // Nothing moves yet: the bag stays in the inventory until a slot is chosen, so cancelling has
    // nothing to undo.
    GlobalData::equipingBagItemData = bag;
    if (selectBagToEquipBackground != nullptr)
        selectBagToEquipBackground->SetActive(true);
}

void InventoryManager::EquipBagInSlot(int32_t slotId) {
    // A copy of the shared pointer, because CancelBagSelection sets the global one to null further
    // down.
    const auto bag = GlobalData::equipingBagItemData;
    if (!bag)
        return;
    for (auto& slot : GlobalData::inventoryBags) {
        // Occupied slots are passed over, since swapping a bag needs the space check in
        // ReplaceBag.
        if (slot.slotId != slotId || slot.bagItemData)
            continue;
        SaveTransaction saving;  // the bag moves from the inventory into the global file
        // The slot takes the very record the inventory held, which is what IsBagEquiped later
        // compares by pointer.
        slot.bagItemData = bag;
        InventoryData::RemoveItem(bag);
        CancelBagSelection();
        DisplayBags();
        FilterInventory();
        // Runs while the transaction is still open, so the inventory change and the slot change
        // belong to the same save.
        GlobalData::SaveGlobalData();
        return;
    }
}

void InventoryManager::ReplaceBag(const std::shared_ptr<ItemData>& bagItemData) {
    const auto newBag = GlobalData::equipingBagItemData;
    if (!newBag || !bagItemData)
        return;
    // Checked before the first change, so a refused swap leaves inventory, slots and the waiting
    // bag as they were.
    if (!CanReplaceBag(*newBag, *bagItemData)) {
        ShowWarningPopup("Can't replace bag. Not enough free inventory slots");
        return;
    }
    SaveTransaction saving;
    // The new bag leaves first, so that a full inventory has its slot for the old one.
    InventoryData::RemoveItem(newBag);
    InventoryData::AddItem(bagItemData, true);
    // The slot is recognised by the old bag's pointer, so a different bag with equal fields in
    // another slot is not touched.
    for (auto& slot : GlobalData::inventoryBags) {
        if (slot.bagItemData == bagItemData)
            slot.bagItemData = newBag;
    }
    CancelBagSelection();
    DisplayBags();
    FilterInventory();
    GlobalData::SaveGlobalData();
}

// A bag that is in no slot is ignored, which keeps a repeated call from adding it to the inventory
// twice. The space check also counts the slot the bag itself will need.
void InventoryManager::UnequipBag(const std::shared_ptr<ItemData>& bagItemData) {
    if (!bagItemData || !IsBagEquiped(bagItemData))
        return;
    if (!CanUnequipBag(*bagItemData)) {
        ShowWarningPopup("Can't unequip bag. Not enough free inventory slots");
        return;
    }
    SaveTransaction saving;
    InventoryData::AddItem(bagItemData, true);
    for (auto& slot : GlobalData::inventoryBags) {
        if (slot.bagItemData == bagItemData)
            slot.bagItemData = nullptr;
    }
    DisplayBags();
    FilterInventory();
    GlobalData::SaveGlobalData();
}

// Serves both for giving up and for finishing: the equip and replace paths call it too, so no
// waiting bag is left for the next click on a slot.
void InventoryManager::CancelBagSelection() {
    if (selectBagToEquipBackground != nullptr)
        selectBagToEquipBackground->SetActive(false);
    GlobalData::equipingBagItemData = nullptr;
}

bool InventoryManager::IsBagEquiped(const std::shared_ptr<ItemData>& itemData) {
    // The namespace is needed: the bare name would find this member function and call itself
    // without end.
    return gh::IsBagEquiped(itemData);
}

void InventoryManager::ShowAutoSellPopup() {
    // Reads the toggles before the popup appears, so the qualities and the shown value match the
    // current inventory.
    ItemAutoSellQualityToggle();
    if (autoSellPopup != nullptr)
        autoSellPopup->SetActive(true);
}

void InventoryManager::HideAutoSellPopup() {
    if (autoSellPopup != nullptr)
        autoSellPopup->SetActive(false);
}

// Rebuilds the list of qualities from the toggles and recalculates the value. AutoSellItems works
// from that list and not from the toggles, so this has to run after a toggle changes.
void InventoryManager::ItemAutoSellQualityToggle() {
    itemQualitiesToSell.clear();
    for (auto& [quality, toggle] : qualityToggles) {
        if (toggle->isOn)
            itemQualitiesToSell.push_back(quality);
    }
    autoSellValue = AutoSellValue(itemQualitiesToSell);
    if (autoSellValueText != nullptr)
        autoSellValueText->text = std::to_string(autoSellValue);
}

void InventoryManager::AutoSellItems() {
    if (itemQualitiesToSell.empty())
        return;
    {
        SaveTransaction saving;
        // The gold comes from the stacks removed at this moment, not from the autoSellValue shown
        // earlier. If no stack matches, 0 is added. The inner block closes the transaction before
        // the list is redrawn.
        GlobalData::AddGold(RemoveAutoSoldItems(itemQualitiesToSell));
    }
    HideAutoSellPopup();
    FilterInventory();
}

void InventoryManager::CombineGems() {
    {
        SaveTransaction saving;  // every step of the combining lands in one write
        // Calls the free function; without the namespace the member would call itself.
        gh::CombineGems();
    }
    FilterInventory();
}

// Creates the manager without tabs or grid, for callers that bring their own widgets or need just
// its actions. The parent's node tree holds the new node, and the caller gets a reference.
InventoryManager& InventoryManager::AddController(Node& parent, ContentLibrary& library,
                                                  InventoryManagerLocation location) {
    auto* root = parent.Add<Node>(kName);
    root->Stretch();
    auto* manager = root->AddBehaviour<InventoryManager>(library);
    // Must be set before Start runs, because Start decides by location what to load and list.
    manager->inventoryManagerLocation = location;
    return *manager;
}

InventoryManager& InventoryManager::Build(Node& parent, ContentLibrary& library,
                                          InventoryManagerLocation location) {
    // The manager comes first because the tab listeners below capture its pointer.
    InventoryManager* manager = &AddController(parent, library, location);
    Node* root = manager->GetNode();

    auto& tabList = *root->Add<ScrollList>("tabs", false);
    tabList.SetAnchors({0, 0}, {1, 0}, {0, 0});
    tabList.SetSize({0, kTabHeight});
    tabList.color = Color{0, 0, 0, 0};
    tabList.Content()->kind = LayoutKind::Row;
    tabList.Content()->spacing = 8;
    for (const auto& entry : EnumTable<InventoryTabType>::entries) {
        Button& tab = ui::AddTextButton(*tabList.Content(), "InventoryTab", TabLabel(entry.value));
        tab.SetSize({TabWidth(entry.value), kTabHeight});
        Text& label = *tab.FindAs<Text>("label");
        label.fontSize = ui::kSmall;
        label.Stretch(4, 0, 4, 0);  // "Accessories" needs the room
        Image& focus = ui::AddIcon(tab, "tabFocus", "");
        focus.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
        // The anchors span the tab's width, so the negative size makes the bar 16 narrower than
        // the tab: 88 on a tab of 104. The position below lifts it 6 off the lower edge.
        focus.SetSize({-16, 6});
        focus.SetPosition({0, -6});
        focus.color = ui::kAccent;
        // Copied for the listener, which outlives this pass of the loop.
        const InventoryTabType type = entry.value;
        tab.AddListener([manager, type] { manager->FilterInventory(type); });
        manager->tabs.emplace_back(type, &tab);
    }

    Node& before = AddTabsCue(*root, "moreTabsBefore", "\u2039", 0);
    Node& after = AddTabsCue(*root, "moreTabsAfter", "\u203A", 1);
    tabList.AddBehaviour<TabsOverflowCue>(tabList, before, after);

    auto& list = *root->Add<ScrollList>("inventoryList");
    // The top margin keeps the grid below the tab row, with one gap between them.
    list.Stretch(0, kTabHeight + ui::kGap, 0, 0);
    list.color = Color{0, 0, 0, 0};
    LayoutGroup& grid = *list.Content();
    grid.kind = LayoutKind::Grid;
    grid.cellSize = {Item::kSize, Item::kSize};
    grid.spacing = ui::kGap;
    manager->inventoryList = &list;
    manager->inventoryContainer = &grid;
    // Marks the starting tab but lists nothing: the grid stays empty until Start or
    // LoadItemsForHero filters it.
    manager->MarkTabs();
    return *manager;
}

}  // namespace gh
