/*
 * Builds the node tree of the home screen and connects it to a HomeManager. The manager is made
 * first, and each builder then stores the widgets it creates in the manager's public pointers,
 * which HomeManager::Start later fills from the saved state. Buttons call back into the same
 * manager through listeners that hold a reference to it. The table of entries drives the button
 * grid, while the dungeons have a banner of their own above it.
 */
#include "shell/HomeScene.h"

#include "platform/Scene.h"
#include "progression/WarningHost.h"
#include "progression/ui/TutorialManager.h"
#include "shell/GuildNamePopup.h"
#include "shell/HomeManager.h"
#include "ui/TopRightBar.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr int kColumns = 4;
constexpr float kCellWidth = 412;
constexpr float kCellHeight = 212;
constexpr float kCellGap = 32;
// Four cells and the three gaps between them: 4 * 412 + 3 * 32 = 1744. The banner uses the same
// width, so its edges line up with the grid.
constexpr float kGridWidth = kColumns * kCellWidth + (kColumns - 1) * kCellGap;
constexpr float kBannerTop = 272;
constexpr float kBannerHeight = 232;

// One button of the grid. The operation serves as the button's node name, and the action is the
// HomeManager method that a click runs.
struct Entry {
    const char* operation;
    const char* label;
    const char* icon;
    void (HomeManager::*action)();
};

// The order here is the order in the grid. Eight entries at four columns fill two rows, and the
// grid's height is fixed for two, so a ninth entry needs a taller grid as well.
constexpr Entry kEntries[] = {
    {"GoToHeroesScene", "Heroes", "UI/Home/Heroes", &HomeManager::GoToHeroesScene},
    {"GoToInventoryScene", "Inventory", "UI/Home/Inventory", &HomeManager::GoToInventoryScene},
    {"GoToCraftingScene", "Crafting", "UI/Home/Crafting", &HomeManager::GoToCraftingScene},
    {"GoToEnchantScene", "Enchanting", "UI/Home/Enchanting", &HomeManager::GoToEnchantScene},
    {"GoToMerchantScene", "Merchant", "UI/Home/Merchant", &HomeManager::GoToMerchantScene},
    {"GoToGuildPassScene", "Guild Pass", "UI/Home/GuildPass", &HomeManager::GoToGuildPassScene},
    {"GoToQuestsScene", "Quests", "UI/Home/Quests", &HomeManager::GoToQuestsScene},
    {"GoToNewsScene", "News", "UI/Home/News", &HomeManager::GoToNewsScene},
};

// Builds the level box, the name and the experience bar, and hands their widgets to home. The
// texts set here are only initial values: HomeManager::Start replaces the "1" and the empty
// strings.
void BuildGuildBlock(Node& canvas, HomeManager& home) {
    Image& block = ui::AddPanel(canvas, "guild");
    block.SetFrame(ui::kMargin, ui::kMargin, 1100, 208);
    block.pointerTarget = false;

    Image& levelBox = ui::AddPanel(block, "levelBox", ui::kRaised);
    levelBox.SetFrame(ui::kGap, ui::kGap, 176, 176);
    levelBox.outline = ui::kAccent;
    Text& levelLabel = ui::AddText(levelBox, "levelLabel", "Level", ui::kSmall, TextAlign::Center);
    levelLabel.SetFrame(0, 16, 176, 32);
    levelLabel.color = ui::kSecondary;
    Text& level = ui::AddText(levelBox, "guildLevel", "1", 72, TextAlign::Center);
    level.SetFrame(0, 52, 176, 108);
    level.font = FontFace::SerifBold;
    level.color = ui::kAccent;
    home.guildLevel = &level;

    // The name is also the way to rename the guild.
    auto* rename = block.Add<Button>("RenameGuild");
    rename->SetFrame(216, 16, 868, 96);
    rename->color = ui::kPanel;
    // Opens the same popup as the first naming, with the current name passed to it.
    rename->AddListener([&home] { home.ShowGuildNamePopup(); });
    Text& name = ui::AddText(*rename, "guildName", "", ui::kTitle);
    name.Stretch(8, 0, 8, 0);
    name.font = FontFace::SerifBold;
    home.guildName = &name;

    auto* slider = block.Add<Slider>("guildXpSlider");
    slider->SetFrame(224, 128, 600, 40);
    // Shown, not set by the player: the pointer passes through and it is not drawn dimmed.
    slider->pointerTarget = false;
    slider->color = ui::kBackground;
    slider->outline = ui::kBorder;
    slider->outlineWidth = 2.0f;
    home.guildXpSlider = slider;
    Text& xp = ui::AddText(block, "guildXp", "", ui::kBody);
    xp.SetFrame(848, 120, 240, 56);
    home.guildXp = &xp;
}

