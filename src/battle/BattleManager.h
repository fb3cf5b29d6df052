#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/BattleHooks.h"
#include "battle/BattleSetup.h"
#include "platform/Behaviour.h"

namespace gh {

class AIManager;
class BattleLogManager;
class BattleStatsManager;
class Button;
class Image;
class Node;
class OrderIcon;
class SkillLibrary;
class Spell;
class SpellManager;
class StageInfo;
class StageTitle;
class UnitBattleInfo;
class UnitCard;

// Runs one battle: places the units, orders them by speed, gives each its turn, counts the
// landings of each cast, and ends waves and the battle. Scene object "BattleManager".
class BattleManager : public Behaviour {
  public:
    static constexpr double kStageTitleSeconds = 2.0;
    static constexpr double kEnemyTurnWait = 0.5;
    static constexpr double kDeadUnitWait = 0.5;
    static constexpr double kNextWaveWait = 0.25;
    static constexpr double kProjectileSpacing = 0.1;
    static constexpr double kAiAttackWait = 0.75;
    static constexpr std::array<int32_t, 4> reverseMap{3, 2, 1, 0};

    void Start() override;
    bool OnKey(const std::string& key) override;

    // --- the one path for every decision of a player or the AI ---
    CommandResult Execute(const BattleCommand& command);
    // True while the acting unit's command is awaited.
    bool AwaitingCommand() const { return awaitingCommand_; }

    const std::vector<UnitCard*>& GetAllUnits() const { return allUnits; }
    UnitCard* GetSelectedUnit() const { return selectedUnit; }
    int32_t GetCurrentTurn() const { return currentTurn; }
    // Seconds of game time since the battle started (the same at every battle speed).
    double BattleTime() const;
    void SkipTurn();
    void UpdateCooldowns();
    void AddCastedProjectiles() { ++castedProjectiles; }
    void SpellHitTarget();
    void CheckForEndGame();
    void StartNewStage();
    void ShowWinScreen();
    void ShowPausePanel();
    void ClosePausePanel();
    void RestartGame();
    Routine ShowStageTitle();
    Routine NextTurn();
    void StartNextTurn();

    // --- turn order ---
    std::vector<UnitCard*> GetAllUnitsOrder() const;
    std::vector<UnitCard*> GetAliveUnitsOrder() const;
    std::vector<UnitCard*> CalculateUnitsOrder() const { return GetAliveUnitsOrder(); }
    void SelectNextUnit(const std::vector<UnitCard*>& order);
    void SelectUnit(UnitCard* unit);
    void UpdateUnitsOrder(bool selectFirst);
    void CheckForAITurn();

    // --- placement ---
    void SetupAllUnits(bool addAllUnits);

    // --- targeting and casting shared by every caster ---
    const std::vector<UnitCard*>& GetUnitCardsForTargets(const Spell& spell) const;
    const std::vector<UnitCard*>& GetSameSideUnits(const UnitCard& card) const;
    const std::vector<UnitCard*>& GetOppositeSideUnits(const UnitCard& card) const;
    void HighliteTargets(Spell& spell);
    void RemoveTargets();
    void PrepareSpellTargets();
    Routine PrepareToCastSpell(UnitCard* target);

    // --- player commands ---
    void UnitClick(UnitCard* card);
    void SpellClick(Spell* spell);
    void OrderIconClick(UnitCard* card);
    void MoveButtonClick();
    void AddSpellsListener(UnitCard* card);
    void HighliteTargetsForMove();
    void SwitchUnits(UnitCard* unit1, UnitCard* unit2);
    // The swap itself, once allowed: both cards slide to each other's place and trade positions.
    void ExchangePlaces(UnitCard* unit1, UnitCard* unit2);
    void TriggerUnitsMoveAction(UnitCard* unit1, UnitCard* unit2);
    UnitCard* GetUnitByPosition(const UnitCard& card, int32_t position) const;
    std::vector<UnitCard*> AdjacentHeroes(const UnitCard& card) const;
    void PreviewUnit(UnitCard* card);
    void ShowPreviewIcon(UnitCard* card);
    void HidePreviewIcons();

