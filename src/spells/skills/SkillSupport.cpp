#include "spells/skills/SkillSupport.h"

#include "battle/BattleModel.h"
#include "battle/UnitCard.h"
#include "spells/BattleRandom.h"
#include "spells/DamageMath.h"
#include "spells/ItemSkill.h"
#include "spells/SpellData.h"
#include "spells/SpellManager.h"

namespace gh::skills {

namespace {

std::vector<UnitCard*> StandingOf(const std::vector<UnitCard*>& side) {
    std::vector<UnitCard*> out;
    for (UnitCard* card : side) {
        if (Standing(card))
            out.push_back(card);
    }
    return out;
}

}  // namespace

bool HoldsUnit(const UnitCard* card) {
    return card != nullptr && !card->IsEmpty() && card->GetUnitData() != nullptr;
}

bool Standing(const UnitCard* card) {
    return HoldsUnit(card) && card->IsAlive();
}

bool Opposed(const UnitCard* a, const UnitCard* b) {
    return HoldsUnit(a) && HoldsUnit(b) && a->GetSide() != b->GetSide();
}

BattleModel* BattleOf(const SpellManager* manager) {
    return manager != nullptr ? manager->battle : nullptr;
}

std::vector<UnitCard*> StandingAllies(const UnitCard& owner, const SpellManager* manager) {
    BattleModel* battle = BattleOf(manager);
    return battle != nullptr ? StandingOf(battle->GetSameSideUnits(owner))
                             : std::vector<UnitCard*>{};
}

std::vector<UnitCard*> StandingEnemies(const UnitCard& owner, const SpellManager* manager) {
    BattleModel* battle = BattleOf(manager);
    return battle != nullptr ? StandingOf(battle->GetOppositeSideUnits(owner))
                             : std::vector<UnitCard*>{};
}

UnitCard* Choose(const std::vector<UnitCard*>& cards, SpellManager& manager) {
    if (cards.empty())
        return nullptr;
    const int32_t i = BattleRandom(manager).Range(0, static_cast<int32_t>(cards.size()));
    return cards[static_cast<size_t>(i)];
}

bool Triggered(const ItemSkill& skill, SpellManager* manager) {
    return manager != nullptr && skill.IsTriggered(BattleRandom(*manager));
}

void CastAt(ItemSkill& skill, SpellManager* manager, UnitCard* from, UnitCard* to) {
    if (manager == nullptr || !skill.spellData || !HoldsUnit(from) || !HoldsUnit(to))
        return;
    ProjectilePtr p = manager->CreateProjectile(from, to, skill.spellData);
    skill.CastProjectile(*p);
}

void BuffAt(ItemSkill& skill, SpellManager* manager, UnitCard* from, UnitCard* to, int32_t damage) {
    if (manager == nullptr || !skill.spellData || !HoldsUnit(from) || !HoldsUnit(to))
        return;
    ProjectilePtr p = manager->CreateProjectile(from, to, skill.spellData);
    skill.ApplyBuffOnTarget(*p, damage);
}

int32_t Raised(int32_t d, int32_t x) {
    return SaturatingAdd(d, ScaledPercentOf(x, d));
}

int32_t Lowered(int32_t d, int32_t x) {
    return SaturatingSub(d, ScaledPercentOf(x, d));
}

}  // namespace gh::skills
