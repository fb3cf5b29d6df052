/*
 * Builds and refreshes the view of one item record: a button carrying the picture, quality marks,
 * lock, count and a grey filter. Create makes all the widgets once, keeps pointers to them and
 * ends with SetupItem, which copies the record's values into them and can be called again for
 * another record. The remaining methods switch single widgets or, on a tap or a hold, pass the
 * view to an inventory controller that opens the details.
 */
#include "items/ui/Item.h"

#include "content/EnumNames.h"
#include "items/ui/InventoryManager.h"
#include "items/ui/ItemDataTile.h"
#include "items/ui/ItemLook.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/LongPress.h"
#include "ui/Ui.h"

namespace gh {

// A null item gives a tile with the default look. All sizes and insets but one follow scale: at
// 0.5 the picture's inset of 12 becomes 6. The tile has to contain children named itemImage and
// quantity, as both are used without a check.
Item& Item::Create(Node& parent, const std::shared_ptr<ItemData>& item, float scale) {
    const float size = kSize * scale;
    Button& button =
        item ? AddItemTile(parent, *item, "Item") : AddItemTile(parent, ItemTileLook{}, "Item");
    button.SetSize({size, size});
    auto* self = button.AddBehaviour<Item>();
    self->itemButton = &button;
    self->itemBackground = &button;
    self->image = button.FindAs<Image>("itemImage");
    self->image->Stretch(12 * scale, 12 * scale, 12 * scale, 12 * scale);
    self->itemQualityFrame = button.FindAs<Image>("qualityFrame");
    // Not every tile comes with a frame, but SetupItem writes to it unconditionally, so a missing
    // one is added here.
    if (self->itemQualityFrame == nullptr) {
        self->itemQualityFrame = &ui::AddIcon(button, "qualityFrame", "");
        self->itemQualityFrame->Stretch();
        self->itemQualityFrame->preserveAspect = false;
    }

    // The quality's own mark, so that it reads without its colour.
    Image& chip = ui::AddPanel(button, "qualityMark", ui::kBackground);
    chip.SetAnchors({1, 0}, {1, 0}, {1, 0});
    chip.SetPosition({-6 * scale, 6 * scale});
    chip.SetSize({34 * scale, 34 * scale});
    chip.pointerTarget = false;
    Text& letter = ui::AddText(chip, "qualityLetter", "", 24 * scale, TextAlign::Center);
    letter.Stretch();
    letter.font = FontFace::SansBold;

    Image& lock = ui::AddIcon(button, "lockIcon", "UI/lock");
    lock.SetFrame(8 * scale, 8 * scale, 36 * scale, 36 * scale);
    self->lockIcon = &lock;

    // A dark plate behind the tile's count keeps it readable on any picture.
    Image& plate = ui::AddPanel(button, "quantityFrame", Color::Hex("#17151dcc"));
    plate.SetAnchors({1, 1}, {1, 1}, {1, 1});
    plate.SetPosition({-6 * scale, -6 * scale});
    plate.SetSize({56 * scale, 34 * scale});
    plate.outlineWidth = 0;
    plate.pointerTarget = false;
    self->quantityFrame = &plate;
    self->quantity = button.FindAs<Text>("quantity");
    // Under the plate, the count appears and disappears with it, so the text itself stays active
    // from here on. The new parent must be set before Stretch, whose insets are meant for the
    // plate.
    self->quantity->SetParent(&plate);
    self->quantity->Stretch(2, 0, 6 * scale, 0);
    self->quantity->fontSize = ui::kSmall * scale;
    self->quantity->SetActive(true);

    Text& big = ui::AddText(button, "bigQuantityFrame", "", ui::kBody * scale, TextAlign::Center);
    big.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
    big.SetPosition({0, -4 * scale});
    // The anchors span the tile's full width, so the negative width is a reduction: at scale 1 the
    // text is 8 narrower than the tile, 4 on each side.
    big.SetSize({-8 * scale, 40 * scale});
    big.font = FontFace::SansBold;
    big.SetActive(false);
    self->bigQuantityFrame = &big;

    Image& filter = ui::AddIcon(button, "disabledItemFilter", "");
    filter.Stretch();
    filter.color = Color{0.09f, 0.08f, 0.11f, 0.7f};
    filter.SetActive(false);
    self->disabledItemFilter = &filter;

    // A hold opens the details too; the click that ends it then does nothing more.
    LongPress& hold = LongPress::Attach(button, [self] { self->ShowDetails(); });
    button.AddListener([self, &hold] {
        if (!hold.Held())
            self->ShowDetails();
    });
    // Has to be last, since SetupItem uses the widgets assigned above.
    self->SetupItem(item);
    return *self;
}

// A null record is stored but leaves the widgets as they were; ShowDetails then ignores taps. The
// grey filter and the big quantity text are not reset for a new record either.
void Item::SetupItem(const std::shared_ptr<ItemData>& item) {
    itemData = item;
    if (!item)
        return;
    image->sprite = item->imagePath;
    image->SetActive(!item->imagePath.empty());
    const bool unique = item->quality == ItemQuality::Unique;
    itemBackground->sprite = unique ? "UI/Frames/unique-background" : "";
    // White leaves the unique background picture untinted, while other qualities colour the plain
    // tile.
    itemBackground->color = unique ? Color{1, 1, 1, 1} : ItemBackgroundColor(item->quality);
    itemBackground->outline = ItemQualityColor(item->quality);
    itemBackground->outlineWidth = IsKnownEnum(item->quality) ? 0.0f : 3.0f;
    // A quality from a damaged save has no frame picture; the plain border stands in.
    itemQualityFrame->sprite =
        IsKnownEnum(item->quality) ? "UI/Frames/" + EnumName(item->quality) : "";
    itemQualityFrame->SetActive(!itemQualityFrame->sprite.empty());
    auto* letter = GetNode()->FindAs<Text>("qualityLetter");
    letter->text = ItemQualityMark(item->quality);
    letter->color = ItemQualityColor(item->quality);
    quantity->text = std::to_string(item->quantity);
    // A single item shows no count; any other number, zero included, does.
    quantityFrame->SetActive(item->quantity != 1);
    UpdateLockIcon();
}

// Replaces the count with free text. Call it after SetupItem, which turns the count's plate back
// on for quantities other than 1 and does not hide this text.
void Item::SetQuantityString(const std::string& text) {
    bigQuantityFrame->text = text;
    bigQuantityFrame->SetActive(true);
    quantityFrame->SetActive(false);
}

void Item::DisableItem() {
    disabledItemFilter->SetActive(true);
}

void Item::EnableItem() {
    disabledItemFilter->SetActive(false);
}

// The filter's own active flag is the only record of the greyed state. ShowDetails does not
// consult it.
bool Item::IsDisabled() const {
    return disabledItemFilter->ActiveSelf();
}

void Item::UpdateLockIcon() {
    lockIcon->SetActive(itemData && itemData->isLocked);
}

// The controller set on the view wins; otherwise the scene is searched by name on each call, and
// the result is not stored. If neither yields a controller, the details open without actions.
void Item::ShowDetails() {
    if (!clickable || !itemData || GetScene() == nullptr)
        return;
    InventoryManager* manager = inventoryManager;
    if (manager == nullptr) {
        if (Node* found = GetScene()->FindObject(InventoryManager::kName))
            manager = found->Get<InventoryManager>();
    }
    if (manager != nullptr)
        manager->ShowItemDetailsPopup(*this);
    else
        InventoryManager::ShowDetailsOn(*GetScene(), *this);
}

}  // namespace gh
