/*
 * Builds the battle setup of a dungeon by one of two routes: a raid's stage data is taken straight
 * from the library, while any other kind is drawn by `waves`. Both routes end in ToBattleSetup,
 * and a refused draw returns early with its reason beside an empty setup.
 */
#include "sim/DungeonBattle.h"

#include <memory>

#include "dungeons/DungeonBattleHooks.h"
#include "dungeons/DungeonLibrary.h"
#include "dungeons/DungeonWaves.h"
#include "heroes/HeroData.h"
#include "platform/Resources.h"

namespace gh {

DungeonBattle DungeonBattleSetup(DungeonType kind, const std::string& raid,
                                 const std::array<BattleUnitSetup, 4>& heroes,
                                 DungeonLibrary& dungeons, ContentLibrary& library,
                                 DungeonWaves& waves) {
    BattleInput input;
    if (kind == DungeonType::Raid) {
        // Read directly: the game's raid entry also spends a key and counts a quest, which a
        // battle fought here must not touch.
        input.dungeon = dungeons.GetRaid(raid);
        input.dungeonStageData = input.dungeon->dungeonStageData;
        if (input.dungeonStageData.empty())
            throw ContentError(input.dungeon->resourceName, "the raid has no wave");
    } else {
        // The draw learns only which slots are filled: a blank HeroData marks each hero with a
        // template, and the other slots stay null.
        std::array<HeroPtr, 4> slots;
        for (size_t i = 0; i < heroes.size(); ++i) {
            if (heroes[i].unitTemplate)
                slots[i] = std::make_shared<HeroData>();
        }
        input = waves.PrepareBattle(slots, false);
        if (!input.IsReady())
            return {{}, input.refusal};
        // Clears the placeholder heroes, so the setup carries the waves alone.
        input.heroes = {};
    }
    return {ToBattleSetup(input, library), {}};
}

}  // namespace gh
