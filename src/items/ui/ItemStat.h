#pragma once

#include <cstdint>
#include <string>

#include "items/ItemData.h"
#include "platform/Behaviour.h"

namespace gh {

class Image;
class Item;
class Node;
class Text;

// One row of the item details: a property, a crafting range or a socket, and on a hero's
// panel how it compares with what the hero wears.
class ItemStat : public Behaviour {
  public:
    static constexpr float kHeight = 56.0f;

    Text* statName = nullptr;
    Text* statValue = nullptr;
    Text* statChange = nullptr;
    Image* isReroledImage = nullptr;
    Image* socketImage = nullptr;

    void SetupItemStat(const ItemStatData& stat, const Item& view);
    // A range row: the readable name and the text with its percent symbol.
    void SetupItemStat(ItemAttribute attribute, const std::string& text);
    void SetupSocket(const Item& view, const ItemSocketData& socket);
    void SetupEmptySocket(const ItemSocketData& socket);
    void UpdateStatChangeForItem(const Item& view, ItemAttribute attribute, int32_t value);

    static ItemStat& Create(Node& container);

  private:
    void ShowSocket(GemColor color);
};

}  // namespace gh
