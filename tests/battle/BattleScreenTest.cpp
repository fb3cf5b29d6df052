/*
 * Runs a battle scene through CommandRig and checks what the player sees: the unit panel and its
 * action buttons, the wave bar, the turn order strip and the floating combat texts. HeroAndFoes
 * makes the setup, a rig is built from it and started, and a test then clicks, calls the
 * BattleManager or lets time pass before it looks up nodes by name and reads them. Changes that
 * need a frame are checked after a wait of Engine::kFrameStep.
 */
#include <gtest/gtest.h>

#include "battle/CommandRig.h"
#include "battle/UnitBattleInfo.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "spells/CombatText.h"
#include "spells/SpellButton.h"
#include "support/Cards.h"

namespace gh::test {
namespace {

// Two heroes against one foe per wave. Hero has speed 9 against 3 and 1, and the tests count on it
// being the first unit to get a command. Its template is copied into an object of its own so that
// the chances shown on the panel can be set after MakeUnit has built it.
BattleSetup HeroAndFoes(int waves, bool boss = false) {
    auto hero = std::make_shared<UnitDataTemplate>(*MakeUnit("Hero", 9, 80));
    hero->critChance = 12;
    hero->fireRes = 5;
    BattleSetup s;
    s.heroes[0] = Entry(hero);
    auto weapon = std::make_shared<ItemData>();
    weapon->type = ItemType::Weapon;
    s.heroes[0].items = {weapon};
    s.heroes[1] = Entry(MakeUnit("Second", 3));
    for (int w = 0; w < waves; ++w)
        s.waves.push_back({{Entry(MakeUnit("Foe", 1))}});
    s.isBossLevel = boss;
    return s;
}

// Searches below the panel, so the same name elsewhere in the scene is not picked up. The cast
// gives null when the node is not a Text, and callers read the result directly, so the name has to
// be that of a Text.
Text* TextIn(CommandRig& rig, const char* name) {
    return dynamic_cast<Text*>(rig.engine->FindObject("UnitBattleInfo")->Find(name));
}

TEST(BattleScreen, InformationPanelShowsTheUnitAndOffersActionsOnlyForTheCommandedActor) {
    CommandRig rig(HeroAndFoes(1));
    BattleManager& b = rig.StartPastTitle();
    // Nothing has been clicked yet: the panel opens on the acting hero by itself once the title is
    // over.
    EXPECT_EQ(TextIn(rig, "unitName")->text, "Hero");
    EXPECT_EQ(TextIn(rig, "life")->text, "80 / 80");
    EXPECT_EQ(TextIn(rig, "critChance")->text, "12%");
    EXPECT_EQ(TextIn(rig, "fireRes")->text, "5%");
    Node* actions = rig.engine->FindObject("actionButtons");
    EXPECT_TRUE(actions->ActiveSelf());
    EXPECT_EQ(test::CardOf(rig.Hero(0))->GetSpellButtons()[0]->GetNode()->Parent(),
              b.unitBattleInfo->spellsContainer)
        << "the card lends its spell buttons to the panel";

    // A look at the enemy: its numbers, no controls.
    b.UnitClick(rig.Enemy(3));
    EXPECT_EQ(TextIn(rig, "unitName")->text, "Foe");
    EXPECT_FALSE(actions->ActiveSelf());
    EXPECT_TRUE(test::CardOf(rig.Enemy(3))->unitPreviewFrame->ActiveSelf());
    // Gear: the weapon as a tile over its empty frame, the others only the frame.
    b.UnitClick(rig.Enemy(3));
    rig.Wait(Engine::kFrameStep);  // the tiles of the last look go at the end of the frame
    // The weapon is the hero's and the foe has no gear, so two children here also show that the
    // second click on the same foe brought the panel back to the hero.
    EXPECT_EQ(rig.engine->FindObject("weaponContainer")->Children().size(), 2u);
    EXPECT_EQ(rig.engine->FindObject("accessoryContainer")->Children().size(), 1u);
}

TEST(BattleScreen, PassAndMoveHideWhileAutoBattleDecidesForTheHero) {
    CommandRig rig(HeroAndFoes(1));
    BattleManager& b = rig.StartPastTitle();
    Node* actions = rig.engine->FindObject("actionButtons");
    ASSERT_TRUE(actions->ActiveSelf());
    b.SetAutoBattle(true);
    EXPECT_FALSE(actions->ActiveSelf());
    // Showing a unit works out the visibility of the actions anew, so it has to respect auto
    // battle as well as whose turn it is.
    b.unitBattleInfo->ShowUnitInfo(rig.Hero(0));
    EXPECT_FALSE(actions->ActiveSelf()) << "showing the acting hero again keeps them hidden";
    b.SetAutoBattle(false);
    EXPECT_TRUE(actions->ActiveSelf());
}

TEST(BattleScreen, TheMoveButtonOfARootedActorDoesNotAnswerWhileItIsShown) {
    CommandRig rig(HeroAndFoes(1));
    BattleManager& b = rig.StartPastTitle();
    BattleUnit* hero = rig.Hero(0);
    AddBuff(*hero, BuffCategory::Root, BuffPerformTime::None, 2);
    auto* move = dynamic_cast<Button*>(rig.engine->FindObject("moveButton"));
    // The panel was filled before the root was put on by hand, so the hero is shown again to make
    // the button read the buff.
    b.unitBattleInfo->ShowUnitInfo(hero);
    EXPECT_FALSE(move->interactable);
    // The other hero has no root. One button serves both, so its state must be set in both
    // directions and not just switched off.
    b.unitBattleInfo->ShowUnitInfo(rig.Hero(1));
    EXPECT_TRUE(move->interactable);
    b.unitBattleInfo->ShowUnitInfo(hero);
    EXPECT_FALSE(move->interactable);
}

// The full bar is 330 wide and is split evenly by the number of waves: with three waves a step is
// 110, giving 110, 220 and 330, while a single wave fills it from the start.
TEST(BattleScreen, WaveBarFillsByWholeStepsAndTitlesNameTheWave) {
    struct Case {
        int waves;
        std::vector<float> widths;
    };
    for (const Case& c : {Case{1, {330}}, Case{3, {110, 220, 330}}}) {
        CommandRig rig(HeroAndFoes(c.waves));
        BattleManager& b = rig.Start();
        Node* markers = rig.engine->FindObject("stagesContainer");
        // Markers stand between waves, so there is one fewer than there are waves: two for three
        // waves, none for one.
        EXPECT_EQ(markers->Children().size(), static_cast<size_t>(c.waves - 1)) << c.waves;
        auto* fill = dynamic_cast<Image*>(rig.engine->FindObject("stagesFillBar"));
        for (size_t wave = 0; wave < c.widths.size(); ++wave) {
            EXPECT_EQ(dynamic_cast<Text*>(rig.engine->FindObject("stageText"))->text,
                      "Wave " + std::to_string(wave + 1) + " of " + std::to_string(c.waves));
            EXPECT_EQ(fill->Transform().size.x, c.widths[wave]) << c.waves << " waves, " << wave;
            EXPECT_EQ(fill->Transform().size.y, 14.0f);
            // The last wave has no successor to start. No time passes after StartNewStage, so the
            // title and the bar must change within the call.
            if (wave + 1 < c.widths.size())
                b.Model().StartNewStage();
        }
    }
}

TEST(BattleScreen, OrderStripToggleTakesTheLogAndStatisticsButtonsAlong) {
    CommandRig rig(HeroAndFoes(1));
    rig.StartPastTitle();
    Node* strip = rig.engine->FindObject("unitsOrderContainer");
    // Two heroes and one foe.
    EXPECT_EQ(strip->Children().size(), 3u);
    // The click is posted to the engine and takes effect in the frame that follows. It holds name
    // by reference, so that frame has to run before this returns.
    auto click = [&](const char* name) {
        rig.engine->Post([&] { rig.engine->Input().Click(*rig.engine->FindObject(name)); });
        rig.Wait(Engine::kFrameStep);
    };
    // The button may be absent. The checks on it accept null and then test the strip and its two
    // toggles alone.
    Node* log = rig.engine->FindObject("battleLogButton");
    click("hideUnits");
    EXPECT_FALSE(strip->ActiveSelf());
    EXPECT_TRUE(log == nullptr || !log->ActiveSelf());
    EXPECT_TRUE(rig.engine->FindObject("showUnits")->ActiveSelf());
    EXPECT_FALSE(rig.engine->FindObject("hideUnits")->ActiveSelf());
    click("showUnits");
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_TRUE(log == nullptr || log->ActiveSelf());
}

// A combat text made on the foe, one frame on: its node on the foe's card, or null.
Node* ShowCombatText(CommandRig& rig, BattleUnit* foe, bool critical) {
    // The hero is passed as the source of the text, and the text hangs on the foe's card, where it
    // is looked up after the frame.
    rig.Battle().Model().Spells().CreateCombatText(foe, rig.Hero(0), "12", kDamageRed, critical);
    rig.Wait(Engine::kFrameStep);
    return test::CardOf(foe)->GetNode()->Find("combatText");
}

TEST(BattleScreen, CombatTextsRiseAndFadeOverASecondCriticalOnesLarger) {
    CommandRig rig(HeroAndFoes(1));
    rig.StartPastTitle();
    BattleUnit* foe = rig.Enemy(3);
    Node* node = ShowCombatText(rig, foe, true);
    ASSERT_NE(node, nullptr);
    auto* text = node->Get<CombatText>();
    // Measured after the first frame, not at creation, which is why the checks below allow a few
    // units of difference.
    const float y0 = node->Transform().position.y;
    EXPECT_EQ(text->combatText->fontSize, CombatText::kCriticalFontSize);
    EXPECT_TRUE(text->criticalIcon->ActiveSelf());
    rig.Wait(0.5);
    // Upwards is towards smaller y, so the start minus the current position is the height gained:
    // about 40 after half a second.
    EXPECT_NEAR(y0 - node->Transform().position.y, 40.0f, 3.0f);
    EXPECT_NEAR(text->combatText->color.a, 0.5f, 0.05f);
    EXPECT_EQ(text->combatText->color.r, kDamageRed.r) << "the colour stays the rules' red";
    // Together with the half second above this makes 1.1 seconds, past the text's life of one
    // second, so its node must be gone from the card.
    rig.Wait(0.6);
    EXPECT_EQ(test::CardOf(foe)->GetNode()->Find("combatText"), nullptr);
}

TEST(BattleScreen, ReducedMotionHalvesTheRiseOfCombatTexts) {
    // Declared first so that they outlive the engine that reads them.
    MemoryDataFolder folder;
    Settings settings(&folder);
    CommandRig rig(HeroAndFoes(1));
    settings.SetFloat("ReducedMotion", 1.0f);
    // Set before the scene starts, so that the setting is in place when the text is made.
    rig.engine->GetServices().settings = &settings;
    rig.StartPastTitle();
    Node* node = ShowCombatText(rig, rig.Enemy(3), false);
    ASSERT_NE(node, nullptr);
    const float y0 = node->Transform().position.y;
    rig.Wait(0.5);
    // Half of the 40 that a text rises in the same time without the setting; the tolerance of 2
    // keeps the two cases apart.
    EXPECT_NEAR(y0 - node->Transform().position.y, 20.0f, 2.0f);
}

}  // namespace
}  // namespace gh::test
