/*
 * Turns an item record into a tile look, then hands it to the general AddItemTile.
 */
#include "items/ui/ItemDataTile.h"

#include "content/EnumNames.h"
#include "items/ItemData.h"

namespace gh {

ItemTileLook TileLookOf(const ItemData& item) {
    ItemTileLook look;
    look.picture = item.imagePath;
    // A quality that IsKnownEnum rejects leaves the frame at its default.
    if (IsKnownEnum(item.quality))
        look.frame = "UI/Frames/" + EnumName(item.quality);
    look.unique = item.quality == ItemQuality::Unique;
    look.quantity = item.quantity;
    return look;
}

Button& AddItemTile(Node& parent, const ItemData& item, const std::string& name) {
    return AddItemTile(parent, TileLookOf(item), name);
}

}  // namespace gh
