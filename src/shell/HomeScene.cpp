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

constexpr float kCellWidth = 560;
constexpr float kCellHeight = 184;
constexpr float kCellGap = 32;

struct Entry {
    const char* operation;
    const char* label;
    const char* icon;
    void (HomeManager::*action)();
};

constexpr Entry kEntries[] = {
    {"GoToHeroesScene", "Heroes", "UI/Home/Heroes", &HomeManager::GoToHeroesScene},
    {"GoToDungeonSelectScene", "Dungeons", "UI/Home/Dungeons",
     &HomeManager::GoToDungeonSelectScene},
    {"GoToInventoryScene", "Inventory", "UI/Home/Inventory", &HomeManager::GoToInventoryScene},
    {"GoToCraftingScene", "Crafting", "UI/Home/Crafting", &HomeManager::GoToCraftingScene},
    {"GoToEnchantScene", "Enchanting", "UI/Home/Enchanting", &HomeManager::GoToEnchantScene},
    {"GoToMerchantScene", "Merchant", "UI/Home/Merchant", &HomeManager::GoToMerchantScene},
    {"GoToGuildPassScene", "Guild Pass", "UI/Home/GuildPass", &HomeManager::GoToGuildPassScene},
    {"GoToQuestsScene", "Quests", "UI/Home/Quests", &HomeManager::GoToQuestsScene},
    {"GoToNewsScene", "News", "UI/Home/News", &HomeManager::GoToNewsScene},
};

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

    Text& name = ui::AddText(block, "guildName", "", ui::kTitle);
    name.SetFrame(224, 16, 860, 88);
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

void BuildScreenButtons(Node& canvas, HomeManager& home) {
    auto* grid = canvas.Add<LayoutGroup>("screens", LayoutKind::Grid);
    grid->cellSize = {kCellWidth, kCellHeight};
    grid->spacing = kCellGap;
    grid->columns = 3;
    grid->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    grid->SetSize({3 * kCellWidth + 2 * kCellGap, 3 * kCellHeight + 2 * kCellGap});
    grid->SetPosition({0, -64});
    for (const Entry& e : kEntries) {
        auto* button = grid->Add<Button>(e.operation);
        button->outline = ui::kBorder;
        button->outlineWidth = 2.0f;
        Image& icon = ui::AddIcon(*button, "icon", e.icon);
        icon.SetFrame(28, 28, 128, 128);
        Text& label = ui::AddText(*button, "label", e.label, ui::kHeading);
        label.SetFrame(184, 0, kCellWidth - 200, kCellHeight);
        label.font = FontFace::SansBold;
        const auto action = e.action;
        button->AddListener([&home, action] { (home.*action)(); });
        if (action == &HomeManager::GoToHeroesScene)
            home.tutorialHighliteObject = button;
        if (action == &HomeManager::GoToGuildPassScene) {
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

void BuildHomeScene(Scene& scene) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    auto* controller = canvas.Add<Node>("HomeManager");
    controller->SetSize({0, 0});
    auto* home = controller->AddBehaviour<HomeManager>();
    BuildGuildBlock(canvas, *home);
    TopRightBar::Build(canvas, false, true);
    BuildScreenButtons(canvas, *home);
    home->guildNamePopup = &BuildGuildNamePopup(canvas, *home);
    TutorialManager::Of(scene);
}

}  // namespace gh
