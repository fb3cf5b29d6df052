#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Projectile.h"
#include "spells/SpellManager.h"

namespace gh {

void BattleUnit::OnDamageSpellCollisionEndActions(Projectile& projectile) {
    // The skills are the unit's for the whole battle: walked in place, item skills first.
    for (const auto& skill : itemSkills)
        skill->OnThisHeroTakeDamage(projectile);
    for (const auto& skill : passiveSkills)
        skill->OnThisHeroTakeDamage(projectile);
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
        for (const auto& skill : card->itemSkills)
            skill->OnHeroTakeDamage(projectile);
        for (const auto& skill : card->passiveSkills)
            skill->OnHeroTakeDamage(projectile);
    }
}

std::vector<ItemSkill*> BattleUnit::SkillsInOrder() const {
    std::vector<ItemSkill*> out;
    out.reserve(itemSkills.size() + passiveSkills.size());
    for (const auto& skill : itemSkills)
        out.push_back(skill.get());
    for (const auto& skill : passiveSkills)
        out.push_back(skill.get());
    return out;
}

}  // namespace gh
