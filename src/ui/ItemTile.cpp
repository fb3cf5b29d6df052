/*
 * Builds an item's button from its look, layering picture, frame and quantity in that order.
 */
#include "ui/ItemTile.h"

#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kTile = 128;

}  // namespace

Button& AddItemTile(Node& parent, const ItemTileLook& look, const std::string& name) {
    auto* tile = parent.Add<Button>(name);
    tile->SetSize({kTile, kTile});
    tile->color = look.unique ? Color::Hex("#3a2f12") : ui::kBackground;
    Image& picture = ui::AddIcon(*tile, "itemImage", look.picture);
    picture.Stretch(12, 12, 12, 12);
    // The picture node exists even without a sprite, merely hidden, whereas the frame node is left
    // out altogether.
    picture.SetActive(!look.picture.empty());
    if (!look.frame.empty()) {
        Image& frame = ui::AddIcon(*tile, "qualityFrame", look.frame);
        frame.Stretch();
        frame.preserveAspect = false;
    }
    Text& quantity =
        ui::AddText(*tile, "quantity", std::to_string(look.quantity), ui::kSmall, TextAlign::Right);
    // Anchored along the whole bottom edge, so a width of 0 means the tile's full width; the
    // position then moves it 10 left and 6 up.
    quantity.SetAnchors({0, 1}, {1, 1}, {1, 1});
    quantity.SetPosition({-10, -6});
    quantity.SetSize({0, 32});
    quantity.font = FontFace::SansBold;
    quantity.SetActive(look.quantity > 1);
    return *tile;
}

}  // namespace gh