    // --- the AI: enemies, and heroes too in auto battle ---
    bool ControlledByAI(const UnitCard& unit) const;
    void SetAutoBattle(bool on);
    // The enemies to the AI (on) or to commands (off); an enemy waiting is handed over at once.
    void SetEnemiesByAI(bool on);
    bool IsAutoBattle() const { return autoBattle; }
    Routine PerformAiAttack(Spell* randomSpell, UnitCard* randomTarget);

    // --- speed: how many frames a shown frame runs; never what happens in them ---
    // 1, 2 or 4, remembered in the settings.
    void SetBattleSpeed(int32_t speed);
    int32_t GetBattleSpeed() const { return battleSpeed_; }
    // "Skip": the rest of the battle at once, with the orders given and auto battle after them.
    void SkipBattle();
    bool IsSkipping() const { return skipping_; }
    bool IsOver() const;
    // Repaints the speed controls (the battle ended, or skipped).
    std::function<void()> speedControlsChanged;

    static bool AnyAlive(const std::vector<UnitCard*>& units);

    // Scene switches.
    bool fullUnitsControll = false;
    bool showInstantWinButton = false;
    bool useRaidKey = true;
    // The player lets the AI decide for the heroes; off by default.
    bool autoBattle = false;
    // Orders given beforehand (a replay) decide for the heroes, so "Skip" keeps them.
    bool heroesFollowOrders = false;

    // Collaborators and view parts, wired by the scene builder.
    SpellManager* spellManager = nullptr;
    AIManager* aiManager = nullptr;
    UnitBattleInfo* unitBattleInfo = nullptr;
    BattleStatsManager* battleStatsManager = nullptr;
    BattleLogManager* battleLogManager = nullptr;
    StageInfo* stageInfo = nullptr;
    StageTitle* stageTitle = nullptr;
    Node* orderIcon = nullptr;
    Node* unitCardTemplate = nullptr;
    Node* instantWinButton = nullptr;
    Node* leftTeamContainer = nullptr;
    Node* rightTeamContainer = nullptr;
    Node* unitsOrderContainer = nullptr;
    Node* moveButtonHighlite = nullptr;
    Node* deadPanel = nullptr;
    Node* wonPanel = nullptr;
    Node* pausePanel = nullptr;
    Node* bossTitle = nullptr;
    Image* backgroundImage = nullptr;
    Node* moveButton = nullptr;
    BattleHooks hooks;

    // Battle state.
    UnitCard* selectedUnit = nullptr;
    UnitCard* previewUnit = nullptr;
    Spell* selectedSpell = nullptr;
    std::vector<UnitCard*> allUnits;
    std::vector<UnitCard*> leftUnits;
    std::vector<UnitCard*> rightUnits;
    std::vector<UnitCard*> spellTargetUnits;
    std::vector<UnitCard*> unitsOrder;
    int32_t castedProjectiles = 0;
    int32_t collidedProjectiles = 0;
    bool moveButtonEnabled = false;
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
    RoutineHandle nextTurnRoutine;

  private:
    UnitCard* PlaceCard(Node& container, const BattleUnitSetup& unit, int32_t position,
                        float rotation);
    void ShowUnitInfo(UnitCard* unit);
    void ApplyStartState(UnitCard& card, const UnitStartState& start);
    void ShowDeadPanel();
    CommandResult Carry(const BattleCommand& command);
    CommandResult Cast(UnitCard& unit, int32_t spellIndex, UnitCard* target);
    CommandResult Move(UnitCard& unit, UnitCard* partner);
    void HandToAI(UnitCard& unit);
    RecordedOrder OrderOf(const BattleCommand& command) const;
    void EndPreview();
    void LeaveMoveMode();

    void StartStageTitle();
    void ApplySpeed();

    RoutineHandle stageTitleRoutine_;
    bool awaitingCommand_ = false;
    bool titleShowing_ = false;
    int32_t battleSpeed_ = 1;
    double startTime_ = 0.0;
    bool skipping_ = false;
};

}  // namespace gh
