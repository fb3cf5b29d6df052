/*
 * Puts the battle model on screen and passes the player's input back to it. Start wires the model
 * to its view parts, then begins the battle and a routine that advances the model once a frame.
 * From then on the model calls the observer methods here, which find a unit's card through the
 * cards_ map and update cards, order icons, titles and panels. Input goes the other way, with a
 * passed turn sent to the model as a command. Speed and skipping change only how many frames run
 * for each one shown.
 */
#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/BattleLogManager.h"
#include "battle/BattleSpeed.h"
#include "battle/BattleStatsManager.h"
#include "battle/BattleUnit.h"
#include "battle/BattleWidgets.h"
#include "battle/TargetPreview.h"
#include "battle/UnitBattleInfo.h"
#include "battle/UnitCard.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "ui/UserSettings.h"

namespace gh {

// The model starts without a random source or skill library; Start hands it the random source
// before the battle is prepared.
BattleManager::BattleManager() : model_(std::make_unique<BattleModel>(nullptr, nullptr)) {}
BattleManager::~BattleManager() = default;

void BattleManager::Start() {
    battleSpeed_ =
        static_cast<int32_t>(user_settings::BattleSpeed(GetEngine().GetServices().settings));
    ApplySpeed();
    BattleModel& m = *model_;
    m.SetRandom(*GetServices().random);
    // The observer must be set before Begin, which places the first units and so creates their
    // cards through UnitPlaced.
    m.observer = this;
    m.Spells().view = spellView;
    if (battleStatsManager != nullptr)
        m.Events().Listen(*battleStatsManager);
    if (battleLogManager != nullptr)
        battleLogManager->records = &m.log;
    if (m.hooks.playBattleMusic)
        m.hooks.playBattleMusic();
    instantWinButton->SetActive(showInstantWinButton);
    // Prepare may replace the setup through a hook and counts its waves, so the setup and
    // totalStages are read only after it.
    m.Prepare(GetEngine().Time());
    const BattleSetup& setup = m.setup;
    backgroundImage->sprite = setup.backgroundImage;
    // The dungeon's backdrop is dimmed so that the cards read over it.
    if (!setup.backgroundImage.empty())
        backgroundImage->color = Color{0.6f, 0.6f, 0.6f, 1.0f};
    stageInfo->SetupStageInfo(m.totalStages, setup.isBossLevel);
    m.Begin();
    StartRoutine(Drive());
}

Routine BattleManager::Drive() {
    // The model's waits end on the frames the engine's own would: it is advanced at the same
    // point of every frame, with the engine's time.
    for (;;) {
        co_await Wait(0.0);
        model_->Tick(GetEngine().Time());
    }
}

// --- the cards ---

UnitCard* BattleManager::CardOf(const BattleUnit* unit) const {
    const auto at = cards_.find(unit);
    return at != cards_.end() ? at->second : nullptr;
}

void BattleManager::UnitPlaced(BattleUnit& unit) {
    Node& container = unit.GetSide() == UnitSide::Left ? *leftTeamContainer : *rightTeamContainer;
    UnitCard* card = UnitCard::Create(container, *unitCardTemplate, unit);
    // Cards stand side by side in placement order; a slide moves them from there.
    card->GetNode()->SetPosition({unit.boardX, 0});
    cards_[&unit] = card;
    BattleUnit* shown = &unit;
    if (auto* picture = dynamic_cast<Button*>(card->unitImage)) {
        picture->AddListener([this, shown] {
            // Letting go of a long look at a target's preview casts nothing.
            Node* layer = GetEngine().FindObject("TargetPreview");
            auto* preview = layer != nullptr ? layer->Get<TargetPreview>() : nullptr;
            if (preview != nullptr && preview->ReleaseIsLook(*shown))
                return;
            UnitClick(shown);
        });
    }
    AddSpellsListener(*card);
    // Cards stand in placement order; nearer the front draws in front.
    const int32_t position = std::clamp(unit.GetStartingSinglePositions(), 0, 3);
    card->GetNode()->SetDrawOrder(BattleModel::reverseMap[static_cast<size_t>(position)]);
}

void BattleManager::UnitsLeaving(const std::vector<BattleUnit*>& units) {
    for (BattleUnit* old : units) {
        if (unitBattleInfo != nullptr && unitBattleInfo->shownUnit == old) {
            // Its spell buttons go with it.
            unitBattleInfo->ReturnSpells();
            unitBattleInfo->shownUnit = nullptr;
        }
        if (UnitCard* card = CardOf(old)) {
            card->Forget();
            card->GetNode()->Destroy();
        }
        // The map entry goes last, because CardOf needs it to find the card; afterwards CardOf
        // answers nullptr for this unit.
        cards_.erase(old);
    }
}

void BattleManager::StageChanged(int32_t stage) {
    stageInfo->SetStage(stage);
}

void BattleManager::BattleStarting() {
    if (battleStatsManager != nullptr)
        battleStatsManager->InitStats(model_->leftUnits);
}

void BattleManager::ShowUnitInfo(BattleUnit* unit) {
    if (unitBattleInfo != nullptr && unit != nullptr)
        unitBattleInfo->ShowUnitInfo(unit);
}

// The model's SelectUnit makes no call for an empty selection, so the side is read here without a
// null check.
void BattleManager::UnitSelected(BattleUnit* unit) {
    if (UnitCard* card = CardOf(unit))
        card->SelectUnit();
    ShowUnitInfo(unit);
    if (unit->GetSide() == UnitSide::Left && model_->hooks.battleTutorial)
        model_->hooks.battleTutorial(*unit);
}

// The whole row is rebuilt on each change. The model has already selected the acting unit by then,
// so the matching icon can be picked out here.
void BattleManager::TurnOrderChanged() {
    for (const auto& icon : unitsOrderContainer->Children())
        icon->Destroy();
    for (BattleUnit* unit : model_->unitsOrder) {
        OrderIcon* icon = OrderIcon::Create(*unitsOrderContainer, *orderIcon);
        icon->SetupThumbnail(unit);
        if (auto* button = dynamic_cast<Button*>(icon->GetNode()))
            button->AddListener([this, unit] { OrderIconClick(unit); });
        if (unit == model_->selectedUnit)
            icon->SelectOrderIcon();
    }
}

void BattleManager::UnitInfoShown(BattleUnit* unit) {
    ShowUnitInfo(unit);
}

void BattleManager::TitleShown() {
    const BattleModel& m = *model_;
    // currentStage counts from 0: in a boss level of 3 waves, stage 2 gives n = 3 and shows the
    // boss title instead of the caption.
    const int32_t n = m.currentStage + 1;
    Node* shown = nullptr;
    if (m.setup.isBossLevel && n == m.totalStages) {
        shown = bossTitle;
    } else {
        stageTitle->SetStageTitle(StageInfo::Caption(n, m.totalStages));
        shown = stageTitle->GetNode();
    }
    shown->SetActive(true);
}

// Hides both titles, since it is also called before a title appears, to clear one left from a wave
// that ended early.
void BattleManager::TitleHidden() {
    stageTitle->GetNode()->SetActive(false);
    bossTitle->SetActive(false);
}

void BattleManager::TurnEnded(BattleUnit* unit) {
    RemoveTargets();
    Unpick(unit);
}

void BattleManager::Unpick(BattleUnit* unit) {
    if (UnitCard* card = CardOf(unit)) {
        card->UnselectUnit();
        card->HidePreview();
    }
}

// Runs before the old enemies' cards go, so the acting unit's card can still be found. The preview
// is cleared because it may point to a unit that is about to leave.
void BattleManager::WaveEnding(BattleUnit* acting) {
    Unpick(acting);
    previewUnit = nullptr;
    selectedSpell = nullptr;
}

void BattleManager::CommandAwaited(BattleUnit& /*unit*/) {
    GetEngine().Input().HoldOff();  // a double tap on Pass must not pass this turn too
}

void BattleManager::ChoiceEnded(ChoiceEnd why) {
    // After a pass the marks stay for now; TurnEnded takes them off as the model moves on.
    if (why != ChoiceEnd::Passed)
        RemoveTargets();
    if (why == ChoiceEnd::AutoBattle)
        DropChosenSpell();
    LeaveMoveMode();
}

void BattleManager::CastStarted(BattleUnit& /*caster*/, Spell& spell) {
    ChooseSpell(spell);
}

void BattleManager::CastRefused(Spell& spell) {
    DropChosenSpell();
    RemoveTargets();
    // A refused spell that was not the chosen one shows unselected too.
    ShowSpellSelected(&spell, false);
}

void BattleManager::TargetsChosen(const std::vector<BattleUnit*>& targets) {
    // Both sides are cleared before the new marks are set, so no card keeps a mark from an earlier
    // choice, and an empty list simply clears them.
    for (const auto* side : {&model_->leftUnits, &model_->rightUnits}) {
        for (BattleUnit* unit : *side) {
            if (UnitCard* card = CardOf(unit))
                card->DisableSpellTarget();
        }
    }
    for (BattleUnit* unit : targets) {
        if (UnitCard* card = CardOf(unit))
            card->EnableSpellTarget();
    }
}

void BattleManager::CastSent(BattleUnit& /*caster*/, Spell& spell) {
    if (selectedSpell == &spell)
        DropChosenSpell();
}

void BattleManager::PlacesExchanged(BattleUnit& a, BattleUnit& b) {
    UnitCard* card1 = CardOf(&a);
    UnitCard* card2 = CardOf(&b);
    if (card1 == nullptr || card2 == nullptr)
        return;
    UnitCard& unit1 = *card1;
    UnitCard& unit2 = *card2;
    Node* n1 = unit1.GetNode();
    Node* n2 = unit2.GetNode();
    // Both places are read before either card is given its goal, so each gets the other's old one:
    // cards at x 0 and 200 head for 200 and 0.
    const Vec2 at1 = n1->Transform().position;
    const Vec2 at2 = n2->Transform().position;
    const int32_t sibling1 = n1->SiblingIndex();
    const int32_t sibling2 = n2->SiblingIndex();
    unit1.SetTargetToMove(at2, sibling2);
    unit1.HasToMove();
    unit2.SetTargetToMove(at1, sibling1);
    unit2.HasToMove();
}

void BattleManager::AutoBattleChanged() {
    if (unitBattleInfo != nullptr)
        unitBattleInfo->ShowActionButtons();
}

void BattleManager::BattleEnded(bool won) {
    // The model has set its ended flag before this call. The skip is dropped first, so that the
    // controls repainted by ApplySpeed no longer show it.
    skipping_ = false;
    ApplySpeed();
    (won ? wonPanel : deadPanel)->SetActive(true);
}

// --- panels ---

void BattleManager::ShowWinScreen() {
    model_->Win();
}

void BattleManager::ApplySpeed() {
    // An ended battle runs at 1 whatever was chosen; otherwise a skip outranks the chosen speed,
    // which is kept.
    if (IsOver())
        GetEngine().SetFrameRepeat(1);
    else
        GetEngine().SetFrameRepeat(skipping_ ? kSkipFramesPerFrame : battleSpeed_);
    if (speedControlsChanged)
        speedControlsChanged();
}

void BattleManager::SetBattleSpeed(int32_t speed) {
    const auto& speeds = user_settings::kBattleSpeeds;
    // A speed outside the list, such as 3, is ignored: nothing is stored and the old speed stays.
    if (std::find(speeds.begin(), speeds.end(), static_cast<float>(speed)) == speeds.end())
        return;
    battleSpeed_ = speed;
    if (Settings* settings = GetEngine().GetServices().settings)
        user_settings::Store(settings, user_settings::kBattleSpeed, static_cast<float>(speed));
    ApplySpeed();
}

void BattleManager::SkipBattle() {
    // A battle without waves never starts or ends, so nothing would switch the skip off again.
    if (IsOver() || model_->totalStages == 0)
        return;
    skipping_ = true;
    // Without auto battle or orders given beforehand, the extra frames would only wait for the
    // player's command.
    if (!heroesFollowOrders)
        SetAutoBattle(true);
    ApplySpeed();
}

void BattleManager::ShowPausePanel() {
    pausePanel->SetActive(true);
}

void BattleManager::ClosePausePanel() {
    pausePanel->SetActive(false);
}

void BattleManager::RestartGame() {
    GetEngine().LoadScene("BattleScene");
}

bool BattleManager::OnKey(const std::string& key) {
    // Escape is handled ahead of the guard below, so the pause panel can be closed again while it
    // blocks the other keys.
    if (key == "Escape") {
        if (pausePanel->ActiveSelf())
            ClosePausePanel();
        else
            ShowPausePanel();
        return true;
    }
    // The other shortcuts act for the player's own unit only, and not behind a panel.
    BattleUnit* unit = GetSelectedUnit();
    if (pausePanel->ActiveSelf() || unit == nullptr || ControlledByAI(*unit) || IsOver())
        return false;
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
        // Key "3" gives index 2, the third spell. A digit past the unit's spells does nothing but
        // still counts as handled.
        const size_t index = static_cast<size_t>(key[0] - '1');
        if (index < unit->GetSpells().size())
            SpellClick(unit->GetSpells()[index]);
        return true;
    }
    if (key == "M") {
        MoveButtonClick();
        return true;
    }
    if (key == "Space") {
        Execute(BattleCommand::Skip(unit));
        return true;
    }
    if (key == "Tab") {
        if (Node* layer = GetEngine().FindObject("TargetPreview")) {
            if (auto* preview = layer->Get<TargetPreview>())
                preview->CycleTarget();
        }
        return true;
    }
    return false;
}

}  // namespace gh
