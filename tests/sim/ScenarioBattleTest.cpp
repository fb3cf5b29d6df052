#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleUnit.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "sim/BattleJson.h"
#include "sim/ScenarioBattle.h"
#include "sim/SimContent.h"
#include "sim/SimRunner.h"
#include "spells/SpellManager.h"
#include "support/BattleEngine.h"

namespace gh {
namespace {

const std::string kFixtures = std::string(GRIMHOLLOW_FIXTURES) + "/sim";

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Whole battles from scenario files, their logs checked line by line against the expected
// files beside them. GRIMHOLLOW_UPDATE_EXPECTED=1 rewrites the expected files instead.
class WholeBattle : public ::testing::TestWithParam<const char*> {};

TEST_P(WholeBattle, LogMatchesTheExpectedFile) {
    const std::string base = kFixtures + "/scenarios/" + GetParam();
    SimContent content(kFixtures);
    std::vector<std::string> lines;
    FightScenarioFile(base + ".json", content, std::nullopt,
                      [&lines](const std::string& line) { lines.push_back(line); });
    const std::string expectedFile = base + ".expected.jsonl";
    if (std::getenv("GRIMHOLLOW_UPDATE_EXPECTED") != nullptr) {
        std::ofstream out(expectedFile);
        for (const auto& line : lines)
            out << line << "\n";
        GTEST_SKIP() << "rewrote " << expectedFile;
    }
    const auto expected = ReadLines(expectedFile);
    ASSERT_FALSE(expected.empty()) << "no expected file " << expectedFile;
    for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
        ASSERT_EQ(lines[i], expected[i]) << expectedFile << ", line " << i + 1;
    EXPECT_EQ(lines.size(), expected.size());
}

// axes: a hero whose passive skill throws a spell at the start of its turn, commanded at
// once; its own cast must land in its own turn.
// duel: scripted casts by name and by index, then the AI; party: a multiple-target volley, a
// push, a pass, a random volley and a step into an empty slot, then two waves with a
// double-size boss, stuns, burns and heals; defeat: a lost battle; standoff: two units that
// cannot reach each other run into the turn limit; raise: a fallen hero brought back by a
// scripted resurrection takes turns again (its first is lost to a stun).
INSTANTIATE_TEST_SUITE_P(Scenarios, WholeBattle,
                         ::testing::Values("duel", "party", "defeat", "standoff", "raise", "axes"));

// The same seed and orders give the same battle at 1x, at 4x and with "Skip" once the orders
// run out (the rest at once, under auto battle): a faster battle only runs more frames a time.
TEST(WholeBattle, SpeedChangesNothingButTheFramesAShownFrameRuns) {
    SimContent content(kFixtures);
    const Scenario scenario =
        LoadScenario(kFixtures + "/scenarios/party.json", content.library, nullptr);
    auto fight = [&](int32_t speed, bool skip) {
        SeededRandom random(*scenario.seed);
        BattleRunOptions options;
        options.skills = &content.skills;
        options.random = &random;
        options.commands = &scenario.commands;
        options.skipIdleFrames = false;
        options.speed = speed;
        options.skipAfterOrders = skip;
        std::vector<std::string> lines;
        options.onLog = [&lines](const BattleLogRecord& r) {
            lines.push_back(LogRecordJson(r).dump());
        };
        lines.push_back(OutcomeJson(RunBattle(scenario.setup, options)).dump());
        return lines;
    };
    const auto normal = fight(1, false);
    ASSERT_GT(normal.size(), 20u);
    EXPECT_EQ(fight(4, false), normal);
    EXPECT_EQ(fight(1, true), normal);
}

// A sandbox start: a knight hurt, guarded for five turns and with Shove cooling down, against
// a rat at 5 life that is ordered to pass once and is then left to the AI.
TEST(WholeBattle, UnitsMayStartHurtBuffedAndCoolingDownAndEnemiesTakeOrders) {
    const std::string file = ::testing::TempDir() + "sandbox.json";
    const char* kText = R"({
      "seed": 3, "maxTurns": 6,
      "heroes": [{}, {}, {}, {"template": "Knight", "level": 1, "name": "Bors", "life": 30,
                  "buffs": [{"spell": "Guard", "turns": 5}],
                  "cooldowns": [{"spell": "Shove", "turns": 2}]}],
      "waves": [{"units": [{"template": "Rat", "level": 1, "life": 500},
                           {"template": "Rat", "level": 1}]}],
      "commands": [{"cast": "Slash", "target": {"side": "enemy", "position": 3}}],
      "enemyCommands": [{"pass": true}, {"ai": true}, {"pass": true}]
    })";
    std::ofstream(file) << kText;
    SimContent content(kFixtures);
    std::vector<std::string> lines;
    const BattleOutcome outcome =
        FightScenarioFile(file, content, std::nullopt,
                          [&lines](const std::string& l) { lines.push_back(l); }, {true, true});
    ASSERT_GE(lines.size(), 4u);
    // The guard shows as the knight's own buff before anyone acts.
    EXPECT_NE(lines[0].find("\"time\":0.0,\"caster\":\"Bors\",\"spell\":\"Guard\""),
              std::string::npos)
        << lines[0];
    // The rats are faster: the first passes as ordered.
    EXPECT_NE(lines[1].find("\"caster\":\"Rat\",\"spell\":null"), std::string::npos) << lines[1];
    EXPECT_NE(lines[1].find("\"text\":\"Skip\""), std::string::npos) << lines[1];
    ASSERT_FALSE(outcome.units.empty());
    EXPECT_EQ(outcome.units[0].name, "Bors");
    EXPECT_LE(outcome.units[0].life, 30);
    // The last line: statistics and what the battle would give.
    EXPECT_NE(lines.back().find("\"stats\":[{\"side\":\"hero\",\"unit\":\"Knight\""),
              std::string::npos)
        << lines.back();
    EXPECT_NE(lines.back().find("\"rewards\":{\"won\":false"), std::string::npos);

