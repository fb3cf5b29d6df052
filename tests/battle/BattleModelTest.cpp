// The battle model on its own: no engine, no scene, no screen. A setup made here, scripted
// draws, the model's clock driven by hand, and what its events say a command did.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleEvent.h"
#include "battle/BattleModel.h"
#include "battle/BattleTestSupport.h"
#include "battle/BattleUnit.h"
#include "battle/BoardGeometry.h"
#include "platform/Random.h"
#include "spells/BuffKinds.h"
#include "spells/Flight.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {
namespace {

using test::Entry;

// Pins the numbers the expected events rest on: 10 damage against no armor makes a plain hit of
// 10, and 50 critical damage makes a critical one 15. A critical chance of 5 lets a draw of 0
// through and stops 99.
UnitTemplatePtr Fighter(std::string name, int32_t speed, std::vector<SpellDataPtr> spells,
                        int32_t life = 50, int32_t dodge = 0) {
    auto t = std::make_shared<UnitDataTemplate>(
        *test::MakeUnit(std::move(name), speed, life, std::move(spells)));
    t->damage = 10;
    t->armor = 0;
    t->dodge = dodge;
    t->critChance = 5;
    t->critDamage = 50;
    return t;
}

// The component type decides what the spell does on landing. Dodging stays as test::NewSpell
// leaves it, so the heal case switches it off itself.
template <class Component>
std::shared_ptr<SpellData> Spell(std::string name, TargetType type = TargetType::Single,
                                 SpellType spellType = SpellType::Damage) {
    auto s = test::NewSpell(std::move(name), type);
    s->spellType = spellType;
    s->damageType = DamageType::Physical;
    s->spellComponents.push_back(std::make_shared<Component>());
    return s;
}

// Deals its damage through a buff: 4 at the start of the bearer's turn, for 2 turns. It takes no
// draws, so its cases run on an empty script. Two projectiles land the same buff twice, once to
// apply and once to refresh.
SpellDataPtr Poison(int32_t projectiles = 1) {
    auto s = test::NewSpell("Venom", TargetType::Single, projectiles);
    s->spellType = SpellType::Buff;
    s->buffType = BuffType::Debuff;
    s->buffCategory = BuffCategory::Poison;
    s->buffPerformTime = BuffPerformTime::StartTurn;
    s->turns = 2;
    s->flatDamage = 4;
    s->canDodge = false;
    s->buffComponents.push_back(std::make_shared<DotBuff>());
    return s;
}

// A battle model driven by hand, its draws scripted, every event it sends kept.
struct ModelRig {
    // The hook and the listener are in place before Prepare, so the battle is built from this
    // setup and its opening events are kept too. The lambda copies the setup because the hook
    // outlives the constructor's argument.
    explicit ModelRig(const BattleSetup& setup) : model(&random, nullptr) {
        model.fullUnitsControll = true;
        model.hooks.chooseDungeon = [setup](BattleModel&) { return setup; };
        model.Events().Listen(events);
        model.Prepare(0.0);
        model.Begin();
        RunToCommand();
    }

    // Wakes the model at each of its waits until a unit waits for a command or it is over.
    void RunToCommand() {
        // Each pass jumps the clock straight to the next wake time. Without a finite one there is
        // nothing to advance to, and the assertion ends this function, though not the test that
        // called it.
        while (!model.IsOver() && !model.AwaitingCommand()) {
            const double wake = model.NextWakeTime();
            ASSERT_TRUE(std::isfinite(wake)) << "the battle stopped without waiting for anyone";
            model.Tick(wake);
        }
    }

    // The first match wins, so names within a setup have to differ; an unknown name gives null.
    BattleUnit* Named(const std::string& name) const {
        for (BattleUnit* unit : model.GetAllUnits()) {
            if (unit->DisplayName() == name)
                return unit;
        }
        return nullptr;
    }

    static std::string NameOf(const BattleUnit* unit) {
        return unit != nullptr ? unit->DisplayName() : std::string("-");
    }

