/*
 * Small building blocks shared by the skill kinds: tests on a card's unit and side, lists of
 * living units, a random choice, and casts on a fresh projectile. The tests build on HoldsUnit,
 * which accepts null, so callers can pass unchecked cards. Where a manager is passed by pointer, a
 * null one leads to an empty list, a false or no cast.
 */
#include "spells/skills/SkillSupport.h"

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "spells/BattleRandom.h"
#include "spells/DamageMath.h"
#include "spells/ItemSkill.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"

namespace gh::skills {

namespace {

std::vector<BattleUnit*> StandingOf(const std::vector<BattleUnit*>& side) {
    // Life is judged when the list is built, so a unit may fall before the caller reaches it.
    std::vector<BattleUnit*> out;
    for (BattleUnit* card : side) {
        if (Standing(card))
            out.push_back(card);
    }
    return out;
}

}  // namespace

bool HoldsUnit(const BattleUnit* card) {
    return card != nullptr && !card->IsEmpty() && card->GetUnitData() != nullptr;
}

bool Standing(const BattleUnit* card) {
    return HoldsUnit(card) && card->IsAlive();
}

bool Opposed(const BattleUnit* a, const BattleUnit* b) {
    return HoldsUnit(a) && HoldsUnit(b) && a->GetSide() != b->GetSide();
}

BattleModel* BattleOf(const SpellManager* manager) {
    return manager != nullptr ? manager->battle : nullptr;
}

std::vector<BattleUnit*> StandingAllies(const BattleUnit& owner, const SpellManager* manager) {
    BattleModel* battle = BattleOf(manager);
    return battle != nullptr ? StandingOf(battle->GetSameSideUnits(owner))
                             : std::vector<BattleUnit*>{};
}

std::vector<BattleUnit*> StandingEnemies(const BattleUnit& owner, const SpellManager* manager) {
    BattleModel* battle = BattleOf(manager);
    return battle != nullptr ? StandingOf(battle->GetOppositeSideUnits(owner))
                             : std::vector<BattleUnit*>{};
}

BattleUnit* Choose(const std::vector<BattleUnit*>& cards, SpellManager& manager) {
    if (cards.empty())
        return nullptr;
    // Range excludes its upper bound: three cards give 0, 1 or 2.
    const int32_t i = BattleRandom(manager).Range(0, static_cast<int32_t>(cards.size()));
    return cards[static_cast<size_t>(i)];
}

bool Triggered(const ItemSkill& skill, SpellManager* manager) {
    return manager != nullptr && skill.IsTriggered(BattleRandom(*manager));
}

void CastAt(ItemSkill& skill, SpellManager* manager, BattleUnit* from, BattleUnit* to) {
    // Dead units pass HoldsUnit, so a caller that wants living ones must test Standing itself.
    if (manager == nullptr || !skill.spellData || !HoldsUnit(from) || !HoldsUnit(to))
        return;
    ProjectilePtr p = manager->CreateProjectile(from, to, skill.spellData);
    skill.CastProjectile(*p);
}

void BuffAt(ItemSkill& skill, SpellManager* manager, BattleUnit* from, BattleUnit* to,
            int32_t damage) {
    if (manager == nullptr || !skill.spellData || !HoldsUnit(from) || !HoldsUnit(to))
        return;
    ProjectilePtr p = manager->CreateProjectile(from, to, skill.spellData);
    skill.ApplyBuffOnTarget(*p, damage);
}

int32_t Raised(int32_t d, int32_t x) {
    // With d = 10 and x = 25 the share is 2.5, which rounds to the even 2 and gives 12; Lowered
    // gives 8 for the same input.
    return SaturatingAdd(d, ScaledPercentOf(x, d));
}

int32_t Lowered(int32_t d, int32_t x) {
    return SaturatingSub(d, ScaledPercentOf(x, d));
}

}  // namespace gh::skills
