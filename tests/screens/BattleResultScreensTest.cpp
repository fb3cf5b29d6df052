/*
 * Draws the statistics, the log and the won, lost and paused panels of one battle and checks the
 * level-up line. The order is fixed: guild, dungeon and heroes are put into the global data, then
 * the scene is loaded and run past its title. After that the battle's own objects are overwritten
 * with chosen numbers and log records, and the panels are opened and drawn one after another.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleStatsManager.h"
#include "battle/BattleUnit.h"
#include "battle/ContentLibrary.h"
#include "platform/sdl/Fonts.h"
#include "screens/ScreenShots.h"
#include "shell/ShellFixture.h"
#include "spells/Spell.h"

namespace gh::test {
namespace {

// The statistics, the log and the won panel of a battle in the game's own content, drawn at
// the reference size and at 1280×720 into screens/ for a look; single-line texts must fit.
struct BattleResultScreens : ShellFixture {
    BattleResultScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {
        // The engine draws from this fixed seed, so that the pictures come out alike from run to
        // run.
        engine.GetServices().random = &draws;
    }
    // Puts the fixture's own source back, since draws is destroyed before the base class that
    // holds the engine.
    ~BattleResultScreens() override { engine.GetServices().random = &random; }

    // Adds the hero to the shared roster, so it has to run before the scene is loaded. The class
    // list holds just the hero's own template.
    void Hero(const std::string& unit, int slot, int32_t level = 10) {
        ContentLibrary library(resources);
        auto t = library.GetUnitTemplate(unit);
        auto hero = std::make_shared<HeroData>(t, level, std::vector<UnitTemplatePtr>{t}, draws);
        hero->battleSlotId = slot;
        HeroesData::heroesData.push_back(hero);
    }
    void Check(const std::string& shot) { CheckScreen(engine, resources, fonts, shot); }
    BattleManager& Battle() { return *Find("BattleManager")->Get<BattleManager>(); }

    SeededRandom draws{11};
    FontLibrary fonts;
};

BattleLogTarget Line(const BattleUnit& card, std::string text, Color color, bool crit = false) {
    BattleLogTarget t;
    t.targetSprite = card.GetUnitData()->thumbnailSpriteName;
    t.text = std::move(text);
    t.textColor = color;
    t.isCritical = crit;
    return t;
}

TEST_F(BattleResultScreens, StatisticsLogAndRewards) {
    GlobalData::guildName = "Ravens";
    GlobalData::dungeonTypeToLoad = DungeonType::Random;
    GlobalData::randomDungeonLevel = 10;
    GlobalData::randomDungeonDifficulty = DungeonDifficulty::Master;
    Hero("Nord Paladin", 3);
    Hero("Elf Mage", 2);
    // Two of them reach a new level: the won panel names them.
    Hero("Dwarf Gunner", 1, 2);
    Hero("Nord Priest", 0, 1);
    HeroesData::heroesData.back()->customName = "Brünhild the Unbowed";
    Load("BattleScene");
    engine.Advance(BattleManager::kStageTitleSeconds + 0.1);
    BattleManager& battle = Battle();
    ASSERT_EQ(battle.Model().leftUnits.size(), 4u);
    ASSERT_FALSE(battle.Model().rightUnits.empty());

    // Numbers as large as a long battle makes them.
    auto& stats = *battle.battleStatsManager;
    // Written before the popup opens. Damage falls along the entries, 123456, 61728, 41152, while
    // kills go 0, 3, 6 and healing 0, 20000, 40000, so zero and wide numbers both appear.
    for (size_t i = 0; i < stats.battleStats.size(); ++i) {
        BattleStat& s = stats.battleStats[i];
        s.kill = static_cast<int32_t>(i) * 3;
        s.death = 1;
        s.damageDealt = 123456 / static_cast<int32_t>(i + 1);
        s.damageRecieved = 98765;
        s.healingDealt = static_cast<int32_t>(i) * 20000;
        s.healingRecieved = 45678;
    }
    Click("battleStatsButton");
    Check("battle-stats");
    Click("CloseBattleStatsPopup");

    const BattleUnit& hero = *battle.Model().leftUnits[3];
    const BattleUnit& enemy = *battle.Model().rightUnits[0];
    const std::string heroPortrait = hero.GetUnitData()->thumbnailSpriteName;
    const std::string spell = hero.GetSpells().front()->GetSpellData()->spriteName;
    // An empty picture stands for a turn without a spell image, as in turns 1 and 4 below.
    auto record = [](int32_t turn, std::string caster, std::optional<std::string> picture,
                     std::vector<BattleLogTarget> targets) {
        BattleLogRecord r;
        r.turnId = turn;
        r.casterSprite = std::move(caster);
        r.spellSprite = std::move(picture);
        r.targets = std::move(targets);
        return r;
    };
    BattleLogRecord storm = record(3, heroPortrait, spell, {});
    // Nine targets in one record, the fullest entry of the log; the values 100, 103 and 106 are
    // marked critical.
    for (int i = 0; i < 9; ++i)
        storm.targets.push_back(Line(enemy, std::to_string(100 + i), kDamageRed, i % 3 == 0));
    auto& log = battle.Model().log;
    log = {record(1, heroPortrait, std::nullopt, {Line(hero, "Skip", kWhite)}),
           record(2, enemy.GetUnitData()->thumbnailSpriteName, spell,
                  {Line(hero, "1234", kDamageRed, true), Line(hero, "Died", kDamageRed)}),
           storm,
           record(4, heroPortrait, std::nullopt,
                  {Line(hero, "250", kHealingGreen, true), Line(enemy, "Rooted", kWhite)})};
    Click("battleLogButton");
    Check("battle-log");
    Click("CloseBattleLogPopup");

    // Three free slots: the rewards past them are shown dimmed as left behind.
    while (InventoryData::GetInventoryFreeSlots() > 3)
        InventoryData::itemsData.push_back(std::make_shared<ItemData>());
    battle.ShowWinScreen();
    // Both heroes end at 6 from levels 1 and 2, so several levels can come at once. The line uses
    // the custom name where there is one and lists slot 0 before slot 1, though they joined the
    // roster the other way round.
    EXPECT_EQ(TextOf("levelUpText"), "Level up: Brünhild the Unbowed (6), Dwarf Gunner (6)");
    Check("battle-won");
    // The lost and pause panels with their ways out, drawn in turn.
    battle.wonPanel->SetActive(false);
    // Switched on directly; no defeat is played out.
    battle.deadPanel->SetActive(true);
    Check("battle-lost");
    battle.deadPanel->SetActive(false);
    battle.ShowPausePanel();
    Check("battle-paused");
}

}  // namespace
}  // namespace gh::test