    // Shove is still cooling down on the knight's first turn.
    std::ofstream(file) << std::string(kText).replace(std::string(kText).find("\"Slash\""), 7,
                                                      "\"Shove\"");
    try {
        FightScenarioFile(file, content, std::nullopt, [](const std::string&) {});
        ADD_FAILURE() << "the cooling-down Shove was cast";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("refused: the spell is on cooldown"),
                  std::string::npos)
            << e.what();
    }
}

// A cast ordered while a skill's spell is still in the air is refused: the skill's landing
// would otherwise be counted as the cast's and end the turn before the cast lands.
TEST(WholeBattle, NoCastWhileASkillSpellIsInTheAir) {
    SimContent content(kFixtures);
    SeededRandom random(6);
    SeededRandom cosmetic(7);
    SilentAudio audio;
    auto owned = test::MakeEngine(random, cosmetic, audio, content.resources);
    Engine& engine = *owned;
    BattleSetup setup;
    setup.heroes[3].unitTemplate = content.library.GetUnitTemplate("Thrower");
    BattleWave wave;
    wave.units.resize(1);
    wave.units[0].unitTemplate = content.library.GetUnitTemplate("Rat");
    setup.waves.push_back(wave);
    BattleSceneConfig config;
    config.skills = &content.skills;
    config.hooks.chooseDungeon = [&setup](BattleModel&) { return setup; };
    RegisterBattleScene(engine, config);
    engine.LoadScene(kBattleSceneName);
    auto& battle = *engine.FindObject("BattleManager")->Get<BattleManager>();
    while (!battle.AwaitingCommand())
        engine.Frame(Engine::kFrameStep);
    BattleUnit* hero = battle.GetSelectedUnit();
    ASSERT_EQ(hero, battle.Model().leftUnits[3]);
    ASSERT_GT(battle.Model().Spells().EffectsInFlight(), 0u);  // the hatchet
    const CommandResult early =
        battle.Execute(BattleCommand::Cast(hero, 0, battle.Model().rightUnits[0]));
    EXPECT_EQ(early.refusal, "a spell is still in flight");
    while (battle.Model().Spells().EffectsInFlight() > 0)
        engine.Frame(Engine::kFrameStep);
    EXPECT_TRUE(battle.Execute(BattleCommand::Cast(hero, 0, battle.Model().rightUnits[0])));
    const int32_t turn = battle.GetCurrentTurn();
    engine.Advance(0.1);
    EXPECT_EQ(battle.GetCurrentTurn(), turn);  // the slash has not landed yet
    engine.Advance(0.3);
    EXPECT_EQ(battle.GetCurrentTurn(), turn + 1);
}

TEST(WholeBattle, SeedOnTheCommandLineWinsOverTheFile) {
    SimContent content(kFixtures);
    auto fight = [&](std::optional<uint64_t> seed) {
        std::vector<std::string> lines;
        FightScenarioFile(kFixtures + "/scenarios/party.json", content, seed,
                          [&lines](const std::string& line) { lines.push_back(line); });
        return lines;
    };
    EXPECT_EQ(fight(11), fight(std::nullopt));
    EXPECT_NE(fight(12), fight(std::nullopt));
}

// Results depend on the seeds only, never on how many threads fight the battles.
TEST(Sim, ThreadsDoNotChangeTheResults) {
    auto run = [](SimRequest request, int32_t jobs) {
        request.jobs = jobs;
        return RunSim(request);
    };
    SimRequest scenario;
    scenario.assets = kFixtures;
    scenario.scenario = kFixtures + "/scenarios/party.json";
    scenario.battles = 12;
    SimRequest dungeon;
    dungeon.assets = kFixtures;
    dungeon.dungeon = true;
    dungeon.level = 2;
    dungeon.difficulty = DungeonDifficulty::Normal;
    dungeon.team = {{"Cleric", 2}, {"Archer", 2}, {}, {"Knight", 2}};
    dungeon.battles = 12;
    for (const SimRequest& request : {scenario, dungeon}) {
        const SimSummary one = run(request, 1);
        const SimSummary four = run(request, 4);
        EXPECT_EQ(one.won + one.lost + one.unfinished, request.battles);
        EXPECT_EQ(one.won, four.won);
        EXPECT_EQ(one.lost, four.lost);
        EXPECT_DOUBLE_EQ(one.turnsMean, four.turnsMean);
        EXPECT_DOUBLE_EQ(one.turnsSd, four.turnsSd);
        ASSERT_EQ(one.classes.size(), four.classes.size());
        for (size_t i = 0; i < one.classes.size(); ++i) {
            EXPECT_EQ(one.classes[i].unitClass, four.classes[i].unitClass);
            EXPECT_DOUBLE_EQ(one.classes[i].damageDealt, four.classes[i].damageDealt);
            EXPECT_DOUBLE_EQ(one.classes[i].healingDealt, four.classes[i].healingDealt);
        }
        EXPECT_EQ(four.jobs, 4);
    }
}

