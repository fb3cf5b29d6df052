#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/AIManager.h"
#include "battle/BattleCommand.h"
#include "battle/BattleHooks.h"
#include "battle/BattleLog.h"
#include "battle/BattleSetup.h"
#include "platform/Routine.h"
#include "spells/SpellManager.h"

namespace gh {

class BattleObserver;
class RandomSource;
class SkillLibrary;
class Spell;
class BattleUnit;

// One battle's rules, with nothing of the screen: the units, the turn order, the waves, what a
// command does, the AI, and a clock of its own on which every wait of the rules runs. The
// screen (or a headless run) advances the clock frame by frame and is told what happened.
class BattleModel {
  public:
    static constexpr double kStageTitleSeconds = 2.0;
    static constexpr double kEnemyTurnWait = 0.5;
    static constexpr double kDeadUnitWait = 0.5;
    static constexpr double kNextWaveWait = 0.25;
    static constexpr double kProjectileSpacing = 0.1;
    static constexpr double kAiAttackWait = 0.75;
    static constexpr std::array<int32_t, 4> reverseMap{3, 2, 1, 0};

    BattleModel(RandomSource* random, SkillLibrary* skills);
    // The rules' draws and the item and passive skills, when not known at construction.
    void SetRandom(RandomSource& random);
    void SetSkills(SkillLibrary* skills) { spells_.skillLibrary = skills; }
    ~BattleModel();
    BattleModel(const BattleModel&) = delete;
    BattleModel& operator=(const BattleModel&) = delete;

    // --- the clock ---
    // Wakes every wait that is over at `now` (seconds on the same clock as every call).
    void Tick(double now);
    double Now() const { return clock_.Now(); }
    // The earliest time a wait ends; infinity when nothing waits.
    double NextWakeTime() const { return clock_.NextWakeTime(); }
    RoutineHandle StartRoutine(Routine routine) { return clock_.Start(std::move(routine)); }
    // Seconds since the battle began.
    double BattleTime() const { return Now() - startTime_; }

    // Sets the clock going at `now` and takes the heroes and waves from the chooseDungeon hook.
    void Prepare(double now);
    // Places the heroes and the first wave and starts the first wave's title.
    void Begin();

    // --- the one path for every decision of a player or the AI ---
    CommandResult Execute(const BattleCommand& command);
    bool AwaitingCommand() const { return awaitingCommand_; }
    bool TitleShowing() const { return titleShowing_; }
    // A command is awaited and may be given now: no title shows and no spell is being cast.
    bool AwaitingChoice() const { return awaitingCommand_ && !titleShowing_ && !castingSpell; }

    const std::vector<BattleUnit*>& GetAllUnits() const { return allUnits; }
    BattleUnit* GetSelectedUnit() const { return selectedUnit; }
    int32_t GetCurrentTurn() const { return currentTurn; }
    bool IsWon() const { return endGame; }
    bool IsLost() const { return lost_; }
    bool IsOver() const { return endGame || lost_; }

    void SkipTurn();
    void SpellHitTarget();
    void CheckForEndGame();
    void StartNewStage();
    void StartNextTurn();
    // Ends the battle as won (also the instant-win button of test builds).
    void Win();

    // --- turn order ---
    std::vector<BattleUnit*> GetAllUnitsOrder() const;
    std::vector<BattleUnit*> GetAliveUnitsOrder() const;

    // --- targets ---
    const std::vector<BattleUnit*>& GetUnitCardsForTargets(const Spell& spell) const;
    const std::vector<BattleUnit*>& GetSameSideUnits(const BattleUnit& card) const;
    const std::vector<BattleUnit*>& GetOppositeSideUnits(const BattleUnit& card) const;
    // The units the spell may be cast at now, in the order of the sides' lists.
    std::vector<BattleUnit*> ValidTargets(const Spell& spell) const;
    bool IsValidTarget(const Spell& spell, const BattleUnit& target) const;

    // --- places ---
    void SwitchUnits(BattleUnit* unit1, BattleUnit* unit2);
    // The swap itself, once allowed: the two trade positions (the screen slides their cards).
    void ExchangePlaces(BattleUnit* unit1, BattleUnit* unit2);
    void TriggerUnitsMoveAction(BattleUnit* unit1, BattleUnit* unit2);
    BattleUnit* GetUnitByPosition(const BattleUnit& card, int32_t position) const;
    std::vector<BattleUnit*> AdjacentHeroes(const BattleUnit& card) const;

