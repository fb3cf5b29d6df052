/*
 * Gives the buff kinds their behaviour at landing, tick and end. At landing, the kinds that can be
 * resisted look at the target's immunities or magic barrier and otherwise hand over to
 * ApplyCommon; a null result from it means no new buff was made. Ticks first let the base class
 * count the turn, then send the buff's stored amount through DamageCalculator and change the
 * owner's health. Kinds that alter stats add the change once at creation and take it back at the
 * end. Content finds the kinds through the registered names.
 */
#include "spells/BuffKinds.h"

#include <string>
#include <vector>

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "platform/Random.h"
#include "spells/BattleRandom.h"
#include "spells/Buff.h"
#include "spells/DamageCalculator.h"
#include "spells/Projectile.h"
#include "spells/SkillNames.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"

namespace gh {
namespace {

// The result is a reference, so the empty list for a manager without a battle has to be static.
const std::vector<BattleUnit*>& AllUnitsOf(const SpellManager& manager) {
    static const std::vector<BattleUnit*> kNone;
    return manager.battle != nullptr ? manager.battle->GetAllUnits() : kNone;
}

bool HasMagicBarrier(const BattleUnit* unit) {
    return unit->HasPassiveSkill(skill::kMagicBarrier);
}

// The shared check of the control kinds: a miss does nothing, an immune target says so.
template <class Apply>
void ApplyUnlessImmune(Projectile& projectile, const char* immunity, Apply apply) {
    // Tested before the immunity, so a miss on an immune target shows no text.
    if (projectile.isMiss)
        return;
    BattleUnit* target = projectile.targetCard;
    if (target->IsItemSkillEquiped(immunity) || HasMagicBarrier(target)) {
        projectile.spellManager->CreateCombatText(target, projectile.casterCard, "Immune",
                                                  BuffComponent::GetWhiteColor(), false);
        return;
    }
    apply();
}

const char* DotImmunity(BuffCategory category) {
    switch (category) {
        case BuffCategory::Poison:
            return skill::kImmuneToPoison;
        case BuffCategory::Bleed:
            return skill::kImmuneToBleed;
        case BuffCategory::Burn:
            return skill::kImmuneToBurn;
        case BuffCategory::Curse:
            return skill::kImmuneToCurse;
        default:
            // With no immunity skill for its category, a DotBuff is stopped only by a miss, the
            // magic barrier or a failed chance.
            return nullptr;
    }
}

// A poison may strike critically when any unit against its owner has the skill for it; each
// such unit draws once until one succeeds.
bool PoisonIsCritical(const Buff& buff) {
    BattleUnit* owner = buff.GetOwnerCard();
    SpellManager* manager = buff.GetSpellManager();
    if (manager == nullptr)
        return false;
    // The units' order decides who draws first, and the first success ends the drawing, so a
    // reordering changes the later random numbers of a seeded battle.
    for (BattleUnit* card : AllUnitsOf(*manager)) {
        if (card == nullptr || card->IsEmpty() || card->GetSide() == owner->GetSide())
            continue;
        if (!card->IsPassiveSkillEquiped(skill::kPoisonDotCanCrit))
            continue;
        if (BattleRandom(*manager).Percent() >= 50)
            return true;
    }
    return false;
}

}  // namespace

bool RegenBuff::PerformBuff() {
    BuffComponent::PerformBuff();
    Buff* b = GetBuff();
    // The healing takes the same steps as damage; the sign given to UpdateHealth is what sets it
    // apart from DotBuff.
    const int32_t amount = DamageCalculator::CalculateDamage(*b, false);
    BattleUnit* owner = b->GetOwnerCard();
    BattleUnit* caster = b->GetCasterCard();
    b->GetSpellManager()->CreateCombatText(owner, caster, std::to_string(amount), GetGreenColor(),
                                           false, SpellManager::AmountFrom::Tick);
    owner->UpdateHealth(caster, amount, DamageType::None);
    return false;
}

void DotBuff::OnSpellCollision(Projectile& projectile) {
    if (projectile.isMiss)
        return;
    BattleUnit* target = projectile.targetCard;
    const char* immunity = DotImmunity(projectile.spellData->buffCategory);
    if ((immunity != nullptr && target->IsItemSkillEquiped(immunity)) || HasMagicBarrier(target)) {
        ShowImmune(projectile);
        return;
    }
    ApplyCommon(projectile);
}

bool DotBuff::PerformBuff() {
    BuffComponent::PerformBuff();
    Buff* b = GetBuff();
    const bool critical =
        b->GetSpellData()->buffCategory == BuffCategory::Poison && PoisonIsCritical(*b);
    // CalculateDamage also writes back what the owner's barriers lose, so it must run just once a
    // tick.
    const int32_t amount = DamageCalculator::CalculateDamage(*b, critical);
    SpellManager* manager = b->GetSpellManager();
    // This projectile carries the tick's figures to the combat text; the health change below does
    // not go through it.
    ProjectilePtr tick =
        manager->CreateProjectile(b->GetCasterCard(), b->GetOwnerCard(), b->GetSpellData());
    tick->damage = amount;
    tick->isCritical = critical;
    tick->combatTextColor = GetRedColor();
    manager->CreateCombatText(*tick, SpellManager::AmountFrom::Tick);
    b->GetOwnerCard()->UpdateHealth(b->GetCasterCard(), -amount, DamageType::None);
    return false;
}

void ChillBuff::OnSpellCollision(Projectile& projectile) {
    ApplyUnlessImmune(projectile, skill::kImmuneToChill, [&] { ApplyCommon(projectile); });
}

void FreezeBuff::OnSpellCollision(Projectile& projectile) {
    ApplyUnlessImmune(projectile, skill::kImmuneToFreeze, [&] { ApplyCommon(projectile); });
}

void RootBuff::OnSpellCollision(Projectile& projectile) {
    ApplyUnlessImmune(projectile, skill::kImmuneToRoot, [&] { ApplyCommon(projectile); });
}

void StunBuff::OnSpellCollision(Projectile& projectile) {
    ApplyUnlessImmune(projectile, skill::kImmuneToStun, [&] { ApplyCommon(projectile); });
}

void GeneralBuff::OnSpellCollision(Projectile& projectile) {
    const SpellData& spell = *projectile.spellData;
    BattleUnit* target = projectile.targetCard;
    // A magic barrier stops debuffs alone, so helpful buffs get through; the two immunity skills
    // go by the spell's category, whatever its buffType.
    const bool immune = (spell.buffCategory == BuffCategory::Freeze &&
                         target->IsItemSkillEquiped(skill::kImmuneToFreeze)) ||
                        (spell.buffCategory == BuffCategory::Chill &&
                         target->IsItemSkillEquiped(skill::kImmuneToChill)) ||
                        (spell.buffType == BuffType::Debuff && HasMagicBarrier(target));
    if (immune) {
        ShowImmune(projectile);
        return;
    }
    ApplyCommon(projectile);
}

void FearBuff::OnSpellCollision(Projectile& projectile) {
    ApplyUnlessImmune(projectile, skill::kImmuneToFear, [&] {
        // A refresh returns null, so the stat change is added once and not again for each landing.
        if (Buff* created = ApplyCommon(projectile))
            created->GetOwnerCard()->AddBuffStatChange(created);
    });
}

void FearBuff::OnBuffRemove() {
    if (Buff* b = GetBuff())
        b->GetOwnerCard()->RemoveBuffStatChange(b);
}

void StatChangeBuff::OnSpellCollision(Projectile& projectile) {
    // Applied before the barrier test, the reverse of FearBuff, where a protected target gets no
    // buff at all.
    Buff* created = ApplyCommon(projectile);
    if (created == nullptr || projectile.isMiss)
        return;
    BattleUnit* target = projectile.targetCard;
    if (projectile.spellData->buffType == BuffType::Debuff && HasMagicBarrier(target)) {
        ShowImmune(projectile);  // the icon stays for its turns, the numbers do not change
        return;
    }
    target->AddBuffStatChange(created);
}

void StatChangeBuff::OnBuffRemove() {
    if (Buff* b = GetBuff())
        b->GetOwnerCard()->RemoveBuffStatChange(b);
}

void ReplaceChillWithFreeze::OnSpellCollision(Projectile& projectile) {
    ApplyUnlessImmune(projectile, skill::kImmuneToFreeze, [&] {
        BattleUnit* target = projectile.targetCard;
        // Collected first because RemoveBuff erases from the very list being walked.
        std::vector<Buff*> chills;
        for (Buff* b : target->GetUnitData()->buffs) {
            if (b->GetSpellData()->buffCategory == BuffCategory::Chill)
                chills.push_back(b);
        }
        if (chills.empty())
            return;
        // The chills go before ApplyCommon draws its chance: with two chills, a success puts one
        // freeze in their place and a failure puts nothing there.
        for (Buff* chill : chills)
            chill->RemoveBuff();
        ApplyCommon(projectile);
    });
}

// The strings are the names spell records use, so a class can be renamed but its string must stay
// for the content to find it.
void RegisterBuffKinds(KindRegistry<BuffComponent>& kinds) {
    // BarrierBuff overrides nothing; the absorbing is done by DamageCalculator, which goes by the
    // Barrier category and not by this kind.
    kinds.Register<BarrierBuff>("BarrierBuff");
    kinds.Register<ChillBuff>("ChillBuff");
    kinds.Register<DotBuff>("DotBuff");
    kinds.Register<FearBuff>("FearBuff");
    kinds.Register<FreezeBuff>("FreezeBuff");
    kinds.Register<GeneralBuff>("GeneralBuff");
    kinds.Register<RegenBuff>("RegenBuff");
    kinds.Register<ReplaceChillWithFreeze>("ReplaceChillWithFreeze");
    kinds.Register<RootBuff>("RootBuff");
    kinds.Register<StatChangeBuff>("StatChangeBuff");
    kinds.Register<StunBuff>("StunBuff");
}

}  // namespace gh
