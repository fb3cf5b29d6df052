#include "spells/BuffComponent.h"

#include "spells/Buff.h"

namespace gh {

bool BuffComponent::PerformBuff() {
    if (buff != nullptr)
        buff->SetTurns(buff->GetTurns() - 1);
    return false;
}

void BuffComponent::OnSpellCollision(Projectile& /*projectile*/) {}

}  // namespace gh
