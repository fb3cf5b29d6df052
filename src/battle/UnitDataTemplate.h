#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitEnums.h"
#include "items/ItemEnums.h"
#include "spells/SpellData.h"

namespace gh {

// Per-level growth of a unit's numbers.
struct StatGrowth {
    float maxLife = 0.0f;
    float damage = 0.0f;
    float critChance = 0.0f;
    float critDamage = 0.0f;
    float armor = 0.0f;
    float speed = 0.0f;
    float dodge = 0.0f;
    float fireRes = 0.0f;
    float coldRes = 0.0f;
    float natureRes = 0.0f;
    float chaosRes = 0.0f;
    float holyRes = 0.0f;
};

// An authored hero class or enemy. Shared and never changed once loaded.
struct UnitDataTemplate {
    // The record's resource name under "UnitDataTemplates/" (its identity; not authored).
    std::string assetName;

    UnitRace unitRace = UnitRace::None;
    UnitClass unitClass = UnitClass::None;
    std::string unitName;
    std::string spriteName;
    std::string thumbnailSpriteName;
    int32_t maxLife = 25;
    int32_t damage = 7;
    int32_t critChance = 5;
    int32_t armor = 10;
    int32_t speed = 5;
    int32_t critDamage = 50;
    int32_t dodge = 0;
    int32_t fireRes = 0;
    int32_t coldRes = 0;
    int32_t natureRes = 0;
    int32_t chaosRes = 0;
    int32_t holyRes = 0;
    WeaponType weaponType = WeaponType::Axe;
    bool isDoubleSize = false;
    std::vector<SpellDataPtr> spells;
    // Resource names of passive-skill records; each card makes its own objects from them.
    std::vector<std::string> passiveSkills;
    // Class tree record and the classes this one evolves from, by resource name.
    std::string classTree;
    std::vector<std::string> requirements;
    // The reagent record consumed by evolving into this class, by resource name.
    std::string evolutionItem;
    int32_t evolutionItemAmount = 0;
    StatGrowth statGrowth;
};

using UnitTemplatePtr = std::shared_ptr<const UnitDataTemplate>;

}  // namespace gh
