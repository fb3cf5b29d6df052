/*
 * Builds and fills one row of the item details. Create lays out the widgets with the two icons
 * hidden, and then one of the setup methods fills the row as a property, a range or a socket.
 * Properties and filled sockets also go through UpdateStatChangeForItem, which compares them with
 * the hero's worn items.
 */
#include "items/ui/ItemStat.h"

#include "items/InventoryRules.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/Ui.h"

namespace gh {

void ItemStat::SetupItemStat(const ItemStatData& stat, const Item& view) {
    statName->text = GlobalData::SplitCamelCase(EnumName(stat.attribute));
    statValue->text = StatValueText(stat.attribute, stat.value);
    isReroledImage->SetActive(stat.isRerolled > 0);
    UpdateStatChangeForItem(view, stat.attribute, stat.value);
}

// A range has no single value to compare, so the change column stays blank. The symbol follows the
// whole text: for a percentage, "3-7" becomes "3-7%".
void ItemStat::SetupItemStat(ItemAttribute attribute, const std::string& text) {
    statName->text = GlobalData::SplitCamelCase(EnumName(attribute));
    statValue->text = text + GlobalData::PercentageSymbol(attribute);
}

void ItemStat::SetupSocket(const Item& view, const ItemSocketData& socket) {
    ShowSocket(socket.gemColor);
    // Without a gem only the socket's icon is shown.
    if (!socket.gemStatData)
        return;
    const ItemStatData& gem = *socket.gemStatData;
    statName->text = GlobalData::SplitCamelCase(EnumName(gem.attribute));
    statValue->text = StatValueText(gem.attribute, gem.value);
    UpdateStatChangeForItem(view, gem.attribute, gem.value);
}

void ItemStat::SetupEmptySocket(const ItemSocketData& socket) {
    ShowSocket(socket.gemColor);
    statName->text = "Empty " + EnumName(socket.gemColor) + " socket";
    statName->color = ui::kSecondary;
    statValue->text = "";
}

void ItemStat::ShowSocket(GemColor color) {
    socketImage->sprite = "UI/Sockets/" + EnumName(color);
    socketImage->SetActive(true);
    // Moves the name from 0 to 56, past the 48 wide icon. The shift is relative, so a row may be
    // set up as a socket only once.
    statName->Transform().position.x += 56;
}

void ItemStat::UpdateStatChangeForItem(const Item& view, ItemAttribute attribute, int32_t value) {
    // Views opened without a hero have nothing to compare with.
    if (!view.heroTemplateData)
        return;
    const StatChange change =
        CompareWithWorn(view.itemData, attribute, value, *view.heroTemplateData);
    statChange->text = change.text;
    // Whatever is not a loss is drawn in green.
    statChange->color = change.kind == StatChange::Kind::Loss ? ui::kRedText : ui::kGreen;
}

ItemStat& ItemStat::Create(Node& container) {
    auto* row = container.Add<Node>("ItemStat");
    row->SetSize({0, kHeight});
    auto* self = row->AddBehaviour<ItemStat>();
    Image& socket = ui::AddIcon(*row, "socketImage", "");
    socket.SetFrame(0, 4, 48, 48);
    socket.SetActive(false);
    self->socketImage = &socket;
    Text& name = ui::AddText(*row, "statName", "", ui::kBody);
    name.SetFrame(0, 0, 560, kHeight);
    self->statName = &name;
    Text& value = ui::AddText(*row, "statValue", "", ui::kBody, TextAlign::Right);
    value.SetFrame(600, 0, 180, kHeight);
    value.font = FontFace::SansBold;
    self->statValue = &value;
    Image& rerolled = ui::AddIcon(*row, "isReroledImage", "UI/rerolled");
    rerolled.SetFrame(796, 10, 36, 36);
    rerolled.SetActive(false);
    self->isReroledImage = &rerolled;
    Text& change = ui::AddText(*row, "statChange", "", ui::kBody, TextAlign::Right);
    change.SetFrame(840, 0, 180, kHeight);
    change.font = FontFace::SansBold;
    self->statChange = &change;
    return *self;
}

}  // namespace gh
