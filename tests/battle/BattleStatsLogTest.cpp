/*
 * Checks the battle statistics and the battle log, with their popups, without running a battle.
 * StatsBench sets up cards and hands the heroes to a BattleStatsManager, which turns shown texts
 * and deaths into counters per hero; the tests read those counters directly or from the popup
 * rows. LogBench gives a BattleLogManager a list of records that a test fills by hand, then
 * displays it and reads the nodes built from it. Both popups take their content at the moment they
 * are displayed, so the data has to be changed before that call.
 */
#include <gtest/gtest.h>

#include "battle/BattleLogManager.h"
#include "battle/BattleStatsManager.h"
#include "battle/BattleTestSupport.h"
#include "battle/ui/BattlePopups.h"

namespace gh {
namespace {

using test::MakeUnit;

// Two heroes and an enemy on cards outside any scene, with real statistics behind them.
struct StatsBench {
    // The empty card goes to InitStats on purpose, to show that it gets no row. The enemy is left
    // out, so it can be a target or a caster but has no counters of its own.
    StatsBench() {
        stats = root.AddBehaviour<BattleStatsManager>();
        hero1 = Card(knight.get(), 0);
        hero2 = Card(priest.get(), 1);
        empty = Card(nullptr, 2);
        enemy = Card(wolf.get(), 3, BattleUnit::kEnemyRotation);
        stats->InitStats({hero1, hero2, empty});
    }

    // The bench owns the cards through unique_ptr, so the returned pointers stay valid when the
    // vector grows. A null template makes an empty card.
    BattleUnit* Card(const UnitDataTemplate* t, int32_t position, float rotation = 0.0f) {
        BattleUnit* card = units.emplace_back(std::make_unique<BattleUnit>()).get();
        card->SetupCard(t, 1, position, rotation, false, {});
        return card;
    }

