#include "spells/SpellComponent.h"

#include "battle/UnitCard.h"
#include "spells/Projectile.h"
#include "spells/SpellData.h"

namespace gh {

void SpellComponent::OnSpellCollision(Projectile& /*projectile*/) {}

void SpellComponent::OnSpellCollisionEnd(Projectile& projectile) {
    if (projectile.spellData && IsDamageSpellType(projectile.spellData->spellType) &&
        projectile.targetCard != nullptr) {
        projectile.targetCard->OnDamageSpellCollisionEndActions(projectile);
    }
}

}  // namespace gh
