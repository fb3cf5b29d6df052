#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/BattleModel.h"
#include "battle/BattleObserver.h"
#include "battle/BattleSetup.h"
#include "platform/Behaviour.h"

namespace gh {

class BattleLogManager;
class BattleStatsManager;
class Button;
class Image;
class Node;
class OrderIcon;
class Spell;
class SpellView;
class StageInfo;
class StageTitle;
class UnitBattleInfo;
class UnitCard;

// The battle screen: shows the battle model's units as cards, its turn order, titles and
// panels, and turns the player's clicks and keys into commands. It decides no rule; the model
// (`Model()`) does, on its own clock, which this screen advances once a frame. Scene object
// "BattleManager".
class BattleManager : public Behaviour, public BattleObserver {
  public:
    static constexpr double kStageTitleSeconds = BattleModel::kStageTitleSeconds;

    BattleManager();
    ~BattleManager() override;

    void Start() override;
    bool OnKey(const std::string& key) override;

    BattleModel& Model() { return *model_; }
    const BattleModel& Model() const { return *model_; }

    // --- the one path for every decision of a player or the AI ---
    CommandResult Execute(const BattleCommand& command) { return model_->Execute(command); }
    bool AwaitingCommand() const { return model_->AwaitingCommand(); }
    const std::vector<BattleUnit*>& GetAllUnits() const { return model_->GetAllUnits(); }
    BattleUnit* GetSelectedUnit() const { return model_->GetSelectedUnit(); }
    int32_t GetCurrentTurn() const { return model_->GetCurrentTurn(); }
    bool IsOver() const { return model_->IsOver(); }
    void SetAutoBattle(bool on) { model_->SetAutoBattle(on); }
    bool IsAutoBattle() const { return model_->IsAutoBattle(); }
    bool ControlledByAI(const BattleUnit& unit) const { return model_->ControlledByAI(unit); }

    void ShowWinScreen();
    void ShowPausePanel();
    void ClosePausePanel();
    void RestartGame();

    // --- player commands ---
    void UnitClick(BattleUnit* card);
    void SpellClick(Spell* spell);
    void OrderIconClick(BattleUnit* card);
    void MoveButtonClick();
    void HighliteTargets(Spell& spell);
    void RemoveTargets();
    void HighliteTargetsForMove();
    void PreviewUnit(BattleUnit* card);
    void ShowPreviewIcon(BattleUnit* card);
    void HidePreviewIcons();

    // --- speed: how many frames a shown frame runs; never what happens in them ---
    // 1, 2 or 4, remembered in the settings.
    void SetBattleSpeed(int32_t speed);
    int32_t GetBattleSpeed() const { return battleSpeed_; }
    // "Skip": the rest of the battle at once, with the orders given and auto battle after them.
    void SkipBattle();
    bool IsSkipping() const { return skipping_; }
    // Repaints the speed controls (the battle ended, or skipped).
    std::function<void()> speedControlsChanged;

    // Scene switches. The rules' switches and hooks are the model's (`Model()`), set by the
    // scene builder before the battle starts.
    bool showInstantWinButton = false;
    // Orders given beforehand (a replay) decide for the heroes, so "Skip" keeps them.
    bool heroesFollowOrders = false;

    // View parts, wired by the scene builder.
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
    SpellView* spellView = nullptr;

    // What the player is choosing.
    BattleUnit* previewUnit = nullptr;
    Spell* selectedSpell = nullptr;
    bool moveButtonEnabled = false;

    // The card showing the unit; nullptr for a unit that left or was never shown.
    UnitCard* CardOf(const BattleUnit* unit) const;
    // Marked as a target of what the player is choosing.
    bool Marked(const BattleUnit* unit) const;

    // --- BattleObserver ---
    void UnitPlaced(BattleUnit& unit) override;
    void UnitsLeaving(const std::vector<BattleUnit*>& units) override;
    void StageChanged(int32_t stage) override;
    void BattleStarting() override;
    void UnitSelected(BattleUnit* unit) override;
    void TurnOrderChanged() override;
    void UnitInfoShown(BattleUnit* unit) override;
    void TitleShown() override;
    void TitleHidden() override;
    void TurnEnded(BattleUnit* unit) override;
    void WaveEnding(BattleUnit* acting) override;
    void CommandAwaited(BattleUnit& unit) override;
    void ChoiceEnded(ChoiceEnd why) override;
    void CastStarted(BattleUnit& caster, Spell& spell) override;
    void CastRefused(Spell& spell) override;
    void TargetsChosen(const std::vector<BattleUnit*>& targets) override;
    void CastSent(BattleUnit& caster, Spell& spell) override;
    void PlacesExchanged(BattleUnit& a, BattleUnit& b) override;
    void AutoBattleChanged() override;
    void BattleEnded(bool won) override;

  private:
    void ShowUnitInfo(BattleUnit* unit);
    // The unit's card is no longer picked out as acting or looked at.
    void Unpick(BattleUnit* unit);
    void AddSpellsListener(UnitCard& card);
    void HidePreviewFrame();
    // The selected look of the spell's button.
    void ShowSpellSelected(const Spell* spell, bool selected);
    // The player's chosen spell: its button selected, its targets marked, move mode left.
    void ChooseSpell(Spell& spell);
    void DropChosenSpell();
    void EndPreview();
    void LeaveMoveMode();
    void ApplySpeed();
    Routine Drive();

    std::unique_ptr<BattleModel> model_;
    std::unordered_map<const BattleUnit*, UnitCard*> cards_;
    int32_t battleSpeed_ = 1;
    bool skipping_ = false;
};

}  // namespace gh