    // Cards are set up from raw template pointers. The templates are declared before the cards and
    // so are destroyed after them.
    UnitTemplatePtr knight = MakeUnit("Knight", 5);
    UnitTemplatePtr priest = MakeUnit("Priest", 4);
    UnitTemplatePtr wolf = MakeUnit("Wolf", 3);
    std::vector<std::unique_ptr<BattleUnit>> units;
    Node root{"root"};
    BattleStatsManager* stats = nullptr;
    BattleUnit* hero1 = nullptr;
    BattleUnit* hero2 = nullptr;
    BattleUnit* empty = nullptr;
    BattleUnit* enemy = nullptr;
};

// The order of the fields matters, since the expected values below are written as bare lists: {0,
// 40, 0, 0} is 40 damage received. An empty list means four zeros.
struct Counters {
    int32_t damageDealt, damageRecieved, healingDealt, healingRecieved;
};

Counters Read(const BattleStat& s) {
    return {s.damageDealt, s.damageRecieved, s.healingDealt, s.healingRecieved};
}

TEST(BattleStats, OneRowPerHeroCardWithItsPortrait) {
    StatsBench bench;
    ASSERT_EQ(bench.stats->battleStats.size(), 2u);
    // Rows follow the order in which the cards were given to InitStats; other tests rely on this
    // when they read row 0 as hero1 and row 1 as hero2.
    EXPECT_EQ(bench.stats->battleStats[0].unitCard, bench.hero1);
    EXPECT_EQ(bench.stats->battleStats[1].unitCard, bench.hero2);
    EXPECT_EQ(bench.stats->battleStats[0].unitSprite,
              bench.hero1->GetUnitData()->thumbnailSpriteName);
    // A card without a row, like no card at all, gives null and not an empty row.
    EXPECT_EQ(bench.stats->GetBattleStat(bench.enemy), nullptr);
    EXPECT_EQ(bench.stats->GetBattleStat(bench.empty), nullptr);
    EXPECT_EQ(bench.stats->GetBattleStat(nullptr), nullptr);
}

// A text counts when the whole of it is a number that fits 32 bits and its colour is the damage
// red or the healing green. The caster's row then gains the amount as dealt and the target's row
// as received, and a side without a row is skipped.
TEST(BattleStats, CountsShownNumbersByTheirColour) {
    // The values index the cards array in the loop below, so both must keep the same order.
    enum Who { Hero1, Hero2, Enemy };
    struct Case {
        const char* what;
        Who target, caster;
        std::string text;
        Color color;
        Counters hero1, hero2;
    };
    // Colours are compared with a small tolerance: a difference of 1e-6 in one channel still
    // counts as red.
    const Color almostRed{kDamageRed.r + 1e-6f, kDamageRed.g, kDamageRed.b, kDamageRed.a};
    // Opacity is part of the comparison, so the same red at half alpha is not taken for damage.
    const Color paleRed{kDamageRed.r, kDamageRed.g, kDamageRed.b, 0.5f};
    // In the first case Hero1 heals Hero2 for 25, so 25 goes to healing dealt in the first row and
    // to healing received in the second. With the self heal of 9 both land in the same row.
    const std::vector<Case> cases{
        {"a heal between heroes", Hero2, Hero1, "25", kHealingGreen, {0, 0, 25, 0}, {0, 0, 0, 25}},
        {"an enemy's damage on a hero", Hero1, Enemy, "40", kDamageRed, {0, 40, 0, 0}, {}},
        {"a hero's damage on an enemy", Enemy, Hero2, "17", kDamageRed, {}, {17, 0, 0, 0}},
        {"a hero's self heal", Hero1, Hero1, "9", kHealingGreen, {0, 0, 9, 9}, {}},
        {"a word in white", Hero1, Enemy, "Rooted", kWhite, {}, {}},
        {"a word in red", Hero1, Enemy, "Died", kDamageRed, {}, {}},
        {"a number in white", Hero1, Enemy, "12", kWhite, {}, {}},
        {"a dodge in red", Hero1, Enemy, "Dodge", kDamageRed, {}, {}},
        {"a number with words", Hero1, Enemy, "12 crit", kDamageRed, {}, {}},
        {"an empty text", Hero1, Enemy, "", kDamageRed, {}, {}},
        {"a number beyond 32 bits", Hero1, Enemy, "99999999999", kDamageRed, {}, {}},
        {"red within the tolerance", Hero1, Enemy, "3", almostRed, {0, 3, 0, 0}, {}},
        {"red at half opacity", Hero1, Enemy, "3", paleRed, {}, {}},
        {"zero damage", Hero1, Enemy, "0", kDamageRed, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bench for every case, so that the counters start from zero and do not carry over.
        StatsBench bench;
        BattleUnit* cards[] = {bench.hero1, bench.hero2, bench.enemy};
        bench.stats->UpdateStats(cards[c.target], cards[c.caster], c.text, c.color);
        const Counters h1 = Read(bench.stats->battleStats[0]);
        const Counters h2 = Read(bench.stats->battleStats[1]);
        EXPECT_EQ(h1.damageDealt, c.hero1.damageDealt);
        EXPECT_EQ(h1.damageRecieved, c.hero1.damageRecieved);
        EXPECT_EQ(h1.healingDealt, c.hero1.healingDealt);
        EXPECT_EQ(h1.healingRecieved, c.hero1.healingRecieved);
        EXPECT_EQ(h2.damageDealt, c.hero2.damageDealt);
        EXPECT_EQ(h2.damageRecieved, c.hero2.damageRecieved);
        EXPECT_EQ(h2.healingDealt, c.hero2.healingDealt);
        EXPECT_EQ(h2.healingRecieved, c.hero2.healingRecieved);
    }
}

TEST(BattleStats, CountersAddUpAndStopAtTheLargestNumber) {
    StatsBench bench;
    bench.stats->UpdateStats(bench.enemy, bench.hero1, "30", kDamageRed);
    bench.stats->UpdateStats(bench.enemy, bench.hero1, "12", kDamageRed);
    EXPECT_EQ(bench.stats->battleStats[0].damageDealt, 42);
    // The counter stands at 42, so a plain sum would pass the 32-bit limit by 42. It has to stop
    // at INT32_MAX and not wrap to a negative number.
    bench.stats->UpdateStats(bench.enemy, bench.hero1, "2147483647", kDamageRed);
    EXPECT_EQ(bench.stats->battleStats[0].damageDealt, INT32_MAX);
}

TEST(BattleStats, DeathsAndKillsOnlyOnRows) {
    StatsBench bench;
    // The first argument is the unit that died, the second its killer. The enemy has no row, so
    // its kill is recorded nowhere.
    bench.stats->UpdateKillDeathStats(bench.hero1, bench.enemy);
    EXPECT_EQ(bench.stats->battleStats[0].death, 1);
    EXPECT_EQ(bench.stats->battleStats[0].kill, 0);
    bench.stats->UpdateKillDeathStats(bench.enemy, bench.hero2);
    // A death without a killer is accepted and changes no row, so hero2 keeps the one kill from
    // the call before.
    bench.stats->UpdateKillDeathStats(bench.enemy, nullptr);
    EXPECT_EQ(bench.stats->battleStats[1].kill, 1);
    EXPECT_EQ(bench.stats->battleStats[1].death, 0);
    for (const BattleStat& s : bench.stats->battleStats)
        EXPECT_EQ(s.assist, 0);
}

TEST(BattleStats, PopupShowsOneRowPerHeroWithItsCounters) {
    StatsBench bench;
    Node canvas{"Canvas"};
    // The popup is built before anything is counted, so the numbers expected below can come only
    // from the display call.
    BuildBattleStatsPopup(canvas, *bench.stats);
    bench.stats->UpdateStats(bench.enemy, bench.hero2, "17", kDamageRed);
    bench.stats->UpdateKillDeathStats(bench.enemy, bench.hero2);
    bench.stats->DisplayBattleStatsPopup();
    bench.stats->DisplayBattleStatsPopup();  // shown twice: the rows are rebuilt, not added
    ASSERT_TRUE(bench.stats->battleStatsPopup->ActiveSelf());
    Node& content = *bench.stats->battleStatsContent;
    ASSERT_EQ(content.ChildCount(), 2u);
    // The second row belongs to hero2, who dealt the 17 and made the kill.
    const Node& row = *content.Child(1);
    EXPECT_EQ(row.FindAs<Text>("damageDealtText")->text, "17");
    EXPECT_EQ(row.FindAs<Text>("killText")->text, "1");
    EXPECT_EQ(row.FindAs<Text>("healingRecievedText")->text, "0");
    EXPECT_EQ(row.FindAs<Image>("unitImage")->sprite,
              bench.hero2->GetUnitData()->thumbnailSpriteName);
    bench.stats->CloseBattleStatsPopup();
    EXPECT_FALSE(bench.stats->battleStatsPopup->ActiveSelf());
}

BattleLogTarget Target(std::string portrait, std::string text, bool crit = false,
                       Color color = kDamageRed) {
    BattleLogTarget t;
    t.targetSprite = std::move(portrait);
    t.text = std::move(text);
    t.isCritical = crit;
    t.textColor = color;
    return t;
}

// The turn number is worked into the caster's portrait name, so a test can tell from the image
// which record an entry came from. Passing nullopt as the spell makes a record that has no spell
// picture.
BattleLogRecord Record(int32_t turn, std::vector<BattleLogTarget> targets,
                       std::optional<std::string> spell = "Spells/strike") {
    BattleLogRecord r;
    r.turnId = turn;
    r.casterSprite = "Portraits/caster" + std::to_string(turn);
    r.spellSprite = std::move(spell);
    r.targets = std::move(targets);
    return r;
}

struct LogBench {
    LogBench() {
        log = root.AddBehaviour<BattleLogManager>();
        // The manager reads the bench's own vector through this pointer. Tests assign to that
        // vector or append to it, and the next display sees the change without setting the pointer
        // again.
        log->records = &records;
        BuildBattleLogPopup(root, *log);
    }
    // Counts from the top of the popup, so 0 is the newest record.
    const Node& Entry(size_t i) const { return *log->battleLogContent->Child(i); }
    const Node& Line(size_t entry, size_t i) const {
        return *Entry(entry).Find("targetsContainer")->Child(i);
    }
    Node root{"Canvas"};
    BattleLogManager* log = nullptr;
    std::vector<BattleLogRecord> records;
};

TEST(BattleLog, NewestEntryFirstAndLastTargetFirst) {
    LogBench bench;
    bench.records = {
        Record(1, {Target("a", "5")}),
        Record(2, {Target("a", "6"), Target("b", "7"), Target("c", "Died")}, std::nullopt),
        Record(3, {Target("b", "8")}),
    };
    bench.log->DisplayBattleLogPopup();
    ASSERT_TRUE(bench.log->battleLogPopup->ActiveSelf());
    ASSERT_EQ(bench.log->battleLogContent->ChildCount(), 3u);
    EXPECT_EQ(bench.Entry(0).FindAs<Text>("turnNumberText")->text, "3");
    EXPECT_EQ(bench.Entry(1).FindAs<Text>("turnNumberText")->text, "2");
    EXPECT_EQ(bench.Entry(2).FindAs<Text>("turnNumberText")->text, "1");
    EXPECT_EQ(bench.Entry(0).FindAs<Image>("casterImage")->sprite, "Portraits/caster3");
    EXPECT_TRUE(bench.Entry(0).Find("spellImage")->ActiveSelf());
    EXPECT_EQ(bench.Entry(0).FindAs<Image>("spellImage")->sprite, "Spells/strike");
    // This record was made without a spell, so the picture is hidden instead of showing an empty
    // or stale sprite.
    EXPECT_FALSE(bench.Entry(1).Find("spellImage")->ActiveSelf());
    // The targets were recorded as 6, 7, Died and are read back as Died, 7, 6.
    EXPECT_EQ(bench.Line(1, 0).FindAs<Text>("damageText")->text, "Died");
    EXPECT_EQ(bench.Line(1, 1).FindAs<Text>("damageText")->text, "7");
    EXPECT_EQ(bench.Line(1, 2).FindAs<Text>("damageText")->text, "6");
    EXPECT_EQ(bench.Line(1, 2).FindAs<Image>("targetImage")->sprite, "a");
    // The records themselves keep the order they were made in.
    EXPECT_EQ(bench.records.front().turnId, 1);
    EXPECT_EQ(bench.records[1].targets.front().text, "6");
}

TEST(BattleLog, CriticalLinesTintTheMarkInTheTextColour) {
    LogBench bench;
    bench.records = {Record(1, {Target("a", "14", true, kHealingGreen), Target("b", "3")})};
    bench.log->DisplayBattleLogData();
    // The critical target comes first in the record and so ends up on the lower line, index 1.
    const Node& crit = bench.Line(0, 1);
    const Node& plain = bench.Line(0, 0);
    EXPECT_TRUE(crit.Find("criticalIcon")->ActiveSelf());
    // The outline takes the healing green of the text, not the default damage red, which shows
    // that the tint follows the record.
    EXPECT_TRUE(SameColor(crit.FindAs<Image>("criticalIconOutline")->color, kHealingGreen));
    EXPECT_TRUE(SameColor(crit.FindAs<Text>("damageText")->color, kHealingGreen));
    EXPECT_FALSE(plain.Find("criticalIcon")->ActiveSelf());
    EXPECT_TRUE(SameColor(plain.FindAs<Text>("damageText")->color, kDamageRed));
}

TEST(BattleLog, EntriesOverEightTargetsAreTall) {
    // The two counts on either side of the limit: eight targets still fit the usual height, the
    // ninth makes the entry 320 tall. The width is the same for both.
    for (size_t count : {8u, 9u}) {
        SCOPED_TRACE(count);
        LogBench bench;
        bench.records = {Record(1, std::vector<BattleLogTarget>(count, Target("a", "1")))};
        bench.log->DisplayBattleLogData();
        const Vec2 size = bench.Entry(0).Transform().size;
        EXPECT_EQ(size.x, 1750.0f);
        EXPECT_EQ(size.y, count > 8 ? 320.0f : BattleLogManager::kEntryHeight);
        EXPECT_EQ(bench.Entry(0).Find("targetsContainer")->ChildCount(), count);
    }
}

TEST(BattleLog, ReopenedPopupRebuildsItsEntries) {
    LogBench bench;
    bench.records = {Record(1, {Target("a", "1")})};
    bench.log->DisplayBattleLogPopup();
    // Added while the popup is open. The entry is expected after the popup has been closed and
    // displayed again.
    bench.records.push_back(Record(2, {Target("a", "2")}));
    bench.log->CloseBattleLogPopup();
    EXPECT_FALSE(bench.log->battleLogPopup->ActiveSelf());
    bench.log->DisplayBattleLogPopup();
    // Two and not three: the entry from the first display is replaced, not kept beside the new
    // ones.
    ASSERT_EQ(bench.log->battleLogContent->ChildCount(), 2u);
    EXPECT_EQ(bench.Entry(0).FindAs<Text>("turnNumberText")->text, "2");
}

}  // namespace
}  // namespace gh
