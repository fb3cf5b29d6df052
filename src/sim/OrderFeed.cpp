/*
 * Feeds prewritten orders into a running battle, each side from its own list with its own cursor
 * in next_. Attach has to come first, since the other calls work on battle_. BeforeCommand then
 * settles whether the AI or the list decides for a unit, and Step takes the next order between
 * frames and passes it to Apply, which checks it and executes it. aiTurn_ links the two: it holds
 * the turn a side was last handed over, so that Step can take the unit back within that turn.
 */
#include "sim/OrderFeed.h"

#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "platform/Resources.h"
#include "spells/Spell.h"
#include "spells/SpellManager.h"

namespace gh {

namespace {

// A card may cover several positions, so each card's whole list is searched; null means that
// nobody covers the position.
BattleUnit* CardAt(const std::vector<BattleUnit*>& side, int32_t position) {
    for (BattleUnit* card : side) {
        const auto& p = card->GetPositions();
        if (std::find(p.begin(), p.end(), position) != p.end())
            return card;
    }
    return nullptr;
}

// Only cards in the left list get a slot number: the third one reads "slot 2 (name)", an enemy
// just its name.
std::string SlotName(BattleModel& battle, BattleUnit* unit) {
    const auto& left = battle.leftUnits;
    const auto at = std::find(left.begin(), left.end(), unit);
    const std::string who = unit->DisplayName().empty() ? "an empty card" : unit->DisplayName();
    if (at == left.end())
        return who;
    return "slot " + std::to_string(at - left.begin()) + " (" + who + ")";
}

size_t SideIndex(UnitSide side) {
    return side == UnitSide::Left ? 0 : 1;
}

}  // namespace

OrderFeed::OrderFeed(const std::vector<ScenarioCommand>* heroes,
                     const std::vector<ScenarioCommand>* enemies, std::string file)
    : heroes_(heroes), enemies_(enemies), file_(std::move(file)) {}

const std::vector<ScenarioCommand>* OrderFeed::List(UnitSide side) const {
    return side == UnitSide::Left ? heroes_ : enemies_;
}

// With 5 orders and the cursor at 3, 2 are left. The guard covers a null list and keeps the
// unsigned subtraction from wrapping; the list is indexed only after this returned more than zero.
size_t OrderFeed::Left(UnitSide side) const {
    const auto* list = List(side);
    const size_t next = next_[SideIndex(side)];
    return list != nullptr && next < list->size() ? list->size() - next : 0;
}

void OrderFeed::SetByAI(UnitSide side, bool on) {
    if (side == UnitSide::Left)
        battle_->SetAutoBattle(on);
    else
        battle_->SetEnemiesByAI(on);
}

void OrderFeed::BeforeCommand(BattleUnit& unit) {
    if (battle_ == nullptr || Left(unit.GetSide()) == 0)
        return;
    const UnitSide side = unit.GetSide();
    const bool ai = (*List(side))[Next(side)].kind == ScenarioCommand::Kind::Ai;
    // Only an "ai" order is used up here. Any other order stays in the list for Step, and the side
    // is taken back from the AI so that the order can be given.
    if (ai) {
        ++Next(side);
        aiTurn_[SideIndex(side)] = battle_->GetCurrentTurn();
    }
    SetByAI(side, ai);
}

bool OrderFeed::Step() {
    BattleUnit* acting = battle_ != nullptr ? battle_->GetSelectedUnit() : nullptr;
    if (acting == nullptr || !battle_->AwaitingCommand())
        return false;
    const UnitSide side = acting->GetSide();
    const int32_t turn = battle_->GetCurrentTurn();
    if (battle_->ControlledByAI(*acting)) {
        // An order of the same turn after an "ai" one: the player took the unit back while
        // the AI was deciding.
        if (Left(side) == 0 || aiTurn_[SideIndex(side)] != turn)
            return false;
        // This only looks at the order. With an "ai" order and then a cast, both for turn 3,
        // BeforeCommand takes the first, this call ends AI control, and a later call gives the
        // cast.
        const ScenarioCommand& c = (*List(side))[Next(side)];
        if (c.kind == ScenarioCommand::Kind::Ai || c.turn != turn)
            return false;
        SetByAI(side, false);
        return true;
    }
    // A player waits for a skill's spell in the air to land before commanding (a cast is
    // refused until then).
    if (battle_->Spells().EffectsInFlight() != 0)
        return false;
    // The list has run out. Once the AI has the side, the next call finds no orders left and
    // returns false, which ends the caller's loop.
    if (Left(side) == 0) {
        if (side == UnitSide::Left && skip_)
            skip_();
        else
            SetByAI(side, true);
        return true;
    }
    // The cursor moves on before Apply runs, so an order that throws already counts as given.
    const ScenarioCommand& c = (*List(side))[Next(side)++];
    if (c.kind == ScenarioCommand::Kind::Ai) {
        aiTurn_[SideIndex(side)] = turn;
        SetByAI(side, true);
        return true;
    }
    Apply(c);
    return true;
}

void OrderFeed::Apply(const ScenarioCommand& c) {
    BattleModel& battle = *battle_;
    BattleUnit* unit = battle.GetSelectedUnit();
    // Throws every time, so the code after a failed check is not reached.
    auto refuse = [&](const std::string& why) {
        throw ContentError(file_, "field \"" + c.field + "\": " + why + " (turn " +
                                      std::to_string(battle.GetCurrentTurn()) + ", " +
                                      SlotName(battle, unit) + " acting)");
    };
    // A negative turn or hero means that the order doesn't name one, and the check is skipped.
    if (c.turn >= 0 && c.turn != battle.GetCurrentTurn())
        refuse("it is meant for turn " + std::to_string(c.turn));
    if (c.hero >= 0 && battle.leftUnits.at(static_cast<size_t>(c.hero)) != unit)
        refuse("it is not slot " + std::to_string(c.hero) + "'s turn");
    const auto& own = unit->GetSide() == UnitSide::Left ? battle.leftUnits : battle.rightUnits;
    // A pass order keeps this default; Step handles "ai" orders itself, so they don't get here.
    BattleCommand command = BattleCommand::Skip(unit);
    if (c.kind == ScenarioCommand::Kind::Move) {
        command = BattleCommand::Move(unit, CardAt(own, c.targetPosition));
    } else if (c.kind == ScenarioCommand::Kind::Cast) {
        int32_t index = c.spellIndex;
        // A spell name takes precedence over the index: if the unit's third spell is the first to
        // match, index becomes 2.
        if (!c.spellName.empty()) {
            const auto& spells = unit->GetSpells();
            const auto at = std::find_if(spells.begin(), spells.end(), [&](const Spell* s) {
                return s->GetSpellData()->spellName == c.spellName;
            });
            if (at == spells.end())
                refuse(std::string("the acting ") +
                       (unit->GetSide() == UnitSide::Left ? "hero" : "enemy") + " has no spell \"" +
                       c.spellName + "\"");
            index = static_cast<int32_t>(at - spells.begin());
        }
        const auto& side = c.targetSide == UnitSide::Left ? battle.leftUnits : battle.rightUnits;
        BattleUnit* target = CardAt(side, c.targetPosition);
        if (target == nullptr)
            refuse("nobody stands at that position");
        command = BattleCommand::Cast(unit, index, target);
    }
    if (const CommandResult result = battle.Execute(command); !result)
        refuse("refused: " + result.refusal);
}

}  // namespace gh
