#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "items/ItemData.h"
#include "items/ui/InventoryTypes.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class Image;
class InventoryManager;
class Item;
class LayoutGroup;
class Node;
class Text;

// The details of one item view: name, level, quality, description, properties, crafting
// ranges, sockets and skill, its price, and the actions that fit where it was opened.
class ItemDetailsPopup : public Behaviour {
  public:
    Node* itemContainer = nullptr;
    Text* itemName = nullptr;
    Text* itemLevel = nullptr;
    Text* itemQuality = nullptr;
    Text* itemDescription = nullptr;
    Text* itemSkillContainer = nullptr;
    Text* sellValue = nullptr;
    Text* cantEquipInfo = nullptr;
    Text* buttonLockText = nullptr;
    LayoutGroup* itemStatsContainer = nullptr;
    LayoutGroup* buttons = nullptr;
    Button* equipButton = nullptr;
    Button* unequipButton = nullptr;
    Button* sellButton = nullptr;
    Button* replaceBagButton = nullptr;
    Button* placeItemButton = nullptr;
    Button* placeRuneButton = nullptr;
    Button* lockButton = nullptr;
    Image* lockImage = nullptr;

    Item* item = nullptr;       // the view it was opened from
    Item* popupItem = nullptr;  // the copy inside the popup
    int32_t sellValuePrice = 0;
    InventoryManager* inventoryManager = nullptr;  // none: the details offer no action

    void SetupPopup(Item& view);
    void ClosePopup();
    bool OnKey(const std::string& key) override;
    void LockButtonClick();
    void LockButtonUpdate();
    void SellItem();
    void EquipItem();
    void UnequipItem();
    void ReplaceBag();
    void PlaceItem();
    void PlaceRune();

    // A new popup for the view on the canvas.
    static ItemDetailsPopup& Show(Node& canvas, Item& view, InventoryManager* manager);

  private:
    InventoryManagerLocation Location() const;
    void AddStatRows(const ItemData& data);
    void SetupButtons(const std::shared_ptr<ItemData>& data);
    void SetupHeroButtons(const std::shared_ptr<ItemData>& data);
    void SetupSkill(const ItemData& data);
    void AfterEquipmentChange();
    bool sellShown_ = false;  // whether the location offers selling at all
};

}  // namespace gh
