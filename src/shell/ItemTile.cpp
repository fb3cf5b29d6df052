/*
 * Builds the square button that shows an item, layering picture, quality frame and quantity. All
 * three are read from the item once, so a later change to it needs a new tile.
 */
#include "shell/ItemTile.h"

#include "content/EnumNames.h"
#include "items/ItemData.h"
#include "shell/Ui.h"

namespace gh {

namespace {

constexpr float kTile = 128;

}  // namespace

Button& AddItemTile(Node& parent, const ItemData& item, const std::string& name) {
    auto* tile = parent.Add<Button>(name);
    tile->SetSize({kTile, kTile});
    tile->color = item.quality == ItemQuality::Unique ? Color::Hex("#3a2f12") : ui::kBackground;
    Image& picture = ui::AddIcon(*tile, "itemImage", item.imagePath);
    picture.Stretch(12, 12, 12, 12);
    // The picture node exists even without an image path; it is just hidden.
    picture.SetActive(!item.imagePath.empty());
    // The frame's asset path is made from the quality's name, so a value without a known name gets
    // no frame.
    if (IsKnownEnum(item.quality)) {
        Image& frame = ui::AddIcon(*tile, "qualityFrame", "UI/Frames/" + EnumName(item.quality));
        frame.Stretch();
        frame.preserveAspect = false;
    }
    Text& quantity =
        ui::AddText(*tile, "quantity", std::to_string(item.quantity), ui::kSmall, TextAlign::Right);
    quantity.SetAnchors({0, 1}, {1, 1}, {1, 1});
    quantity.SetPosition({-10, -6});
    quantity.SetSize({0, 32});
    quantity.font = FontFace::SansBold;
    // A single item shows no number.
    quantity.SetActive(item.quantity > 1);
    return *tile;
}

}  // namespace gh
