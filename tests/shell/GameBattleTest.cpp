#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "battle/BattleRewardsManager.h"
#include "platform/Audio.h"
#include "shell/ShellFixture.h"

namespace gh::test {
namespace {

// The battle as the game loads it: the chosen dungeon, the stake, the music both ways.
struct GameBattle : ShellFixture {
    GameBattle() {
        engine.GetServices().random = &draws;
        engine.GetServices().audio = &audio;
        settings.SetFloat("MusicVolume", 0.4f);
    }
    ~GameBattle() override {
        engine.GetServices().random = &random;
        engine.GetServices().audio = nullptr;
    }
    void Hero(int slot) {
        auto record = std::make_shared<HeroTemplateData>();
        record->unitDataTemplateName = "Nord Squire";
        record->SetLevel(1);
        auto hero = std::make_shared<HeroData>();
        hero->heroesTemplateData = {record};
        hero->activeTemplateData = record;
        hero->battleSlotId = slot;
        HeroesData::heroesData.push_back(hero);
    }

    SeededRandom draws{5};
    SilentAudio audio;
};

TEST_F(GameBattle, StakeAtTheStartAndMusicBothWays) {
    Hero(3);
    GlobalData::dungeonTypeToLoad = DungeonType::Infinite;
    GlobalData::infiniteDungeonLevel = 4;
    GlobalData::guildLevel = 3;
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(2) + 100;
    Load("BattleScene");
    BattleManager& battle = *Find("BattleManager")->Get<BattleManager>();
    ASSERT_EQ(battle.totalStages, 1);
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
    EXPECT_FLOAT_EQ(settings.GetFloat("AutoBattle", 0.0f), 1.0f);
    Load("BattleScene");
    EXPECT_TRUE(Find("BattleManager")->Get<BattleManager>()->IsAutoBattle());
}

TEST_F(GameBattle, ABattleThatCannotStartTakesNoStake) {
    GlobalData::guildLevel = 3;
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(2) + 100;
    Load("BattleScene");  // no hero in a battle slot
    EXPECT_EQ(Find("BattleManager")->Get<BattleManager>()->totalStages, 0);
    EXPECT_EQ(GlobalData::guildXp, GlobalData::GetGuildExpByLevel(2) + 100);
}

}  // namespace
}  // namespace gh::test
