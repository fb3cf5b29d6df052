#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Projectile.h"
#include "spells/SpellManager.h"

namespace gh {

void BattleUnit::OnDamageSpellCollisionEndActions(Projectile& projectile) {
    // The skills are the unit's for the whole battle: walked in place, item skills first.
    ForEachSkill([&](ItemSkill& skill) { skill.OnThisHeroTakeDamage(projectile); });
    SpellManager* manager =
        projectile.spellManager != nullptr ? projectile.spellManager : spellManager;
    if (manager == nullptr || manager->battle == nullptr)
        return;
    // A hook may change the battle (a counterattack kills, say); walk the cards as they were.
    const std::vector<BattleUnit*> cards = manager->battle->GetAllUnits();
    for (BattleUnit* card : cards) {
        if (card == nullptr || card->IsEmpty() || card->gone) {
            continue;
        }
        card->ForEachSkill([&](ItemSkill& skill) { skill.OnHeroTakeDamage(projectile); });
    }
}

std::vector<ItemSkill*> BattleUnit::SkillsInOrder() const {
    std::vector<ItemSkill*> out;
    out.reserve(itemSkills.size() + passiveSkills.size());
    ForEachSkill([&](ItemSkill& skill) { out.push_back(&skill); });
    return out;
}

}  // namespace gh
