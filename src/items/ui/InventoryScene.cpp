/*
 * Lays out the inventory screen in a 1920 by 1080 frame and ties its widgets to one controller.
 * BuildInventoryScene first creates the controller together with the tabs and the grid, then
 * passes it to three helpers that add the side column, the bag selection overlay and the selling
 * popup. Each helper stores plain pointers to its nodes in the controller's public fields and
 * gives its buttons listeners that call back into the controller. No item is read here: the
 * widgets start with fixed texts, and the controller reaches them later through those pointers.
 */
#include "items/ui/InventoryScene.h"

#include <string>

#include "content/EnumNames.h"
#include "dungeons/GameContent.h"
#include "items/ui/InventoryManager.h"
#include "items/ui/ItemLook.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "progression/WarningHost.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"

namespace gh {

namespace {

// The grid takes the left, ten tiles across; the side column holds bags and actions.
constexpr float kGridWidth = 1468;
// The grid and the side column both start at this height, leaving the strip above to the header,
// and both end one margin above 1080.
constexpr float kTop = 152;
constexpr float kSideX = ui::kMargin + kGridWidth + 40;
// What is left after the grid: 1920 - 1468 - 40 = 412, less a margin on each side of the screen.
// Widening the grid narrows this column by the same amount.
constexpr float kSideWidth = 1920 - ui::kMargin - kSideX;

void BuildSelectBagOverlay(Node& canvas, InventoryManager& manager) {
    auto* overlay = canvas.Add<Image>("selectBagToEquipBackground");
    // Ends one gap before the side column, so the grid is dimmed while the bag slots stay
    // uncovered for the choice.
    overlay->SetFrame(0, 0, kSideX - ui::kGap, 1080);
    overlay->color = Color{0, 0, 0, 0.6f};
    overlay->SetDrawOrder(50);
    overlay->SetActive(false);
    manager.selectBagToEquipBackground = overlay;
    Image& panel = ui::AddPanel(*overlay, "panel");
    panel.SetSize({1000, 320});
    Text& text = ui::AddText(panel, "selectBagToEquipText",
                             "Choose an empty bag slot on the right, or an equipped bag to "
                             "replace.",
                             ui::kBody, TextAlign::Center);
    // The bottom inset of 144 keeps the wrapped text clear of the Cancel button, which hangs from
    // the panel's lower edge.
    text.Stretch(ui::kMargin, ui::kMargin, ui::kMargin, 144);
    text.wrap = true;
    manager.selectBagToEquipText = &text;
    Button& cancel = ui::AddTextButton(panel, "CancelBagSelection", "Cancel");
    cancel.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    cancel.SetPosition({0, -ui::kMargin});
    cancel.SetSize({280, ui::kButtonHeight});
    cancel.AddListener([m = &manager] { m->CancelBagSelection(); });
}

// A small wrapped note in the secondary colour, over the frame x, y, w, h.
Text& AddNote(Node& parent, const std::string& name, const std::string& text, float x, float y,
              float w, float h, TextAlign align = TextAlign::Left) {
    Text& note = ui::AddText(parent, name, text, ui::kSmall, align);
    note.SetFrame(x, y, w, h);
    note.wrap = true;
    note.color = ui::kSecondary;
    return note;
}

void BuildAutoSellPopup(Node& canvas, InventoryManager& manager) {
    Image& panel = AddPopup(canvas, "autoSellPopup", {960, 860}, "Sell by quality");
    // The controller keeps the panel's parent rather than the panel, so switching that node on or
    // off takes the whole popup with it.
    manager.autoSellPopup = panel.Parent();
    PopupOf(panel).onClose = [m = &manager] { m->HideAutoSellPopup(); };
    // Confirming the popup runs the same sale as the Sell button at its foot; keep the two in
    // step.
    PopupOf(panel).onConfirm = [m = &manager] { m->AutoSellItems(); };
    AddNote(panel, "hint",
            "Sells every unlocked weapon, armour and accessory of the chosen qualities.",
            ui::kMargin, 112, 960 - 2 * ui::kMargin, 64, TextAlign::Center);
    auto* grid = panel.Add<LayoutGroup>("toggles", LayoutKind::Grid);
    // Two columns of 408 leave 16 of the 832 for the space between them. The height covers six
    // toggles in three rows of 96, from 192 down to 480 plus two gaps; a fourth row would run into
    // the value row at 560.
    grid->SetFrame(64, 192, 832, 3 * 96 + 2 * ui::kGap);
    grid->cellSize = {408, 96};
    grid->columns = 2;
    // ItemQuality::Unique has no toggle, so that quality cannot be chosen in this popup.
    const std::pair<ItemQuality, const char*> qualities[] = {
        {ItemQuality::Common, "commonToggle"},       {ItemQuality::Uncommon, "uncommonToggle"},
        {ItemQuality::Rare, "rareToggle"},           {ItemQuality::Epic, "epicToggle"},
        {ItemQuality::Legendary, "legendaryToggle"}, {ItemQuality::Mythic, "mythicToggle"}};
    for (auto [quality, name] : qualities) {
        auto* toggle = grid->Add<Toggle>(name);
        toggle->color = ui::kPanel;
        toggle->outline = ui::kBorder;
        toggle->outlineWidth = 2;
        Image& box = ui::AddPanel(*toggle, "box", ui::kBackground);
        box.SetFrame(24, 24, 48, 48);
        // The box lets the pointer through to the toggle beneath it, so that a tap on the box
        // counts as a tap on the toggle.
        box.pointerTarget = false;
        Image& check = ui::AddIcon(box, "check", "UI/check");
        check.Stretch(6, 6, 6, 6);
        check.SetActive(false);
        Text& label = ui::AddText(*toggle, "label",
                                  ItemQualityMark(quality) + "  " + EnumName(quality), ui::kBody);
        label.SetFrame(96, 0, 300, 96);
        label.color = ItemQualityColor(quality);
        label.font = FontFace::SansBold;
        // The captured box is the check mark, not the square around it. The mark follows the new
        // state first, then the controller is told. The call carries neither quality nor state, so
        // the controller has to read them from qualityToggles, which is filled below.
        toggle->onValueChanged = [m = &manager, box = &check](bool on) {
            box->SetActive(on);
            m->ItemAutoSellQualityToggle();
        };
        manager.qualityToggles.emplace_back(quality, toggle);
    }
    Text& caption = ui::AddText(panel, "valueCaption", "You get", ui::kBody, TextAlign::Right);
    caption.SetFrame(64, 560, 360, 72);
    caption.color = ui::kSecondary;
    Image& gold = ui::AddIcon(panel, "goldIcon", "UI/gold");
    // Centred on the row: the icon's middle is 572 + 24 = 596, the same as 560 + 36 for the
    // caption and the value.
    gold.SetFrame(444, 572, 48, 48);
    Text& value = ui::AddText(panel, "autoSellValueText", "0", ui::kHeading);
    value.SetFrame(508, 560, 360, 72);
    value.color = ui::kAccent;
    value.font = FontFace::SansBold;
    manager.autoSellValueText = &value;
    Button& sell = ui::AddTextButton(panel, "AutoSellItems", "Sell", true);
    sell.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    sell.SetPosition({0, -ui::kMargin});
    sell.SetSize({320, ui::kButtonHeight});
    sell.AddListener([m = &manager] { m->AutoSellItems(); });
}

void BuildSideColumn(Node& canvas, InventoryManager& manager) {
    auto* side = canvas.Add<Node>("sidePanel");
    side->SetFrame(kSideX, kTop, kSideWidth, 1080 - kTop - ui::kMargin);
    Text& slots = ui::AddText(*side, "slotsCaption", "Slots", ui::kBody);
    slots.SetFrame(0, 0, kSideWidth, 48);
    slots.color = ui::kSecondary;
    Text& size = ui::AddText(*side, "inventorySizeInfo", "", ui::kTitle);
    size.SetFrame(0, 44, kSideWidth, 80);
    size.font = FontFace::SansBold;
    manager.inventorySizeInfo = &size;

    Text& bags = ui::AddText(*side, "bagsCaption", "Bags", ui::kBody);
    bags.SetFrame(0, 144, kSideWidth, 48);
    bags.color = ui::kSecondary;
    auto* row = side->Add<LayoutGroup>("bagsContainer", LayoutKind::Grid);
    row->SetFrame(0, 200, kSideWidth, 340);  // three rows of the smaller bag tiles
    row->cellSize = {128, 128};
    row->spacing = ui::kGap;
    manager.bagsContainer = row;
    // Starts at the same point as bagsContainer, so the note and the bag tiles would overlap if
    // both were shown.
    manager.noBagSlotsInfo = &AddNote(*side, "noBagSlotsInfo",
                                      "Bag slots open with the Guild Pass as your guild levels up.",
                                      0, 200, kSideWidth, 120);

    // Below three rows of bags, above the buttons.
    Text& empty =
        AddNote(*side, "emptyTabInfo", "Nothing here yet: items won in battle land in these slots.",
                0, 552, kSideWidth, 120);
    empty.SetActive(false);
    manager.emptyTabInfo = &empty;

    Button& sell = ui::AddTextButton(*side, "ShowAutoSellPopup", "Sell by quality");
    // Counted up from the column's lower edge: two button heights and one gap, so that this button
    // sits directly above the one for gems.
    sell.SetFrame(0, 1080 - kTop - ui::kMargin - 2 * ui::kButtonHeight - ui::kGap, kSideWidth,
                  ui::kButtonHeight);
    sell.AddListener([m = &manager] { m->ShowAutoSellPopup(); });
    Button& gems = ui::AddTextButton(*side, "CombineGems", "Combine gems");
    gems.SetFrame(0, 1080 - kTop - ui::kMargin - ui::kButtonHeight, kSideWidth, ui::kButtonHeight);
    gems.AddListener([m = &manager] { m->CombineGems(); });
}

}  // namespace

void BuildInventoryScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    ScreenHeader::Build(canvas, "Inventory", {.titleWidth = 800});

    auto* area = canvas.Add<Node>("inventoryArea");
    area->SetFrame(ui::kMargin, kTop, kGridWidth, 1080 - kTop - ui::kMargin);
    // Must come before the helpers: they write into this controller and their listeners capture
    // its address, so it has to live as long as the buttons do.
    InventoryManager& manager =
        InventoryManager::Build(*area, content.library, InventoryManagerLocation::Scene);
    BuildSideColumn(canvas, manager);
    BuildSelectBagOverlay(canvas, manager);
    BuildAutoSellPopup(canvas, manager);
}

}  // namespace gh
