/*
 * Builds the details popup for one item view and carries out the actions its buttons offer. Show
 * creates the widgets with the buttons hidden and keeps pointers to them; SetupPopup then fills
 * them from the record, and SetupButtons turns on the actions that fit the location, the item type
 * and the hero. sellShown_ carries the selling decision on to LockButtonUpdate, which combines it
 * with the lock. The click handlers reach the record through the view that opened the popup,
 * change the shared game data and then close the popup, except for the lock button, which leaves
 * it open.
 */
#include "items/ui/ItemDetailsPopup.h"

#include "battle/ContentLibrary.h"
#include "heroes/HeroTemplateData.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/InventoryRules.h"
#include "items/ItemsGenerator.h"
#include "items/ui/InventoryManager.h"
#include "items/ui/Item.h"
#include "items/ui/ItemLook.h"
#include "items/ui/ItemStat.h"
#include "persistence/SaveTransaction.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "spells/SkillLoader.h"
#include "spells/SpellInfoPopup.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr Vec2 kPanelSize{1240, 960};
constexpr float kLeft = 40;
// The panel's width less a kLeft margin on both sides: 1240 - 2 * 40 = 1160.
constexpr float kInner = 1160;
constexpr float kButtonWidth = 220;

bool IsEquipment(ItemType type) {
    return type == ItemType::Weapon || type == ItemType::Armor || type == ItemType::Accessory;
}

// Compares pointers, not contents: an equal item in another stack, or a reward that was never
// stored, does not count.
bool InInventory(const std::shared_ptr<ItemData>& data) {
    for (const auto& stack : InventoryData::GetItemsData()) {
        if (stack == data)
            return true;
    }
    return false;
}

}  // namespace

// Without a manager the answer is Quest, a location that none of the button rules in SetupButtons
// match.
InventoryManagerLocation ItemDetailsPopup::Location() const {
    return inventoryManager != nullptr ? inventoryManager->inventoryManagerLocation
                                       : InventoryManagerLocation::Quest;
}

void ItemDetailsPopup::SetupPopup(Item& view) {
    // Set before anything else because the stat rows and the buttons below read item.
    item = &view;
    const auto data = view.itemData;
    if (!data)
        return;
    itemName->text = data->itemName;
    itemName->color = ItemQualityColor(data->quality);
    itemLevel->text = ItemLevelText(*data);
    itemLevel->SetActive(!itemLevel->text.empty());
    itemQuality->text = ItemQualityText(*data);
    itemQuality->color = ItemQualityColor(data->quality);
    itemDescription->text = ItemDescriptionText(*data);
    itemDescription->SetActive(!itemDescription->text.empty());

    // At 1.5 times the full size the copy measures 128 * 1.5 = 192, which fills the 192 by 192
    // container.
    Item& copy = Item::Create(*itemContainer, data, 1.5f);
    // A tap on the copy must not open another popup on top of this one.
    copy.clickable = false;
    copy.heroTemplateData = view.heroTemplateData;
    copy.itemButton->SetFrame(0, 0, 192, 192);
    popupItem = &copy;

    AddStatRows(*data);
    SetupButtons(data);
    // The price is worked out once here, so SellItem pays exactly the amount shown.
    sellValuePrice = SellValuePrice(*data);
    sellValue->text = std::to_string(sellValuePrice);
    SetupSkill(*data);
}

void ItemDetailsPopup::AddStatRows(const ItemData& data) {
    for (const auto& stat : data.attributes)
        ItemStat::Create(*itemStatsContainer).SetupItemStat(stat, *item);
    for (const auto& range : data.craftingAttributes) {
        auto [min, max] = std::pair{range.min, range.max};
        // A range of 0 to 0 counts as not stored, and the generator supplies the limits for this
        // item instead. A stored range of 3 to 7 is shown as it is, as "3-7".
        if (min == 0 && max == 0)
            std::tie(min, max) = ItemsGenerator::GetAttributeMinMax(data, range.attribute);
        ItemStat::Create(*itemStatsContainer)
            .SetupItemStat(range.attribute, std::to_string(min) + "-" + std::to_string(max));
    }
    for (const auto& socket : data.socketsData) {
        ItemStat& row = ItemStat::Create(*itemStatsContainer);
        if (socket.IsEmpty())
            row.SetupEmptySocket(socket);
        else
            row.SetupSocket(*item, socket);
    }
}

