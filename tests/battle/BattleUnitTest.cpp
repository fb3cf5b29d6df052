/*
 * Checks BattleUnit and the UnitCard that displays it, outside any scene: empty and double-size
 * cards, the health bar, and the steps taken on death. CardBench ties units to a BattleModel and
 * keeps a view for each. Since no frames run here, a test changes the unit and then asks View for
 * the card, which refreshes it first. A listener, a passive skill and a model hook write into one
 * event list, and this is how the order of the death steps is seen.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/BattleEvent.h"
#include "battle/BattleTestSupport.h"
#include "battle/UnitCard.h"
#include "spells/PassiveSkill.h"
#include "spells/SpellButton.h"

namespace gh {
namespace {

using test::MakeSpell;
using test::MakeUnit;

// Points to the event list of the current CardBench and is null outside one. The recorders are
// made without arguments and reach the list through it, so just one bench may exist at a time.
std::vector<std::string>* gEvents = nullptr;

class DeathRecorder : public SkillKind<DeathRecorder, PassiveSkill> {
  public:
    static constexpr const char* kKindName = "DeathRecorder";
    void OnDeathAction(BattleUnit*, SpellManager*) override { gEvents->push_back("death hooks"); }
};

// Stands in for the statistics and notes deaths alone, so other battle events do not disturb the
// expected list.
class StatsRecorder : public BattleEventListener {
  public:
    void OnBattleEvent(const BattleEvent& event) override {
        if (event.kind == BattleEvent::Kind::Death)
            gEvents->push_back("stats");
    }
};

// A card outside any scene, wired to a battle model with its log and statistics.
struct CardBench {
    // The card template has to be built here, before the first call of Card, which makes its views
    // from it.
    CardBench() : model(nullptr, nullptr) {
        gEvents = &events;
        model.hooks.updateKillQuest = [this](UnitRace) { events.push_back("kill quest"); };
        model.Events().Listen(stats);
        cardTemplate = UnitCard::BuildTemplate();
    }
    ~CardBench() { gEvents = nullptr; }

    // The view is created last, from a unit that is already set up, and is filed under the unit's
    // address so that View can find it.
    BattleUnit* Card(const UnitDataTemplate* t, int32_t position, float rotation = 0.0f,
                     bool boss = false) {
        BattleUnit* card = units.emplace_back(std::make_unique<BattleUnit>()).get();
        card->SetSpellManager(&model.Spells());
        card->SetupCard(t, 1, position, rotation, boss, {});
        views[card] = UnitCard::Create(root, *cardTemplate, *card);
        return card;
    }
    // The card showing the unit, brought up to date as a frame would.
    UnitCard* View(const BattleUnit* unit) {
        // Throws for a unit that was not made through Card.
        UnitCard* view = views.at(unit);
        view->Refresh();
        return view;
    }

    std::vector<std::unique_ptr<BattleUnit>> units;
    Node root{"root"};
    std::unique_ptr<Node> cardTemplate;
    std::map<const BattleUnit*, UnitCard*> views;
    BattleModel model;
    StatsRecorder stats;
    std::vector<std::string> events;
};

TEST(BattleUnit, EmptyCardHoldsNoUnit) {
    CardBench bench;
    BattleUnit* card = bench.Card(nullptr, 1);
    EXPECT_TRUE(card->IsEmpty());
    EXPECT_EQ(card->GetUnitData(), nullptr);
    EXPECT_TRUE(card->GetItems().empty());
    EXPECT_TRUE(bench.View(card)->emptyUnitShadow->ActiveSelf());
    EXPECT_FALSE(bench.View(card)->healthBarFrame->ActiveSelf());
    EXPECT_EQ(card->GetPositions(), std::vector<int32_t>{1});
    EXPECT_FALSE(card->IsStunned());
}

TEST(BattleUnit, DoubleSizeHoldsTwoPositionsAndDimsByBoth) {
    CardBench bench;
    auto onlyAtTwo = MakeSpell("Slam");
    // MakeSpell hands out a pointer to const, but the object behind it was created as changeable,
    // so the cast is valid. The spell can now be used from position 2 alone.
    std::const_pointer_cast<SpellData>(onlyAtTwo)->unitLocation = {0, 0, 1, 0};
    auto giant = MakeUnit("Giant", 1, 200, {onlyAtTwo}, true);
    auto imp = MakeUnit("Imp", 1, 20, {onlyAtTwo});
    BattleUnit* big = bench.Card(giant.get(), 3, BattleUnit::kEnemyRotation, true);
    BattleUnit* small = bench.Card(imp.get(), 3);
    // A double-size unit placed at 3 also holds 2, its own position first.
    EXPECT_EQ(big->GetPositions(), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(big->GetStartingPositions(), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(bench.View(big)->healthBarSize, 395);
    EXPECT_EQ(bench.View(big)->healhtBar->Transform().size.x, 395.0f);
    EXPECT_EQ(big->GetSide(), UnitSide::Right);
    EXPECT_TRUE(bench.View(big)->bossFrame->ActiveSelf());
    EXPECT_FALSE(bench.View(big)->regularFrame->ActiveSelf());
    // The giant covers position 2 and can use the spell; the imp stands at 3 alone and cannot,
    // until it is moved to 2.
    EXPECT_FALSE(bench.View(big)->GetSpellButtons()[0]->IsDimmed());
    EXPECT_TRUE(bench.View(small)->GetSpellButtons()[0]->IsDimmed());
    small->SetSinglePosition(2);
    EXPECT_FALSE(bench.View(small)->GetSpellButtons()[0]->IsDimmed());
    // Moving changes the current position but not the one the unit started at.
    EXPECT_EQ(small->GetStartingSinglePositions(), 3);
}

TEST(BattleUnit, HealthBarFollowsLifeAndClamps) {
    CardBench bench;
    auto t = MakeUnit("Hero", 5, 100);
    BattleUnit* card = bench.Card(t.get(), 0);
    struct Step {
        int32_t amount;
        int32_t life;
        float width;
    };
    // A full bar is 184 wide and the result is cut to whole units: 90 of 100 life gives 165.6,
    // shown as 165, and 5 gives 9.2, shown as 9. The steps build on each other, and the heal of
    // 500 stops at the maximum of 100.
    const Step steps[] = {{-10, 90, 165}, {+500, 100, 184}, {-99, 1, 1}, {+4, 5, 9}};
    for (const auto& s : steps) {
        card->UpdateHealth(card, s.amount, DamageType::None);
        EXPECT_EQ(card->GetUnitData()->currentLife, s.life) << s.amount;
        EXPECT_EQ(bench.View(card)->healhtBar->Transform().size.x, s.width) << s.amount;
        EXPECT_EQ(bench.View(card)->healhtBar->Transform().size.y, 14.0f);
        EXPECT_FALSE(bench.View(card)->deathIcon->ActiveSelf());
    }
}

TEST(BattleUnit, DeathStepsRunOnceInOrder) {
    CardBench bench;
    auto t = MakeUnit("Orc", 5, 30);
    BattleUnit* killer = bench.Card(t.get(), 3);
    BattleUnit* enemy = bench.Card(t.get(), 3, BattleUnit::kEnemyRotation);
    enemy->passiveSkills.push_back(std::make_unique<DeathRecorder>());
    // Clears whatever the setup may have logged, so that the count below covers the death alone.
    bench.model.log.clear();

    // More damage than the 30 life there is: life stops at 0 and does not go negative.
    enemy->UpdateHealth(killer, -50, DamageType::Fire);
    EXPECT_EQ(enemy->GetUnitData()->currentLife, 0);
    EXPECT_FALSE(enemy->IsAlive());
    EXPECT_TRUE(bench.View(enemy)->deathIcon->ActiveSelf());
    EXPECT_EQ(bench.View(enemy)->healhtBar->Transform().size.x, 0.0f);
    ASSERT_EQ(bench.model.log.size(), 1u);
    const auto& died = bench.model.log[0].targets.at(0);
    EXPECT_EQ(died.text, "Died");
    EXPECT_FALSE(died.isCritical);
    EXPECT_TRUE(SameColor(died.textColor, kDamageRed));
    // The death is counted as it is logged, before the dying unit's hooks run.
    EXPECT_EQ(bench.events, (std::vector<std::string>{"stats", "death hooks", "kill quest"}));

    // Further damage to a dead unit, or a change of zero, must not run the death steps again, so
    // both counts stay as they were.
    enemy->UpdateHealth(killer, -10, DamageType::None);
    enemy->UpdateHealth(killer, 0, DamageType::None);
    EXPECT_EQ(bench.events.size(), 3u);
    EXPECT_EQ(bench.model.log.size(), 1u);

    // Brought back, it can die again; a hero's death counts no kill quest.
    enemy->UpdateHealth(killer, 5, DamageType::None);
    EXPECT_FALSE(bench.View(enemy)->deathIcon->ActiveSelf());
    // Exactly the life that was restored, so reaching 0 is enough to die, without any excess.
    enemy->UpdateHealth(killer, -5, DamageType::None);
    // The hero carries no DeathRecorder and is no enemy, so its death adds a single entry, the one
    // from the statistics.
    killer->UpdateHealth(enemy, -30, DamageType::None);
    EXPECT_EQ(bench.events, (std::vector<std::string>{"stats", "death hooks", "kill quest", "stats",
                                                      "death hooks", "kill quest", "stats"}));
}

}  // namespace
}  // namespace gh
