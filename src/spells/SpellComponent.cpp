#include "spells/SpellComponent.h"

#include "spells/Projectile.h"

namespace gh {

void SpellComponent::OnSpellCollision(Projectile& /*projectile*/) {}

void SpellComponent::OnSpellCollisionEnd(Projectile& /*projectile*/) {}

}  // namespace gh
