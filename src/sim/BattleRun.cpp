#include "sim/BattleRun.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

#include "battle/BattleLogManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleStatsManager.h"
#include "battle/UnitCard.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "sim/OrderFeed.h"
#include "spells/Spell.h"
#include "spells/SpellManager.h"

namespace gh {

namespace {

// Virtual seconds without a turn change after which a battle counts as stuck.
constexpr double kStallSeconds = 120.0;

// Counts every shown number for every card, both sides, by the colours the statistics use.
class TallyStats : public BattleStatsManager {
  public:
    std::function<std::string(UnitCard&)> classOf;

    void InitStats(const std::vector<UnitCard*>& /*units*/) override {}

    void Count(UnitCard* targetCard, UnitCard* casterCard, const ShownAmount& shown) override {
        if (shown.kind == ShownAmount::Kind::None)
            return;
        // Any number makes its units known, in the order they appear.
        UnitTally* caster = Entry(casterCard);
        UnitTally* target = Entry(targetCard);
        if (shown.kind == ShownAmount::Kind::Number)
            return;
        const bool damage = shown.kind == ShownAmount::Kind::Damage;
        if (caster != nullptr)
            (damage ? caster->damageDealt : caster->healingDealt) += shown.amount;
        if (target != nullptr)
            (damage ? target->damageTaken : target->healingTaken) += shown.amount;
    }

    void UpdateKillDeathStats(UnitCard* deathUnit, UnitCard* killUnit) override {
        if (UnitTally* d = Entry(deathUnit))
            ++d->deaths;
        if (UnitTally* k = Entry(killUnit))
            ++k->kills;
    }

    // Cards that left the battle: their addresses may be reused by the next wave's cards.
    void Retire(const std::vector<UnitCard*>& present) {
        for (auto it = live_.begin(); it != live_.end();) {
            if (std::find(present.begin(), present.end(), it->first) == present.end())
                it = live_.erase(it);
            else
                ++it;
        }
    }

    // Every card seen, and those still present, heroes first.
    std::vector<UnitTally> Tallies(const std::vector<UnitCard*>& present) {
        for (UnitCard* card : present)
            Entry(card);
        std::vector<UnitTally> out(tallies_.begin(), tallies_.end());
        std::stable_partition(out.begin(), out.end(),
                              [](const UnitTally& t) { return t.side == UnitSide::Left; });
        return out;
    }

  private:
    UnitTally* Entry(UnitCard* card) {
        if (card == nullptr || card->IsEmpty())
            return nullptr;
        auto [it, fresh] = live_.try_emplace(card, tallies_.size());
        if (fresh) {
            UnitTally t;
            t.side = card->GetSide();
            t.unitClass = classOf ? classOf(*card) : card->DisplayName();
            tallies_.push_back(std::move(t));
        }
        return &tallies_[it->second];
    }

    std::map<UnitCard*, size_t> live_;
    std::deque<UnitTally> tallies_;  // keeps addresses while cards join
};

// The next frame in which anything happens is the one where the earliest waiting
// routine wakes (everything in a battle that takes time is a routine; the frames between
// only redraw). Jumping there in one frame lands on the frame stepping would reach first.
bool SkipIdleFrames(Engine& engine) {
    const double ahead = engine.Routines().NextWakeTime() - engine.Time();
    if (!std::isfinite(ahead))
        return false;
    // Never past the frame stepping would wake on; a jump that falls one frame short is
    // caught up by the next ordinary frame.
    const double frames = std::ceil(ahead / Engine::kFrameStep - 1e-6);
    if (frames < 2)
        return false;
    engine.Frame(frames * Engine::kFrameStep);
    return true;
}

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
    SeededRandom cosmetic(options.cosmeticSeed);
    SilentAudio audio;
    Services services;
    services.random = options.random;
    services.cosmetic = &cosmetic;
    services.audio = &audio;
    services.resources = options.resources;
    Engine engine(services);

