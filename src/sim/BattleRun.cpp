/*
 * Plays one battle to its end on a virtual clock and gathers the result. RunBattle connects the
 * orders, hooks and listeners to a BattleModel, starts it, and then loops: pass on new log lines,
 * look for an end, let the feed give an order, and otherwise move the clock by one or more frames.
 * The tallies build up on the side from the model's events and are collected after the loop,
 * together with each remaining unit's state.
 */
#include "sim/BattleRun.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

#include "battle/BattleEvent.h"
#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "platform/Engine.h"
#include "sim/OrderFeed.h"

namespace gh {

namespace {

// Virtual seconds without a turn change after which a battle counts as stuck.
constexpr double kStallSeconds = 120.0;

class TallyStats : public BattleEventListener {
  public:
    std::function<std::string(BattleUnit&)> classOf;

    void OnBattleEvent(const BattleEvent& event) override {
        switch (event.kind) {
            case BattleEvent::Kind::Hit:
            case BattleEvent::Kind::Heal:
            case BattleEvent::Kind::Tick:
                // The shown kind, not the event's kind, decides whether the amount counts as
                // damage or healing. For these three events unit is the target and other the
                // caster.
                Shown(event.unit, event.other, ShownAmount{event.shown, event.amount});
                break;
            case BattleEvent::Kind::Death:
                Died(event.unit, event.other);
                break;
            default:
                break;
        }
    }

    // Every card seen, and those still present, heroes first.
    std::vector<UnitTally> Tallies(const std::vector<BattleUnit*>& present) {
        // Gives units that never met a number or a death an entry of zeros; known ones stay as
        // they are.
        for (BattleUnit* card : present)
            Entry(card);
        std::vector<UnitTally> out(tallies_.begin(), tallies_.end());
        // Stable, so each side keeps its order of appearance: enemy A, hero B, enemy C, hero D
        // becomes B, D, A, C.
        std::stable_partition(out.begin(), out.end(),
                              [](const UnitTally& t) { return t.side == UnitSide::Left; });
        return out;
    }

  private:
    void Shown(BattleUnit* targetCard, BattleUnit* casterCard, const ShownAmount& shown) {
        if (shown.kind == ShownAmount::Kind::None)
            return;
        // Any number makes its units known, in the order they appear.
        UnitTally* caster = Entry(casterCard);
        // Entered after the caster, so when both are new the caster is listed first; swapping the
        // two would change the order of the tallies.
        UnitTally* target = Entry(targetCard);
        if (shown.kind == ShownAmount::Kind::Number)
            return;
        const bool damage = shown.kind == ShownAmount::Kind::Damage;
        if (caster != nullptr)
            (damage ? caster->damageDealt : caster->healingDealt) += shown.amount;
        if (target != nullptr)
            (damage ? target->damageTaken : target->healingTaken) += shown.amount;
    }

    void Died(BattleUnit* deathUnit, BattleUnit* killUnit) {
        // Each half stands alone: a death without a killer still counts for the unit that died.
        if (UnitTally* d = Entry(deathUnit))
            ++d->deaths;
        if (UnitTally* k = Entry(killUnit))
            ++k->kills;
    }

    UnitTally* Entry(BattleUnit* card) {
        if (card == nullptr || card->IsEmpty())
            return nullptr;
        // The current size is the index that push_back fills below. For a known unit try_emplace
        // changes nothing and returns the old index.
        auto [it, fresh] = live_.try_emplace(card, tallies_.size());
        if (fresh) {
            UnitTally t;
            t.side = card->GetSide();
            // Side and class are fixed at first sight and not read again.
            t.unitClass = classOf ? classOf(*card) : card->DisplayName();
            tallies_.push_back(std::move(t));
        }
        return &tallies_[it->second];
    }

    // The battle keeps every unit to its end, so a unit's address stays its own.
    std::map<BattleUnit*, size_t> live_;
    std::deque<UnitTally> tallies_;  // keeps addresses while cards join
};

class EventRelay final : public BattleEventListener {
  public:
    // Keeps only a reference, so the options must outlive the relay. onEvent must be set, as
    // calling an empty std::function throws; RunBattle attaches the relay only then.
    explicit EventRelay(const BattleRunOptions& options) : options_(options) {}
    void OnBattleEvent(const BattleEvent& event) override { options_.onEvent(event); }

