/*
 * Fights one scenario file and hands the result, line by line as JSON, to a callback.
 * FightScenarioFile settles the seed, reads the scenario with a generator built on it, runs the
 * battle and then sends the outcome. Log or event lines are sent while the battle runs, so the
 * outcome line, and the optional one from StatsJson, come after them.
 */
#include "sim/ScenarioBattle.h"

#include "battle/BattleRewardsManager.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "sim/BattleJson.h"
#include "sim/DungeonChoice.h"
#include "sim/Scenario.h"
#include "sim/SimContent.h"

namespace gh {

// Stats come straight from the tallies of the outcome; rewards are worked out from the setup's
// waves, so both arguments must belong to the same battle.
nlohmann::ordered_json StatsJson(const BattleOutcome& outcome, const BattleSetup& setup) {
    nlohmann::ordered_json units = nlohmann::ordered_json::array();
    for (const UnitTally& t : outcome.tallies) {
        units.push_back({{"side", SideName(t.side)},
                         {"unit", t.unitClass},
                         {"damageDealt", t.damageDealt},
                         {"damageTaken", t.damageTaken},
                         {"healingDealt", t.healingDealt},
                         {"healingTaken", t.healingTaken},
                         {"kills", t.kills},
                         {"deaths", t.deaths}});
    }
    std::vector<DungeonStageData> waves;
    // The reward code takes dungeon stages, so each wave is rebuilt as one with only templates and
    // levels. Empty slots are carried over with a null template.
    for (const BattleWave& wave : setup.waves) {
        DungeonStageData d;
        for (const BattleUnitSetup& unit : wave.units) {
            DungeonStageUnitData entry;
            entry.unitTemplate = unit.unitTemplate;
            entry.unitLavel = unit.level;
            d.units.push_back(std::move(entry));
        }
        waves.push_back(std::move(d));
    }
    DungeonChoiceData normal;
    normal.difficulty = DungeonDifficulty::Normal;
    // Puts a Normal dungeon choice in force until the function returns, so it has to stand before
    // the reward calls below.
    const ScopedDungeonChoice choice(normal);
    const auto base = BattleRewardsManager::BaseRewards(waves);
    int32_t heroes = 0;
    // Counts filled slots, not the array's size: two heroes in four slots give 2.
    for (const BattleUnitSetup& hero : setup.heroes)
        heroes += hero.unitTemplate ? 1 : 0;
    const bool won = outcome.result == BattleOutcome::Result::Won;
    nlohmann::ordered_json rewards = {{"won", won}};
    // The stake is taken when the battle starts, won or lost.
    rewards["guildExperienceStake"] = -BattleRewardsManager::GuildXpStake(base);
    rewards["experience"] = won ? BattleRewardsManager::WonAmount(base.xp) : 0;
    rewards["gold"] = won ? BattleRewardsManager::WonAmount(base.gold) : 0;
    rewards["items"] = won ? BattleRewardsManager::RandomDungeonItems(heroes) : 0;
    return {{"stats", std::move(units)}, {"rewards", std::move(rewards)}};
}

BattleOutcome FightScenarioFile(const std::filesystem::path& file, SimContent& content,
                                std::optional<uint64_t> seed,
                                const std::function<void(const std::string& line)>& line,
                                ScenarioPrint print) {
    // The file is parsed once and its seed picked out before ReadScenario, because reading already
    // draws generated items. A seed of the wrong kind is passed over here and left for
    // ReadScenario to judge.
    const nlohmann::json json = ReadJsonFile(file);
    if (!seed && json.is_object() && json.contains("seed") && json["seed"].is_number_unsigned())
        seed = json["seed"].get<uint64_t>();
    // One stream serves the items first and then the battle, so adding a "generate" entry can also
    // change the fight under the same seed.
    SeededRandom random(seed.value_or(1));
    ItemsGenerator items(random, content.loot);
    const Scenario scenario = ReadScenario(json, file.string(), content.library, &items);

    // The options hold pointers to the scenario's command lists, the random source and the skills,
    // so these must outlive RunBattle.
    BattleRunOptions options;
    options.skills = &content.skills;
    options.random = &random;
    options.maxTurns = scenario.maxTurns;
    options.commands = &scenario.commands;
    options.enemyCommands = &scenario.enemyCommands;
    options.commandsFile = scenario.file;
    // Exactly one of the two callbacks is set, so events replace the log records and are not mixed
    // with them.
    if (print.events) {
        options.onEvent = [&line](const BattleEvent& event) { line(EventJson(event).dump()); };
    } else {
        options.onLog = [&line, print](const BattleLogRecord& record) {
            line(LogRecordJson(record, print.times).dump());
        };
    }
    BattleOutcome outcome = RunBattle(scenario.setup, options);
    line(OutcomeJson(outcome).dump());
    if (print.stats)
        line(StatsJson(outcome, scenario.setup).dump());
    return outcome;
}

}  // namespace gh
