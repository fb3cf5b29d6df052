#include "shell/Placeholders.h"

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "shell/TopRightBar.h"
#include "shell/Ui.h"

namespace gh {

Node& BuildPlaceholderScreen(Scene& scene, const std::string& title, bool homeButton) {
    Image& canvas = ui::AddCanvas(scene);
    Text& heading = ui::AddText(canvas, "title", title, ui::kTitle);
    heading.SetFrame(ui::kMargin, ui::kMargin, 1200, 96);
    heading.font = FontFace::SerifBold;

    Text& note = ui::AddText(canvas, "notBuilt", "This screen is not built yet.", ui::kBody,
                             TextAlign::Center);
    note.SetSize({1200, 60});
    note.color = ui::kSecondary;

    if (homeButton)
        TopRightBar::Build(canvas);
    return canvas;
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

}  // namespace gh