    // One event as a short line: its kind and the facts that kind carries.
    std::string Describe(const BattleEvent& e) const {
        using K = BattleEvent::Kind;
        // A kind without a case below stays at this bare name and still takes its place in the
        // list.
        std::string line = EventKindName(e.kind);
        auto add = [&line](const std::string& part) { line += " " + part; };
        switch (e.kind) {
            case K::CastStarted:
                add(NameOf(e.unit));
                add(e.spell->spellName);
                break;
            case K::ProjectileSent:
                add(NameOf(e.unit) + ">" + NameOf(e.other));
                break;
            case K::Hit:
            case K::Heal:
            case K::Tick:
                add(NameOf(e.unit) + "<" + NameOf(e.other));
                add(std::to_string(e.amount));
                if (e.critical)
                    add("critical");
                if (e.dodged)
                    add("dodged");
                break;
            case K::BuffApplied:
            case K::BuffRefreshed:
            case K::BuffRemoved:
                add(NameOf(e.unit) + "<" + NameOf(e.other));
                add(e.spell->spellName);
                add(std::to_string(e.turns));
                break;
            case K::Death:
                add(NameOf(e.unit) + "<" + NameOf(e.other));
                break;
            case K::Move:
                add(NameOf(e.unit) + "@" + std::to_string(e.position));
                add(NameOf(e.other) + "@" + std::to_string(e.otherPosition));
                break;
            case K::LogRecord:
                // The event carries an index into the model's log, not the text. One text is added
                // per target, which is why a swap of two units reads "Move Move".
                for (const BattleLogTarget& target : model.log.at(e.recordIndex).targets)
                    add(target.text);
                break;
        }
        return line;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const BattleEvent& e : events.events)
            out.push_back(Describe(e));
        return out;
    }

    // The model points at random and reports to events, so both are declared before it: built
    // first, destroyed last.
    ScriptedRandom random;
    BattleEventLog events;
    BattleModel model;
};

// Hero A (slot 0) and hero B (slot 1) against X (front) and Y.
BattleSetup TwoAgainstTwo(std::vector<SpellDataPtr> spells, int32_t xDodge = 0, int32_t bLife = 50,
                          int32_t xLife = 50) {
    // Falling speeds of 9, 8, 7 and 6 give A the first command. All four fighters share the same
    // spells.
    BattleSetup setup;
    setup.heroes[0] = Entry(Fighter("A", 9, spells));
    setup.heroes[1] = Entry(Fighter("B", 8, spells));
    // Start life is written for values under the template's 50. A bLife of 20 leaves B with 30
    // missing, room for a heal of 10.
    if (bLife < 50)
        setup.heroes[1].start.life = bLife;
    BattleWave wave;
    wave.units.push_back(Entry(Fighter("X", 7, spells, 50, xDodge)));
    if (xLife < 50)
        wave.units.back().start.life = xLife;
    wave.units.push_back(Entry(Fighter("Y", 6, spells)));
    setup.waves.push_back(wave);
    return setup;
}

