#pragma once

#include <string>

namespace gh {

class Node;
class Scene;

// Stand-in screens for scenes whose own screen is not built yet: they show the screen's
// title and say so, and offer only the way home. Each scene's builder is its own function so
// that its real screen replaces it in one line of RegisterGameScenes.
Node& BuildPlaceholderScreen(Scene& scene, const std::string& title, bool homeButton = true);

void BuildHeroesPlaceholder(Scene& scene);
void BuildInventoryPlaceholder(Scene& scene);
void BuildCraftingPlaceholder(Scene& scene);
void BuildDungeonSelectPlaceholder(Scene& scene);
void BuildGuildPassPlaceholder(Scene& scene);
void BuildMerchantPlaceholder(Scene& scene);
void BuildEnchantPlaceholder(Scene& scene);
void BuildQuestsPlaceholder(Scene& scene);
void BuildNewsPlaceholder(Scene& scene);

}  // namespace gh