// Jumping over frames in which no routine wakes fights the very same battles.
TEST(Sim, SkippingIdleFramesChangesNothing) {
    SimRequest request;
    request.assets = kFixtures;
    request.dungeon = true;
    request.level = 3;
    request.team = {{"Cleric", 3}, {"Archer", 3}, {"Knight", 3}, {"Knight", 2}};
    request.battles = 10;
    request.keepLogs = true;
    const SimSummary skipping = RunSim(request);
    request.everyFrame = true;
    const SimSummary stepping = RunSim(request);
    ASSERT_EQ(skipping.logs.size(), 10u);
    EXPECT_EQ(skipping.logs, stepping.logs);
}

// reach: a knight at the back, whose blows need the front, against a rat at the front that
// cannot bite that far; under auto battle the knight steps forward and the battle ends.
// standoff: neither can ever reach the other, so only the turn limit ends it.
TEST(Sim, AutoBattleStepsIntoReachAndOnlyATrueStandoffHitsTheTurnLimit) {
    struct Case {
        const char* scenario;
        bool ends;
    };
    for (const Case c : {Case{"reach", true}, {"standoff", false}}) {
        SimRequest request;
        request.assets = kFixtures;
        request.scenario = kFixtures + "/scenarios/" + c.scenario + ".json";
        request.battles = 20;
        request.keepLogs = true;
        const SimSummary s = RunSim(request);
        EXPECT_EQ(s.unfinished, c.ends ? 0 : request.battles) << c.scenario;
        if (!c.ends)
            continue;
        ASSERT_FALSE(s.logs.empty());
        const auto& log = s.logs.front();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("\"caster\":\"Nord Squire\"") != std::string::npos &&
                   line.find("\"text\":\"Move\"") != std::string::npos;
        })) << "the knight stepped forward";
    }
}

TEST(Sim, ClassesCountBothSidesByWhatWasShown) {
    SimRequest request;
    request.assets = kFixtures;
    request.scenario = kFixtures + "/scenarios/duel.json";
    request.battles = 1;
    request.seed = 3;
    const SimSummary s = RunSim(request);
    ASSERT_EQ(s.classes.size(), 2u);
    EXPECT_EQ(s.classes[0].unitClass, "Knight");
    EXPECT_EQ(s.classes[0].side, UnitSide::Left);
    EXPECT_EQ(s.classes[1].unitClass, "Rat");
    EXPECT_EQ(s.classes[1].side, UnitSide::Right);
    // Every point of damage one side dealt, the other took.
    EXPECT_DOUBLE_EQ(s.classes[0].damageDealt, s.classes[1].damageTaken);
    EXPECT_DOUBLE_EQ(s.classes[1].damageDealt, s.classes[0].damageTaken);
    EXPECT_GT(s.classes[0].damageDealt, 0);
    EXPECT_DOUBLE_EQ(s.classes[1].deaths + s.classes[0].deaths, 1.0);
}

// With events, the battle is the same and its records come as "log" events in their places,
// among the steps that made them, on a clock that never goes back.
TEST(WholeBattle, EventsCarryEveryRecordInOrderAmongTheSteps) {
    const std::string file = kFixtures + "/scenarios/party.json";
    SimContent content(kFixtures);
    std::vector<std::string> plain, events;
    FightScenarioFile(file, content, std::nullopt,
                      [&plain](const std::string& line) { plain.push_back(line); });
    ScenarioPrint print;
    print.events = true;
    FightScenarioFile(
        file, content, std::nullopt, [&events](const std::string& line) { events.push_back(line); },
        print);
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), plain.back());  // the same outcome

    std::vector<std::string> records;
    std::set<std::string> kinds;
    double last = 0.0;
    for (size_t i = 0; i + 1 < events.size(); ++i) {
        const auto e = nlohmann::ordered_json::parse(events[i]);
        const std::string kind = e.at("event");
        kinds.insert(kind);
        EXPECT_GE(e.at("time").get<double>(), last) << events[i];
        last = e.at("time").get<double>();
        if (kind == "log")
            records.push_back(e.at("record").dump());
    }
    EXPECT_EQ(records, std::vector<std::string>(plain.begin(), plain.end() - 1));
    for (const char* kind : {"castStarted", "projectileSent", "hit", "heal", "tick", "buffApplied",
                             "buffRemoved", "death", "move"}) {
        EXPECT_TRUE(kinds.count(kind)) << kind;
    }
}

}  // namespace
}  // namespace gh
