/*
 * Connects the battle to the dungeon code. At battle start one hook asks DungeonWaves for a
 * BattleInput and translates it into the battle's own setup types; a second hook equips an enemy
 * entry on request. Both reach GlobalData through DungeonWaves at the moment they are called, so
 * the dungeon choice must be recorded there before the battle starts.
 */
#include "dungeons/DungeonBattleHooks.h"

#include "battle/BattleModel.h"
#include "battle/ContentLibrary.h"

namespace gh {

namespace {

BattleUnitSetup HeroSetup(const HeroPtr& hero, ContentLibrary& content) {
    BattleUnitSetup unit;
    if (!hero || !hero->activeTemplateData)
        return unit;
    const auto& record = *hero->activeTemplateData;
    try {
        unit.unitTemplate = content.GetUnitTemplate(record.unitDataTemplateName);
    } catch (const ContentError&) {
        // The template is the first field assigned, so a failed lookup returns a setup without
        // level, items or name, just like a free slot.
        return unit;
    }
    unit.level = record.level;
    unit.items = record.items;
    unit.customName = hero->customName;
    return unit;
}

BattleUnitSetup EnemySetup(const DungeonStageUnitData& entry) {
    BattleUnitSetup unit;
    unit.unitTemplate = entry.unitTemplate;
    unit.level = entry.unitLavel;
    unit.isBoss = entry.isBoss;
    unit.items = entry.items;
    return unit;
}

}  // namespace

BattleSetup ToBattleSetup(const BattleInput& input, ContentLibrary& content) {
    BattleSetup setup;
    for (size_t slot = 0; slot < input.heroes.size(); ++slot)
        setup.heroes[slot] = HeroSetup(input.heroes[slot], content);
    for (const auto& stage : input.dungeonStageData) {
        BattleWave wave;
        // Empty entries are passed on too, because an entry's index decides where it stands.
        for (const auto& entry : stage.units)
            wave.units.push_back(EnemySetup(entry));
        setup.waves.push_back(std::move(wave));
    }
    if (input.dungeon) {
        setup.isBossLevel = input.dungeon->isBossLevel;
        setup.backgroundImage = input.dungeon->backgroundImage;
    }
    return setup;
}

void InstallDungeonHooks(BattleHooks& hooks, DungeonWaves& waves, ContentLibrary& content,
                         std::function<void(const std::string&)> refused,
                         std::function<void(const BattleInput&)> prepared) {
    // The callbacks are copied into the closure, while waves and content are held by reference.
    hooks.chooseDungeon = [&waves, &content, refused, prepared](BattleModel& battle) {
        const BattleInput input = waves.PrepareBattle(battle.useRaidKey);
        if (!input.IsReady()) {
            if (refused)
                refused(input.refusal);
            // A fresh input has no dungeon and no waves, so the setup carries the heroes alone.
            BattleInput heroesOnly;
            heroesOnly.heroes = input.heroes;
            return ToBattleSetup(heroesOnly, content);
        }
        if (prepared)
            prepared(input);
        return ToBattleSetup(input, content);
    };
    hooks.generateEnemyItems = [&waves](const BattleUnitSetup& entry) {
        return waves.GenerateEnemyItems(entry.items);
    };
}

}  // namespace gh
