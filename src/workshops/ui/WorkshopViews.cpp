#include "workshops/ui/WorkshopViews.h"

#include "items/InventoryData.h"
#include "items/ui/ItemDataTile.h"
#include "platform/Widgets.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kCell = 128;

// Rebuilds the grid once the screen has started, so that it shows the loaded inventory.
class InventoryGrid : public Behaviour {
  public:
    void Start() override { RefreshWorkshopInventory(*GetNode()); }
};

}  // namespace

Node& AddWorkshopItemView(Node& parent, const ItemData& item, const std::string& count,
                          const std::string& name) {
    Button& tile = AddItemTile(parent, item, name);
    auto* filter = tile.Add<Image>("disabledItemFilter");
    filter->Stretch();
    filter->color = Color{0.09f, 0.08f, 0.11f, 0.6f};
    filter->pointerTarget = false;
    filter->SetActive(false);
    if (!count.empty()) {
        auto* quantity = tile.FindAs<Text>("quantity");
        quantity->text = count;
        quantity->SetActive(true);
    }
    return tile;
}

Node& BuildWorkshopInventory(Node& canvas, Rect frame) {
    Image& panel = ui::AddPanel(canvas, "inventory");
    panel.SetFrame(frame.x, frame.y, frame.w, frame.h);
    panel.outline = ui::kBorder;
    panel.outlineWidth = 2;
    Text& title = ui::AddText(panel, "inventoryTitle", "Inventory", ui::kHeading);
    title.SetFrame(24, 16, frame.w - 200, 56);
    Text& size = ui::AddText(panel, "inventorySizeInfo", "", ui::kBody, TextAlign::Right);
    size.SetFrame(frame.w - 200, 16, 176, 56);
    size.color = ui::kSecondary;
    ScrollList& list = ui::AddScrollList(panel, "inventoryContainer");
    list.SetFrame(16, 88, frame.w - 32, frame.h - 104);
    LayoutGroup& grid = *list.Content();
    grid.kind = LayoutKind::Grid;
    grid.cellSize = {kCell, kCell};
    grid.spacing = 16;
    grid.paddingLeft = 8;
    Text& empty = ui::AddText(panel, "emptyInventoryText", "The inventory is empty.", ui::kBody,
                              TextAlign::Center);
    empty.SetFrame(16, 120, frame.w - 32, 64);
    empty.color = ui::kSecondary;
    panel.AddBehaviour<InventoryGrid>();
    return panel;
}

void RefreshWorkshopInventory(Node& inventory) {
    auto* list = inventory.FindAs<ScrollList>("inventoryContainer");
    if (list == nullptr)
        return;
    ui::ClearChildren(*list->Content());
    const auto& items = InventoryData::GetItemsData();
    for (const auto& item : items) {
        if (item)
            AddWorkshopItemView(*list->Content(), *item, std::string());
    }
    if (auto* empty = inventory.Find("emptyInventoryText"))
        empty->SetActive(items.empty());
    if (auto* size = inventory.FindAs<Text>("inventorySizeInfo"))
        size->text =
            std::to_string(items.size()) + "/" + std::to_string(InventoryData::GetInventorySize());
}

}  // namespace gh
