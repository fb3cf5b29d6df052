#pragma once

#include <memory>
#include <string>

#include "items/ItemData.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class HeroTemplateData;
class Image;
class InventoryManager;
class Node;
class Text;

// One item view, the same wherever the game shows an item: the grid, a hero's equipment, the
// battle gear and rewards, loot lists. A tap opens the item's details; so does a hold, for
// touch screens.
class Item : public Behaviour {
  public:
    static constexpr float kSize = 128.0f;

    Image* image = nullptr;
    Text* quantity = nullptr;
    Image* quantityFrame = nullptr;
    Text* bigQuantityFrame = nullptr;
    Image* itemQualityFrame = nullptr;
    Image* itemBackground = nullptr;
    Image* disabledItemFilter = nullptr;
    Image* lockIcon = nullptr;
    Button* itemButton = nullptr;

    std::shared_ptr<ItemData> itemData;
    std::shared_ptr<HeroTemplateData> heroTemplateData;
    InventoryManager* inventoryManager = nullptr;
    // A view in the battle gear panel: its details offer no actions.
    bool isBattleItem = false;
    // Whether a tap opens the details; a view copied into the details popup has none.
    bool clickable = true;

    // A new view of the record under `parent`, `scale` times the full size.
    static Item& Create(Node& parent, const std::shared_ptr<ItemData>& item, float scale = 1.0f);

    // Shows the record: picture, quantity, quality frame and mark, lock icon.
    void SetupItem(const std::shared_ptr<ItemData>& item);
    // Any text in the big quantity frame (counts such as 3/5).
    void SetQuantityString(const std::string& text);
    void DisableItem();
    void EnableItem();
    bool IsDisabled() const;
    void UpdateLockIcon();
    // Opens the details through the controller, or the scene's "InventoryManager".
    void ShowDetails();
};

}  // namespace gh