    // --- who decides ---
    bool ControlledByAI(const BattleUnit& unit) const;
    void SetAutoBattle(bool on);
    // The enemies to the AI (on) or to commands (off); an enemy waiting is handed over at once.
    void SetEnemiesByAI(bool on);
    bool IsAutoBattle() const { return autoBattle; }
    Routine PerformAiAttack(Spell* randomSpell, BattleUnit* randomTarget);

    static bool AnyAlive(const std::vector<BattleUnit*>& units);

    RandomSource& Random() const { return *spells_.random; }
    SpellManager& Spells() { return spells_; }
    AIManager& AI() { return ai_; }
    // Every step the rules take, in order, to whoever listens (a battle nobody listens to
    // builds no event).
    BattleEvents& Events() { return spells_.events; }

    // Switches.
    bool fullUnitsControll = false;
    bool autoBattle = false;
    // A raid takes its key when the battle starts (the dungeon hooks read it).
    bool useRaidKey = true;
    BattleHooks hooks;
    // Told of every step, in order; the screen, when there is one.
    BattleObserver* observer = nullptr;

    // State.
    BattleUnit* selectedUnit = nullptr;
    std::vector<BattleUnit*> allUnits;
    std::vector<BattleUnit*> leftUnits;
    std::vector<BattleUnit*> rightUnits;
    std::vector<BattleUnit*> spellTargetUnits;
    std::vector<BattleUnit*> unitsOrder;
    int32_t castedProjectiles = 0;
    int32_t collidedProjectiles = 0;
    BattleSetup setup;
    int32_t currentStage = 0;
    int32_t totalStages = 1;
    bool castingSpell = false;
    bool skipNextEnemy = false;
    int32_t currentTurn = 1;
    bool endGame = false;
    // Every decision for a hero, and any the player gave an enemy, in order.
    std::vector<RecordedOrder> orders;
    // Every record of the battle, in the order they were made.
    std::vector<BattleLogRecord> log;
    RoutineHandle nextTurnRoutine;

  private:
    BattleUnit* PlaceCard(const BattleUnitSetup& unit, UnitSide side, int32_t position,
                          float rotation, float boardX);
    void SetupAllUnits(bool addAllUnits);
    void ApplyStartState(BattleUnit& card, const UnitStartState& start);
    void SelectNextUnit(const std::vector<BattleUnit*>& order);
    // Fastest first: every unit of both sides, or the living only.
    void GatherOrder(std::vector<BattleUnit*>& out, bool aliveOnly) const;
    void SelectUnit(BattleUnit* unit);
    void UpdateUnitsOrder(bool selectFirst);
    void CheckForAITurn();
    void StartStageTitle();
    Routine ShowStageTitle();
    Routine NextTurn();
    Routine PrepareToCastSpell(BattleUnit* target, Spell* spell);
    void CollectValidTargets(const Spell& spell, std::vector<BattleUnit*>& out) const;
    void PrepareSpellTargets(const Spell& spell);
    void Lose();
    CommandResult Carry(const BattleCommand& command);
    CommandResult Cast(BattleUnit& unit, int32_t spellIndex, BattleUnit* target);
    CommandResult Move(BattleUnit& unit, BattleUnit* partner);
    void HandToAI(BattleUnit& unit);
    // The unit waiting for a command, when it stands on `side` and may be commanded now.
    BattleUnit* WaitingUnitOf(UnitSide side) const;
    RecordedOrder OrderOf(const BattleCommand& command) const;

    void FlushLeaving();

    // Every unit that took part, so that none is freed while the battle may still point at it.
    std::vector<std::unique_ptr<BattleUnit>> units_;
    // Units of a wave that ended, to be let go at the end of the tick.
    std::vector<BattleUnit*> leaving_;
    RoutineRunner clock_;
    SpellManager spells_;
    AIManager ai_;
    std::vector<BattleUnit*> allOrder_;
    RoutineHandle stageTitleRoutine_;
    bool awaitingCommand_ = false;
    bool titleShowing_ = false;
    bool lost_ = false;
    double startTime_ = 0.0;
};

}  // namespace gh
