/*
 * Builds the crafting screen's node tree on a 1920 by 1080 layout and wires it to one
 * CraftingManager. BuildCraftingScene creates the canvas and the manager, then helpers add the
 * tabs, the recipe list, the recipe panel and the recent row, storing pointers to their widgets in
 * the manager as they go. From then on control runs the other way: buttons call the manager's
 * methods, and the manager gets list entries and item views through the callbacks set here. The
 * tabs must be built before the list, which reads the reagent menu from the manager.
 */
#include "workshops/ui/CraftingScene.h"

#include <cstdio>

#include "content/EnumNames.h"
#include "dungeons/GameContent.h"
#include "items/InventoryData.h"
#include "items/ui/InventoryManager.h"
#include "items/ui/Item.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "progression/WarningHost.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"
#include "workshops/ui/CraftingManager.h"
#include "workshops/ui/WorkshopViews.h"

namespace gh {

namespace {

constexpr float kTop = 152;  // the tabs
constexpr float kBodyTop = kTop + ui::kButtonHeight + ui::kGap;
constexpr float kListX = ui::kMargin, kListW = 560;
// The panel ends at 624 + 640 = 1264, which leaves 16 before the inventory at 1280. Changing
// either width means moving its neighbours too.
constexpr float kPanelX = 624, kPanelW = 640, kPanelH = 664;
constexpr float kSmallTile = 96;
constexpr float kRecentTile = 80;
// Three sub-tabs and two gaps of 8 fill the list's width: (560 - 16) / 3 is about 181 each. Six
// groups make two rows, hence the height of two buttons and one gap.
constexpr float kSubTabW = (kListW - 2 * 8) / 3, kSubTabsH = 2 * ui::kButtonHeight + 8;
constexpr float kRowH = 128;

struct TabSpec {
    CraftingTabType type;
    const char* name;
    const char* label;
};

const TabSpec kTabs[] = {
    {CraftingTabType::Weapon, "Weapon", "Weapons"},
    {CraftingTabType::Armor, "Armor", "Armor"},
    {CraftingTabType::Accessory, "Accessory", "Accessories"},
    {CraftingTabType::CraftingReagent, "CraftingReagent", "Reagents"},
    {CraftingTabType::Bag, "Bag", "Bags"},
    {CraftingTabType::InProgress, "inProgressTab", "In Progress"},
};

// The grid has three columns, so the first three groups form the upper row and the last three the
// lower one.
const CraftingReagentType kReagentTabs[] = {
    CraftingReagentType::Metal, CraftingReagentType::Wood,   CraftingReagentType::Leather,
    CraftingReagentType::Cloth, CraftingReagentType::Herbal, CraftingReagentType::Enchant,
};

// The recipe list sits under the reagent sub-tabs while they are shown, else takes their room.
class RecipeListPlace : public Behaviour {
  public:
    // Both pointers must be set before the first Update, which uses them without a null check.
    Node* menu = nullptr;
    Node* list = nullptr;
    void Update() override {
        const float top = menu->ActiveSelf() ? kBodyTop + kSubTabsH + ui::kGap : kBodyTop;
        // The height is worked out from the same top, so the list's lower edge stays at 1080 -
        // kMargin whether or not the sub-tabs take room above it.
        list->SetFrame(kListX, top, kListW, 1080 - ui::kMargin - top);
    }
};

// Loads the recipes on first use and keeps them in the content, so opening the screen again reuses
// them. A recipe that fails to load is reported on stderr and does not stop the others.
const std::vector<RecipePtr>& Recipes(GameContent& content) {
    if (!content.recipesLoaded) {
        std::vector<std::string> problems;
        content.recipes = LoadCraftingRecipes(content.library.GetResources(), &problems);
        for (const auto& p : problems)
            std::fprintf(stderr, "grimhollow: a recipe was left out: %s\n", p.c_str());
        // Set even when problems were reported or the result is empty, so a bad recipe is reported
        // once and not on each visit.
        content.recipesLoaded = true;
    }
    return content.recipes;
}

Text& Label(Node& parent, const std::string& name, const std::string& text, float y) {
    Text& label = ui::AddText(parent, name, text, ui::kSmall);
    label.SetFrame(24, y, kPanelW - 48, 32);
    label.color = ui::kSecondary;
    return label;
}

// The row is 640 - 48 = 592 wide. Five tiles of 96 with gaps of 12 take 528; a sixth would need
// 636 and run past the edge.
Node& Row(Node& parent, const std::string& name, float y) {
    auto* row = parent.Add<LayoutGroup>(name, LayoutKind::Row);
    row->SetFrame(24, y, kPanelW - 48, kSmallTile);
    row->spacing = 12;
    return *row;
}

void BuildTabs(Image& canvas, CraftingManager& manager) {
    auto* tabs = canvas.Add<LayoutGroup>("tabs", LayoutKind::Row);
    // The width is counted by hand for six tabs of 200 and five gaps of 8, 1240 in all. Another
    // entry in kTabs needs this changed as well.
    tabs->SetFrame(ui::kMargin, kTop, 6 * 200 + 5 * 8, ui::kButtonHeight);
    tabs->spacing = 8;
    for (const TabSpec& spec : kTabs) {
        Button& tab = ui::AddTextButton(*tabs, spec.name, spec.label);
        tab.SetSize({200, ui::kButtonHeight});
        const CraftingTabType type = spec.type;
        // The type is captured by value, while the manager is captured by reference and so must
        // live as long as the buttons.
        tab.AddListener([&manager, type] { manager.FilterRecipes(type); });
        manager.mainTabs.emplace_back(type, &tab);
        if (type == CraftingTabType::InProgress) {
            manager.inProgressTab = &tab;
            auto* busy = tab.Add<Slider>("progressBarr");
            // The bar is anchored across the tab's width, so the size is relative: an offset of 16
            // and a width of -32 leave 16 free on both sides, or 168 of the tab's 200.
            busy->SetAnchors({0, 1}, {1, 1}, {0, 1});
            busy->SetPosition({16, -12});
            busy->SetSize({-32, 8});
            busy->pointerTarget = false;  // shows work going on; never dragged
            busy->color = ui::kBackground;
            manager.inProgressBusy = busy;
        }
    }
    auto* menu = canvas.Add<LayoutGroup>("craftingReagentsMenu", LayoutKind::Grid);
    menu->SetFrame(kListX, kBodyTop, kListW, kSubTabsH);
    menu->spacing = 8;
    menu->columns = 3;
    menu->cellSize = {kSubTabW, ui::kButtonHeight};
    for (CraftingReagentType group : kReagentTabs) {
        Button& tab = ui::AddTextButton(*menu, EnumName(group), EnumName(group));
        tab.SetSize({kSubTabW, ui::kButtonHeight});
        tab.AddListener([&manager, group] { manager.FilterRecipes(group); });
        manager.reagentTabs.emplace_back(group, &tab);
    }
    manager.craftingReagentsMenu = menu;
}

void BuildRecipeList(Image& canvas, CraftingManager& manager) {
    ScrollList& list = ui::AddScrollList(canvas, "recipeList", 8);
    list.SetFrame(kListX, kBodyTop, kListW, 1080 - ui::kMargin - kBodyTop);
    manager.recipeList = &list;
    Text& empty = ui::AddText(list, "emptyListText", "No recipes in this list.", ui::kBody,
                              TextAlign::Center);
    empty.SetFrame(0, 0, kListW, 120);
    empty.color = ui::kSecondary;
    manager.emptyListText = &empty;
    // The behaviour sits on the canvas and not on the menu, because it has to keep running while
    // the menu is inactive. The menu pointer is copied here, so BuildTabs must have run already.
    auto* place = canvas.AddBehaviour<RecipeListPlace>();
    place->menu = manager.craftingReagentsMenu;
    place->list = &list;

    manager.addListItem = [&manager](Node& parent, const RecipePtr& recipe) -> Node& {
        Button& row = ui::AddTextButton(parent, "craftingRecipeListItem", "");
        row.SetSize({kListW, kRowH});
        row.color = ui::kPanel;
        // The row shows an item view and a name of its own, so the button's built-in label is
        // switched off.
        row.Find("label")->SetActive(false);
        row.AddListener([&manager, recipe] { manager.DisplayCraftingRecipe(recipe); });
        // A recipe that makes one unit passes an empty count; one that makes 3 passes "3".
        Item& item = AddWorkshopItemView(row, recipe->GetResultItemData(),
                                         recipe->GetResultAmount() > 1
                                             ? std::to_string(recipe->GetResultAmount())
                                             : std::string(),
                                         kSmallTile);
        item.GetNode()->SetName("item");
        item.GetNode()->SetFrame(16, 16, kSmallTile, kSmallTile);
        item.clickable = false;  // the row takes the tap
        Text& name = ui::AddText(row, "itemName", recipe->GetResultItemData()->itemName, ui::kBody);
        // The name starts at 136: the tile's inset of 16, its width of 96 and a gap of 24.
        name.Stretch(kSmallTile + 40, 0, 16, 0);
        name.wrap = true;
        auto* frame = row.Add<Image>("activeFrame");
        frame->Stretch();
        // The fill is fully transparent so that only the outline shows. The frame lies over the
        // whole row, so it must not be a pointer target or it would take the row's taps.
        frame->color = Color{0, 0, 0, 0};
        frame->outline = ui::kAccent;
        frame->outlineWidth = 4;
        frame->pointerTarget = false;
        frame->SetActive(false);
        return row;
    };
}

void BuildQuantityRow(Node& panel, CraftingManager& manager) {
    auto* set = panel.Add<Node>("setCraftingContainer");
    // craftingInProgressContainer uses this same frame, and its Cancel button lies exactly where
    // Craft does. The two containers are meant to replace each other; shown together they would
    // overlap.
    set->SetFrame(0, 440, kPanelW, 208);
    manager.setCraftingContainer = set;
    auto* row = set->Add<LayoutGroup>("quantity", LayoutKind::Row);
    row->SetFrame(24, 0, kPanelW - 48, ui::kButtonHeight);
    row->spacing = 12;
    // The entries are in screen order. The one with null names marks the place of the quantity box
    // between the minus and plus buttons.
    const struct {
        const char* name;
        const char* label;
        void (CraftingManager::*action)();
    } buttons[] = {
        {"DecreaseQuantityAll", "Min", &CraftingManager::DecreaseQuantityAll},
        {"DecreaseQuantity", "-", &CraftingManager::DecreaseQuantity},
        {nullptr, nullptr, nullptr},
        {"IncreaseQuantity", "+", &CraftingManager::IncreaseQuantity},
        {"IncreaseQuantityAll", "Max", &CraftingManager::IncreaseQuantityAll},
    };
    for (const auto& b : buttons) {
        if (b.name == nullptr) {
            Image& box = ui::AddPanel(*row, "quantityBox", ui::kBackground);
            // The box takes what the four buttons and four gaps leave: 592 - 384 - 48 = 160.
            box.SetSize({kPanelW - 48 - 4 * 96 - 4 * 12, ui::kButtonHeight});
            box.outline = ui::kBorder;
            box.outlineWidth = 2;
            Text& field = ui::AddText(box, "quantityField", "1", ui::kHeading, TextAlign::Center);
            field.Stretch();
            manager.quantityField = &field;
            continue;
        }
        Button& button = ui::AddTextButton(*row, b.name, b.label);
        button.SetSize({96, ui::kButtonHeight});
        // The member pointer is copied because the array is local and gone by the time the button
        // is pressed.
        auto action = b.action;
        button.AddListener([&manager, action] { (manager.*action)(); });
        manager.quantityButtons.push_back(&button);
    }
    Button& craft = ui::AddTextButton(*set, "craftButton", "Craft", true);
    craft.SetFrame(24, 112, kPanelW - 48, ui::kButtonHeight);
    craft.SetSize({kPanelW - 48, ui::kButtonHeight});
    craft.AddListener([&manager] { manager.CraftButtonListener(); });
    manager.craftButton = &craft;
}

void BuildProgress(Node& panel, CraftingManager& manager) {
    auto* running = panel.Add<Node>("craftingInProgressContainer");
    running->SetFrame(0, 440, kPanelW, 208);
    manager.craftingInProgressContainer = running;
    Text& left = ui::AddText(*running, "activeRecipeItemsLeft", "", ui::kBody);
    left.SetFrame(24, 0, kPanelW - 48, 40);
    manager.activeRecipeItemsLeft = &left;
    auto* bar = running->Add<Slider>("activeRecipeProgressBar");
    bar->SetFrame(24, 56, kPanelW - 48, 24);
    bar->pointerTarget = false;  // shows the unit's progress; never dragged
    bar->color = ui::kBackground;
    bar->outline = ui::kBorder;
    bar->outlineWidth = 2;
    manager.activeRecipeProgressBar = bar;
    Button& cancel = ui::AddTextButton(*running, "cancelButton", "Cancel");
    cancel.SetFrame(24, 112, kPanelW - 48, ui::kButtonHeight);
    cancel.AddListener([&manager] { manager.CanncelButtonListener(); });
    manager.cancelButton = &cancel;
    auto* cant = panel.Add<Node>("cantCraftContainer");
    cant->SetActive(false);
    manager.cantCraftContainer = cant;
}

void BuildRecipePanel(Image& canvas, CraftingManager& manager) {
    Text& hint = ui::AddText(canvas, "chooseRecipeHint", "Choose a recipe to see what it needs.",
                             ui::kBody, TextAlign::Center);
    // The hint has the panel's own position, so it fills the gap only while the panel is hidden.
    hint.SetFrame(kPanelX, kBodyTop, kPanelW, 120);
    hint.color = ui::kSecondary;
    hint.wrap = true;
    manager.chooseRecipeHint = &hint;
    Image& panel = ui::AddPanel(canvas, "craftingRecipeContainer");
    panel.SetFrame(kPanelX, kBodyTop, kPanelW, kPanelH);
    panel.outline = ui::kBorder;
    panel.outlineWidth = 2;
    manager.craftingRecipeContainer = &panel;
    auto* result = panel.Add<Node>("resultItemContainer");
    result->SetFrame(24, 16, 128, 128);
    manager.resultItemContainer = result;
    Text& name = ui::AddText(panel, "resultItemName", "", ui::kHeading);
    name.SetFrame(176, 16, kPanelW - 200, 56);
    name.font = FontFace::SansBold;
    manager.resultItemName = &name;
    Text& quality = ui::AddText(panel, "resultItemQuality", "", ui::kBody);
    quality.SetFrame(176, 72, 260, 36);
    quality.color = ui::kSecondary;
    manager.resultItemQuality = &quality;
    Text& level = ui::AddText(panel, "resultItemLevel", "", ui::kBody);
    level.SetFrame(176, 108, 260, 36);
    manager.resultItemLevel = &level;
    Text& time = ui::AddText(panel, "resultItemCraftingDuration", "", ui::kBody, TextAlign::Right);
    time.SetFrame(kPanelW - 224, 108, 200, 36);
    time.color = ui::kAccent;
    manager.resultItemCraftingDuration = &time;

    Label(panel, "toolsLabel", "Tools", 152);
    manager.toolsContainer = &Row(panel, "toolsContainer", 184);
    Label(panel, "reagentsLabel", "Reagents", 288);
    Text& reason = ui::AddText(panel, "cantCraftReason", "", ui::kSmall, TextAlign::Right);
    // Shares the line of the "Reagents" label: the label starts at the left, and this text is
    // right-aligned to end at 616, the panel's inner edge.
    reason.SetFrame(kPanelW - 424, 288, 400, 32);
    reason.color = ui::kAccent;
    manager.cantCraftReason = &reason;
    manager.reagentsContainer = &Row(panel, "reagentsContainer", 320);
    BuildQuantityRow(panel, manager);
    BuildProgress(panel, manager);
}

void BuildRecentRow(Image& canvas, CraftingManager& manager) {
    Text& label = ui::AddText(canvas, "recentLabel", "Recently crafted", ui::kSmall);
    label.SetFrame(kPanelX, kBodyTop + kPanelH + 8, kPanelW, 32);
    label.color = ui::kSecondary;
    auto* row = canvas.Add<LayoutGroup>("recentlyCraftedItemsContainer", LayoutKind::Row);
    // Placed up from the bottom margin, not down from the panel. The manager's kRecentItems of 6
    // needs 6 * 80 + 5 * 12 = 540 of the 640 available.
    row->SetFrame(kPanelX, 1080 - ui::kMargin - kRecentTile, kPanelW, kRecentTile);
    row->spacing = 12;
    manager.recentlyCraftedItemsContainer = row;
    // Added to the canvas and not to the row, where the layout would place it as one more tile.
    Text& none = ui::AddText(canvas, "recentEmptyText", "Finished items appear here.", ui::kSmall);
    none.SetFrame(kPanelX, 1080 - ui::kMargin - kRecentTile, kPanelW, kRecentTile);
    none.color = ui::kSecondary;
    manager.recentEmptyText = &none;
}

}  // namespace

void BuildCraftingScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    ScreenHeader::Build(canvas, "Crafting");

