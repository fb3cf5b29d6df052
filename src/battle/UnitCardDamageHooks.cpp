/*
 * Hands a projectile to the skill hooks in two rounds: first to this card's own skills, then to
 * the skills of the cards in the battle that are neither empty nor destroyed.
 */
#include "battle/BattleModel.h"
#include "battle/UnitCard.h"
#include "platform/Node.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"
#include "spells/Projectile.h"
#include "spells/SpellManager.h"

namespace gh {

void UnitCard::OnDamageSpellCollisionEndActions(Projectile& projectile) {
    for (ItemSkill* skill : SkillsInOrder())
        skill->OnThisHeroTakeDamage(projectile);
    // The projectile's manager goes before the card's own. Without a manager or battle the second
    // round is skipped, though the first has already run.
    SpellManager* manager =
        projectile.spellManager != nullptr ? projectile.spellManager : spellManager;
    if (manager == nullptr || manager->battle == nullptr)
        return;
    // A hook may change the battle (a counterattack kills, say); walk the cards as they were.
    const std::vector<UnitCard*> cards = manager->battle->GetAllUnits();
    for (UnitCard* card : cards) {
        if (card == nullptr || card->IsEmpty() || card->GetNode() == nullptr ||
            card->GetNode()->IsDestroyed()) {
            continue;
        }
        for (ItemSkill* skill : card->SkillsInOrder())
            skill->OnHeroTakeDamage(projectile);
    }
}

// Item skills come before passive ones. The pointers are borrowed; the card's two lists keep
// ownership.
std::vector<ItemSkill*> UnitCard::SkillsInOrder() const {
    std::vector<ItemSkill*> out;
    out.reserve(itemSkills.size() + passiveSkills.size());
    for (const auto& skill : itemSkills)
        out.push_back(skill.get());
    for (const auto& skill : passiveSkills)
        out.push_back(skill.get());
    return out;
}

}  // namespace gh