// Runs one fresh battle per row and compares the whole list of events. The draws are part of the
// rule: a hit takes a dodge roll and a critical roll, a dodge the first alone, the heal the
// critical roll alone, and a buff or a move none.
TEST(BattleModelEvents, EachCastResolvesIntoItsEventsInTheOrderTheRulesMakeThem) {
    struct Case {
        const char* what;
        BattleSetup setup;
        std::vector<int32_t> draws;
        // The acting hero's command, given the rig.
        std::function<BattleCommand(ModelRig&)> command;
        // From the command to the next unit waiting (or the battle's end).
        std::vector<std::string> events;
    };
    // Returns a function, not a command, because the units exist only once the row's rig has built
    // its battle.
    auto cast = [](const char* target) {
        return [target](ModelRig& rig) {
            return BattleCommand::Cast(rig.Named("A"), 0, rig.Named(target));
        };
    };
    // A chance is met when the draw is below it: 39 against a dodge of 40 dodges, 50 against 0
    // does not. The sweep rolls twice for each of its two targets, hence 50, 99 twice.
    const std::vector<Case> cases = {
        {"a single hit: dodge roll, critical roll, then the amount",
         TwoAgainstTwo({Spell<DamageSpell>("Strike")}),
         {50, 99},
         cast("X"),
         {"castStarted A Strike", "projectileSent A>X", "hit X<A 10", "log 10"}},
        {"a critical hit",
         TwoAgainstTwo({Spell<DamageSpell>("Strike")}),
         {50, 0},
         cast("X"),
         {"castStarted A Strike", "projectileSent A>X", "hit X<A 15 critical", "log 15"}},
        {"a dodge rolls no critical and deals nothing",
         TwoAgainstTwo({Spell<DamageSpell>("Strike")}, 40),
         {39},
         cast("X"),
         {"castStarted A Strike", "projectileSent A>X", "hit X<A 0 dodged", "log Dodge"}},
        {"a spell at every enemy goes to the back position first",
         TwoAgainstTwo({Spell<DamageSpell>("Sweep", TargetType::Multiple)}),
         {50, 99, 50, 99},
         cast("X"),
         {"castStarted A Sweep", "projectileSent A>Y", "projectileSent A>X", "hit Y<A 10", "log 10",
          "hit X<A 10", "log 10"}},
        {"a heal on a hurt ally",
         [] {
             auto mend = Spell<HealSpell>("Mend", TargetType::Single, SpellType::Heal);
             mend->targetTeam = TargetTeam::Own;
             // With no dodge roll, the single draw of 99 goes to the critical roll and fails it.
             mend->canDodge = false;
             return TwoAgainstTwo({mend}, 0, 20);
         }(),
         {99},
         cast("B"),
         {"castStarted A Mend", "projectileSent A>B", "heal B<A 10", "log 10"}},
        {"a buff applied, then refreshed by the second projectile",
         TwoAgainstTwo({Poison(2)}),
         {},
         cast("X"),
         {"castStarted A Venom", "projectileSent A>X", "projectileSent A>X",
          "buffApplied X<A Venom 2", "log Buff", "buffRefreshed X<A Venom 2", "log Buff"}},
        {"a damage-over-time tick that kills, on its owner's turn: the caster is the killer",
         [] {
             // X starts with 3 life, so the first tick of 4 kills, and the event reports the full
             // 4. B and Y are taken out so that X's turn follows A's and its death ends the
             // battle. The buff goes on with 2 turns and comes off with 1.
             BattleSetup setup = TwoAgainstTwo({Poison()}, 0, 50, 3);
             setup.heroes[1] = {};
             setup.waves[0].units.pop_back();
             return setup;
         }(),
         {},
         cast("X"),
         {"castStarted A Venom", "projectileSent A>X", "buffApplied X<A Venom 2", "log Buff",
          "tick X<A 4", "log 4", "death X<A", "log Died", "buffRemoved X<A Venom 1"}},
        {"a move: both stand where the other stood",
         TwoAgainstTwo({Spell<DamageSpell>("Strike")}),
         {},
         [](ModelRig& rig) { return BattleCommand::Move(rig.Named("A"), rig.Named("B")); },
         {"move A@1 B@0", "log Move Move"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelRig rig(c.setup);
        ASSERT_EQ(rig.model.GetSelectedUnit(), rig.Named("A"));
        // Drops what the opening of the battle sent, so the compared list begins with the command.
        rig.events.events.clear();
        for (int32_t draw : c.draws)
            rig.random.Push(draw);
        ASSERT_TRUE(rig.model.Execute(c.command(rig)));
        rig.RunToCommand();
        EXPECT_EQ(rig.Lines(), c.events);
        // A leftover draw means that a roll the row counts on was not made.
        EXPECT_EQ(rig.random.Remaining(), 0u);
    }
}

TEST(BattleModelEvents, ProjectilesLandWhenSentSaysAfterTheFlightTheBoardGives) {
    ModelRig rig(TwoAgainstTwo({Spell<DamageSpell>("Sweep", TargetType::Multiple)}));
    rig.events.events.clear();
    for (int32_t draw : {50, 99, 50, 99})
        rig.random.Push(draw);
    BattleUnit* a = rig.Named("A");
    ASSERT_TRUE(rig.model.Execute(BattleCommand::Cast(a, 0, rig.Named("X"))));
    rig.RunToCommand();

    // These point into the event list, so they are taken once the battle has run on and nothing
    // more is appended.
    std::vector<const BattleEvent*> sent, hits;
    for (const BattleEvent& e : rig.events.events) {
        if (e.kind == BattleEvent::Kind::ProjectileSent)
            sent.push_back(&e);
        if (e.kind == BattleEvent::Kind::Hit)
            hits.push_back(&e);
        // A record and its event carry the same moment.
        if (e.kind == BattleEvent::Kind::LogRecord) {
            EXPECT_EQ(rig.model.log.at(e.recordIndex).time, e.time);
        }
    }
    // Asserted because the loop below uses one index for both lists; they pair up since
    // projectiles are sent and land in the same order.
    ASSERT_EQ(sent.size(), 2u);
    ASSERT_EQ(hits.size(), 2u);
    const auto marker = [](const BattleUnit& u) {
        return board::MarkerCentre(u.GetSide(), u.boardX, u.IsDoubleSizeUnit());
    };
    for (size_t i = 0; i < sent.size(); ++i) {
        const BattleUnit& target = *sent[i]->other;
        // Worked out here from the board, apart from the model, so that the announced landing time
        // has something to be checked against.
        const double flight = flight::Seconds(marker(*a), marker(target), false);
        EXPECT_DOUBLE_EQ(sent[i]->landsAt, sent[i]->time + flight);
        EXPECT_EQ(hits[i]->unit, &target);
        EXPECT_DOUBLE_EQ(hits[i]->time, sent[i]->landsAt);
    }
    // The second leaves one spacing after the first.
    EXPECT_NEAR(sent[1]->time - sent[0]->time, BattleModel::kProjectileSpacing, 1e-9);
}

}  // namespace
}  // namespace gh
