/*
 * Loads BattleScene the way the game does and checks what surrounds the fight: the guild xp
 * staked, the music, pausing, the remembered auto battle and the replay file. Heroes with a battle
 * slot and the dungeon settings go into static data first; Load then builds the battle, and the
 * tests reach its BattleManager through the scene. The fixture swaps in its own seeded random
 * source and silent audio for the length of a test.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleRewardsManager.h"
#include "battle/BattleUnit.h"
#include "platform/Audio.h"
#include "shell/ShellFixture.h"
#include "sim/Replay.h"
#include "sim/SimContent.h"
#include "spells/SpellManager.h"

namespace gh::test {
namespace {

// The battle as the game loads it: the chosen dungeon, the stake, the music both ways.
struct GameBattle : ShellFixture {
    explicit GameBattle(const std::string& assets = GRIMHOLLOW_FIXTURES "/guild")
        : ShellFixture(assets) {
        // From here on the engine holds pointers to members of this fixture; the destructor has to
        // take them back.
        engine.GetServices().random = &draws;
        engine.GetServices().audio = &audio;
        settings.SetFloat("MusicVolume", 0.4f);
    }
    // Members of a derived class are destroyed before the base destructor runs. Without this the
    // engine, which belongs to the base, would be left pointing at a dead random source and audio.
    ~GameBattle() override {
        engine.GetServices().random = &random;
        engine.GetServices().audio = nullptr;
    }
    // Builds the hero by hand, with one record that is both the whole list and the active one. The
    // slot matters: a battle with no hero in a slot does not start.
    void Hero(int slot, const std::string& unit = "Nord Squire") {
        auto record = std::make_shared<HeroTemplateData>();
        record->unitDataTemplateName = unit;
        record->SetLevel(1);
        auto hero = std::make_shared<HeroData>();
        hero->heroesTemplateData = {record};
        hero->activeTemplateData = record;
        hero->battleSlotId = slot;
        HeroesData::heroesData.push_back(hero);
    }

    // A fixed seed gives the same draws on each run.
    SeededRandom draws{5};
    SilentAudio audio;
};

TEST_F(GameBattle, StakeAtTheStartAndMusicBothWays) {
    Hero(3);
    GlobalData::dungeonTypeToLoad = DungeonType::Infinite;
    GlobalData::infiniteDungeonLevel = 4;
    GlobalData::guildLevel = 3;
    // Puts the guild 100 xp past the threshold, so that there is something to lose.
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(2) + 100;
    Load("BattleScene");
    BattleManager& battle = *Find("BattleManager")->Get<BattleManager>();
    ASSERT_EQ(battle.Model().totalStages, 1);
    // One wave of four at rank 4: X = 4 x 2 x 4 = 32, the stake R(-9.6) = -10.
    EXPECT_EQ(GlobalData::guildXp, GlobalData::GetGuildExpByLevel(2) + 90);
    EXPECT_EQ(audio.music, "Sounds/Music/Battle");
    EXPECT_FLOAT_EQ(audio.musicVolume, 0.4f);

    Find("BattleRewardsManager")->Get<BattleRewardsManager>()->GoToDungeonsListScene();
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(engine.CurrentScene()->Name(), "DungeonSelectScene");
    EXPECT_EQ(audio.music, "Sounds/Music/Background");
}

TEST_F(GameBattle, TheBackgroundPausesTheBattleAndTheForegroundFindsItPaused) {
    Hero(3);
    GlobalData::dungeonTypeToLoad = DungeonType::Infinite;
    GlobalData::infiniteDungeonLevel = 1;
    Load("BattleScene");
    BattleManager& battle = *Find("BattleManager")->Get<BattleManager>();
    ASSERT_FALSE(battle.pausePanel->ActiveSelf());
    const int saves = heroSaves;
    engine.NotifyPause(true);
    EXPECT_TRUE(battle.pausePanel->ActiveSelf());
    EXPECT_EQ(heroSaves, saves + 1);
    // Coming back does not lift the pause. The second that follows shows that it does not wear off
    // either; the player has to close the panel.
    engine.NotifyPause(false);
    engine.Advance(1.0);
    EXPECT_TRUE(battle.pausePanel->ActiveSelf());
    // Back closes the pause panel, as its own key does.
    engine.QueueInput(InputEvent::KeyPress("Escape"));
    engine.Frame(Engine::kFrameStep);
    EXPECT_FALSE(battle.pausePanel->ActiveSelf());
}

TEST_F(GameBattle, AutoBattleIsRememberedForTheNextBattle) {
    Hero(3);
    GlobalData::dungeonTypeToLoad = DungeonType::Infinite;
    GlobalData::infiniteDungeonLevel = 1;
    Load("BattleScene");
    ASSERT_TRUE(Click("autoBattleToggle"));
    // The switch is stored as a float. The default of 0 makes a setting that was never written
    // fail the check.
    EXPECT_FLOAT_EQ(settings.GetFloat("AutoBattle", 0.0f), 1.0f);
    Load("BattleScene");
    // Looked up again because the second Load built a new scene with its own manager.
    EXPECT_TRUE(Find("BattleManager")->Get<BattleManager>()->IsAutoBattle());
}

TEST_F(GameBattle, ABattleThatCannotStartTakesNoStake) {
    GlobalData::guildLevel = 3;
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(2) + 100;
    Load("BattleScene");  // no hero in a battle slot
    // No stages means no battle was set up, and the guild xp stays as it was.
    EXPECT_EQ(Find("BattleManager")->Get<BattleManager>()->Model().totalStages, 0);
    EXPECT_EQ(GlobalData::guildXp, GlobalData::GetGuildExpByLevel(2) + 100);
}

// A battle leaves its replay in the data folder: fought again from it (as `grimhollow-tools
// replay` does) it goes record by record as it went, and a replay from another start does not.
// On the battle screen's content, whose wolves bite back.
struct GameBattleFought : GameBattle {
    GameBattleFought() : GameBattle(GRIMHOLLOW_FIXTURES "/battlescreen") {}
};

TEST_F(GameBattleFought, ItsReplayFightsTheSameBattleAgain) {
    Hero(2, "Elf Mage");
    Hero(3, "Nord Paladin");
    GlobalData::dungeonTypeToLoad = DungeonType::Random;
    GlobalData::randomDungeonLevel = 5;
    GlobalData::randomDungeonDifficulty = DungeonDifficulty::Normal;
    Load("BattleScene");
    BattleManager& battle = *Find("BattleManager")->Get<BattleManager>();
    ASSERT_GT(battle.Model().totalStages, 0);
    // The first hero's turn by hand, the rest under auto battle.
    for (int i = 0; i < 2000; ++i) {
        // A command is given once the battle waits for one, a unit on the left is selected and no
        // spell effect is still in flight. The bound of 2000 frames keeps a stuck battle from
        // hanging the test.
        BattleUnit* acting = battle.GetSelectedUnit();
        if (battle.AwaitingCommand() && acting != nullptr && acting->GetSide() == UnitSide::Left &&
            battle.Model().Spells().EffectsInFlight() == 0)
            break;
        engine.Frame(Engine::kFrameStep);
    }
    // This skip becomes the replay's first command, a Pass, and the switch to auto battle makes
    // the second one Ai, so both ways of playing are recorded.
    ASSERT_TRUE(battle.Execute(BattleCommand::Skip(battle.GetSelectedUnit())));
    battle.SetAutoBattle(true);
    // Ends on whichever comes first: the end of the battle, turn 300 or the frame limit. The check
    // after it accepts just the first.
    for (int i = 0; i < 200000 && !battle.IsOver() && battle.GetCurrentTurn() < 300; ++i)
        engine.Frame(Engine::kFrameStep);
    ASSERT_TRUE(battle.IsOver());
    engine.Frame(Engine::kFrameStep);

    const auto bytes = folder.Read(BattleReplay::kFileName);
    ASSERT_TRUE(bytes.has_value());
    // The same folder as the fixture's assets: the replay is read against this library, and other
    // units or spells would fight differently.
    SimContent content(GRIMHOLLOW_FIXTURES "/battlescreen");
    BattleReplay replay =
        ReadReplay(nlohmann::json::parse(bytes->begin(), bytes->end()), "replay", content.library);
    ASSERT_FALSE(replay.commands.empty());
    EXPECT_EQ(replay.commands[0].kind, ScenarioCommand::Kind::Pass);
    EXPECT_EQ(replay.commands[1].kind, ScenarioCommand::Kind::Ai);
    EXPECT_EQ(replay.outcome, battle.Model().endGame ? "won" : "lost");
    EXPECT_EQ(replay.log.size(), battle.Model().log.size());
    const ReplayRun run = FightReplay(replay, content, [](const std::string&) {});
    // An empty firstDifference means that no record differed; otherwise the message prints the
    // recorded and the fought one side by side.
    EXPECT_FALSE(run.firstDifference.has_value())
        << "record " << run.firstDifference.value_or(0) << ": " << run.recorded.dump() << " / "
        << run.fought.dump();

    // Xor with a nonzero pattern is sure to change the seed, so the fight starts elsewhere and
    // must differ. This shows that the comparison above is able to fail.
    replay.seed[0] ^= 0x5a5a5a5au;
    EXPECT_TRUE(FightReplay(replay, content, [](const std::string&) {}).firstDifference);
}

}  // namespace
}  // namespace gh::test
