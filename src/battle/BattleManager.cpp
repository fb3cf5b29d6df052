#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/BattleSpeed.h"
#include "battle/BattleStatsManager.h"
#include "battle/BattleWidgets.h"
#include "battle/TargetPreview.h"
#include "battle/UnitBattleInfo.h"
#include "battle/UnitCard.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"
#include "spells/BuffComponent.h"
#include "spells/Spell.h"
#include "spells/SpellButton.h"
#include "spells/SpellManager.h"
#include "ui/UserSettings.h"

namespace gh {

bool BattleManager::AnyAlive(const std::vector<UnitCard*>& units) {
    return std::any_of(units.begin(), units.end(),
                       [](const UnitCard* c) { return !c->IsEmpty() && c->IsAlive(); });
}

void BattleManager::Start() {
    startTime_ = GetEngine().Time();
    battleSpeed_ =
        static_cast<int32_t>(user_settings::BattleSpeed(GetEngine().GetServices().settings));
    ApplySpeed();
    if (hooks.playBattleMusic)
        hooks.playBattleMusic();
    instantWinButton->SetActive(showInstantWinButton);
    if (hooks.chooseDungeon)
        setup = hooks.chooseDungeon(*this);
    dungeonStageData = setup.waves;
    totalStages = static_cast<int32_t>(dungeonStageData.size());
    backgroundImage->sprite = setup.backgroundImage;
    // The dungeon's backdrop is dimmed so that the cards read over it.
    if (!setup.backgroundImage.empty())
        backgroundImage->color = Color{0.6f, 0.6f, 0.6f, 1.0f};
    stageInfo->SetupStageInfo(totalStages, setup.isBossLevel);
    SetupAllUnits(true);
    // A battle that could not be set up (no waves) shows its heroes but never starts: it
    // can be neither won nor lost, and takes no stake.
    if (totalStages == 0)
        return;
    if (battleStatsManager != nullptr)
        battleStatsManager->InitStats(leftUnits);
    for (UnitCard* card : allUnits)
        card->TriggerStartBattleActions();
    UpdateUnitsOrder(false);
    StartStageTitle();
    if (hooks.removeSomeGuildXp)
        hooks.removeSomeGuildXp(dungeonStageData);
}

UnitCard* BattleManager::PlaceCard(Node& container, const BattleUnitSetup& unit, int32_t position,
                                   float rotation) {
    // Cards stand side by side in placement order; a slide moves them from there.
    float x = 0;
    for (const auto& child : container.Children()) {
        if (!child->IsDestroyed() && child->Get<UnitCard>() != nullptr)
            x += child->Transform().size.x + UnitCard::kCardGap;
    }
    UnitCard* card = UnitCard::Create(container, *unitCardTemplate);
    card->SetSpellManager(spellManager);
    std::vector<ItemPtr> items;
    if (unit.unitTemplate) {
        items = rotation == UnitCard::kEnemyRotation && hooks.generateEnemyItems
                    ? hooks.generateEnemyItems(unit)
                    : unit.items;
    }
    card->SetupCard(unit.unitTemplate.get(), unit.unitTemplate ? unit.level : 1, position, rotation,
                    unit.isBoss, items, unit.customName);
    card->GetNode()->SetPosition({x, 0});
    card->boardX = x;
    ApplyStartState(*card, unit.start);
    if (auto* picture = dynamic_cast<Button*>(card->unitImage)) {
        picture->AddListener([this, card] {
            // Letting go of a long look at a target's preview casts nothing.
            Node* layer = GetEngine().FindObject("TargetPreview");
            auto* preview = layer != nullptr ? layer->Get<TargetPreview>() : nullptr;
            if (preview != nullptr && preview->ReleaseIsLook(*card))
                return;
            UnitClick(card);
        });
    }
    AddSpellsListener(card);
    // Cards stand in placement order; nearer the front draws in front.
    card->GetNode()->SetDrawOrder(reverseMap[static_cast<size_t>(std::clamp(position, 0, 3))]);
    return card;
}

void BattleManager::ApplyStartState(UnitCard& card, const UnitStartState& start) {
    UnitData* data = card.GetUnitData();
    if (card.IsEmpty() || data == nullptr)
        return;
    if (start.life) {
        const int32_t life = std::clamp(*start.life, 1, std::max(data->maxLife, 1));
        card.UpdateHealth(nullptr, life - data->currentLife, DamageType::None);
    }
    for (const StartBuff& buff : start.buffs) {
        if (!buff.spell || spellManager == nullptr)
            continue;
        auto projectile = spellManager->CreateProjectile(&card, &card, buff.spell);
        for (const auto& component : buff.spell->buffComponents)
            component->OnSpellCollision(*projectile);
        if (buff.turns < 0)
            continue;
        for (Buff* applied : data->buffs) {
            if (applied->GetSpellData() == buff.spell)
                applied->SetTurns(buff.turns);
        }
    }
    for (const auto& [name, turns] : start.cooldowns) {
        for (Spell* spell : card.GetSpells()) {
            if (spell->GetSpellData()->spellName == name)
                spell->SetCooldown(turns);
        }
    }
}

void BattleManager::SetupAllUnits(bool addAllUnits) {
    allUnits.erase(std::remove_if(allUnits.begin(), allUnits.end(),
                                  [&](UnitCard* c) {
                                      return std::find(rightUnits.begin(), rightUnits.end(), c) !=
                                             rightUnits.end();
                                  }),
                   allUnits.end());
    rightUnits.clear();
    spellTargetUnits.clear();

    if (addAllUnits) {
        for (int32_t slot = 0; slot < 4; ++slot) {
            UnitCard* card = PlaceCard(*leftTeamContainer, setup.heroes[static_cast<size_t>(slot)],
                                       slot, UnitCard::kHeroRotation);
            leftUnits.push_back(card);
            allUnits.push_back(card);
        }
    }

    for (const auto& child : rightTeamContainer->Children()) {
        if (UnitCard* old = child->Get<UnitCard>();
            old != nullptr && unitBattleInfo != nullptr && unitBattleInfo->shownUnit == old) {
            // Its spell buttons go with it.
            unitBattleInfo->ReturnSpells();
            unitBattleInfo->shownUnit = nullptr;
        }
        child->Destroy();
    }

    static const BattleUnitSetup kEmptyEntry;
    const BattleWave* wave = currentStage >= 0 && currentStage < totalStages
                                 ? &dungeonStageData[static_cast<size_t>(currentStage)]
                                 : nullptr;
    for (int32_t p = 3; p >= 0; --p) {
        if (skipNextEnemy) {
            skipNextEnemy = false;
            continue;
        }
        const size_t entry = static_cast<size_t>(reverseMap[static_cast<size_t>(p)]);
        const BattleUnitSetup& unit =
            wave != nullptr && entry < wave->units.size() ? wave->units[entry] : kEmptyEntry;
        UnitCard* card = PlaceCard(*rightTeamContainer, unit, p, UnitCard::kEnemyRotation);
        rightUnits.push_back(card);
        allUnits.push_back(card);
        if (card->IsDoubleSizeUnit())
            skipNextEnemy = true;
    }
    // A double-size unit at the back holds no place behind it to skip.
    skipNextEnemy = false;
    stageInfo->SetStage(currentStage);
}

void BattleManager::ShowUnitInfo(UnitCard* unit) {
    if (unitBattleInfo != nullptr && unit != nullptr)
        unitBattleInfo->ShowUnitInfo(unit);
}

void BattleManager::SelectUnit(UnitCard* unit) {
    selectedUnit = unit;
    if (unit == nullptr)
        return;
    unit->SelectUnit();
    ShowUnitInfo(unit);
    if (unit->GetSide() == UnitSide::Left && hooks.battleTutorial)
        hooks.battleTutorial(*unit);
}

void BattleManager::UpdateUnitsOrder(bool selectFirst) {
    for (const auto& icon : unitsOrderContainer->Children())
        icon->Destroy();
    const auto order = GetAllUnitsOrder();
    if (selectFirst) {
        auto first = std::find_if(order.begin(), order.end(),
                                  [](const UnitCard* c) { return c->IsAlive(); });
        SelectUnit(first != order.end() ? *first : nullptr);
    } else {
        SelectNextUnit(order);
    }
    unitsOrder = GetAliveUnitsOrder();
    for (UnitCard* unit : unitsOrder) {
        OrderIcon* icon = OrderIcon::Create(*unitsOrderContainer, *orderIcon);
        icon->SetupThumbnail(unit);
        if (auto* button = dynamic_cast<Button*>(icon->GetNode()))
            button->AddListener([this, unit] { OrderIconClick(unit); });
        if (unit == selectedUnit)
            icon->SelectOrderIcon();
    }
}

Routine BattleManager::ShowStageTitle() {
    titleShowing_ = true;
    const int32_t n = currentStage + 1;
    Node* shown = nullptr;
    if (setup.isBossLevel && n == totalStages) {
        shown = bossTitle;
    } else {
        stageTitle->SetStageTitle("Wave " + std::to_string(n) + " of " +
                                  std::to_string(totalStages));
        shown = stageTitle->GetNode();
    }
    shown->SetActive(true);
    co_await Wait(kStageTitleSeconds);
    shown->SetActive(false);
    titleShowing_ = false;
    if (selectedUnit != nullptr && selectedUnit->IsAlive()) {
        spellManager->PerformBuffs(*selectedUnit, BuffPerformTime::StartTurn);
        selectedUnit->TriggerStartTurnActions(spellManager);
    }
    for (UnitCard* card : std::vector<UnitCard*>(allUnits))
        card->TriggerStartWaveActions();
    ShowUnitInfo(selectedUnit);
    CheckForAITurn();
}

void BattleManager::StartStageTitle() {
    // A wave that ends during its own title must not start its first turn afterwards.
    stageTitleRoutine_.Stop();
    titleShowing_ = false;
    stageTitle->GetNode()->SetActive(false);
    bossTitle->SetActive(false);
    stageTitleRoutine_ = StartRoutine(ShowStageTitle());
}

void BattleManager::CheckForAITurn() {
    awaitingCommand_ = false;
    UnitCard* unit = selectedUnit;
    if (unit == nullptr || endGame)
        return;
    if (unit->IsStunned() || unit->IsFrozen()) {
        StartNextTurn();
        return;
    }
    if (hooks.beforeCommand)
        hooks.beforeCommand(*unit);
    awaitingCommand_ = true;
    if (ControlledByAI(*unit))
        HandToAI(*unit);
    else
        GetEngine().Input().HoldOff();  // a double tap on Pass must not pass this turn too
}

void BattleManager::StartNextTurn() {
    RoutineHandle turn = StartRoutine(NextTurn());
    // A unit that passes at once (stunned, or an AI that skips) starts the following turn from
    // inside this one; that inner turn is the one still running and the one to stop.
    if (turn.Running() || !nextTurnRoutine.Running())
        nextTurnRoutine = turn;
}

Routine BattleManager::NextTurn() {
    awaitingCommand_ = false;
    RemoveTargets();
    if (selectedUnit != nullptr && selectedUnit->IsAlive()) {
        selectedUnit->TriggerEndTurnActions(spellManager);
        spellManager->PerformBuffs(*selectedUnit, BuffPerformTime::EndTurn);
    }
    spellManager->RemovInvalidBuffs(allUnits);
    if (selectedUnit != nullptr) {
        selectedUnit->UnselectUnit();
        selectedUnit->HidePreview();
    }
    ++currentTurn;
    UpdateUnitsOrder(false);
    if (!AnyAlive(leftUnits)) {
        ShowDeadPanel();
        co_return;
    }
    if (!AnyAlive(rightUnits)) {
        StartNewStage();
        co_return;
    }
    UnitCard* unit = selectedUnit;
    if (unit->IsAlive()) {
        spellManager->PerformBuffs(*unit, BuffPerformTime::StartTurn);
        unit->TriggerStartTurnActions(spellManager);
    }
    if (unit->GetSide() == UnitSide::Right)
        co_await Wait(kEnemyTurnWait);
    ShowUnitInfo(selectedUnit);
    if (unit->IsAlive()) {
        if (!AnyAlive(leftUnits)) {
            ShowDeadPanel();
            co_return;
        }
        if (AnyAlive(rightUnits)) {
            CheckForAITurn();
            co_return;
        }
        co_await Wait(kNextWaveWait);
        StartNewStage();
        co_return;
    }
    co_await Wait(kDeadUnitWait);
    StartNextTurn();
}

void BattleManager::SkipTurn() {
    if (selectedUnit == nullptr)
        return;
    spellManager->AddSkipTurnBattleLog(selectedUnit);
    spellManager->UpdateCooldowns(*selectedUnit);
    moveButtonEnabled = false;
    moveButtonHighlite->SetActive(false);
    StartNextTurn();
}

void BattleManager::UpdateCooldowns() {
    if (selectedUnit != nullptr)
        spellManager->UpdateCooldowns(*selectedUnit);
}

void BattleManager::SpellHitTarget() {
    ++collidedProjectiles;
    if (castedProjectiles > 0 && castedProjectiles == collidedProjectiles) {
        castingSpell = false;
        castedProjectiles = 0;
        collidedProjectiles = 0;
        StartNextTurn();
    } else if (collidedProjectiles == 1 && castedProjectiles == 0) {
        castedProjectiles = 0;
        collidedProjectiles = 0;
        CheckForEndGame();
    }
}

void BattleManager::ShowDeadPanel() {
    awaitingCommand_ = false;
    skipping_ = false;
    stageTitleRoutine_.Stop();
    const bool first = !deadPanel->ActiveSelf();
    deadPanel->SetActive(true);
    ApplySpeed();
    if (first && hooks.battleEnded)
        hooks.battleEnded(false);
}

void BattleManager::CheckForEndGame() {
    if (!AnyAlive(leftUnits)) {
        ShowDeadPanel();
        nextTurnRoutine.Stop();
    } else if (!AnyAlive(rightUnits)) {
        nextTurnRoutine.Stop();
        StartNewStage();
    }
}

void BattleManager::StartNewStage() {
    if (totalStages == 0)
        return;
    ++currentStage;
    if (currentStage < totalStages) {
        awaitingCommand_ = false;
        if (selectedUnit != nullptr) {
            selectedUnit->UnselectUnit();
            selectedUnit->HidePreview();
        }
        selectedUnit = nullptr;
        previewUnit = nullptr;
        selectedSpell = nullptr;
        SetupAllUnits(false);
        UpdateUnitsOrder(true);
        StartStageTitle();
        return;
    }
    ShowWinScreen();
}

void BattleManager::ShowWinScreen() {
    if (endGame)
        return;
    endGame = true;
    awaitingCommand_ = false;
    skipping_ = false;
    ApplySpeed();
    stageTitleRoutine_.Stop();
    wonPanel->SetActive(true);
    if (hooks.battleEnded)
        hooks.battleEnded(true);
    if (hooks.processRewards)
        hooks.processRewards();
}

double BattleManager::BattleTime() const {
    return GetScene() != nullptr ? GetEngine().Time() - startTime_ : 0.0;
}

bool BattleManager::IsOver() const {
    return endGame || (deadPanel != nullptr && deadPanel->ActiveSelf());
}

void BattleManager::ApplySpeed() {
    if (IsOver())
        GetEngine().SetFrameRepeat(1);
    else
        GetEngine().SetFrameRepeat(skipping_ ? kSkipFramesPerFrame : battleSpeed_);
    if (speedControlsChanged)
        speedControlsChanged();
}

void BattleManager::SetBattleSpeed(int32_t speed) {
    const auto& speeds = user_settings::kBattleSpeeds;
    if (std::find(speeds.begin(), speeds.end(), static_cast<float>(speed)) == speeds.end())
        return;
    battleSpeed_ = speed;
    if (Settings* settings = GetEngine().GetServices().settings)
        user_settings::Store(settings, user_settings::kBattleSpeed, static_cast<float>(speed));
    ApplySpeed();
}

void BattleManager::SkipBattle() {
    if (IsOver() || totalStages == 0)
        return;
    skipping_ = true;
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
    if (key == "Escape") {
        if (pausePanel->ActiveSelf())
            ClosePausePanel();
        else
            ShowPausePanel();
        return true;
    }
    // The other shortcuts act for the player's own unit only, and not behind a panel.
    UnitCard* unit = selectedUnit;
    if (pausePanel->ActiveSelf() || unit == nullptr || ControlledByAI(*unit) || endGame ||
        deadPanel->ActiveSelf())
        return false;
    if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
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

CommandResult BattleManager::Execute(const BattleCommand& command) {
    if (endGame || deadPanel->ActiveSelf())
        return {"the battle is over"};
    if (!awaitingCommand_ || titleShowing_)
        return {"no unit is waiting for a command"};
    if (command.unit == nullptr || command.unit != selectedUnit)
        return {"it is not this unit's turn"};
    // A decision the AI took before the player took the unit back is dropped. (Which units
    // the player may command is up to the controls; tests and tools stand in for either.)
    if (command.fromAI && !ControlledByAI(*command.unit))
        return {"the player commands this unit"};
    // Kept before it is carried out: the turns it starts record their own decisions after it.
    const size_t at = orders.size();
    if (!command.fromAI)
        orders.push_back(OrderOf(command));
    CommandResult result = Carry(command);
    if (!result && !command.fromAI)
        orders.erase(orders.begin() + static_cast<std::ptrdiff_t>(at));
    return result;
}

CommandResult BattleManager::Carry(const BattleCommand& command) {
    switch (command.kind) {
        case BattleCommand::Kind::Skip:
            if (castingSpell)
                return {"a spell is being cast"};
            awaitingCommand_ = false;
            SkipTurn();
            return {};
        case BattleCommand::Kind::Cast:
            return Cast(*command.unit, command.spellIndex, command.target);
        case BattleCommand::Kind::Move:
            return Move(*command.unit, command.target);
    }
    return {"unknown command"};
}

RecordedOrder BattleManager::OrderOf(const BattleCommand& command) const {
    RecordedOrder order;
    order.turn = currentTurn;
    order.side = command.unit->GetSide();
    const auto& own = order.side == UnitSide::Left ? leftUnits : rightUnits;
    const auto slot = std::find(own.begin(), own.end(), command.unit);
    order.slot = slot != own.end() ? static_cast<int32_t>(slot - own.begin()) : -1;
    switch (command.kind) {
        case BattleCommand::Kind::Skip:
            order.kind = RecordedOrder::Kind::Pass;
            break;
        case BattleCommand::Kind::Cast:
            order.kind = RecordedOrder::Kind::Cast;
            order.spellIndex = command.spellIndex;
            break;
        case BattleCommand::Kind::Move:
            order.kind = RecordedOrder::Kind::Move;
            break;
    }
    if (command.target != nullptr) {
        order.targetSide = command.target->GetSide();
        order.targetPosition = command.target->GetSinglePosition();
    }
    return order;
}

CommandResult BattleManager::Cast(UnitCard& unit, int32_t spellIndex, UnitCard* target) {
    const auto& spells = unit.GetSpells();
    if (spellIndex < 0 || static_cast<size_t>(spellIndex) >= spells.size())
        return {"no such spell"};
    if (castingSpell)
        return {"a spell is being cast"};
    // A skill's own spell still in the air (one thrown at the start of the turn) would count
    // as a landing of this cast and end the turn before this spell lands.
    if (spellManager != nullptr && spellManager->EffectsInFlight() > 0)
        return {"a spell is still in flight"};
    Spell* spell = spells[static_cast<size_t>(spellIndex)];
    if (spell->IsOnCooldown())
        return {"the spell is on cooldown"};
    if (!spell->OwnerCanCastSpell(unit.GetPositions()))
        return {"the spell cannot be cast from here"};
    if (target == nullptr)
        return {"no target"};
    if (selectedSpell != nullptr && selectedSpell != spell)
        ShowSpellSelected(selectedSpell, false);
    ShowSpellSelected(spell, true);
    selectedSpell = spell;
    HighliteTargets(*spell);
    if (!target->IsAvailableTarget()) {
        RemoveTargets();
        ShowSpellSelected(spell, false);
        selectedSpell = nullptr;
        return {"not a valid target"};
    }
    moveButtonEnabled = false;
    moveButtonHighlite->SetActive(false);
    castingSpell = true;
    awaitingCommand_ = false;
    StartRoutine(PrepareToCastSpell(target));
    return {};
}

}  // namespace gh