// Only the first skill is described. The text is hidden first, so each early exit, and a skill
// that fails to load, leaves no empty line showing.
void ItemDetailsPopup::SetupSkill(const ItemData& data) {
    itemSkillContainer->SetActive(false);
    if (data.itemSkills.empty() || inventoryManager == nullptr)
        return;
    ContentLibrary& library = inventoryManager->library;
    try {
        const auto skill =
            LoadItemSkill(library.GetResources(), data.itemSkills.front(),
                          [&library](const std::string& name) { return library.GetSpell(name); });
        itemSkillContainer->text = GetItemSkillDescription(*skill);
        itemSkillContainer->SetActive(true);
    } catch (const ContentError&) {
        // A skill the content no longer has: the item shows no skill text.
    }
}

void ItemDetailsPopup::SetupButtons(const std::shared_ptr<ItemData>& data) {
    const InventoryManagerLocation location = Location();
    const bool stored = InInventory(data);
    // All buttons start hidden, so returning here leaves a popup without actions. The click
    // handlers rely on this when they use inventoryManager without a check.
    if (inventoryManager == nullptr || item->isBattleItem)
        return;
    if (location == InventoryManagerLocation::Scene ||
        (location == InventoryManagerLocation::Battle && IsEquipment(data->type))) {
        // Only a stack the inventory holds can be sold: a reward that did not fit is not.
        sellShown_ = stored;
        sellButton->SetActive(sellShown_);
        lockButton->SetActive(true);
        // Applies the lock on top of the visibility set just above: a locked item ends up with
        // Sell hidden.
        LockButtonUpdate();
    }
    if (inventoryManager->heroTemplateData)
        SetupHeroButtons(data);
    // Must follow SetupHeroButtons, which hides Equip and Unequip for a bag because a bag is not
    // equipment; here the bag gets its own choice. An equipped bag offers Replace while a
    // different bag is being placed, and Unequip only when none is.
    if (location == InventoryManagerLocation::Scene && data->type == ItemType::Bag) {
        if (InventoryManager::IsBagEquiped(data)) {
            equipButton->SetActive(false);
            const auto placing = GlobalData::equipingBagItemData;
            replaceBagButton->SetActive(placing && placing != data);
            unequipButton->SetActive(!placing);
            // Cleared as well as hiding the button, or unlocking the bag would bring Sell back
            // through LockButtonUpdate.
            sellShown_ = false;
            sellButton->SetActive(false);
        } else {
            equipButton->SetActive(true);
            unequipButton->SetActive(false);
        }
    }
    if (location == InventoryManagerLocation::Enchant ||
        location == InventoryManagerLocation::Socket) {
        placeRuneButton->SetActive(data->type == ItemType::Rune && data != GlobalData::enchantRune);
        // An item already lying on one of the benches is not offered again; the test is by
        // pointer, so a second item with equal values still is.
        const bool onBench = data == GlobalData::rerollItem || data == GlobalData::enchantItem ||
                             data == GlobalData::socketItem;
        bool place = IsEquipment(data->type) && !onBench;
        // The socket bench needs at least one socket: a weapon without any can be placed for
        // enchanting but not here.
        if (location == InventoryManagerLocation::Socket && data->socketsData.empty())
            place = false;
        placeItemButton->SetActive(place);
    }
    // Runs last, once the rules above have settled which buttons show.
    ui::FitRow(*buttons);
}

// Replaces the selling decision made for the location, then picks one outcome: a worn item can
// only be taken off, a non-equipment item gets neither button, and the rest get either Equip or
// the reason it is refused.
void ItemDetailsPopup::SetupHeroButtons(const std::shared_ptr<ItemData>& data) {
    const auto& hero = *inventoryManager->heroTemplateData;
    sellShown_ = InInventory(data);
    sellButton->SetActive(sellShown_ && !data->isLocked);
    if (hero.IsItemEquiped(data)) {
        sellShown_ = false;
        sellButton->SetActive(false);
        equipButton->SetActive(false);
        unequipButton->SetActive(true);
        return;
    }
    if (!IsEquipment(data->type)) {
        equipButton->SetActive(false);
        unequipButton->SetActive(false);
        return;
    }
    const auto classTemplate = inventoryManager->HeroClassTemplate();
    // The class is checked before the level, so an item that fails both shows the class message.
    // For the level, a hero of level 5 may equip a level 5 item, while a level 6 item shows
    // "Requires Level: 6".
    if (!classTemplate || !hero.CanEquipThisItem(*data, *classTemplate)) {
        cantEquipInfo->text =
            "Can only equip " + (classTemplate ? EnumName(classTemplate->weaponType) : "");
        cantEquipInfo->SetActive(true);
    } else if (hero.level < data->level) {
        cantEquipInfo->text = "Requires Level: " + std::to_string(data->level);
        cantEquipInfo->SetActive(true);
    } else {
        equipButton->SetActive(true);
    }
}

