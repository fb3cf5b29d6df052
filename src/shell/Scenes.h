#pragma once

#include <array>

namespace gh {

class Engine;
class Scene;

// Every scene of the game by name.
inline constexpr std::array<const char*, 11> kSceneNames = {
    "HomeScene",          "HeroesScene",    "InventoryScene", "CraftingScene",
    "DungeonSelectScene", "GuildPassScene", "MerchantScene",  "EnchantScene",
    "QuestsScene",        "NewsScene",      "BattleScene"};
// The scene the game opens on.
inline constexpr const char* kFirstScene = "HomeScene";

// Registers the builder of every scene with the engine. The scenes read authored content
// through the engine's resources service.
void RegisterGameScenes(Engine& engine);

}  // namespace gh
