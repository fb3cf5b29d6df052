/*
 * Plays one turn for a unit. PrepareAIAction collects the spells that can be cast now with the
 * targets worth casting on, draws a spell evenly and a target by weight, and starts the cast;
 * without a spell it tries a step and at last skips. The same worth tests serve UsefulPositions,
 * which asks what the unit could do from each of the four positions and so guides the heroes'
 * steps. `battle` must be set before a decision is asked for.
 */
#include "battle/AIManager.h"

#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "platform/Random.h"
#include "spells/Buff.h"
#include "spells/Spell.h"

namespace gh {

namespace {

// A card without unit data has no buffs, and a buff without spell data is passed over, so `pred`
// can use its argument unchecked.
template <class Pred>
bool AnyBuff(const BattleUnit& card, Pred pred) {
    if (card.GetUnitData() == nullptr)
        return false;
    const auto& buffs = card.GetUnitData()->buffs;
    return std::any_of(buffs.begin(), buffs.end(), [&](const Buff* b) {
        return b->GetSpellData() != nullptr && pred(*b->GetSpellData());
    });
}

}  // namespace

// Any missing life is enough: 29 of 30 is worth a heal, 30 of 30 is not. The target's unit data is
// used unchecked, so callers rule out empty cards first.
bool AIManager::IsItWorthCastingHeal(const Spell& spell, const BattleUnit& target) {
    const UnitData& d = *target.GetUnitData();
    return spell.GetSpellData()->spellType == SpellType::Heal && d.currentLife < d.maxLife;
}

// One immunity buff is enough to refuse. The refusal is not final: in IsItWorthCasting a spell
// whose buffType is not None can still pass through IsItWorthToApplyBuff.
bool AIManager::IsItWorthCastingDamageSpell(const Spell& spell, const BattleUnit& target) {
    const SpellType type = spell.GetSpellData()->spellType;
    if (type != SpellType::Damage && type != SpellType::DamageAndDebuff)
        return false;
    return !AnyBuff(target,
                    [](const SpellData& s) { return s.buffCategory == BuffCategory::Immune; });
}

bool AIManager::IsItWorthToDispell(const Spell& spell, const BattleUnit& target) {
    return spell.GetSpellData()->spellType == SpellType::Dispell &&
           AnyBuff(target, [](const SpellData& s) { return s.buffType == BuffType::Debuff; });
}

// Buffs are matched by spell name alone, so the same spell from another caster also counts as
// present.
bool AIManager::IsItWorthToApplyBuff(const Spell& spell, const BattleUnit& target) {
    const SpellData& data = *spell.GetSpellData();
    if (data.buffType == BuffType::None)
        return false;
    // A buff or debuff is not stacked.
    return !AnyBuff(target, [&](const SpellData& s) { return s.spellName == data.spellName; });
}

bool AIManager::IsItWorthCasting(const Spell& spell, const BattleUnit& /*unitCard*/,
                                 const BattleUnit& target) const {
    const SpellType type = spell.GetSpellData()->spellType;
    if (IsItWorthCastingHeal(spell, target) || IsItWorthCastingDamageSpell(spell, target))
        return true;
    // Position 0 is the rear end and 3 the front, so a push back at 0 or a pull forward at 3 would
    // achieve nothing.
    if (type == SpellType::MoveBack && target.GetSinglePosition() != 0)
        return true;
    if (type == SpellType::MoveForward && target.GetSinglePosition() != 3)
        return true;
    return IsItWorthToDispell(spell, target) || IsItWorthToApplyBuff(spell, target);
}

BattleUnit* AIManager::GetSemiRandomTarget(const std::vector<BattleUnit*>& targets) {
    // Each target stands in a list as many times as its weight; one draw picks a place in it.
    auto weightOf = [](const BattleUnit* target) {
        // Positions 0 to 3 weigh 5, 10, 15 and 20. With targets at 0 and 3 the total is 25, and
        // the front one is drawn 20 times in 25.
        return std::max(0, kWeightPerPosition * (target->GetSinglePosition() + 1));
    };
    int32_t total = 0;
    for (const BattleUnit* target : targets)
        total += weightOf(target);
    // Nothing is drawn here, so the random source does not advance.
    if (total == 0)
        return targets.empty() ? nullptr : targets.front();
    // The draw is used up weight by weight. With targets at 0 and 3, a draw of 7 becomes 2 after
    // the first and -18 after the second, which is chosen.
    int32_t at = battle->Random().Range(0, total);
    for (BattleUnit* target : targets) {
        at -= weightOf(target);
        if (at < 0)
            return target;
    }
    // Reached only if the draw was not below the total.
    return targets.back();
}

void AIManager::PrepareAIAction(BattleUnit& unit, const std::vector<BattleUnit*>& leftUnits,
                                const std::vector<BattleUnit*>& rightUnits) {
    availableSpells.clear();
    const auto& ownSide = unit.GetSide() == UnitSide::Right ? rightUnits : leftUnits;
    const auto& otherSide = unit.GetSide() == UnitSide::Right ? leftUnits : rightUnits;
    for (Spell* spell : unit.GetSpells()) {
        if (!spell->OwnerCanCastSpell(unit.GetPositions()) || spell->IsOnCooldown())
            continue;
        const auto& candidates =
            spell->GetSpellData()->targetTeam == TargetTeam::Own ? ownSide : otherSide;
        // The lists are kept from turn to turn so that a decision allocates nothing.
        if (usefulTargets_.size() == availableSpells.size())
            usefulTargets_.emplace_back();
        // The slot number is the count of spells accepted so far. A spell that finds no target is
        // not added, so the next one clears and reuses its slot, and both lists keep matching
        // indexes.
        std::vector<BattleUnit*>& useful = usefulTargets_[availableSpells.size()];
        useful.clear();
        // The order of the tests matters: the empty card has to be ruled out before its unit data
        // is read for life and worth.
        for (BattleUnit* candidate : candidates) {
            // Dead units are never targets, so the AI never casts a resurrection.
            if (candidate->IsEmpty() ||
                !spell->TargetAvailableForPosition(candidate->GetPositions()) ||
                !spell->TargetAvailableByHealth(candidate->GetUnitData()->currentLife) ||
                !candidate->IsAlive() || !IsItWorthCasting(*spell, unit, *candidate)) {
                continue;
            }
            useful.push_back(candidate);
        }
        if (!useful.empty())
            availableSpells.push_back(spell);
    }

    // Both kinds of step return false when the battle refuses the move as well as when none is
    // wanted, so control passes on to the next choice and finally to Skip.
    if (availableSpells.empty()) {
        // Only heroes (auto battle) look for a better position; enemies keep their one step.
        if (unit.GetSide() == UnitSide::Left && StepTowardUse(unit))
            return;
        if (WalkBack(unit))
            return;
        battle->Execute(BattleCommand::Skip(&unit).ByAI());
        return;
    }
    // The spell is drawn before the target. Swapping or adding a draw would change how a battle
    // with the same seed unfolds.
    RandomSource& random = battle->Random();
    const auto chosen =
        static_cast<size_t>(random.Range(0, static_cast<int32_t>(availableSpells.size())));
    Spell* spell = availableSpells[chosen];
    BattleUnit* target = GetSemiRandomTarget(usefulTargets_[chosen]);
    battle->StartRoutine(battle->PerformAiAttack(spell, target));
}

bool AIManager::WalkBack(BattleUnit& unit) {
    const int32_t a = unit.GetSinglePosition();
    const int32_t b = unit.GetStartingSinglePositions();
    if (a == b)
        return false;
    // One place at a time: from 3 with a start at 1, the partner is the unit at 2.
    BattleUnit* partner = battle->GetUnitByPosition(unit, a > b ? a - 1 : a + 1);
    if (partner == nullptr || partner->IsRooted() || unit.IsRooted())
        return false;
    if (unit.GetSide() == UnitSide::Left && !MoveKeepsHeroesUseful(unit, *partner))
        return false;
    // The swap may still be refused (a double-size partner); the turn passes all the same.
    return static_cast<bool>(battle->Execute(BattleCommand::Move(&unit, partner).ByAI()));
}

// Answers for a caster imagined at `position`, while all other units are judged where they stand
// now. The conditions must stay in step with those in PrepareAIAction, or heroes would walk to
// places where they then find nothing to cast.
bool AIManager::HasUsefulTarget(const Spell& spell, const BattleUnit& unit,
                                int32_t position) const {
    if (!spell.OwnerCanCastFrom(position) || spell.IsOnCooldown())
        return false;
    const auto& candidates = spell.GetSpellData()->targetTeam == TargetTeam::Own
                                 ? battle->GetSameSideUnits(unit)
                                 : battle->GetOppositeSideUnits(unit);
    return std::any_of(candidates.begin(), candidates.end(), [&](const BattleUnit* c) {
        if (c->IsEmpty() || !c->IsAlive() ||
            !spell.TargetAvailableByHealth(c->GetUnitData()->currentLife) ||
            !IsItWorthCasting(spell, unit, *c)) {
            return false;
        }
        // The unit itself would stand at `position`; a self-only spell follows it anyway.
        const bool self = c == &unit && !spell.GetSpellData()->IsSelfTarget();
        return self ? spell.TargetAvailableAt(position)
                    : spell.TargetAvailableForPosition(c->GetPositions());
    });
}

// A mask of 0b1100 means positions 2 and 3. One useful spell settles a position, hence the break.
// An empty or dead unit gives 0, which MovesAway takes as nothing to lose.
uint32_t AIManager::UsefulPositions(const BattleUnit& unit) const {
    uint32_t mask = 0;
    if (unit.IsEmpty() || !unit.IsAlive())
        return mask;
    for (int32_t p = 0; p < 4; ++p) {
        for (const Spell* spell : unit.GetSpells()) {
            if (HasUsefulTarget(*spell, unit, p)) {
                mask |= 1u << p;
                break;
            }
        }
    }
    return mask;
}

namespace {

// Steps from `position` to the nearest position in `mask`; -1 when the mask is empty.
int32_t DistanceToUse(uint32_t mask, int32_t position) {
    // For mask 0b1001 and position 2, position 0 is 2 steps away and position 3 is 1, so the
    // result is 1.
    int32_t best = -1;
    for (int32_t p = 0; p < 4; ++p) {
        const int32_t d = p > position ? p - position : position - p;
        if ((mask & (1u << p)) != 0 && (best < 0 || d < best))
            best = d;
    }
    return best;
}

// Whether moving from `from` to `to` takes a unit farther from where it has a use.
bool MovesAway(uint32_t mask, int32_t from, int32_t to) {
    // With mask 0b1000, going from 2 to 1 raises the distance from 1 to 2 and counts as moving
    // away. With an empty mask no move does.
    const int32_t before = DistanceToUse(mask, from);
    return before >= 0 && DistanceToUse(mask, to) > before;
}

}  // namespace

bool AIManager::MoveKeepsHeroesUseful(const BattleUnit& unit, const BattleUnit& partner) const {
    // A step that undoes a teammate's progress (or its own) would let two heroes swap back
    // and forth for ever.
    const int32_t a = unit.GetSinglePosition();
    const int32_t b = partner.GetSinglePosition();
    if (MovesAway(UsefulPositions(unit), a, b))
        return false;
    // The swap carries the partner the other way, from b to a. A partner that is not on the left
    // side is not asked.
    return partner.GetSide() != UnitSide::Left || !MovesAway(UsefulPositions(partner), b, a);
}

bool AIManager::StepTowardUse(BattleUnit& unit) {
    if (unit.IsDoubleSizeUnit() || unit.IsRooted())
        return false;
    const uint32_t mask = UsefulPositions(unit);
    const int32_t a = unit.GetSinglePosition();
    const int32_t distance = DistanceToUse(mask, a);
    // Below zero there is no useful position at all; at zero the unit already stands on one.
    if (distance <= 0)
        return false;
    // Of two equally near positions, the one toward the starting position.
    const int32_t start = unit.GetStartingSinglePositions();
    int32_t step = 0;
    // The direction tried first leads toward the start. At position 1 with uses at 0 and 2 and a
    // start at 3, +1 is tried first and taken. The range check rejects -1 and 4.
    for (const int32_t s : {start < a ? -1 : 1, start < a ? 1 : -1}) {
        if (DistanceToUse(mask, a + s) == distance - 1 && a + s >= 0 && a + s < 4) {
            step = s;
            break;
        }
    }
    // A step is a swap, so it needs a partner that can move as well.
    BattleUnit* partner = step == 0 ? nullptr : battle->GetUnitByPosition(unit, a + step);
    if (partner == nullptr || partner->IsRooted() || partner->IsDoubleSizeUnit() ||
        !MoveKeepsHeroesUseful(unit, *partner)) {
        return false;
    }
    return static_cast<bool>(battle->Execute(BattleCommand::Move(&unit, partner).ByAI()));
}

}  // namespace gh
