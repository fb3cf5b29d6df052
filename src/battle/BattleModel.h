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
class UnitCard;

// Makes and takes away the units the battle places. The screen gives each a card on the board;
// a battle without a screen keeps them anywhere.
class UnitFactory {
  public:
    virtual ~UnitFactory() = default;
    virtual UnitCard* NewUnit(UnitSide side, float boardX) = 0;
    // The wave's units leave the battle: they act and are acted on no more.
    virtual void RemoveUnits(const std::vector<UnitCard*>& units) = 0;
    // At the end of each tick: the units removed since go for good (effects in flight from or
    // to them never land, buffs they cast lose their caster).
    virtual void Flush() = 0;
};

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

    BattleModel(RandomSource* random, SkillLibrary* skills, UnitFactory& factory);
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

    const std::vector<UnitCard*>& GetAllUnits() const { return allUnits; }
    UnitCard* GetSelectedUnit() const { return selectedUnit; }
    int32_t GetCurrentTurn() const { return currentTurn; }
    bool IsWon() const { return endGame; }
    bool IsLost() const { return lost_; }
    bool IsOver() const { return endGame || lost_; }

    void SkipTurn();
    void UpdateCooldowns();
    void AddCastedProjectiles() { ++castedProjectiles; }
    void SpellHitTarget();
    void CheckForEndGame();
    void StartNewStage();
    void StartNextTurn();
    // Ends the battle as won (also the instant-win button of test builds).
    void Win();

    // --- turn order ---
    std::vector<UnitCard*> GetAllUnitsOrder() const;
    std::vector<UnitCard*> GetAliveUnitsOrder() const;
    std::vector<UnitCard*> CalculateUnitsOrder() const { return GetAliveUnitsOrder(); }

    // --- targets ---
    const std::vector<UnitCard*>& GetUnitCardsForTargets(const Spell& spell) const;
    const std::vector<UnitCard*>& GetSameSideUnits(const UnitCard& card) const;
    const std::vector<UnitCard*>& GetOppositeSideUnits(const UnitCard& card) const;
    // The units the spell may be cast at now, in the order of the sides' lists.
    std::vector<UnitCard*> ValidTargets(const Spell& spell) const;
    bool IsValidTarget(const Spell& spell, const UnitCard& target) const;

    // --- places ---
    void SwitchUnits(UnitCard* unit1, UnitCard* unit2);
    // The swap itself, once allowed: the two trade positions (the screen slides their cards).
    void ExchangePlaces(UnitCard* unit1, UnitCard* unit2);
    void TriggerUnitsMoveAction(UnitCard* unit1, UnitCard* unit2);
    UnitCard* GetUnitByPosition(const UnitCard& card, int32_t position) const;
    std::vector<UnitCard*> AdjacentHeroes(const UnitCard& card) const;

    // --- who decides ---
    bool ControlledByAI(const UnitCard& unit) const;
    void SetAutoBattle(bool on);
    // The enemies to the AI (on) or to commands (off); an enemy waiting is handed over at once.
    void SetEnemiesByAI(bool on);
    bool IsAutoBattle() const { return autoBattle; }
    Routine PerformAiAttack(Spell* randomSpell, UnitCard* randomTarget);

    static bool AnyAlive(const std::vector<UnitCard*>& units);

    RandomSource& Random() const { return *random_; }
    SpellManager& Spells() { return spells_; }

    // Switches.
    bool fullUnitsControll = false;
    bool autoBattle = false;
    // A raid takes its key when the battle starts (the dungeon hooks read it).
    bool useRaidKey = true;
    BattleHooks hooks;
    // Told of every step, in order; the screen, when there is one.
    BattleObserver* observer = nullptr;

    // Collaborators.
    SpellManager* spellManager = nullptr;
    AIManager* aiManager = nullptr;

    // State.
    UnitCard* selectedUnit = nullptr;
    std::vector<UnitCard*> allUnits;
    std::vector<UnitCard*> leftUnits;
    std::vector<UnitCard*> rightUnits;
    std::vector<UnitCard*> spellTargetUnits;
    std::vector<UnitCard*> unitsOrder;
    int32_t castedProjectiles = 0;
    int32_t collidedProjectiles = 0;
    BattleSetup setup;
    std::vector<BattleWave> dungeonStageData;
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
    UnitCard* PlaceCard(const BattleUnitSetup& unit, UnitSide side, int32_t position,
                        float rotation, float boardX);
    void SetupAllUnits(bool addAllUnits);
    void ApplyStartState(UnitCard& card, const UnitStartState& start);
    void SelectNextUnit(const std::vector<UnitCard*>& order);
    void SelectUnit(UnitCard* unit);
    void UpdateUnitsOrder(bool selectFirst);
    void CheckForAITurn();
    void StartStageTitle();
    Routine ShowStageTitle();
    Routine NextTurn();
    Routine PrepareToCastSpell(UnitCard* target, Spell* spell);
    void PrepareSpellTargets(const Spell& spell);
    void Lose();
    CommandResult Carry(const BattleCommand& command);
    CommandResult Cast(UnitCard& unit, int32_t spellIndex, UnitCard* target);
    CommandResult Move(UnitCard& unit, UnitCard* partner);
    void HandToAI(UnitCard& unit);
    RecordedOrder OrderOf(const BattleCommand& command) const;

    RandomSource* random_;
    UnitFactory& factory_;
    RoutineRunner clock_;
    SpellManager spells_;
    AIManager ai_;
    RoutineHandle stageTitleRoutine_;
    bool awaitingCommand_ = false;
    bool titleShowing_ = false;
    bool lost_ = false;
    double startTime_ = 0.0;
};

}  // namespace gh
