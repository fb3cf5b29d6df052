#pragma once

#include <string>

namespace gh {

class Button;
class Image;
class LayoutGroup;
class Node;
class Text;

// One entry of a list: a raised panel `name`, as wide as the list and `height` tall, with an
// optional "icon" at the left, a "title" and a secondary "detail" line, and a right-aligned
// "buttons" row for the entry's actions (AddRowButton).
struct ListRow {
    static constexpr float kHeight = 160;

    Image* panel = nullptr;
    Image* icon = nullptr;  // null without a sprite
    Text* title = nullptr;
    Text* detail = nullptr;
    LayoutGroup* buttons = nullptr;

    static ListRow Build(Node& list, const std::string& name, const std::string& title,
                         const std::string& detail = {}, const std::string& sprite = {},
                         float height = kHeight);
};

// A button at the right end of the row's buttons; the row keeps them against its right edge.
Button& AddRowButton(ListRow& row, const std::string& name, const std::string& label,
                     bool primary = false, float width = 200);

}  // namespace gh
