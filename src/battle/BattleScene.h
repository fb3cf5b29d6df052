#pragma once

#include "battle/BattleHooks.h"

namespace gh {

class Engine;
class Scene;
class SkillLibrary;

struct BattleSceneConfig {
    SkillLibrary* skills = nullptr;  // item and passive skills; none gives units no skills
    BattleHooks hooks;
    bool fullUnitsControll = false;
    bool autoBattle = false;  // the AI decides for the heroes from the start
    bool showInstantWinButton = false;
    bool useRaidKey = true;
};

inline constexpr const char* kBattleSceneName = "BattleScene";

// Builds the battle scene's objects; the battle starts when the scene starts.
void BuildBattleScene(Scene& scene, const BattleSceneConfig& config);
void RegisterBattleScene(Engine& engine, BattleSceneConfig config);

}  // namespace gh
