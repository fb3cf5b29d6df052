#pragma once

#include "platform/Random.h"
#include "spells/SpellManager.h"

namespace gh {

// The rules' draws of the battle a spell manager belongs to.
inline RandomSource& BattleRandom(const SpellManager& manager) {
    return *manager.random;
}

}  // namespace gh
