/*
 * Builds the tile for one battle item as a small tree of nodes under a given parent: a square
 * background, the item's picture, a quality frame or outline, and a number for stacks.
 * ItemTile::Create does this in one pass and keeps no state of its own. It turns to QualityColor
 * for an outline when the item's quality is not a known one.
 */
#include "battle/ui/ItemTile.h"

#include "battle/ui/BattleStyle.h"
#include "content/EnumNames.h"
#include "platform/Widgets.h"

namespace gh {

namespace battleui {

Color QualityColor(ItemQuality quality) {
    switch (quality) {
        case ItemQuality::Common:
            return Color::Hex("#9d9d9d");
        case ItemQuality::Uncommon:
            return Color::Hex("#4fbf4f");
        case ItemQuality::Rare:
            return Color::Hex("#3d8fe0");
        case ItemQuality::Epic:
            return Color::Hex("#a64de6");
        case ItemQuality::Legendary:
            return Color::Hex("#f28c1c");
        case ItemQuality::Mythic:
            return Color::Hex("#e63946");
        case ItemQuality::Unique:
            return Color::Hex("#e6c84d");
    }
    // Reached only by a value outside the listed qualities, which gets the same grey as Common.
    return Color::Hex("#9d9d9d");
}

}  // namespace battleui

Node* ItemTile::Create(Node& parent, const ItemData& item, float scale) {
    const float size = kSize * scale;
    const bool unique = item.quality == ItemQuality::Unique;
    auto* tile = parent.Add<Image>("itemTile", unique ? "UI/Frames/unique-background" : "");
    tile->SetSize({size, size});
    tile->color = unique ? Color{1, 1, 1, 1} : battleui::kRaised;
    tile->pointerTarget = false;
    auto* picture = tile->Add<Image>("itemImage", item.imagePath);
    // The insets shrink with the tile: at scale 0.5 the tile is 64 wide, each inset is 5 and the
    // picture gets 54.
    picture->Stretch(10 * scale, 10 * scale, 10 * scale, 10 * scale);
    picture->preserveAspect = true;
    picture->pointerTarget = false;
    // A quality from a damaged save has no frame picture; the tile keeps its plain border.
    if (IsKnownEnum(item.quality)) {
        auto* frame = tile->Add<Image>("qualityFrame", "UI/Frames/" + EnumName(item.quality));
        frame->Stretch();
        frame->pointerTarget = false;
    } else {
        tile->outline = battleui::QualityColor(item.quality);
        tile->outlineWidth = 3;
    }
    // A single item, or a quantity of zero or less, shows no number.
    if (item.quantity > 1) {
        auto* quantity = tile->Add<Text>("quantity", std::to_string(item.quantity));
        quantity->Stretch(4, 4, 10 * scale, 4 * scale);
        quantity->align = TextAlign::Right;
        quantity->valign = TextVAlign::Bottom;
        quantity->font = FontFace::SansBold;
        quantity->fontSize = battleui::kSmall;
    }
    return tile;
}

}  // namespace gh
