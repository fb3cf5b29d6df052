/*
 * Checks that the target preview forecasts a chosen spell's outcome without changing the battle,
 * and that the keyboard shortcuts act only when they should. PreviewRig sets up one hero against
 * one enemy with stats simple enough to work the texts out by hand. Choose has to come before a
 * preview can appear; Tab or a long press then opens it, and the tests read its text nodes. One
 * test goes on to cast the spell, comparing the real loss of life with the forecast.
 */
#include <gtest/gtest.h>

#include "battle/CommandRig.h"
#include "battle/TargetPreview.h"
#include "spells/components/SpellComponentKinds.h"
#include "support/Cards.h"

namespace gh::test {
namespace {

// A fast hero with one physical strike against a slow enemy.
struct PreviewRig {
    explicit PreviewRig(std::shared_ptr<SpellData> spell, int32_t enemyLife = 200,
                        int32_t enemyDodge = 20)
        : rig(Setup(std::move(spell), enemyLife, enemyDodge), {.fullUnitsControll = false}) {}

    static BattleSetup Setup(std::shared_ptr<SpellData> spell, int32_t life, int32_t dodge) {
        // Copies MakeUnit's result so that the stats below can be set on the copy.
        auto hero = std::make_shared<UnitDataTemplate>(*MakeUnit("Hero", 9, 100, {spell}));
        // A plain hit is 40. The 50 of critDamage is a percentage on top, so a critical hit is 60
        // before barriers.
        hero->damage = 40;
        hero->critChance = 15;
        hero->critDamage = 50;
        auto foe = std::make_shared<UnitDataTemplate>(*MakeUnit("Foe", 1, life));
        // Without armour the physical hit keeps its full 40, leaving dodge and buffs as the things
        // a test varies.
        foe->armor = 0;
        foe->dodge = dodge;
        BattleSetup s;
        s.heroes[0] = Entry(hero);
        s.waves.push_back({{Entry(foe)}});
        return s;
    }

    BattleManager& Choose() {
        BattleManager& b = rig.StartPastTitle();
        b.SpellClick(rig.Hero(0)->GetSpells()[0]);
        return b;
    }
    TargetPreview& Preview() const {
        return *rig.engine->FindObject("TargetPreview")->Get<TargetPreview>();
    }
    std::string TextOf(const char* name) const {
        // Visibility is tested first, so a hidden node is never cast to Text. A node counts as
        // hidden when a parent is switched off too.
        return rig.engine->FindObject(name)->ActiveInHierarchy()
                   ? dynamic_cast<Text*>(rig.engine->FindObject(name))->text
                   : "(hidden)";
    }
    // A key as a player presses it, once the turn or panel before it has settled.
    void Key(const char* key) {
        rig.Wait(InputDispatcher::kSettleSeconds);
        rig.engine->QueueInput(InputEvent::KeyPress(key));
        // One frame is needed for the queued key press to be handled.
        rig.Wait(Engine::kFrameStep);
    }

