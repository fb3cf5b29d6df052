/*
 * Every decision of the player or the AI enters through Execute, which checks whose turn it is,
 * records the order and passes it to Carry, which skips, casts or moves. A cast goes on as the
 * routine PrepareToCastSpell, which runs across waits on the battle's clock and sends the effects
 * one by one; a move swaps two units and starts the next turn at once. The flags awaitingCommand_
 * and castingSpell keep a second command out while one is being carried out. The AI side hands a
 * waiting unit over and comes back through Execute after a delay. The target and place queries
 * serve both paths and change nothing.
 */
#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/BattleObserver.h"
#include "battle/BattleUnit.h"
#include "platform/Random.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Spell.h"

namespace gh {

namespace {

// A card can hold several positions, so the whole list is searched and not just its single
// position.
bool Holds(const BattleUnit& card, int32_t position) {
    const auto& p = card.GetPositions();
    return std::find(p.begin(), p.end(), position) != p.end();
}

// Two cards touch when a position of one is one step from a position of the other.
bool Touch(const BattleUnit& a, const BattleUnit& b) {
    // Cards that share a position do not count as touching, so this is settled before any
    // neighbour is looked for. Positions {1} and {2} touch, {0} and {2} do not, and {1, 2} against
    // {2} is false although 1 is one step from 2.
    for (int32_t p : a.GetPositions()) {
        if (Holds(b, p))
            return false;
    }
    for (int32_t p : a.GetPositions()) {
        if (Holds(b, p + 1) || Holds(b, p - 1))
            return true;
    }
    return false;
}

// Gives -1 for a spell the unit does not have, null included. Cast refuses that index, so a stale
// choice of the AI ends as a refusal.
int32_t SpellIndex(const BattleUnit& unit, const Spell* spell) {
    const auto& spells = unit.GetSpells();
    const auto at = std::find(spells.begin(), spells.end(), spell);
    return at == spells.end() ? -1 : static_cast<int32_t>(at - spells.begin());
}

}  // namespace

// A result with a text is a refusal and tests false; an empty one means the command was accepted.
// An accepted cast has only been started by then, not landed.
CommandResult BattleModel::Execute(const BattleCommand& command) {
    if (IsOver())
        return {"the battle is over"};
    if (!awaitingCommand_ || titleShowing_)
        return {"no unit is waiting for a command"};
    // The null test also guards the code below, which dereferences command.unit in ControlledByAI,
    // OrderOf and Carry.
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
    // The place is kept as an index because Carry can add orders, and a growing vector would
    // invalidate an iterator. Only this command's entry is removed, so a refused command leaves no
    // trace in the record.
    if (!result && !command.fromAI)
        orders.erase(orders.begin() + static_cast<std::ptrdiff_t>(at));
    return result;
}

CommandResult BattleModel::Carry(const BattleCommand& command) {
    switch (command.kind) {
        case BattleCommand::Kind::Skip:
            if (castingSpell)
                return {"a spell is being cast"};
            // Cleared before SkipTurn, so that whatever the call sets for the next turn is not
            // overwritten afterwards.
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

// Must run before the command is carried out, since a move changes positions. A unit at 1 moving
// with a partner at 2 records target position 2; read after the swap it would be 1.
RecordedOrder BattleModel::OrderOf(const BattleCommand& command) const {
    RecordedOrder order;
    order.turn = currentTurn;
    order.side = command.unit->GetSide();
    const auto& own = order.side == UnitSide::Left ? leftUnits : rightUnits;
    const auto slot = std::find(own.begin(), own.end(), command.unit);
    // The slot is the index in the side's list, not the place on the board: the third unit of
    // leftUnits gives 2 wherever it stands. A unit not in the list gives -1.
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

// Nothing is changed until every check has passed, so a refusal leaves the unit still waiting for
// a command. Of the refusals, only the one for an invalid target is told to the observer.
CommandResult BattleModel::Cast(BattleUnit& unit, int32_t spellIndex, BattleUnit* target) {
    const auto& spells = unit.GetSpells();
    if (spellIndex < 0 || static_cast<size_t>(spellIndex) >= spells.size())
        return {"no such spell"};
    if (castingSpell)
        return {"a spell is being cast"};
    // A skill's own spell still in the air (one thrown at the start of the turn) would count
    // as a landing of this cast and end the turn before this spell lands.
    if (spells_.EffectsInFlight() > 0)
        return {"a spell is still in flight"};
    Spell* spell = spells[static_cast<size_t>(spellIndex)];
    if (spell->IsOnCooldown())
        return {"the spell is on cooldown"};
    if (!spell->OwnerCanCastSpell(unit.GetPositions()))
        return {"the spell cannot be cast from here"};
    if (target == nullptr)
        return {"no target"};
    if (!IsValidTarget(*spell, *target)) {
        if (observer != nullptr)
            observer->CastRefused(*spell);
        return {"not a valid target"};
    }
    if (observer != nullptr)
        observer->CastStarted(unit, *spell);
    spells_.Emit([&] { return BattleEvent::CastStarted(unit, *spell->GetSpellData()); });
    // Both flags are set before the routine starts: its early exit clears castingSpell, and
    // setting the flag afterwards could undo that. With awaitingCommand_ off, Execute refuses
    // further commands.
    castingSpell = true;
    awaitingCommand_ = false;
    StartRoutine(PrepareToCastSpell(target, spell));
    return {};
}

CommandResult BattleModel::Move(BattleUnit& unit, BattleUnit* partner) {
    if (castingSpell)
        return {"a spell is being cast"};
    // As the move button refuses: a rooted unit keeps its turn for something else.
    if (unit.IsRooted())
        return {"the unit is rooted"};
    if (partner == nullptr || partner == &unit)
        return {"no partner to move with"};
    // GetUnitByPosition searches the unit's own side, so a partner from the other side never
    // matches. For a unit at 2 the partner must hold 1 or 3. Past the end of the row the lookup
    // gives nullptr, which cannot equal the partner checked above.
    const int32_t p = unit.GetSinglePosition();
    if (GetUnitByPosition(unit, p + 1) != partner && GetUnitByPosition(unit, p - 1) != partner)
        return {"the partner does not stand next to the unit"};
    awaitingCommand_ = false;
    // The turn passes even when the swap itself is refused.
    SwitchUnits(&unit, partner);
    if (observer != nullptr)
        observer->ChoiceEnded(BattleObserver::ChoiceEnd::Moved);
    StartNextTurn();
    // Accepted even when SwitchUnits refused the swap, so the order stays in the record, as the
    // turn was spent on it.
    return {};
}

// With both switches at their defaults the right side belongs to the AI and the left side to the
// player.
bool BattleModel::ControlledByAI(const BattleUnit& unit) const {
    return unit.GetSide() == UnitSide::Right ? !fullUnitsControll : autoBattle;
}

// --- targets ---

const std::vector<BattleUnit*>& BattleModel::GetUnitCardsForTargets(const Spell& spell) const {
    const SpellData& s = *spell.GetSpellData();
    const UnitSide casterSide =
        spell.GetUnitCard() != nullptr ? spell.GetUnitCard()->GetSide() : UnitSide::Left;
    // The team is relative to the caster: Opposite from the left and Own from the right both mean
    // the right side, and everything else the left. A spell without a unit card counts as cast
    // from the left.
    const bool right = (s.targetTeam == TargetTeam::Opposite && casterSide == UnitSide::Left) ||
                       (s.targetTeam == TargetTeam::Own && casterSide == UnitSide::Right);
    // The model's own list is returned, not a copy; PrepareSpellTargets compares its address to
    // learn which side it is.
    return right ? rightUnits : leftUnits;
}

const std::vector<BattleUnit*>& BattleModel::GetSameSideUnits(const BattleUnit& card) const {
    return card.GetSide() == UnitSide::Left ? leftUnits : rightUnits;
}

const std::vector<BattleUnit*>& BattleModel::GetOppositeSideUnits(const BattleUnit& card) const {
    return card.GetSide() == UnitSide::Left ? rightUnits : leftUnits;
}

// Emptiness and side are tested first. Whether a dead or wounded unit will do is not decided here
// but by the spell, from the current life.
bool BattleModel::IsValidTarget(const Spell& spell, const BattleUnit& target) const {
    const auto& side = GetUnitCardsForTargets(spell);
    if (target.IsEmpty() || std::find(side.begin(), side.end(), &target) == side.end())
        return false;
    return spell.TargetAvailableForPosition(target.GetPositions()) &&
           spell.TargetAvailableByHealth(target.GetUnitData()->currentLife);
}

// The list passed in is emptied first, so it must not be one of the side lists. The order of the
// side's list is kept.
void BattleModel::CollectValidTargets(const Spell& spell, std::vector<BattleUnit*>& out) const {
    out.clear();
    for (BattleUnit* card : GetUnitCardsForTargets(spell)) {
        if (IsValidTarget(spell, *card))
            out.push_back(card);
    }
}

std::vector<BattleUnit*> BattleModel::ValidTargets(const Spell& spell) const {
    std::vector<BattleUnit*> out;
    CollectValidTargets(spell, out);
    return out;
}

// The order left here is the order in which a Multiple cast goes out: right units A, B, C become
// C, B, A. It depends on the side aimed at, so a right unit's spell on its own side is reversed
// too.
void BattleModel::PrepareSpellTargets(const Spell& spell) {
    // Into the kept list: a cast builds no new one.
    CollectValidTargets(spell, spellTargetUnits);
    // Enemy targets are taken from the back position forward.
    if (!spellTargetUnits.empty() && &GetUnitCardsForTargets(spell) == &rightUnits)
        std::reverse(spellTargetUnits.begin(), spellTargetUnits.end());
    if (observer != nullptr)
        observer->TargetsChosen(spellTargetUnits);
}

Routine BattleModel::PrepareToCastSpell(BattleUnit* target, Spell* spell) {
    BattleUnit* caster = selectedUnit;
    if (caster == nullptr || spell == nullptr) {
        castingSpell = false;
        co_return;
    }
    const SpellData& data = *spell->GetSpellData();
    // A unit of a wave that is gone must not be cast from or at.
    auto present = [](const BattleUnit* card) { return card != nullptr && !card->gone; };
    // Tested again at every send, because the wave can end during the waits between projectiles.
    auto send = [&](BattleUnit* card) {
        if (present(caster) && present(card))
            spells_.CastSpell(card, caster, spell);
    };
    PrepareSpellTargets(*spell);
    if (caster->GetSide() == UnitSide::Left && hooks.updateCastQuest)
        hooks.updateCastQuest(data.damageType);
    castedProjectiles = 0;
    collidedProjectiles = 0;
    // Only Single sends at the target chosen in the command. For Random and Multiple that target
    // merely had to be valid, and spellTargetUnits decides who is hit.
    switch (data.targetType) {
        case TargetType::Single: {
            castedProjectiles = data.projectilesCount;
            int32_t sent = 0;
            // The first effect goes out before the count is tested, so even a count of 0 sends
            // one. With a count of 3 they go at about 0, 0.1 and 0.2 seconds, and the wait after
            // the last ends near 0.3.
            do {
                send(target);
                ++sent;
                co_await Wait(kProjectileSpacing);
            } while (sent < castedProjectiles);
            break;
        }
        case TargetType::Random: {
            castedProjectiles = data.projectilesCount;
            // Every draw is made before the first wait, so the list cannot change meanwhile.
            const std::vector<BattleUnit*>& pool = spellTargetUnits;
            std::vector<BattleUnit*> drawn;
            // Draws are independent, so the same unit can be drawn more than once.
            for (int32_t i = 0; i < data.projectilesCount && !pool.empty(); ++i)
                drawn.push_back(pool[static_cast<size_t>(
                    spells_.random->Range(0, static_cast<int32_t>(pool.size())))]);
            for (BattleUnit* card : drawn) {
                send(card);
                co_await Wait(kProjectileSpacing);
            }
            break;
        }
        case TargetType::Multiple: {
            // A copy, because the loop runs across waits and spellTargetUnits is shared state that
            // can be filled anew meanwhile.
            const std::vector<BattleUnit*> targets = spellTargetUnits;
            castedProjectiles = static_cast<int32_t>(targets.size());
            for (BattleUnit* card : targets) {
                send(card);
                co_await Wait(kProjectileSpacing);
            }
            break;
        }
    }
    if (present(caster) && observer != nullptr)
        observer->CastSent(*caster, *spell);
}

// --- places ---

void BattleModel::SwitchUnits(BattleUnit* unit1, BattleUnit* unit2) {
    // The text is shown for each rooted unit before the refusal below. A move command has already
    // refused a rooted mover, so coming from Move it can only be the partner.
    for (BattleUnit* unit : {unit1, unit2}) {
        if (unit->IsRooted())
            spells_.CreateCombatText(unit, unit, "Rooted", kWhite, false);
    }
    // ExchangePlaces trades one position per unit, so double-size units are turned away. On a
    // refusal nothing is swapped, triggered or logged.
    if (unit1->IsDoubleSizeUnit() || unit2->IsDoubleSizeUnit() || unit1->IsRooted() ||
        unit2->IsRooted()) {
        return;
    }
    ExchangePlaces(unit1, unit2);
    TriggerUnitsMoveAction(unit1, unit2);

    std::vector<BattleLogTarget> entries;
    // An empty card can take part in the swap, but it gets no entry in the log.
    for (BattleUnit* unit : {unit1, unit2}) {
        if (!unit->IsEmpty())
            entries.push_back(SpellManager::LogTarget(unit, "Move", false, kWhite));
    }
    spells_.AddBattleLogWithTargets(unit1, std::move(entries), nullptr);
}

// The observer is told while both units still stand at their old places; the event goes out after
// the trade. The side lists are not reordered, so a unit keeps its slot in the recorded orders.
void BattleModel::ExchangePlaces(BattleUnit* unit1, BattleUnit* unit2) {
    if (observer != nullptr)
        observer->PlacesExchanged(*unit1, *unit2);
    // Both positions are read before either is written. With units at 1 and 2, reading the second
    // after setting the first would put both at 2.
    const int32_t p1 = unit1->GetSinglePosition();
    const int32_t p2 = unit2->GetSinglePosition();
    unit1->SetSinglePosition(p2);
    unit2->SetSinglePosition(p1);
    std::swap(unit1->boardX, unit2->boardX);
    spells_.Emit([&] { return BattleEvent::Move(*unit1, *unit2); });
}

// Skills of all non-empty units on both sides are told, not just those of the two that moved. The
// new positions are already in place by then.
void BattleModel::TriggerUnitsMoveAction(BattleUnit* unit1, BattleUnit* unit2) {
    // A hook may change the battle's lists; the units present at the move are the ones told.
    const std::vector<BattleUnit*> cards = allUnits;
    for (BattleUnit* card : cards) {
        if (card->IsEmpty())
            continue;
        card->ForEachSkill(
            [&](ItemSkill& skill) { skill.UnitsMoveAction(card, unit1, unit2, &spells_); });
    }
}

// Searches the card's own side only. Empty cards are not filtered out, so an empty place can be
// found as a partner to move with.
BattleUnit* BattleModel::GetUnitByPosition(const BattleUnit& card, int32_t position) const {
    for (BattleUnit* other : GetSameSideUnits(card)) {
        if (Holds(*other, position))
            return other;
    }
    return nullptr;
}

std::vector<BattleUnit*> BattleModel::AdjacentHeroes(const BattleUnit& card) const {
    std::vector<BattleUnit*> out;
    for (BattleUnit* other : GetSameSideUnits(card)) {
        if (other != &card && Touch(card, *other))
            out.push_back(other);
    }
    return out;
}

// --- who decides: the hand-over to the AI ---

void BattleModel::HandToAI(BattleUnit& unit) {
    // A hero's turn given to the AI is recorded here as Ai, because Execute does not record
    // commands marked as coming from the AI. The Skip only serves to fill in turn, side and slot.
    if (unit.GetSide() == UnitSide::Left) {
        RecordedOrder order = OrderOf(BattleCommand::Skip(&unit));
        order.kind = RecordedOrder::Kind::Ai;
        orders.push_back(order);
    }
    // The hook replaces the built-in AI altogether. awaitingCommand_ stays set, since
    // PerformAiAttack answers through Execute, which refuses when no command is awaited.
    if (hooks.prepareAIAction)
        hooks.prepareAIAction(unit);
    else
        ai_.PrepareAIAction(unit, leftUnits, rightUnits);
}

void BattleModel::SetAutoBattle(bool on) {
    // Without this a repeated call would hand the same waiting unit to the AI a second time.
    if (autoBattle == on)
        return;
    autoBattle = on;
    if (observer != nullptr)
        observer->AutoBattleChanged();
    // A hero waiting for the player is handed over at once; turning it off leaves any attack
    // the AI has already chosen to be refused, and the player decides.
    BattleUnit* unit = on ? WaitingUnitOf(UnitSide::Left) : nullptr;
    if (unit == nullptr)
        return;
    if (observer != nullptr)
        observer->ChoiceEnded(BattleObserver::ChoiceEnd::AutoBattle);
    HandToAI(*unit);
}

void BattleModel::SetEnemiesByAI(bool on) {
    // The flag means the opposite of the argument: with fullUnitsControll off the AI already has
    // the enemies, so passing true changes nothing.
    if (fullUnitsControll == !on)
        return;
    fullUnitsControll = !on;
    if (BattleUnit* unit = on ? WaitingUnitOf(UnitSide::Right) : nullptr)
        HandToAI(*unit);
}

BattleUnit* BattleModel::WaitingUnitOf(UnitSide side) const {
    BattleUnit* unit = selectedUnit;
    return unit != nullptr && unit->GetSide() == side && AwaitingChoice() ? unit : nullptr;
}

Routine BattleModel::PerformAiAttack(Spell* randomSpell, BattleUnit* randomTarget) {
    BattleUnit* caster = selectedUnit;
    // The turn number is kept as well as the unit, because the same unit may be selected again in
    // a later turn.
    const int32_t turn = currentTurn;
    co_await Wait(kAiAttackWait);
    // The battle may have moved on meanwhile (a wave ended, auto battle was turned off).
    if (caster == nullptr || caster != selectedUnit || turn != currentTurn)
        co_return;
    const int32_t index = SpellIndex(*caster, randomSpell);
    // If the cast is refused, the AI passes instead, so the turn does not hang. If the player took
    // the unit back during the wait, both commands are refused and the choice stays with the
    // player.
    if (!Execute(BattleCommand::Cast(caster, index, randomTarget).ByAI()))
        Execute(BattleCommand::Skip(caster).ByAI());
}

}  // namespace gh
