/*
 * Builds the enchanting screen and wires it: widgets are created under the canvas, their pointers
 * go into EnchantManager's fields, and clicks are routed back to its methods. The manager is
 * created first because the tab, panel, template and popup builders all write into it. The
 * templates are functions it can call later to add property, socket, gem and note rows. No price
 * is worked out and no item is changed here. Positions are fixed numbers on a 1920 by 1080 layout,
 * with the workbench left of the inventory.
 */
#include "workshops/ui/EnchantScene.h"

#include <cstdio>
#include <tuple>

#include "content/RecordReader.h"
#include "dungeons/GameContent.h"
#include "items/ui/InventoryManager.h"
#include "platform/Scene.h"
#include "progression/WarningHost.h"
#include "ui/ScreenHeader.h"
#include "ui/TopRightBar.h"
#include "ui/Ui.h"
#include "workshops/ui/EnchantManager.h"
#include "workshops/ui/EnchantRows.h"
#include "workshops/ui/WorkshopViews.h"

namespace gh {

namespace {

constexpr float kTop = 152;  // the tabs
constexpr float kTabW = 260;
// The workbench hangs one button height and one gap below the top of the tabs, so moving kTop
// moves both.
constexpr float kBenchX = ui::kMargin, kBenchY = kTop + ui::kButtonHeight + ui::kGap;
// The height is what remains down to the bottom margin of the 1080-high layout.
constexpr float kBenchW = 1232, kBenchH = 1080 - ui::kMargin - kBenchY;
constexpr float kInventoryX = kBenchX + kBenchW + ui::kGap;
constexpr float kSlot = 224;  // a workbench slot: an item view at 1.5 and its frame
// The item slot at 40 ends at 40 + 224 = 264, so the list can start at 304; with 40 left free on
// the right it is 1232 - 304 - 40 = 888 wide.
constexpr float kListX = 304, kListW = kBenchW - kListX - 40;
constexpr float kRowH = 96;
// Two actions must fit side by side: on the reroll tab the second ends at 304 + 420 + 24 + 420 =
// 1168, within the bench's 1232.
constexpr float kActionW = 420;

// Only a ContentError is turned into the fallback; any other exception leaves this function and
// stops the building of the screen.
EnchantContent Content(GameContent& content) {
    try {
        return LoadEnchantContent(content.library.GetResources());
    } catch (const ContentError& e) {
        // The workbench still works for gold without the kits' records.
        std::fprintf(stderr, "grimhollow: the enchanting screen has no kits: %s\n", e.what());
        // The names are written through itemData unchecked, so a default EnchantContent must
        // already hold both kit items.
        EnchantContent none;
        none.enchantKit.itemData->itemName = "Enchant Kit";
        none.rerollKit.itemData->itemName = "Reroll Kit";
        return none;
    }
}

Text& Label(Node& parent, const std::string& name, const std::string& text, Rect frame,
            TextAlign align = TextAlign::Left) {
    Text& label = ui::AddText(parent, name, text, ui::kSmall, align);
    label.SetFrame(frame.x, frame.y, frame.w, frame.h);
    label.color = ui::kSecondary;
    return label;
}

// A framed square that holds an item view; `name` is the holder the manager fills.
Node& Slot(Node& parent, const std::string& frameName, const std::string& name, float x, float y) {
    Image& frame = ui::AddPanel(parent, frameName, ui::kBackground);
    frame.SetFrame(x, y, kSlot, kSlot);
    frame.outline = ui::kBorder;
    frame.outlineWidth = 2;
    auto* holder = frame.Add<Node>(name);
    // The holder is inset by 16 on each side, which leaves 224 - 32 = 192 for the item view. The
    // holder is returned, not the frame, so clearing its children leaves the frame standing.
    holder->SetFrame(16, 16, kSlot - 32, kSlot - 32);
    return *holder;
}

// Each panel covers the whole bench and starts hidden, which lets the three tabs share one area as
// long as one panel is shown at a time.
Node& Panel(Node& bench, const std::string& name) {
    auto* panel = bench.Add<Node>(name);
    panel->Stretch();
    panel->SetActive(false);
    return *panel;
}

// Returns the amount, which reads "-" until a price is written into it. The 48-high icon sits 4
// lower than the 56-high text so that their centres line up.
Text& Price(Node& parent, const std::string& name, float x, float y) {
    Image& gold = ui::AddIcon(parent, name + "Icon", "UI/gold");
    gold.SetFrame(x, y + 4, 48, 48);
    Text& amount = ui::AddText(parent, name, "-", ui::kHeading);
    amount.SetFrame(x + 64, y, 240, 56);
    amount.color = ui::kAccent;
    return amount;
}

// Actions start hidden, so one appears only after something activates it through the pointer kept
// in the manager.
Button& Action(Node& parent, const std::string& name, const std::string& label, bool primary,
               float x, float y) {
    Button& button = ui::AddTextButton(parent, name, label, primary);
    button.SetFrame(x, y, kActionW, ui::kButtonHeight);
    button.SetActive(false);
    return button;
}

// Returns the empty 96 by 96 holder. The 40-high label is placed 28 below its top, since 28 + 40 +
// 28 = 96 centres it beside the holder.
Node& KitDisplay(Node& parent, const std::string& name, const std::string& label, float x,
                 float y) {
    auto* holder = parent.Add<Node>(name);
    holder->SetFrame(x, y, 96, 96);
    Label(parent, name + "Label", label, {x + 112, y + 28, 320, 40});
    return *holder;
}

void BuildTabs(Image& canvas, EnchantManager& manager) {
    auto* tabs = canvas.Add<LayoutGroup>("enchantTabs", LayoutKind::Row);
    // Three tabs of 260 and two gaps of 8 make 796; a further tab needs the count here changed as
    // well as a new entry below.
    tabs->SetFrame(kBenchX, kTop, 3 * kTabW + 2 * 8, ui::kButtonHeight);
    tabs->spacing = 8;
    const struct {
        const char* name;
        const char* label;
        const char* focus;
        EnchantTab tab;
        // A pointer to member lets the loop store each focus bar in its own manager field.
        Node* EnchantManager::*field;
    } entries[] = {
        {"EnchantTabClick", "Enchant", "enchantFocus", EnchantTab::Enchant,
         &EnchantManager::enchantFocus},
        {"RerollTabClick", "Reroll", "rerollFocus", EnchantTab::Reroll,
         &EnchantManager::rerollFocus},
        {"SocketTabClick", "Socket", "socketFocus", EnchantTab::Socket,
         &EnchantManager::socketFocus},
    };
    for (const auto& entry : entries) {
        Button& tab = ui::AddTextButton(*tabs, entry.name, entry.label);
        tab.SetSize({kTabW, ui::kButtonHeight});
        Image& focus = ui::AddIcon(tab, entry.focus, "");
        // The anchors span the tab's width, so the -16 is taken off that width: a 260-wide tab
        // gets a bar of 244.
        focus.SetAnchors({0, 1}, {1, 1}, {0.5f, 1});
        focus.SetSize({-16, 6});
        focus.SetPosition({0, -6});
        focus.color = ui::kAccent;
        focus.SetActive(false);
        manager.*entry.field = &focus;
        // The listener outlives the local table, so it takes a copy of the tab value instead of a
        // reference to the entry.
        const EnchantTab type = entry.tab;
        tab.AddListener([&manager, type] {
            switch (type) {
                case EnchantTab::Enchant:
                    manager.EnchantTabClick();
                    break;
                case EnchantTab::Reroll:
                    manager.RerollTabClick();
                    break;
                case EnchantTab::Socket:
                    manager.SocketTabClick();
                    break;
            }
        });
        manager.tabButtons.emplace_back(type, &tab);
    }
}

void BuildEnchantPanel(Node& bench, EnchantManager& manager) {
    Node& panel = Panel(bench, "enchantContainer");
    manager.enchantContainer = &panel;
    Label(panel, "enchantHint",
          "Place an item and a rune from the inventory: the rune's skill goes onto the item.",
          {40, 32, kBenchW - 80, 40});
    Label(panel, "itemLabel", "Item", {288, 104, kSlot, 32}, TextAlign::Center);
    manager.itemContainer = &Slot(panel, "itemSlot", "itemContainer", 288, 144);
    Text& plus = ui::AddText(panel, "plus", "+", ui::kTitle, TextAlign::Center);
    // The sign fills the space between the slots: it starts at 288 + 224 = 512 and is 1232 - 576 -
    // 448 = 208 wide, ending at 720 where the rune slot begins.
    plus.SetFrame(288 + kSlot, 144, 1232 - 2 * 288 - 2 * kSlot, kSlot);
    plus.color = ui::kSecondary;
    // The rune's label and slot share this stretched node, so they can be hidden together while
    // keeping panel coordinates. The plus sign and the rune's skill text are outside it and stay
    // unaffected.
    auto* runeTab = panel.Add<Node>("runeTab");
    runeTab->Stretch();
    manager.runeTab = runeTab;
    Label(*runeTab, "runeLabel", "Rune", {kBenchW - 288 - kSlot, 104, kSlot, 32},
          TextAlign::Center);
    manager.runeContainer =
        &Slot(*runeTab, "runeSlot", "runeContainer", kBenchW - 288 - kSlot, 144);

    // Both tuples must have the same type for this list to compile, hence 288.0f and not the
    // integer 288.
    for (auto [name, x, field] :
         {std::tuple{"itemSkillText", 288.0f, &EnchantManager::itemSkillText},
          std::tuple{"runeSkillText", kBenchW - 288 - kSlot, &EnchantManager::runeSkillText}}) {
        Text& skill = ui::AddText(panel, name, "", ui::kSmall, TextAlign::Center);
        // The text is 48 wider than its slot on both sides, 224 + 96 = 320, and begins 8 below the
        // slot's end at 144 + 224 = 368.
        skill.SetFrame(x - 48, 376, kSlot + 96, 72);
        skill.wrap = true;
        skill.color = ui::kAccent;
        manager.*field = &skill;
    }
    Label(panel, "enchantCostLabel", "Price", {288, 464, 200, 32});
    manager.enchantCostText = &Price(panel, "enchantCostText", 288, 504);
    manager.enchantKitContainier =
        &KitDisplay(panel, "enchantKitContainier", "Enchant Kits owned", 700, 484);

    const float y = kBenchH - 48 - ui::kButtonHeight;
    // The pair is centred on the bench with 12 on each side of the middle: this one spans 184 to
    // 604 and the kit button 628 to 1048.
    Button& gold = Action(panel, "enchantButton", "Enchant", true, kBenchW / 2 - kActionW - 12, y);
    gold.AddListener([&manager] { manager.EnchantItemWithGold(); });
    manager.enchantButton = &gold;
    Button& kit =
        Action(panel, "enchantWithKitButton", "Use an Enchant Kit", false, kBenchW / 2 + 12, y);
    kit.AddListener([&manager] { manager.EnchantItemWithEnchantKit(); });
    manager.enchantWithKitButton = &kit;
}

void BuildRerollPanel(Node& bench, EnchantManager& manager) {
    Node& panel = Panel(bench, "rerollContainer");
    manager.rerollContainer = &panel;
    Label(panel, "rerollItemLabel", "Item", {40, 32, kSlot, 32}, TextAlign::Center);
    manager.rerollItemContainer = &Slot(panel, "rerollItemSlot", "rerollItemContainer", 40, 72);
    manager.rerollKitContainier = &KitDisplay(panel, "rerollKitContainier", "Reroll Kits", 40, 336);

    Label(panel, "propertiesLabel", "Properties", {kListX, 32, kListW, 32});
    ScrollList& list = ui::AddScrollList(panel, "propertiesList", 12);
    // Room for four rows without scrolling: 4 * 96 + 3 * 12 = 420. The list thus ends at 492,
    // above the price at 536.
    list.SetFrame(kListX, 72, kListW, 4 * kRowH + 3 * 12);
    list.color = Color{0, 0, 0, 0};
    // Rows belong in the scrolling content, not in the list itself, so the manager is given the
    // content node.
    manager.propertiesContainer = list.Content();
    manager.propertiesContainer->SetName("propertiesContainer");

    Label(panel, "rerollCostLabel", "Price", {kListX, 536, 120, 56});
    manager.rerollCostText = &Price(panel, "rerollCostText", kListX + 120, 536);

    const float y = kBenchH - 48 - ui::kButtonHeight;
    Button& gold = Action(panel, "rerollButton", "Reroll", true, kListX, y);
    // Both reroll buttons lead to the property selection and differ only in the manager method,
    // one for gold and one for a kit.
    gold.AddListener([&manager] { manager.DisplayPropertySelectionWithGold(); });
    manager.rerollButton = &gold;
    Button& kit =
        Action(panel, "rerollWithKitButton", "Use a Reroll Kit", false, kListX + kActionW + 24, y);
    kit.AddListener([&manager] { manager.DisplayPropertySelectionWithKit(); });
    manager.rerollWithKitButton = &kit;
}

void BuildSocketPanel(Node& bench, EnchantManager& manager) {
    Node& panel = Panel(bench, "socketContainer");
    manager.socketContainer = &panel;
    Label(panel, "socketItemLabel", "Item", {40, 32, kSlot, 32}, TextAlign::Center);
    manager.socketItemContainer = &Slot(panel, "socketItemSlot", "socketItemContainer", 40, 72);
    Label(panel, "socketsLabel", "Sockets", {kListX, 32, kListW, 32});
    // The hint takes the same place as the top of the socket list, so the two are meant to be
    // shown in turn.
    Text& hint = ui::AddText(panel, "socketHint", "Place an item with sockets from the inventory.",
                             ui::kBody);
    hint.SetFrame(kListX, 72, kListW, 96);
    hint.color = ui::kSecondary;
    manager.socketHint = &hint;
    Label(panel, "socketRules", "A socket takes only a gem of its colour. A destroyed gem is lost.",
          {kListX, kBenchH - 40 - 40, kListW, 40});
    ScrollList& list = ui::AddScrollList(panel, "socketDataList", 12);
    // The list stops 120 above the bench's bottom. The rules line starts at 80 above it, which
    // leaves a gap of 40.
    list.SetFrame(kListX, 72, kListW, kBenchH - 72 - 120);
    list.color = Color{0, 0, 0, 0};
    manager.socketDataContainer = list.Content();
    manager.socketDataContainer->SetName("socketDataContainer");
}

// Builds the row for both the item's list and the reroll popup; withInfo decides which one it is.
// The behaviour's widget pointers are all set here, before anyone can call Setup.
ItemRerollProperty& BuildPropertyRow(Node& container, bool withInfo, float width) {
    Button& row = ui::AddTextButton(container, "ItemRerollProperty", "");
    row.SetSize({width, kRowH});
    // The button's built-in label is hidden because propertyText takes its place, beside the mark.
    // The lookup relies on the child being named "label".
    row.Find("label")->SetActive(false);
    auto* self = row.AddBehaviour<ItemRerollProperty>();
    // The row button doubles as the picture whose frame and colours mark the choice.
    self->mainButtonImage = &row;
    row.AddListener([self] { self->PropertyClick(); });
    Image& mark = ui::AddIcon(row, "isReroledImage", "UI/rerolled");
    mark.SetFrame(20, 24, 48, 48);
    // The mark lies on top of the row's button and must not take the clicks meant for it.
    mark.pointerTarget = false;
    mark.SetActive(false);
    self->isReroledImage = &mark;
    Text& text = ui::AddText(row, "propertyText", "", ui::kBody);
    // With the info button an 888-wide row gives the text 888 - 88 - 120 = 680, ending at 768,
    // clear of the button at 792. An offer of 920 has 808.
    text.SetFrame(88, 0, width - 88 - (withInfo ? 120 : 24), kRowH);
    self->propertyText = &text;
    // Without this block infoButton stays null, and ItemRerollProperty::PropertyClick then reports
    // the click as one on a popup offer. Giving offers an info button would break that.
    if (withInfo) {
        Button& info = ui::AddTextButton(row, "infoButton", "?");
        info.SetFrame(width - 96, 0, 96, kRowH);
        info.SetDrawOrder(1);
        info.AddListener([self] { self->InfoClick(); });
        self->infoButton = &info;
    }
    return *self;
}

SocketData& BuildSocketRow(Node& container) {
    Image& row = ui::AddPanel(container, "SocketData", ui::kRaised);
    row.SetSize({kListW, 112});
    row.outline = ui::kBorder;
    row.outlineWidth = 2;
    auto* self = row.AddBehaviour<SocketData>();
    Image& socket = ui::AddIcon(row, "socketImage", "");
    socket.SetFrame(24, 24, 64, 64);
    self->socketImage = &socket;
    Text& value = ui::AddText(row, "statValue", "", ui::kBody);
    value.SetFrame(112, 0, kListW - 112 - 280, 112);
    self->statValue = &value;
    // Add and destroy have the same frame; SocketData::Setup shows exactly one of them, depending
    // on whether the socket is filled.
    Button& add = ui::AddTextButton(row, "buttonAdd", "Add gem", true);
    add.SetFrame(kListW - 264, 8, 240, ui::kButtonHeight);
    add.AddListener([self] { self->AddSocket(); });
    self->buttonAdd = &add;
    Button& destroy = ui::AddTextButton(row, "buttonDestroy", "Destroy gem");
    destroy.SetFrame(kListW - 264, 8, 240, ui::kButtonHeight);
    destroy.FindAs<Text>("label")->color = ui::kRed;
    destroy.AddListener([self] { self->DestroySocket(); });
    self->buttonDestroy = &destroy;
    return *self;
}

constexpr float kGemRowW = 1000 - 2 * 40;

// Only the widgets are wired here. The gem, socket index, price and manager must be filled in
// afterwards, as a click does nothing while the manager is null.
GemData& BuildGemRow(Node& container) {
    Image& row = ui::AddPanel(container, "GemData", ui::kRaised);
    row.SetSize({kGemRowW, 128});
    auto* self = row.AddBehaviour<GemData>();
    auto* holder = row.Add<Node>("gemImageContainer");
    holder->SetFrame(16, 16, 96, 96);
    self->gemImageContainer = holder;
    Text& bonus = ui::AddText(row, "gemAttribute", "", ui::kBody);
    bonus.SetFrame(136, 0, 360, 128);
    self->gemAttribute = &bonus;
    Image& gold = ui::AddIcon(row, "goldIcon", "UI/gold");
    gold.SetFrame(504, 44, 40, 40);
    Text& price = ui::AddText(row, "socketPrice", "", ui::kBody);
    price.SetFrame(552, 0, 120, 128);
    price.color = ui::kAccent;
    self->socketPrice = &price;
    Button& socket = ui::AddTextButton(row, "SocketGem", "Socket", true);
    // The button starts at 920 - 16 - 200 = 704, past the price text, which ends at 552 + 120 =
    // 672.
    socket.SetFrame(kGemRowW - 16 - 200, 16, 200, ui::kButtonHeight);
    socket.AddListener([self] { self->SocketGem(); });
    return *self;
}

void BuildPopups(Image& canvas, EnchantManager& manager) {
    Image& possible =
        AddPopup(canvas, "popupPossibleProperties", {1000, 760}, "Possible properties");
    // AddPopup returns the panel that takes the contents, while the manager keeps that panel's
    // parent, so showing or hiding acts on the popup as a whole.
    manager.popupPossibleProperties = possible.Parent();
    PopupOf(possible).onClose = [&manager] { manager.ClosePossibleProperties(); };
    auto* grid = possible.Add<LayoutGroup>("possiblePropertiesContainer", LayoutKind::Grid);
    grid->SetFrame(40, 128, 920, 600);
    grid->columns = 2;
    // Two columns and their gap need 2 * 452 + 8 = 912 of the grid's 920.
    grid->cellSize = {452, 64};
    grid->spacing = 8;
    manager.possiblePropertiesContainer = grid;

    Image& select = AddPopup(canvas, "popupSelectProperty", {1000, 700}, "Choose a property");
    manager.popupSelectProperty = select.Parent();
    PopupOf(select).onClose = [&manager] { manager.CloseSelectProperty(); };
    // Closing, confirming and the button below all call CloseSelectProperty, so this popup has no
    // separate way to cancel.
    PopupOf(select).onConfirm = [&manager] { manager.CloseSelectProperty(); };
    Label(select, "selectHint", "The first one is what the item has now.", {40, 112, 920, 40},
          TextAlign::Center);
    auto* column = select.Add<LayoutGroup>("selectPropertyContainer", LayoutKind::Column);
    // Three offers fit exactly: 3 * 96 + 2 * 16 = 320. More would need a taller column, and the
    // button below leaves little space for it.
    column->SetFrame(40, 168, 920, 3 * kRowH + 2 * 16);
    column->spacing = 16;
    manager.selectPropertyContainer = column;
    Button& keep = ui::AddTextButton(select, "CloseSelectProperty", "Take this property", true);
    keep.SetFrame(250, 700 - 40 - ui::kButtonHeight, 500, ui::kButtonHeight);
    keep.AddListener([&manager] { manager.CloseSelectProperty(); });

    Image& gems = AddPopup(canvas, "popupSelectGem", {1000, 800}, "Choose a gem");
    manager.popupSelectGem = gems.Parent();
    PopupOf(gems).onClose = [&manager] { manager.CloseSelectGemPopup(); };
    ScrollList& list = ui::AddScrollList(gems, "gemList", 16);
    list.SetFrame(40, 128, 920, 632);
    list.color = Color{0, 0, 0, 0};
    manager.popupSelectGemContainer = list.Content();
    manager.popupSelectGemContainer->SetName("popupSelectGemContainer");
    Text& none = ui::AddText(gems, "noGemsText", "No gem of this colour in the inventory.",
                             ui::kBody, TextAlign::Center);
    none.SetFrame(40, 160, 920, 64);
    none.color = ui::kSecondary;
    // This text overlaps the upper part of the gem list, so the manager needs the pointer to show
    // it only when the list has no gems.
    manager.noGemsText = &none;
}

void BuildTemplates(EnchantManager& manager) {
    manager.itemRerollPropertyTemplate = [](Node& container, bool withInfo) -> ItemRerollProperty& {
        // A list row is as wide as the properties list, 888; an offer fills the popup's column of
        // 920.
        return BuildPropertyRow(container, withInfo, withInfo ? kListW : 920);
    };
    manager.SocketDataTemplate = [](Node& container) -> SocketData& {
        return BuildSocketRow(container);
    };
    manager.gemDataTemplate = [](Node& container) -> GemData& { return BuildGemRow(container); };
    // Notes go among the rows of the property list, so they take its width and wrap within a
    // height of 64.
    manager.noteTemplate = [](Node& container, const std::string& text) {
        Text& note = ui::AddText(container, "note", text, ui::kSmall);
        note.SetSize({kListW, 64});
        note.wrap = true;
        note.color = ui::kSecondary;
    };
}

}  // namespace

void BuildEnchantScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    ScreenHeader header = ScreenHeader::Build(canvas, "Enchanting");

