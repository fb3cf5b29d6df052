#pragma once

#include <memory>

namespace gh {

class Engine;
struct GameContent;

// Registers "BattleScene" as the game plays it: the dungeon and heroes chosen on the selection
// screen, the authored skills, the quests, the music, and the stake and rewards.
void RegisterGameBattleScene(Engine& engine, std::shared_ptr<GameContent> content);

}  // namespace gh
