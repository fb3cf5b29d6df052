#include "battle/AIManager.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/UnitCard.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "spells/Buff.h"
#include "spells/Spell.h"

namespace gh {

namespace {

template <class Pred>
bool AnyBuff(const UnitCard& card, Pred pred) {
    if (card.GetUnitData() == nullptr)
        return false;
    const auto& buffs = card.GetUnitData()->buffs;
    return std::any_of(buffs.begin(), buffs.end(), [&](const Buff* b) {
        return b->GetSpellData() != nullptr && pred(*b->GetSpellData());
    });
}

int32_t SpellIndex(const UnitCard& unit, const Spell* spell) {
    const auto& spells = unit.GetSpells();
    const auto at = std::find(spells.begin(), spells.end(), spell);
    return at == spells.end() ? -1 : static_cast<int32_t>(at - spells.begin());
}

}  // namespace

bool AIManager::IsItWorthCastingHeal(const Spell& spell, const UnitCard& target) {
    const UnitData& d = *target.GetUnitData();
    return spell.GetSpellData()->spellType == SpellType::Heal && d.currentLife < d.maxLife;
}

bool AIManager::IsItWorthCastingDamageSpell(const Spell& spell, const UnitCard& target) {
    const SpellType type = spell.GetSpellData()->spellType;
    if (type != SpellType::Damage && type != SpellType::DamageAndDebuff)
        return false;
    return !AnyBuff(target,
                    [](const SpellData& s) { return s.buffCategory == BuffCategory::Immune; });
}

bool AIManager::IsItWorthToDispell(const Spell& spell, const UnitCard& target) {
    return spell.GetSpellData()->spellType == SpellType::Dispell &&
           AnyBuff(target, [](const SpellData& s) { return s.buffType == BuffType::Debuff; });
}

bool AIManager::IsItWorthToApplyBuff(const Spell& spell, const UnitCard& target) {
    const SpellData& data = *spell.GetSpellData();
    if (data.buffType == BuffType::None)
        return false;
    // A buff or debuff is not stacked.
    return !AnyBuff(target, [&](const SpellData& s) { return s.spellName == data.spellName; });
}

bool AIManager::IsItWorthCasting(const Spell& spell, const UnitCard& /*unitCard*/,
                                 const UnitCard& target) const {
    const SpellType type = spell.GetSpellData()->spellType;
    if (IsItWorthCastingHeal(spell, target) || IsItWorthCastingDamageSpell(spell, target))
        return true;
    if (type == SpellType::MoveBack && target.GetSinglePosition() != 0)
        return true;
    if (type == SpellType::MoveForward && target.GetSinglePosition() != 3)
        return true;
    return IsItWorthToDispell(spell, target) || IsItWorthToApplyBuff(spell, target);
}

UnitCard* AIManager::GetSemiRandomTarget(const std::vector<UnitCard*>& targets) {
    std::vector<UnitCard*> weighted;
    for (UnitCard* target : targets) {
        const int32_t weight = kWeightPerPosition * (target->GetSinglePosition() + 1);
        for (int32_t i = 0; i < weight; ++i)
            weighted.push_back(target);
    }
    if (weighted.empty())
        return targets.empty() ? nullptr : targets.front();
    const int32_t at = GetServices().random->Range(0, static_cast<int32_t>(weighted.size()));
    return weighted[static_cast<size_t>(at)];
}

void AIManager::PrepareAIAction(UnitCard& unit, const std::vector<UnitCard*>& leftUnits,
                                const std::vector<UnitCard*>& rightUnits) {
    availableSpellsWithTargets.clear();
    availableSpells.clear();
    const auto& ownSide = unit.GetSide() == UnitSide::Right ? rightUnits : leftUnits;
    const auto& otherSide = unit.GetSide() == UnitSide::Right ? leftUnits : rightUnits;
    for (Spell* spell : unit.GetSpells()) {
        if (!spell->OwnerCanCastSpell(unit.GetPositions()) || spell->IsOnCooldown())
            continue;
        const auto& candidates =
            spell->GetSpellData()->targetTeam == TargetTeam::Own ? ownSide : otherSide;
        std::vector<UnitCard*> useful;
        for (UnitCard* candidate : candidates) {
            // Dead units are never targets, so the AI never casts a resurrection.
            if (candidate->IsEmpty() ||
                !spell->TargetAvailableForPosition(candidate->GetPositions()) ||
                !spell->TargetAvailableByHealth(candidate->GetUnitData()->currentLife) ||
                !candidate->IsAlive() || !IsItWorthCasting(*spell, unit, *candidate)) {
                continue;
            }
            useful.push_back(candidate);
        }
        if (!useful.empty()) {
            availableSpellsWithTargets[spell] = std::move(useful);
            availableSpells.push_back(spell);
        }
    }

    if (availableSpells.empty()) {
        if (WalkBack(unit))
            return;
        battleManager->Execute(BattleCommand::Skip(&unit).ByAI());
        return;
    }
    RandomSource& random = *GetServices().random;
    Spell* spell = availableSpells[static_cast<size_t>(
        random.Range(0, static_cast<int32_t>(availableSpells.size())))];
    UnitCard* target = GetSemiRandomTarget(availableSpellsWithTargets[spell]);
    battleManager->StartRoutine(battleManager->PerformAiAttack(spell, target));
}

bool AIManager::WalkBack(UnitCard& unit) {
    const int32_t a = unit.GetSinglePosition();
    const int32_t b = unit.GetStartingSinglePositions();
    if (a == b)
        return false;
    UnitCard* partner = battleManager->GetUnitByPosition(unit, a > b ? a - 1 : a + 1);
    if (partner == nullptr || partner->IsRooted() || unit.IsRooted())
        return false;
    // The swap may still be refused (a double-size partner); the turn passes all the same.
    return static_cast<bool>(battleManager->Execute(BattleCommand::Move(&unit, partner).ByAI()));
}

// --- the battle's side of the hand-over ---

void BattleManager::HandToAI(UnitCard& unit) {
    if (hooks.prepareAIAction)
        hooks.prepareAIAction(unit);
    else if (aiManager != nullptr)
        aiManager->PrepareAIAction(unit, leftUnits, rightUnits);
}

void BattleManager::SetAutoBattle(bool on) {
    if (autoBattle == on)
        return;
    autoBattle = on;
    UnitCard* unit = selectedUnit;
    // A hero waiting for the player is handed over at once; turning it off leaves any attack
    // the AI has already chosen to be refused, and the player decides.
    if (!on || unit == nullptr || unit->GetSide() != UnitSide::Left || !awaitingCommand_ ||
        titleShowing_ || castingSpell) {
        return;
    }
    RemoveTargets();
    if (selectedSpell != nullptr) {
        selectedSpell->UnselectSpell();
        selectedSpell = nullptr;
    }
    LeaveMoveMode();
    HandToAI(*unit);
}

Routine BattleManager::PerformAiAttack(Spell* randomSpell, UnitCard* randomTarget) {
    UnitCard* caster = selectedUnit;
    const int32_t turn = currentTurn;
    co_await Wait(kAiAttackWait);
    // The battle may have moved on meanwhile (a wave ended, auto battle was turned off).
    if (caster == nullptr || caster != selectedUnit || turn != currentTurn)
        co_return;
    const int32_t index = SpellIndex(*caster, randomSpell);
    if (!Execute(BattleCommand::Cast(caster, index, randomTarget).ByAI()))
        Execute(BattleCommand::Skip(caster).ByAI());
}

}  // namespace gh
