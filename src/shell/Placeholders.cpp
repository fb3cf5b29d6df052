#include "shell/Placeholders.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace gh {

namespace {

constexpr float kMargin = 32.0f;
const Color kBackground = Color::Hex("#17151d");
const Color kSecondaryText = Color::Hex("#a39a8a");

void LoadOnClick(Button& button, Engine& engine, const char* scene) {
    button.AddListener([&engine, scene] { engine.LoadScene(scene); });
}

}  // namespace

Button& AddTextButton(Node& parent, const std::string& name, const std::string& label) {
    auto* button = parent.Add<Button>(name);
    button->outline = Color::Hex("#3a3445");
    button->outlineWidth = 2.0f;
    auto* text = button->Add<Text>("label", label);
    text->Stretch(8, 0, 8, 0);
    text->align = TextAlign::Center;
    return *button;
}

Node& BuildPlaceholderScreen(Scene& scene, const std::string& title, bool homeButton) {
    auto* canvas = scene.Root().Add<Image>("Canvas");
    canvas->Stretch();
    canvas->color = kBackground;
    canvas->pointerTarget = false;

    auto* heading = canvas->Add<Text>("title", title);
    heading->SetFrame(kMargin, kMargin, 1200, 96);
    heading->font = FontFace::SerifBold;
    heading->fontSize = 64;

    auto* note = canvas->Add<Text>("notBuilt", "This screen is not built yet.");
    note->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    note->SetSize({1200, 60});
    note->align = TextAlign::Center;
    note->color = kSecondaryText;

    if (homeButton) {
        auto* bar = canvas->Add<Node>("TopRightBar");
        bar->SetAnchors({1, 0}, {1, 0}, {1, 0});
        bar->SetPosition({-kMargin, kMargin});
        bar->SetSize({240, 96});
        Button& home = AddTextButton(*bar, "homeButton", "Home");
        home.Stretch();
        LoadOnClick(home, scene.GetEngine(), "HomeScene");
    }
    return *canvas;
}

void BuildHomePlaceholder(Scene& scene) {
    Node& canvas = BuildPlaceholderScreen(scene, "Grimhollow", false);
    auto* note = canvas.FindAs<Text>("notBuilt");
    note->text = "The guild, its level and the badges are not built yet.";
    note->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    note->SetPosition({0, -kMargin});

    struct Entry {
        const char* operation;
        const char* label;
        const char* scene;
    };
    static constexpr Entry kEntries[] = {
        {"GoToHeroesScene", "Heroes", "HeroesScene"},
        {"GoToInventoryScene", "Inventory", "InventoryScene"},
        {"GoToCraftingScene", "Crafting", "CraftingScene"},
        {"GoToDungeonSelectScene", "Dungeons", "DungeonSelectScene"},
        {"GoToGuildPassScene", "Guild Pass", "GuildPassScene"},
        {"GoToMerchantScene", "Merchant", "MerchantScene"},
        {"GoToEnchantScene", "Enchanting", "EnchantScene"},
        {"GoToQuestsScene", "Quests", "QuestsScene"},
        {"GoToNewsScene", "News", "NewsScene"},
    };
    auto* grid = canvas.Add<LayoutGroup>("screens", LayoutKind::Grid);
    grid->cellSize = {480, 160};
    grid->spacing = 32;
    grid->columns = 3;
    grid->SetSize({3 * 480 + 2 * 32, 3 * 160 + 2 * 32});
    grid->SetPosition({0, 40});
    for (const Entry& e : kEntries) {
        Button& b = AddTextButton(*grid, e.operation, e.label);
        b.FindAs<Text>("label")->fontSize = 40;
        LoadOnClick(b, scene.GetEngine(), e.scene);
    }
}

void BuildHeroesPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Heroes");
}

void BuildInventoryPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Inventory");
}

void BuildCraftingPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Crafting");
}

void BuildDungeonSelectPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Dungeons");
}

void BuildGuildPassPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Guild Pass");
}

void BuildMerchantPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Merchant");
}

void BuildEnchantPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Enchanting");
}

void BuildQuestsPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Quests");
}

void BuildNewsPlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "News");
}

void BuildBattlePlaceholder(Scene& scene) {
    BuildPlaceholderScreen(scene, "Battle");
}

}  // namespace gh
