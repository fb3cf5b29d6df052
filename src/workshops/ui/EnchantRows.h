#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "items/ItemData.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class EnchantManager;
class Image;
class Node;
class Text;

// One property row of the reroll tab, or one offer of the reroll popup (no info button).
class ItemRerollProperty : public Behaviour {
  public:
    Text* propertyText = nullptr;
    Button* infoButton = nullptr;
    Button* mainButtonImage = nullptr;  // the row's own button; its look marks the choice
    Image* isReroledImage = nullptr;

    std::shared_ptr<ItemData> itemData;
    ItemStatData itemStatData;
    size_t index = 0;  // in the item's properties, or among the offers
    EnchantManager* enchantManager = nullptr;

    void Setup(EnchantManager& manager, const std::shared_ptr<ItemData>& item,
               const ItemStatData& stat, size_t rowIndex);
    void SetActive(bool on);
    void PropertyClick();
    void InfoClick();
};

// One socket row: its colour, the gem's bonus or "Empty … socket", and the add or destroy
// button.
class SocketData : public Behaviour {
  public:
    Image* socketImage = nullptr;
    Text* statValue = nullptr;
    Button* buttonAdd = nullptr;
    Button* buttonDestroy = nullptr;

    size_t socketIndex = 0;
    EnchantManager* enchantManager = nullptr;

    void Setup(EnchantManager& manager, const ItemSocketData& socket, size_t index);
    void AddSocket();
    void DestroySocket();
};

// One gem offer in the gem popup: the gem, its bonus and the socketing price.
class GemData : public Behaviour {
  public:
    Node* gemImageContainer = nullptr;
    Text* gemAttribute = nullptr;
    Text* socketPrice = nullptr;

    std::shared_ptr<ItemData> gem;
    size_t socketIndex = 0;
    int32_t price = 0;
    EnchantManager* enchantManager = nullptr;

    void SocketGem();
};

}  // namespace gh
