/*
 * Holds the rule state of one buff on a unit, from the landing that fills it to its removal.
 * SetupBuff copies what the landing projectile carries and settles the turn count, then
 * SetDamageFromProjectile works out the amount; a refresh of a present buff runs only the latter.
 * Each tick goes to the attached component if there is one, which counts the turn down and may
 * act. The buff and its component point at each other, so the component must be told its buff
 * before it ticks or ends.
 */
#include "spells/Buff.h"

#include <algorithm>
#include <atomic>

#include "battle/BattleUnit.h"
#include "spells/BuffComponent.h"
#include "spells/DamageCalculator.h"
#include "spells/DamageMath.h"
#include "spells/Projectile.h"
#include "spells/SkillNames.h"
#include "spells/SpellManager.h"

namespace gh {
namespace {

// Battles may run on several threads at once; ids stay unique across them.
std::atomic<uint64_t> nextBuffId{1};

// Searching resumes after the inserted text, so a replacement that contains the placeholder cannot
// loop for ever.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

Buff::Buff() : id_(nextBuffId.fetch_add(1, std::memory_order_relaxed)) {}

Buff::~Buff() = default;

void Buff::SetupBuff(Projectile& projectile) {
    const SpellData& spell = *projectile.spellData;
    turns = spell.turns;
    if (projectile.casterCard != nullptr &&
        projectile.casterCard->IsItemSkillEquiped(skill::kIncreaseBuffDuration) && turns > 1) {
        turns += 1;
    }
    ownerCard = projectile.targetCard;
    casterCard = projectile.casterCard;
    buffComponent = projectile.buffComponent;
    if (buffComponent)
        buffComponent->SetBuff(this);
    spellData = projectile.spellData;
    spellManager = projectile.spellManager;
    // The two extra turns are independent: a self-cast EndTurn buff of 3 turns can become 5 when
    // its caster also has the duration skill.
    if (spell.buffPerformTime == BuffPerformTime::EndTurn && ownerCard == casterCard &&
        projectile.optionalId != skill::kStartWaveAction) {
        turns += 1;
    }
    SetDamageFromProjectile(projectile);
}

void Buff::SetDamageFromProjectile(Projectile& projectile) {
    const SpellData& spell = *projectile.spellData;
    BattleUnit* caster = projectile.casterCard;
    BattleUnit* target = projectile.targetCard;
    // With stackBuffDamage a refresh adds to the amount already held: 10 flat gives 10, then 20. A
    // new buff starts from 0 either way.
    const int32_t start = spell.stackBuffDamage ? damage : 0;
    if (spell.flatDamage != 0) {
        damage = SaturatingAdd(start, spell.flatDamage);
    } else if (spell.damageCalculation == DamageCalculation::FromProjectile ||
               spell.damageSource == DamageSource::CasterDamage) {
        const int32_t casterDamage = caster->GetUnitData()->damage;
        int32_t p = BuffComponent::GetBuffDamagePercentage(caster, spell, casterDamage);
        p = DamageCalculator::DamageAfterOwnerBuffs(p, caster, spell);
        damage =
            DamageCalculator::UpdateDamageFromItems(SaturatingAdd(start, p), caster, target, spell);
    } else {
        const int32_t maxLife = target->GetUnitData()->maxLife;
        damage =
            SaturatingAdd(start, BuffComponent::GetBuffDamagePercentage(caster, spell, maxLife));
    }
}

bool Buff::PerformBuff() {
    bool acted = false;
    if (buffComponent) {
        buffComponent->SetBuff(this);
        acted = buffComponent->PerformBuff();
    } else {
        --turns;
    }
    return acted;
}

void Buff::RemoveBuff() {
    if (removed_)
        return;
    // Set before the component runs, so a removal asked for from inside OnBuffRemove returns at
    // once.
    removed_ = true;
    if (buffComponent)
        buffComponent->OnBuffRemove();
    if (ownerCard != nullptr && !ownerCard->IsEmpty()) {
        auto& list = ownerCard->GetUnitData()->buffs;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    if (spellManager != nullptr)
        spellManager->Emit(
            [&] { return BattleEvent::OfBuff(BattleEvent::Kind::BuffRemoved, *this); });
}

std::string Buff::GetFormatedDescription() const {
    std::string text = spellData ? spellData->buffDescription : std::string();
    ReplaceAll(text, "%dmg%", std::to_string(damage));
    ReplaceAll(text, "%turns%", std::to_string(turns));
    return text;
}

}  // namespace gh