    auto* controller = canvas.Add<Node>(EnchantManager::kName);
    controller->SetSize({0, 0});
    // The kits are loaded before the manager exists and moved into it, so a failed load has
    // already been replaced by the fallback.
    auto* manager = controller->AddBehaviour<EnchantManager>(content.library, Content(content));
    if (header.bar != nullptr && header.bar->homeButton != nullptr) {
        // Leaving through the screen's own way home clears the workbench and saves.
        header.bar->homeButton->ClearListeners();
        header.bar->homeButton->AddListener([manager] { manager->GoToHomeScene(); });
    }

    BuildTabs(canvas, *manager);
    Image& bench = ui::AddPanel(canvas, "workbench");
    bench.SetFrame(kBenchX, kBenchY, kBenchW, kBenchH);
    bench.outline = ui::kBorder;
    bench.outlineWidth = 2;
    BuildEnchantPanel(bench, *manager);
    BuildRerollPanel(bench, *manager);
    BuildSocketPanel(bench, *manager);
    BuildTemplates(*manager);

    // The inventory takes what the bench leaves: from its right edge plus a gap to the right
    // margin of the 1920-wide layout, and from the top of the tabs to the bottom margin.
    InventoryManager& inventory = BuildWorkshopInventory(
        canvas, {kInventoryX, kTop, 1920 - ui::kMargin - kInventoryX, 1080 - kTop - ui::kMargin},
        content.library, InventoryManagerLocation::Enchant);
    // The pointer is captured by value because the local variable is gone when the callback runs.
    // The manager it points to must live as long as the inventory can call it.
    inventory.onPlaceItem = [manager](const std::shared_ptr<ItemData>& item) {
        manager->PlaceItem(item);
    };
    manager->inventoryManager = &inventory;
    BuildPopups(canvas, *manager);
}

}  // namespace gh