// Returning true marks Escape as handled; a hidden popup lets the key pass.
bool ItemDetailsPopup::OnKey(const std::string& key) {
    if (key != "Escape" || !GetNode()->ActiveSelf())
        return false;
    ClosePopup();
    return true;
}

// Destroys the node this behaviour sits on, so the handlers call it as their last step.
void ItemDetailsPopup::ClosePopup() {
    GetNode()->Destroy();
}

// The label names what a click will do, not the present state. Selling needs both sellShown_ and
// an unlocked item, so unlocking never reveals Sell where it was not offered.
void ItemDetailsPopup::LockButtonUpdate() {
    const bool locked = item->itemData->isLocked;
    buttonLockText->text = locked ? "Unlock" : "Lock";
    lockImage->sprite = locked ? "UI/unlock" : "UI/lock";
    // Locking protects an item from selling everywhere, the battle's rewards included.
    sellButton->SetActive(sellShown_ && !locked);
    ui::FitRow(*buttons);
}

void ItemDetailsPopup::LockButtonClick() {
    item->itemData->isLocked = !item->itemData->isLocked;
    LockButtonUpdate();
    // Both views show the same record, so the opener's icon and the popup copy's icon are
    // refreshed together.
    item->UpdateLockIcon();
    popupItem->UpdateLockIcon();
    InventoryData::SaveInventoryData();
}

void ItemDetailsPopup::SellItem() {
    // Holding the record by shared_ptr keeps it alive while its stack and its view are removed.
    const auto data = item->itemData;
    // Checked again at the click, because gold must not be paid for a stack that has left the
    // inventory or been locked since the popup opened.
    if (!InInventory(data) || data->isLocked) {
        ClosePopup();
        return;
    }
    {
        SaveTransaction saving;  // the gold and the stack change together
        GlobalData::AddGold(sellValuePrice);
        InventoryData::RemoveItem(data);
    }
    // In battle only this one view is removed; elsewhere the manager reloads its whole item list.
    if (Location() == InventoryManagerLocation::Battle) {
        item->GetNode()->SetActive(false);
        item->GetNode()->Destroy();
    } else {
        inventoryManager->LoadItemsForHero(inventoryManager->heroTemplateData);
    }
    ClosePopup();
}

// Called while the caller's SaveTransaction is open, so the heroes saved here are written together
// with the inventory if that changed too.
void ItemDetailsPopup::AfterEquipmentChange() {
    inventoryManager->LoadItemsForHero(inventoryManager->heroTemplateData);
    if (inventoryManager->onEquipmentChanged)
        inventoryManager->onEquipmentChanged();
    HeroesData::SaveHeroes();
}

void ItemDetailsPopup::EquipItem() {
    const auto data = item->itemData;
    // A bag goes to the manager rather than to a hero, and the popup closes to make way for that.
    if (data->type == ItemType::Bag) {
        inventoryManager->StartEquipingBag(data);
        ClosePopup();
        return;
    }
    if (auto hero = inventoryManager->heroTemplateData) {
        SaveTransaction saving;  // the item moves between two files
        hero->EquipItem(data);
        AfterEquipmentChange();
    }
    ClosePopup();
}

void ItemDetailsPopup::UnequipItem() {
    const auto data = item->itemData;
    // Space is checked before anything changes, so with a full inventory the item or bag stays
    // where it is equipped.
    if (!InventoryData::CanAddToInventory(*data)) {
        inventoryManager->ShowWarningPopup("Not enough inventory space");
        ClosePopup();
        return;
    }
    if (data->type == ItemType::Bag) {
        inventoryManager->UnequipBag(data);
    } else if (auto hero = inventoryManager->heroTemplateData) {
        SaveTransaction saving;
        hero->UnequipItem(data);
        AfterEquipmentChange();
    }
    ClosePopup();
}

void ItemDetailsPopup::ReplaceBag() {
    inventoryManager->ReplaceBag(item->itemData);
    ClosePopup();
}

void ItemDetailsPopup::PlaceItem() {
    if (inventoryManager->onPlaceItem)
        inventoryManager->onPlaceItem(item->itemData);
    ClosePopup();
}

void ItemDetailsPopup::PlaceRune() {
    // Set before PlaceItem so that the onPlaceItem callback already finds the new rune.
    GlobalData::enchantRune = item->itemData;
    PlaceItem();
}