// The dungeons are the way to play: a wide gold-framed banner above the other screens.
Button& BuildDungeonsBanner(Node& canvas, HomeManager& home) {
    auto* banner = canvas.Add<Button>("GoToDungeonSelectScene");
    // Anchors and pivot are all at the top centre, so x = 0 centres the banner and kBannerTop is
    // its distance from the top of the canvas.
    banner->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    banner->SetPosition({0, kBannerTop});
    banner->SetSize({kGridWidth, kBannerHeight});
    banner->color = ui::kRaised;
    banner->outline = ui::kAccent;
    banner->outlineWidth = 4.0f;
    banner->raised = true;
    Image& icon = ui::AddIcon(*banner, "icon", "UI/Home/Dungeons");
    // A square of 232 - 48 = 184, which leaves 24 above and below it in the banner.
    icon.SetFrame(40, 24, kBannerHeight - 48, kBannerHeight - 48);
    Text& label = ui::AddText(*banner, "label", "Dungeons", ui::kTitle);
    label.SetFrame(248, 36, 900, 88);
    label.font = FontFace::SerifBold;
    label.color = ui::kAccent;
    Text& hint =
        ui::AddText(*banner, "hint", "Fight for gold, loot and guild experience", ui::kBody);
    hint.SetFrame(248, 128, 1000, 48);
    hint.color = ui::kSecondary;
    // What a tap does, as on a primary button.
    auto* play = banner->Add<Image>("play");
    play->SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    play->SetPosition({-40, 0});
    play->SetSize({280, ui::kButtonHeight});
    play->color = ui::kAccent;
    // The "Play" box is an image and has no listener. Letting the pointer through leaves the tap
    // to the banner, so the whole banner acts as one button.
    play->pointerTarget = false;
    Text& playLabel = ui::AddText(*play, "playLabel", "Play", ui::kHeading, TextAlign::Center);
    playLabel.Stretch();
    playLabel.font = FontFace::SansBold;
    playLabel.color = ui::kAccentText;
    banner->AddListener([&home] { home.GoToDungeonSelectScene(); });
    return *banner;
}

// Adds the banner and the grid, and sets the badge pointers and the tutorial's highlight target
// that HomeManager uses.
void BuildScreenButtons(Node& canvas, HomeManager& home) {
    BuildDungeonsBanner(canvas, home);
    auto* grid = canvas.Add<LayoutGroup>("screens", LayoutKind::Grid);
    grid->cellSize = {kCellWidth, kCellHeight};
    grid->spacing = kCellGap;
    grid->columns = kColumns;
    grid->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    // Height of two rows and the gap between them: 2 * 212 + 32 = 456. It has to follow the number
    // of rows that kEntries fills.
    grid->SetSize({kGridWidth, 2 * kCellHeight + kCellGap});
    // The grid hangs from the bottom centre of the canvas, so the negative y lifts it 48 above the
    // lower edge.
    grid->SetPosition({0, -48});
    for (const Entry& e : kEntries) {
        auto* button = grid->Add<Button>(e.operation);
        button->outline = ui::kBorder;
        button->outlineWidth = 2.0f;
        button->raised = true;
        Image& icon = ui::AddIcon(*button, "icon", e.icon);
        // Centres the 112 wide icon in the cell: (412 - 112) / 2 = 150 on each side.
        icon.SetFrame((kCellWidth - 112) / 2, 20, 112, 112);
        Text& label = ui::AddText(*button, "label", e.label, ui::kHeading, TextAlign::Center);
        label.SetFrame(16, 140, kCellWidth - 32, 56);
        label.font = FontFace::SansBold;
        // A copy of the member pointer, which the listener below captures by value and calls on
        // home.
        const auto action = e.action;
        button->AddListener([&home, action] { (home.*action)(); });
        // Entries are recognised by their action, not by position or label, so the table can be
        // reordered freely. The Heroes, Guild Pass, Quests and News entries must stay in it,
        // though: without them the matching pointers in home would remain null.
        if (action == &HomeManager::GoToHeroesScene)
            home.tutorialHighliteObject = button;
        if (action == &HomeManager::GoToGuildPassScene) {
            // The badge's count text is a child of the badge and is looked up by the name given
            // here, so both strings must match.
            home.guildPassNotify = &ui::AddBadge(*button, "guildPassNotify", "guildPassCount");
            home.guildPassCount = home.guildPassNotify->FindAs<Text>("guildPassCount");
        } else if (action == &HomeManager::GoToQuestsScene) {
            home.questsNotify = &ui::AddBadge(*button, "questsNotify", "questsCount");
            home.questsCount = home.questsNotify->FindAs<Text>("questsCount");
        } else if (action == &HomeManager::GoToNewsScene) {
            home.newsNotify = &ui::AddBadge(*button, "newsNotify", "newsCount");
            home.newsCount = home.newsNotify->FindAs<Text>("newsCount");
        }
    }
}

}  // namespace

// Builds the whole screen on one canvas. The HomeManager has to exist before the guild block, the
// buttons and the popup, because each of them takes a reference to it.
void BuildHomeScene(Scene& scene) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    auto* backdrop = canvas.Add<Image>("backdrop", "UI/home-backdrop");
    backdrop->Stretch();
    backdrop->pointerTarget = false;
    auto* controller = canvas.Add<Node>("HomeManager");
    // The node only carries the behaviour and shows nothing, so it takes no space.
    controller->SetSize({0, 0});
    auto* home = controller->AddBehaviour<HomeManager>();
    BuildGuildBlock(canvas, *home);
    TopRightBar::Build(canvas, false, true);
    BuildScreenButtons(canvas, *home);
    // HomeManager::Start opens this popup when the guild has no name, so the pointer must be set
    // while the scene is built.
    home->guildNamePopup = &BuildGuildNamePopup(canvas, *home);
    TutorialManager::Of(scene);
}

}  // namespace gh
