#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "spells/SpellEnums.h"

namespace gh {

class SpellComponent;
class BuffComponent;

// An authored spell: what a unit, a buff or a skill casts. Loaded once by name and shared;
// the game never changes a loaded record (except the last-application notes of its buff
// components, which belong to the authored component).
struct SpellData {
    std::string spellName;
    std::string spriteName;
    std::string spellAnimation;  // resource path of the visual effect; empty for none
    AnimationType animationType = AnimationType::Projectile;
    std::string castSound;       // resource path; empty for none
    std::string collisionSound;  // resource path; empty for none
    std::vector<std::shared_ptr<SpellComponent>> spellComponents;
    std::vector<std::shared_ptr<BuffComponent>> buffComponents;
    std::array<int32_t, 4> unitLocation{0, 0, 0, 0};
    // Four entries, or none for a spell aimed at the caster itself.
    std::vector<int32_t> targetLocation{0, 0, 0, 0};
    SpellType spellType = SpellType::Damage;
    TargetType targetType = TargetType::Single;
    TargetTeam targetTeam = TargetTeam::Opposite;
    TargetHealth targetHealth = TargetHealth::Alive;
    DamageType damageType = DamageType::None;
    bool canDodge = true;
    int32_t cooldown = 0;
    int32_t projectilesCount = 1;
    int32_t chanceToApplyBuff = 0;
    int32_t additionalCritRate = 0;
    BuffCategory buffCategory = BuffCategory::None;
    BuffType buffType = BuffType::None;
    BuffStatChange buffStatChange = BuffStatChange::None;
    BuffPerformTime buffPerformTime = BuffPerformTime::None;
    bool stackBuffDamage = false;
    DamageCalculation damageCalculation = DamageCalculation::FromCaster;
    DamageSource damageSource = DamageSource::CasterDamage;
    std::string description;
    std::string buffDescription;
    int32_t spellDamagePercentage = 100;
    int32_t buffDamagePercentage = 100;
    int32_t flatDamage = 0;
    int32_t turns = 0;

    bool IsSelfTarget() const { return targetLocation.empty(); }
};

using SpellDataPtr = std::shared_ptr<const SpellData>;

}  // namespace gh