ItemDetailsPopup& ItemDetailsPopup::Show(Node& canvas, Item& view, InventoryManager* manager) {
    Image& panel = AddPopup(canvas, "ItemDetailsPopup", kPanelSize, "", true);
    // The behaviour goes on the panel's parent, so ClosePopup removes the whole popup and not just
    // the panel.
    Node& root = *panel.Parent();
    // Above every layer of the screens it opens on, the battle's won panel included.
    root.SetDrawOrder(4000);
    // First among the canvas's children, so that its Escape comes before a screen's own.
    root.SetSiblingIndex(0);
    auto* self = root.AddBehaviour<ItemDetailsPopup>();
    self->inventoryManager = manager;
    PopupOf(panel).onClose = [self] { self->ClosePopup(); };

    self->itemName = panel.FindAs<Text>("title");
    self->itemName->SetName("itemName");
    auto* container = panel.Add<Node>("itemContainer");
    container->SetFrame(kLeft, 120, 192, 192);
    self->itemContainer = container;
    Text& quality = ui::AddText(panel, "itemQuality", "", ui::kHeading);
    quality.SetFrame(264, 124, 900, 56);
    quality.font = FontFace::SansBold;
    self->itemQuality = &quality;
    Text& level = ui::AddText(panel, "itemLevel", "", ui::kBody);
    level.SetFrame(264, 184, 900, 48);
    level.color = ui::kSecondary;
    self->itemLevel = &level;
    Image& gold = ui::AddIcon(panel, "goldIcon", "UI/gold");
    gold.SetFrame(264, 248, 48, 48);
    Text& price = ui::AddText(panel, "sellValue", "", ui::kHeading);
    price.SetFrame(324, 240, 400, 64);
    price.color = ui::kAccent;
    self->sellValue = &price;

    Text& description = ui::AddText(panel, "itemDescription", "", ui::kSmall);
    description.SetFrame(kLeft, 328, kInner, 72);
    description.wrap = true;
    description.color = ui::kSecondary;
    self->itemDescription = &description;

    // Five stat rows of 56 take 280 of the 296 available; a longer list scrolls.
    ScrollList& stats = ui::AddScrollList(panel, "itemStats", 0);
    stats.SetFrame(kLeft, 408, kInner, 296);
    self->itemStatsContainer = stats.Content();
    self->itemStatsContainer->SetName("itemStatsContainer");

    Text& skill = ui::AddText(panel, "itemSkillContainer", "", ui::kSmall);
    skill.SetFrame(kLeft, 712, kInner, 72);
    skill.wrap = true;
    skill.color = ui::kAccent;
    self->itemSkillContainer = &skill;
    Text& cantEquip = ui::AddText(panel, "cantEquipInfo", "", ui::kBody, TextAlign::Center);
    cantEquip.SetFrame(kLeft, 788, kInner, 40);
    cantEquip.color = ui::kRedText;
    cantEquip.SetActive(false);
    self->cantEquipInfo = &cantEquip;

    auto* row = panel.Add<LayoutGroup>("buttons", LayoutKind::Row);
    row->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    row->SetPosition({0, -ui::kMargin});
    row->SetSize({0, ui::kButtonHeight});
    self->buttons = row;
    // Creates a button hidden and ties it to a member function of this popup; SetupButtons decides
    // later which ones appear.
    auto add = [&](const char* name, const char* label, bool primary,
                   void (ItemDetailsPopup::*action)()) {
        Button& b = ui::AddTextButton(*row, name, label, primary);
        b.SetSize({kButtonWidth, ui::kButtonHeight});
        b.AddListener([self, action] { (self->*action)(); });
        b.SetActive(false);
        return &b;
    };
    self->lockButton = add("lockButton", "Lock", false, &ItemDetailsPopup::LockButtonClick);
    self->buttonLockText = self->lockButton->FindAs<Text>("label");
    self->buttonLockText->SetName("buttonLockText");
    // The label starts at 64, just past the lock icon, which spans 16 to 64.
    self->buttonLockText->Stretch(64, 0, 8, 0);
    Image& lockImage = ui::AddIcon(*self->lockButton, "lockImage", "UI/lock");
    lockImage.SetFrame(16, 24, 48, 48);
    self->lockImage = &lockImage;
    self->sellButton = add("sellButton", "Sell", false, &ItemDetailsPopup::SellItem);
    self->unequipButton = add("unequipButton", "Unequip", false, &ItemDetailsPopup::UnequipItem);
    self->replaceBagButton =
        add("replaceBagButton", "Replace bag", false, &ItemDetailsPopup::ReplaceBag);
    self->placeRuneButton =
        add("placeRuneButton", "Place rune", true, &ItemDetailsPopup::PlaceRune);
    self->placeItemButton =
        add("placeItemButton", "Place item", true, &ItemDetailsPopup::PlaceItem);
    self->equipButton = add("equipButton", "Equip", true, &ItemDetailsPopup::EquipItem);

    // Comes last because it writes through the widget pointers and reads the manager assigned
    // above.
    self->SetupPopup(view);
    return *self;
}

}  // namespace gh
