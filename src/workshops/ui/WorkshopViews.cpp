/*
 * Widgets shared by the workshop screens: an item view scaled to a wanted size, and a framed
 * inventory panel that hosts the common InventoryManager.
 */
#include "workshops/ui/WorkshopViews.h"

#include "items/ui/InventoryManager.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "ui/Ui.h"

namespace gh {

Item& AddWorkshopItemView(Node& parent, const std::shared_ptr<ItemData>& item,
                          const std::string& count, float size) {
    // Create takes a scale, not a size: passing Item::kSize gives 1, half of it 0.5.
    Item& view = Item::Create(parent, item, size / Item::kSize);
    if (!count.empty())
        view.SetQuantityString(count);
    return view;
}

InventoryManager& BuildWorkshopInventory(Node& canvas, Rect frame, ContentLibrary& library,
                                         InventoryManagerLocation location) {
    Image& panel = ui::AddPanel(canvas, "inventory");
    panel.SetFrame(frame.x, frame.y, frame.w, frame.h);
    panel.outline = ui::kBorder;
    panel.outlineWidth = 2;
    Text& title = ui::AddText(panel, "inventoryTitle", "Inventory", ui::kHeading);
    title.SetFrame(24, 16, frame.w - 48, 56);
    auto* area = panel.Add<Node>("inventoryArea");
    // The title ends at 16 + 56 = 72, so the inset of 88 leaves a gap of 16 below it.
    area->Stretch(16, 88, 16, 16);
    return InventoryManager::Build(*area, library, location);
}

}  // namespace gh