    OrderFeed feed(options.commands, options.enemyCommands, options.commandsFile);
    BattleSceneConfig config;
    config.skills = options.skills;
    config.autoBattle = options.commands == nullptr || options.commands->empty();
    config.fullUnitsControll = options.enemyCommands != nullptr && !options.enemyCommands->empty();
    config.hooks.beforeCommand = [&feed](UnitCard& unit) { feed.BeforeCommand(unit); };
    config.hooks.chooseDungeon = [&setup](BattleManager&) { return setup; };
    config.hooks.generateEnemyItems = options.generateEnemyItems;
    TallyStats* stats = nullptr;
    engine.RegisterScene(kBattleSceneName, [&](Scene& scene) {
        BuildBattleScene(scene, config);
        auto* battle = scene.FindObject("BattleManager")->Get<BattleManager>();
        feed.Attach(*battle);
        stats = scene.FindObject("BattleStatsManager")->AddBehaviour<TallyStats>();
        stats->classOf = [battle, &setup](UnitCard& card) {
            const auto& left = battle->leftUnits;
            const auto at = std::find(left.begin(), left.end(), &card);
            if (at != left.end()) {
                const auto& hero = setup.heroes[static_cast<size_t>(at - left.begin())];
                if (hero.unitTemplate)
                    return hero.unitTemplate->assetName;
            }
            return card.GetUnitData()->unitName;
        };
        battle->battleStatsManager = stats;
        battle->spellManager->battleStatsManager = stats;
    });
    engine.LoadScene(kBattleSceneName);
    BattleManager& battle = *engine.FindObject("BattleManager")->Get<BattleManager>();
    if (options.speed != 1)
        battle.SetBattleSpeed(options.speed);
    feed.SkipAfterHeroOrders(options.skipAfterOrders);
    const auto& log =
        engine.FindObject("BattleLogManager")->Get<BattleLogManager>()->battleLogRecords;

    BattleOutcome out;
    out.totalWaves = battle.totalStages;
    size_t logged = 0;
    int32_t stage = battle.currentStage;
    int32_t lastTurn = battle.GetCurrentTurn();
    double lastChange = engine.Time();
    for (;;) {
        for (; logged < log.size(); ++logged) {
            if (options.onLog)
                options.onLog(log[logged]);
        }
        if (stage != battle.currentStage) {
            stats->Retire(battle.allUnits);
            stage = battle.currentStage;
        }
        if (battle.endGame) {
            out.result = BattleOutcome::Result::Won;
            break;
        }
        if (battle.deadPanel->ActiveSelf()) {
            out.result = BattleOutcome::Result::Lost;
            break;
        }
        if (battle.GetCurrentTurn() > options.maxTurns) {
            out.reason = "turn limit";
            break;
        }
        if (battle.GetCurrentTurn() != lastTurn) {
            lastTurn = battle.GetCurrentTurn();
            lastChange = engine.Time();
        } else if (engine.Time() - lastChange > kStallSeconds) {
            out.reason = battle.totalStages == 0 ? "no waves" : "no turn change";
            break;
        }
        if (feed.Step())
            continue;
        // A jump over idle frames is one long frame: only for battles shown a frame at a time.
        if (!options.skipIdleFrames || engine.FrameRepeat() > 1 || !SkipIdleFrames(engine))
            engine.Frame(Engine::kFrameStep);
    }
    out.turns = battle.GetCurrentTurn() - 1;
    out.wavesCleared = std::min(battle.currentStage, battle.totalStages);
    for (const auto* side : {&battle.leftUnits, &battle.rightUnits}) {
        for (size_t i = 0; i < side->size(); ++i) {
            const UnitCard& card = *(*side)[i];
            if (card.IsEmpty())
                continue;
            UnitOutcome u;
            u.side = card.GetSide();
            u.slot = static_cast<int32_t>(i);
            u.position = card.GetSinglePosition();
            u.name = card.DisplayName();
            u.life = card.GetUnitData()->currentLife;
            u.maxLife = card.GetUnitData()->maxLife;
            out.units.push_back(std::move(u));
        }
    }
    out.tallies = stats->Tallies(battle.allUnits);
    return out;
}

}  // namespace gh
