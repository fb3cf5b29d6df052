#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "spells/SpellData.h"

namespace gh {

class SpellManager;
class BattleUnit;
class BuffComponent;

// One application of a spell from one caster to one target. Every component of a landing
// works on the same projectile, so later ones see what earlier ones left.
struct Projectile {
    SpellManager* spellManager = nullptr;
    SpellDataPtr spellData;
    BattleUnit* targetCard = nullptr;
    BattleUnit* casterCard = nullptr;
    std::vector<BattleUnit*> allUnits;
    std::shared_ptr<BuffComponent> buffComponent;
    Color combatTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t damage = -1;  // -1: no amount computed yet
    bool isCritical = false;
    bool isMiss = false;
    std::string optionalId;
};

using ProjectilePtr = std::shared_ptr<Projectile>;

}  // namespace gh
