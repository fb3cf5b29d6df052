/*
 * Applies the spell effects that strip debuffs or shift units, and enters the component kinds into
 * a registry by name. Each effect first makes the dodge roll, which may mark the projectile as
 * missed, and then acts on the target or the caster. The dispels work from a separate list of
 * debuffs, so the unit's own buff list is not being walked while buffs are removed.
 */
#include <vector>

#include "battle/BattleUnit.h"
#include "spells/BattleRandom.h"
#include "spells/Buff.h"
#include "spells/Projectile.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"
#include "spells/components/SpellComponentKinds.h"

namespace gh {

namespace {

// Buffs without spell data are skipped, and a card without unit data gives an empty list.
std::vector<Buff*> Debuffs(const BattleUnit& card) {
    std::vector<Buff*> out;
    if (card.GetUnitData() == nullptr)
        return out;
    for (Buff* buff : card.GetUnitData()->buffs) {
        if (buff->GetSpellData() && buff->GetSpellData()->buffType == BuffType::Debuff)
            out.push_back(buff);
    }
    return out;
}

// IsMiss also runs the target's counterattack hooks, so the call matters even where its answer
// changes nothing.
void RollDodge(Projectile& p) {
    if (SpellComponent::IsMiss(p))
        p.isMiss = true;
}

}  // namespace

// A dispel and the moves act whatever the dodge roll said.

void DispellSpell::OnSpellCollision(Projectile& p) {
    RollDodge(p);
    const std::vector<Buff*> debuffs = Debuffs(*p.targetCard);
    if (debuffs.empty())
        return;
    // The early return keeps this range from being empty.
    const int32_t at = BattleRandom(*p.spellManager).Range(0, static_cast<int32_t>(debuffs.size()));
    debuffs[static_cast<size_t>(at)]->RemoveBuff();
}

void DispellAllSpell::OnSpellCollision(Projectile& p) {
    RollDodge(p);
    for (Buff* debuff : Debuffs(*p.targetCard))
        debuff->RemoveBuff();
}

void MoveBackSpell::OnSpellCollision(Projectile& p) {
    RollDodge(p);
    MoveBackUnit(p);
}

void MoveForwardSpell::OnSpellCollision(Projectile& p) {
    RollDodge(p);
    MoveForwardUnit(p);
}

void MoveBackSelf::OnSpellCollision(Projectile& p) {
    RollDodge(p);
    MoveBackCaster(p);
}

void MoveForwardSelf::OnSpellCollision(Projectile& p) {
    RollDodge(p);
    MoveForwardCaster(p);
}

// A new kind needs its own line here. The strings match the class spellings, "ResurectSpell"
// included.
void RegisterSpellComponentKinds(KindRegistry<SpellComponent>& kinds) {
    kinds.Register<SpellComponent>("SpellComponent");
    kinds.Register<DamageSpell>("DamageSpell");
    kinds.Register<DamageAndHealSpell>("DamageAndHealSpell");
    kinds.Register<SplashDamageSpell>("SplashDamageSpell");
    kinds.Register<HealSpell>("HealSpell");
    kinds.Register<ResurectSpell>("ResurectSpell");
    kinds.Register<DispellSpell>("DispellSpell");
    kinds.Register<DispellAllSpell>("DispellAllSpell");
    kinds.Register<MoveBackSpell>("MoveBackSpell");
    kinds.Register<MoveForwardSpell>("MoveForwardSpell");
    kinds.Register<MoveBackSelf>("MoveBackSelf");
    kinds.Register<MoveForwardSelf>("MoveForwardSelf");
}

}  // namespace gh
