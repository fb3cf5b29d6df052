/*
 * Runs the battle's waves, turns and outcome on its own clock. Prepare fixes the setup, Begin
 * places the units and starts the first stage title, and Tick drives the routines from there. When
 * a title ends, the wave's first turn opens; NextTurn then closes each turn, selects the next unit
 * and leads to another turn, a new wave, a win or a loss. Enemies of a finished wave go in two
 * steps: off the board at once, and told to leave when the tick ends. The observer is optional and
 * hears of each stage along the way.
 */
#include "battle/BattleModel.h"

#include <algorithm>

#include "battle/BattleObserver.h"
#include "battle/BattleUnit.h"
#include "battle/BoardGeometry.h"
#include "spells/Buff.h"
#include "spells/BuffComponent.h"
#include "spells/Spell.h"

namespace gh {

// The spell manager and the AI keep a pointer to this model, and the spells also one to its log,
// so the model must stay at one address.
BattleModel::BattleModel(RandomSource* random, SkillLibrary* skills) {
    spells_.battle = this;
    spells_.random = random;
    spells_.skillLibrary = skills;
    spells_.log = &log;
    ai_.battle = this;
}

void BattleModel::SetRandom(RandomSource& random) {
    spells_.random = &random;
}

BattleModel::~BattleModel() {
    // Routines hold pointers into the battle; none may run while it goes.
    clock_.StopAll();
}

bool BattleModel::AnyAlive(const std::vector<BattleUnit*>& units) {
    // Board places may hold empty cards, which do not count; an empty list gives false.
    return std::any_of(units.begin(), units.end(),
                       [](const BattleUnit* c) { return !c->IsEmpty() && c->IsAlive(); });
}

void BattleModel::Tick(double now) {
    clock_.Tick(now);
    FlushLeaving();
}

void BattleModel::FlushLeaving() {
    // As a frame ends: what was still in the air from or to them is called off.
    const std::vector<BattleUnit*> leaving = std::move(leaving_);
    // The loop below works on its own list, so a unit added to leaving_ while others leave waits
    // for the next tick.
    leaving_.clear();
    for (BattleUnit* unit : leaving)
        unit->Leave();
}

void BattleModel::Prepare(double now) {
    clock_.Tick(now);
    startTime_ = now;
    if (hooks.chooseDungeon)
        setup = hooks.chooseDungeon(*this);
    totalStages = static_cast<int32_t>(setup.waves.size());
}

void BattleModel::Begin() {
    SetupAllUnits(true);
    // A battle that could not be set up (no waves) shows its heroes but never starts: it
    // can be neither won nor lost, and takes no stake.
    if (totalStages == 0)
        return;
    if (observer != nullptr)
        observer->BattleStarting();
    for (BattleUnit* card : allUnits)
        card->TriggerStartBattleActions();
    UpdateUnitsOrder(false);
    StartStageTitle();
    if (hooks.removeSomeGuildXp)
        hooks.removeSomeGuildXp(setup.waves);
}

BattleUnit* BattleModel::PlaceCard(const BattleUnitSetup& unit, UnitSide side, int32_t position,
                                   float rotation, float boardX) {
    // units_ owns the card, while the side lists hold plain pointers to it. An entry without a
    // template still gets a card, at level 1 and without items.
    BattleUnit* card = units_.emplace_back(std::make_unique<BattleUnit>()).get();
    card->SetSpellManager(&spells_);
    std::vector<ItemPtr> items;
    if (unit.unitTemplate) {
        items = side == UnitSide::Right && hooks.generateEnemyItems ? hooks.generateEnemyItems(unit)
                                                                    : unit.items;
    }
    card->SetupCard(unit.unitTemplate.get(), unit.unitTemplate ? unit.level : 1, position, rotation,
                    unit.isBoss, items, unit.customName);
    card->boardX = boardX;
    // The start state goes in before the observer hears of the unit, so the card is created from a
    // unit that already has its life, buffs and cooldowns.
    ApplyStartState(*card, unit.start);
    if (observer != nullptr)
        observer->UnitPlaced(*card);
    return card;
}

void BattleModel::ApplyStartState(BattleUnit& card, const UnitStartState& start) {
    UnitData* data = card.GetUnitData();
    if (card.IsEmpty() || data == nullptr)
        return;
    if (start.life) {
        // Life is held between 1 and the maximum, so no unit starts dead: with a maximum of 300, 0
        // becomes 1 and 500 becomes 300. The inner max keeps the upper bound from falling below 1,
        // which clamp does not allow.
        const int32_t life = std::clamp(*start.life, 1, std::max(data->maxLife, 1));
        card.UpdateHealth(nullptr, life - data->currentLife, DamageType::None);
    }
    for (const StartBuff& buff : start.buffs) {
        if (!buff.spell)
            continue;
        // The unit is both caster and target, and the components are applied directly, as if the
        // projectile had hit.
        auto projectile = spells_.CreateProjectile(&card, &card, buff.spell);
        for (const auto& component : buff.spell->buffComponents)
            component->OnSpellCollision(*projectile);
        // A negative count keeps the duration the buff came with.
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

namespace {

// Cards stand side by side in placement order.
float RowEnd(const std::vector<BattleUnit*>& placed) {
    // Each placed card adds its width and one gap, so the sum is where the next card starts.
    float x = 0;
    for (const BattleUnit* card : placed) {
        x += (card->IsDoubleSizeUnit() ? board::kDoubleCardWidth : board::kCardWidth) +
             board::kCardGap;
    }
    return x;
}

}  // namespace

void BattleModel::SetupAllUnits(bool addAllUnits) {
    // This must run while rightUnits still holds the old enemies, because the next step empties
    // it.
    allUnits.erase(std::remove_if(allUnits.begin(), allUnits.end(),
                                  [&](BattleUnit* c) {
                                      return std::find(rightUnits.begin(), rightUnits.end(), c) !=
                                             rightUnits.end();
                                  }),
                   allUnits.end());
    const std::vector<BattleUnit*> leaving = std::move(rightUnits);
    rightUnits.clear();
    spellTargetUnits.clear();

    if (addAllUnits) {
        for (int32_t slot = 0; slot < 4; ++slot) {
            BattleUnit* card = PlaceCard(setup.heroes[static_cast<size_t>(slot)], UnitSide::Left,
                                         slot, BattleUnit::kHeroRotation, RowEnd(leftUnits));
            leftUnits.push_back(card);
            allUnits.push_back(card);
        }
    }

    // The old units are flagged before the observer drops their cards; Leave follows only when the
    // tick ends.
    for (BattleUnit* unit : leaving)
        unit->gone = true;
    if (observer != nullptr && !leaving.empty())
        observer->UnitsLeaving(leaving);
    leaving_.insert(leaving_.end(), leaving.begin(), leaving.end());

    static const BattleUnitSetup kEmptyEntry;
    // A stage outside the waves, as in a battle with none, fills the enemy side with empty cards.
    const BattleWave* wave = currentStage >= 0 && currentStage < totalStages
                                 ? &setup.waves[static_cast<size_t>(currentStage)]
                                 : nullptr;
    // Places fill from 3 down to 0, and a double-size unit takes two: placed at 3, it makes the
    // loop skip 2 along with that place's entry, and the next card goes to 1.
    for (int32_t p = 3; p >= 0; --p) {
        if (skipNextEnemy) {
            skipNextEnemy = false;
            continue;
        }
        const size_t entry = static_cast<size_t>(reverseMap[static_cast<size_t>(p)]);
        const BattleUnitSetup& unit =
            wave != nullptr && entry < wave->units.size() ? wave->units[entry] : kEmptyEntry;
        BattleUnit* card =
            PlaceCard(unit, UnitSide::Right, p, BattleUnit::kEnemyRotation, RowEnd(rightUnits));
        rightUnits.push_back(card);
        allUnits.push_back(card);
        if (card->IsDoubleSizeUnit())
            skipNextEnemy = true;
    }
    // A double-size unit at the back holds no place behind it to skip.
    skipNextEnemy = false;
    if (observer != nullptr)
        observer->StageChanged(currentStage);
}

void BattleModel::SelectUnit(BattleUnit* unit) {
    selectedUnit = unit;
    if (unit != nullptr && observer != nullptr)
        observer->UnitSelected(unit);
}

void BattleModel::UpdateUnitsOrder(bool selectFirst) {
    // Worked out every turn: the lists keep their room from turn to turn.
    GatherOrder(allOrder_, false);
    const auto& order = allOrder_;
    if (selectFirst) {
        auto first = std::find_if(order.begin(), order.end(),
                                  [](const BattleUnit* c) { return c->IsAlive(); });
        SelectUnit(first != order.end() ? *first : nullptr);
    } else {
        SelectNextUnit(order);
    }
    GatherOrder(unitsOrder, true);
    if (observer != nullptr)
        observer->TurnOrderChanged();
}

Routine BattleModel::ShowStageTitle() {
    titleShowing_ = true;
    if (observer != nullptr)
        observer->TitleShown();
    co_await Wait(kStageTitleSeconds);
    if (observer != nullptr)
        observer->TitleHidden();
    titleShowing_ = false;
    if (selectedUnit != nullptr && selectedUnit->IsAlive()) {
        spells_.PerformBuffs(*selectedUnit, BuffPerformTime::StartTurn);
        selectedUnit->TriggerStartTurnActions(&spells_);
    }
    // A copy is walked, because a start action that changed allUnits would upset the loop.
    for (BattleUnit* card : std::vector<BattleUnit*>(allUnits))
        card->TriggerStartWaveActions();
    if (observer != nullptr)
        observer->UnitInfoShown(selectedUnit);
    CheckForAITurn();
}

void BattleModel::StartStageTitle() {
    // A wave that ends during its own title must not start its first turn afterwards.
    stageTitleRoutine_.Stop();
    // A stopped routine never reaches its own reset of this flag.
    titleShowing_ = false;
    if (observer != nullptr)
        observer->TitleHidden();
    stageTitleRoutine_ = StartRoutine(ShowStageTitle());
}

void BattleModel::CheckForAITurn() {
    awaitingCommand_ = false;
    BattleUnit* unit = selectedUnit;
    if (unit == nullptr || endGame)
        return;
    if (unit->IsStunned() || unit->IsFrozen()) {
        StartNextTurn();
        return;
    }
    if (hooks.beforeCommand)
        hooks.beforeCommand(*unit);
    // The flag is raised before the AI or the observer is called, so a command sent from inside
    // that call already finds the model waiting.
    awaitingCommand_ = true;
    if (ControlledByAI(*unit))
        HandToAI(*unit);
    else if (observer != nullptr)
        observer->CommandAwaited(*unit);
}

void BattleModel::StartNextTurn() {
    RoutineHandle turn = StartRoutine(NextTurn());
    // A unit that passes at once (stunned, or an AI that skips) starts the following turn from
    // inside this one; that inner turn is the one still running and the one to stop.
    if (turn.Running() || !nextTurnRoutine.Running())
        nextTurnRoutine = turn;
}

Routine BattleModel::NextTurn() {
    awaitingCommand_ = false;
    if (selectedUnit != nullptr && selectedUnit->IsAlive()) {
        selectedUnit->TriggerEndTurnActions(&spells_);
        spells_.PerformBuffs(*selectedUnit, BuffPerformTime::EndTurn);
    }
    spells_.RemovInvalidBuffs(allUnits);
    if (observer != nullptr)
        observer->TurnEnded(selectedUnit);
    ++currentTurn;
    UpdateUnitsOrder(false);
    // The heroes are checked first, so if both sides fell together the battle is lost.
    if (!AnyAlive(leftUnits)) {
        Lose();
        co_return;
    }
    if (!AnyAlive(rightUnits)) {
        StartNewStage();
        co_return;
    }
    BattleUnit* unit = selectedUnit;
    if (unit->IsAlive()) {
        spells_.PerformBuffs(*unit, BuffPerformTime::StartTurn);
        unit->TriggerStartTurnActions(&spells_);
    }
    if (unit->GetSide() == UnitSide::Right)
        co_await Wait(kEnemyTurnWait);
    if (observer != nullptr)
        observer->UnitInfoShown(selectedUnit);
    // Start-of-turn buffs may kill, so the unit and both sides are checked again: losing the
    // heroes ends the battle, losing the enemies brings the next wave after a pause.
    if (unit->IsAlive()) {
        if (!AnyAlive(leftUnits)) {
            Lose();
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
    // The selected unit is dead; after a pause the turn passes on, and the checks in the next one
    // settle whether a side has fallen.
    co_await Wait(kDeadUnitWait);
    StartNextTurn();
}

void BattleModel::SkipTurn() {
    if (selectedUnit == nullptr)
        return;
    spells_.AddSkipTurnBattleLog(selectedUnit);
    spells_.UpdateCooldowns(*selectedUnit);
    if (observer != nullptr)
        observer->ChoiceEnded(BattleObserver::ChoiceEnd::Passed);
    StartNextTurn();
}

void BattleModel::SpellHitTarget() {
    ++collidedProjectiles;
    // In a cast of 3 projectiles, hits 1 and 2 are only counted and the third ends the turn.
    if (castedProjectiles > 0 && castedProjectiles == collidedProjectiles) {
        castingSpell = false;
        castedProjectiles = 0;
        collidedProjectiles = 0;
        StartNextTurn();
    } else if (collidedProjectiles == 1 && castedProjectiles == 0) {
        // This hit belongs to no counted cast, so it ends no turn, but it may have felled the last
        // of a side.
        castedProjectiles = 0;
        collidedProjectiles = 0;
        CheckForEndGame();
    }
}

void BattleModel::Lose() {
    awaitingCommand_ = false;
    stageTitleRoutine_.Stop();
    // More than one path can find the heroes dead; only the first call announces the loss.
    const bool first = !lost_;
    lost_ = true;
    if (!first)
        return;
    if (observer != nullptr)
        observer->BattleEnded(false);
    if (hooks.battleEnded)
        hooks.battleEnded(false);
}

void BattleModel::CheckForEndGame() {
    if (!AnyAlive(leftUnits)) {
        Lose();
        nextTurnRoutine.Stop();
    } else if (!AnyAlive(rightUnits)) {
        // The pending turn belongs to the old wave; left running, it would go on beside the new
        // wave's title.
        nextTurnRoutine.Stop();
        StartNewStage();
    }
}

void BattleModel::StartNewStage() {
    if (totalStages == 0)
        return;
    ++currentStage;
    // Stages count from 0: with 3 waves, clearing stage 2 makes currentStage 3 and the battle is
    // won.
    if (currentStage < totalStages) {
        awaitingCommand_ = false;
        if (observer != nullptr)
            observer->WaveEnding(selectedUnit);
        selectedUnit = nullptr;
        SetupAllUnits(false);
        UpdateUnitsOrder(true);
        StartStageTitle();
        return;
    }
    Win();
}

void BattleModel::Win() {
    // A second call does nothing, so the rewards are processed at most once.
    if (endGame)
        return;
    endGame = true;
    awaitingCommand_ = false;
    stageTitleRoutine_.Stop();
    if (observer != nullptr)
        observer->BattleEnded(true);
    if (hooks.battleEnded)
        hooks.battleEnded(true);
    if (hooks.processRewards)
        hooks.processRewards();
}

}  // namespace gh