  private:
    const BattleRunOptions& options_;
};

// Game frames a shown frame runs: a skipped battle runs ten seconds of them at once.
constexpr int32_t kSkipFrames = 600;

}  // namespace

const char* ResultName(BattleOutcome::Result result) {
    switch (result) {
        case BattleOutcome::Result::Won:
            return "won";
        case BattleOutcome::Result::Lost:
            return "lost";
        case BattleOutcome::Result::Unfinished:
            return "unfinished";
    }
    return "unfinished";
}

BattleOutcome RunBattle(const BattleSetup& setup, const BattleRunOptions& options) {
    BattleModel battle(options.random, options.skills);
    OrderFeed feed(options.commands, options.enemyCommands, options.commandsFile);
    // Without orders for the heroes the battle plays itself; the enemy side is put under control
    // only when it has orders of its own.
    battle.autoBattle = options.commands == nullptr || options.commands->empty();
    battle.fullUnitsControll = options.enemyCommands != nullptr && !options.enemyCommands->empty();
    battle.hooks.beforeCommand = [&feed](BattleUnit& unit) { feed.BeforeCommand(unit); };
    battle.hooks.chooseDungeon = [&setup](BattleModel&) { return setup; };
    battle.hooks.generateEnemyItems = options.generateEnemyItems;
    TallyStats stats;
    stats.classOf = [&battle, &setup](BattleUnit& card) {
        const auto& left = battle.leftUnits;
        const auto at = std::find(left.begin(), left.end(), &card);
        if (at != left.end()) {
            // The position in leftUnits is used as the index into the setup's heroes, so both must
            // keep the same order. Units not found there, and heroes without a template, fall back
            // to the unit's own name.
            const auto& hero = setup.heroes[static_cast<size_t>(at - left.begin())];
            if (hero.unitTemplate)
                return hero.unitTemplate->assetName;
        }
        return card.GetUnitData()->unitName;
    };
    battle.Events().Listen(stats);
    EventRelay relay(options);
    if (options.onEvent)
        battle.Events().Listen(relay);
    // A shown frame at the battle's speed; "Skip" runs ten seconds of frames in one.
    int32_t framesPerShown = options.speed > 1 ? options.speed : 1;
    std::function<void()> skip;
    if (options.skipAfterOrders) {
        // Captures the frame count by reference; the loop reads it anew on each pass, so a skip
        // takes effect from the next advance.
        skip = [&battle, &framesPerShown] {
            battle.SetAutoBattle(true);
            framesPerShown = kSkipFrames;
        };
    }
    feed.Attach(battle, std::move(skip));
    const auto& log = battle.log;

    double now = 0.0;
    // The listeners and the feed are attached before this, so that events raised during the start
    // are not missed.
    battle.Prepare(now);
    battle.Begin();
    auto frame = [&](double seconds) {
        now += seconds;
        battle.Tick(now);
    };

    BattleOutcome out;
    out.totalWaves = battle.totalStages;
    size_t logged = 0;
    int32_t lastTurn = battle.GetCurrentTurn();
    double lastChange = now;
    for (;;) {
        // Runs before the end checks on each pass, so the battle's last lines are handed out
        // before the loop is left.
        for (; logged < log.size(); ++logged) {
            if (options.onLog)
                options.onLog(log[logged]);
        }
        if (battle.IsWon()) {
            out.result = BattleOutcome::Result::Won;
            break;
        }
        if (battle.IsLost()) {
            out.result = BattleOutcome::Result::Lost;
            break;
        }
        // With a limit of 50 the loop stops once it sees turn 51, and the subtraction after the
        // loop then reports 50.
        if (battle.GetCurrentTurn() > options.maxTurns) {
            out.reason = "turn limit";
            break;
        }
        // A turn change restarts the stall clock, which counts virtual seconds, not real ones.
        if (battle.GetCurrentTurn() != lastTurn) {
            lastTurn = battle.GetCurrentTurn();
            lastChange = now;
        } else if (now - lastChange > kStallSeconds) {
            out.reason = battle.totalStages == 0 ? "no waves" : "no turn change";
            break;
        }
        // After a successful step the loop starts over at the same virtual time, so new log lines
        // and a possible end are dealt with before the clock moves.
        if (feed.Step())
            continue;
        if (framesPerShown > 1) {
            // Orders are given between shown frames, as on the screen.
            for (int32_t i = 0; i < framesPerShown && !battle.IsOver(); ++i)
                frame(Engine::kFrameStep);
            continue;
        }
        // The next frame in which anything happens is the one where the earliest wait ends;
        // the frames between change nothing, so one long frame lands where stepping would.
        const double ahead = battle.NextWakeTime() - now;
        // Rounds the wait up to whole frames. The small subtraction absorbs rounding noise, so a
        // quotient of 30.0000001 gives 30 frames, not 31. With no finite wake time a single frame
        // is run, which keeps the stall clock going.
        const double frames =
            std::isfinite(ahead) ? std::ceil(ahead / Engine::kFrameStep - 1e-6) : 1.0;
        // A wait already over gives zero or less and lands in the single step, so time moves
        // forward in either case.
        if (options.skipIdleFrames && frames >= 2)
            frame(frames * Engine::kFrameStep);
        else
            frame(Engine::kFrameStep);
    }
    out.turns = battle.GetCurrentTurn() - 1;
    // Capped, so a stage counter past the last wave does not report more waves than there are.
    out.wavesCleared = std::min(battle.currentStage, battle.totalStages);
    for (const auto* side : {&battle.leftUnits, &battle.rightUnits}) {
        for (size_t i = 0; i < side->size(); ++i) {
            const BattleUnit& card = *(*side)[i];
            if (card.IsEmpty())
                continue;
            UnitOutcome u;
            u.side = card.GetSide();
            // The slot is the place in the side's list, so gaps remain: with slot 1 empty, the
            // units report 0 and 2.
            u.slot = static_cast<int32_t>(i);
            u.position = card.GetSinglePosition();
            u.name = card.DisplayName();
            u.life = card.GetUnitData()->currentLife;
            u.maxLife = card.GetUnitData()->maxLife;
            out.units.push_back(std::move(u));
        }
    }
    out.tallies = stats.Tallies(battle.allUnits);
    return out;
}

}  // namespace gh
