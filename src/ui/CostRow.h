#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"

namespace gh {

class Image;
class Node;
class Text;

// A price: node `name` with "costIcon" (the currency's picture) and "costAmount". Affordable
// amounts show in gold, unaffordable ones in red.
class CostRow : public Behaviour {
  public:
    Image* icon = nullptr;
    Text* amount = nullptr;

    void Set(std::int64_t value, bool affordable);

    // A row `width` wide and `height` tall; the icon is a square at the left.
    static CostRow& Build(Node& parent, const std::string& name,
                          const std::string& sprite = "UI/gold", float width = 200,
                          float height = 96);
};

}  // namespace gh