    auto* controller = canvas.Add<Node>(CraftingManager::kName);
    controller->SetSize({0, 0});
    // The manager's constructor takes the list by value, so it can sort or filter its copy without
    // disturbing the order held by the content.
    auto* manager = controller->AddBehaviour<CraftingManager>(Recipes(content));
    manager->addItemView = [manager](Node& parent, const std::shared_ptr<ItemData>& item,
                                     const std::string& count) -> Item& {
        // The containers are compared by address when a view is requested, not when the callback
        // is set. That is why the callback can be assigned before BuildRecipePanel and
        // BuildRecentRow fill in these pointers.
        const bool recent = &parent == manager->recentlyCraftedItemsContainer;
        const bool result = &parent == manager->resultItemContainer;
        return AddWorkshopItemView(parent, item, count,
                                   recent   ? kRecentTile
                                   : result ? Item::kSize
                                            : kSmallTile);
    };

    BuildTabs(canvas, *manager);
    BuildRecipeList(canvas, *manager);
    BuildRecipePanel(canvas, *manager);
    BuildRecentRow(canvas, *manager);
    InventoryManager& inventory = BuildWorkshopInventory(
        canvas, {1280, kTop, 1920 - 1280 - ui::kMargin, 1080 - kTop - ui::kMargin}, content.library,
        InventoryManagerLocation::Crafting);
    // The inventory is captured by reference; it belongs to the same canvas as the manager that
    // holds this callback.
    manager->inventoryChanged = [&inventory] { inventory.FilterInventory(); };
}

}  // namespace gh