    CommandRig rig;
};

std::shared_ptr<SpellData> Strike(SpellType type = SpellType::Damage) {
    auto s = NewSpell("Strike");
    s->spellType = type;
    s->damageType = DamageType::Physical;
    s->spellComponents.push_back(std::make_shared<DamageSpell>());
    return s;
}

TEST(TargetPreview, ShowsTheHitItWillDealWithoutDrawingOrSpendingBarriers) {
    PreviewRig p(Strike());
    BattleManager& b = p.Choose();
    BattleUnit* foe = p.rig.Enemy(3);
    ASSERT_TRUE(test::CardOf(foe)->IsAvailableTarget());
    Buff* barrier = AddBuff(*foe, BuffCategory::Barrier, BuffPerformTime::None, 2, 5);
    // Taken after the spell is chosen, so later differences can only come from the preview.
    const uint64_t draws = p.rig.random.DrawCount();

    p.Key("Tab");
    EXPECT_EQ(p.Preview().Shown(), foe);
    EXPECT_EQ(p.TextOf("previewTitle"), "Strike");
    EXPECT_EQ(p.TextOf("previewAmount"), "35 damage");  // 40 less the barrier's 5
    // The critical hit of 60 loses 5 to the barrier, giving 55.
    EXPECT_EQ(p.TextOf("previewCritAmount"), "Critical 55");
    // 100 less the enemy's dodge of 20.
    EXPECT_EQ(p.TextOf("previewHitChance"), "Hit chance 80%");
    EXPECT_EQ(p.TextOf("previewCritChance"), "Crit chance 15%");
    EXPECT_EQ(p.TextOf("previewLethal"), "(hidden)");
    p.rig.Wait(0.5);
    EXPECT_EQ(p.rig.random.DrawCount(), draws) << "the preview drew from the battle's source";
    EXPECT_EQ(barrier->GetDamage(), 5) << "the barrier is the real one, untouched";
    EXPECT_EQ(foe->GetUnitData()->buffs.size(), 1u);

    // The cast itself: no dodge (99), no crit (99); the foe loses what the preview said.
    p.rig.random.Script({99, 99});
    b.UnitClick(foe);
    // Stops on the first frame that changes the enemy's life, or after 120 frames, so that
    // scripting can be turned off before further draws are wanted.
    for (int frame = 0; frame < 120 && foe->GetUnitData()->currentLife == 200; ++frame)
        p.rig.Wait(Engine::kFrameStep);
    p.rig.random.useScripted = false;  // the enemy's turn draws as it likes
    EXPECT_EQ(foe->GetUnitData()->currentLife, 200 - 35);
}

// Dodge 50 alone would show 50%, but the root raises it to 100%. A plain hit of 40 covers the 30
// life left, so no critical hit is needed for the lethal mark.
TEST(TargetPreview, RootedTargetsCannotDodgeAndASmallerHitThatKillsIsLethal) {
    PreviewRig p(Strike(), 30, 50);
    p.Choose();
    BattleUnit* foe = p.rig.Enemy(3);
    AddBuff(*foe, BuffCategory::Root, BuffPerformTime::None, 2);
    p.Key("Tab");
    EXPECT_EQ(p.TextOf("previewHitChance"), "Hit chance 100%");
    EXPECT_EQ(p.TextOf("previewLethal"), "Lethal");
}

TEST(TargetPreview, SpentFreezesStayOnTheTarget) {
    PreviewRig p(Strike(SpellType::DoubleDamageOnFrozen));
    p.Choose();
    BattleUnit* foe = p.rig.Enemy(3);
    AddBuff(*foe, BuffCategory::Freeze, BuffPerformTime::None, 2);
    p.Key("Tab");
    // The freeze doubles the hit of 40, yet the enemy must still be frozen afterwards.
    EXPECT_EQ(p.TextOf("previewAmount"), "80 damage");
    EXPECT_EQ(foe->GetUnitData()->buffs.size(), 1u);
    EXPECT_TRUE(foe->IsFrozen());
}

TEST(TargetPreview, GoneWithoutAChosenSpellAndALongPressIsALookNotACast) {
    PreviewRig p(Strike());
    BattleManager& b = p.Choose();
    BattleUnit* foe = p.rig.Enemy(3);
    EXPECT_EQ(p.TextOf("targetPreview"), "(hidden)");
    Node* picture = test::CardOf(foe)->unitImage;
    // The press is posted to the engine, so it takes effect during the Wait that follows.
    p.rig.engine->Post([&] { p.rig.engine->Input().Press(*picture); });
    p.rig.Wait(TargetPreview::kHoldSeconds + 0.1);
    EXPECT_EQ(p.Preview().Shown(), foe) << "held down";
    p.rig.engine->Post([&] { p.rig.engine->Input().Release(*picture); });
    p.rig.Wait(0.5);
    EXPECT_EQ(foe->GetUnitData()->currentLife, 200) << "letting go of a look casts nothing";
    // The look has not used up the turn either.
    EXPECT_TRUE(b.AwaitingCommand());

    b.SpellClick(b.selectedSpell);  // unchosen
    p.rig.Wait(Engine::kFrameStep);
    EXPECT_EQ(p.Preview().Shown(), nullptr);
}

TEST(BattleKeys, NumbersChooseSpellsMMovesSpacePassesEscapePauses) {
    PreviewRig p(Strike());
    BattleManager& b = p.rig.StartPastTitle();
    BattleUnit* hero = p.rig.Hero(0);
    p.Key("1");
    EXPECT_EQ(b.selectedSpell, hero->GetSpells()[0]);
    // With one spell in the list, 2 points past its end and must be ignored without clearing the
    // choice.
    p.Key("2");  // no second spell: nothing changes
    EXPECT_EQ(b.selectedSpell, hero->GetSpells()[0]);
    p.Key("M");
    EXPECT_TRUE(b.moveButtonEnabled);
    EXPECT_EQ(b.selectedSpell, nullptr);
    p.Key("M");
    EXPECT_FALSE(b.moveButtonEnabled);
    p.Key("Escape");
    EXPECT_TRUE(b.pausePanel->ActiveSelf());
    // Pressed while the pause panel is open, to be compared with the same key after the panel is
    // closed.
    p.Key("Space");
    EXPECT_EQ(b.GetSelectedUnit(), hero) << "no pass behind the pause panel";
    p.Key("Escape");
    EXPECT_FALSE(b.pausePanel->ActiveSelf());
    p.Key("Space");
    p.rig.Wait(0.1);
    EXPECT_NE(b.GetSelectedUnit(), hero);
    // The enemy's turn: the player's shortcuts do nothing for it.
    p.Key("1");
    EXPECT_EQ(b.selectedSpell, nullptr);
}

}  // namespace
}  // namespace gh::test
