/*
 * Builds an icon and an amount side by side and sets the amount's text and colour.
 */
#include "ui/CostRow.h"

#include "ui/Ui.h"

namespace gh {

void CostRow::Set(std::int64_t value, bool affordable) {
    amount->text = std::to_string(value);
    amount->color = affordable ? ui::kAccent : ui::kRedText;
}

CostRow& CostRow::Build(Node& parent, const std::string& name, const std::string& sprite,
                        float width, float height) {
    auto* row = parent.Add<Node>(name);
    row->SetSize({width, height});
    auto* self = row->AddBehaviour<CostRow>();
    // At the default height of 96 the icon is 57.6 square with 19.2 above and below. The amount
    // starts at 65.6 and, in a width of 200, gets the remaining 134.4.
    const float side = height * 0.6f;
    Image& picture = ui::AddIcon(*row, "costIcon", sprite);
    picture.SetFrame(0, (height - side) / 2, side, side);
    Text& text = ui::AddText(*row, "costAmount", "", ui::kBody);
    text.SetFrame(side + 8, 0, width - side - 8, height);
    text.color = ui::kAccent;
    self->icon = &picture;
    self->amount = &text;
    return *self;
}

}  // namespace gh
