/*
 * Defines the vocabulary of spell records: what a spell does, whom it may hit, what its buff
 * changes and when that acts. Each enum has a matching EnumTable specialization further down that
 * pairs its values with their text names, and three small predicates group values that the rules
 * treat alike. Adding a value therefore means touching the enum, its table and any predicate it
 * belongs to. The compiler does not check that these agree.
 */
#pragma once

#include <cstdint>

#include "content/EnumNames.h"

namespace gh {

// Authored into spell records by name; the numbers are fixed.
enum class SpellType : int32_t {
    Damage = 0,
    Heal = 1,
    Buff = 2,
    Dispell = 3,
    Resurrect = 4,
    DamageAndDebuff = 5,
    // The two plain moves are not damaging types, unlike their DamageAnd counterparts below, so
    // the damage hooks do not run after them.
    MoveBack = 6,
    MoveForward = 7,
    DamageAndMoveBack = 8,
    DamageAndMoveForward = 9,
    DoubleDamageOnFrozen = 10,
};

// A spell record starts out as Single, Opposite and Alive, the zero values of this enum and the
// next two, until its own values are set.
enum class TargetType : int32_t { Single = 0, Multiple = 1, Random = 2 };
enum class TargetTeam : int32_t { Opposite = 0, Own = 1 };
enum class TargetHealth : int32_t { Alive = 0, Dead = 1 };
enum class BuffType : int32_t { None = 0, Buff = 1, Debuff = 2 };

// The kinds of damage over time are not numbered in one block: Dot is 2, while the others lie
// between 19 and 23. Use IsDamageOverTime rather than comparing numbers.
enum class BuffCategory : int32_t {
    None = 0,
    Regen = 1,
    Dot = 2,
    StatChange = 3,
    Barrier = 4,
    DamageReceived = 5,
    DamageIncreaseByType = 6,
    IncreaseElementalDamage = 7,
    DamageReduction = 8,
    Stun = 9,
    Immune = 10,
    Fear = 11,
    Root = 12,
    Freeze = 13,
    IncreaseFireDamage = 14,
    IncreaseColdDamage = 15,
    IncreaseNatureDamage = 16,
    IncreaseChaosDamage = 17,
    IncreaseHolyDamage = 18,
    Poison = 19,
    Burn = 20,
    Bleed = 21,
    Chill = 22,
    Curse = 23,
};

enum class DamageType : int32_t {
    // None marks a spell without a damage type; the info popup then leaves its damage line blank
    // instead of printing a name.
    None = 0,
    Physical = 1,
    Fire = 2,
    Cold = 3,
    Nature = 4,
    Chaos = 5,
    Holy = 6,
};

// Names are the unit numbers they change, written as the numbers' fields are.
enum class BuffStatChange : int32_t {
    None = 0,
    maxLife = 1,
    currentLife = 2,
    damage = 3,
    critChance = 4,
    armor = 5,
    speed = 6,
    critDamage = 7,
    fireRes = 8,
    coldRes = 9,
    natureRes = 10,
    chaosRes = 11,
    holyRes = 12,
    moveRes = 13,
    elementalRes = 14,
    dodge = 15,
};

enum class BuffPerformTime : int32_t { None = 0, StartTurn = 1, EndTurn = 2 };
// Projectile is the default of a spell record, so a record that sets no animation type counts as a
// travelling one.
enum class AnimationType : int32_t { Projectile = 0, Instant = 1 };
enum class DamageCalculation : int32_t { FromCaster = 0, FromProjectile = 1 };
enum class DamageSource : int32_t { CasterDamage = 0, TargetHealth = 1 };

// Spell types after whose landing the damage hooks run.
inline bool IsDamageSpellType(SpellType t) {
    // Every type has to be named here to count as damaging, so a newly added one is treated as
    // harmless until it is listed. Heal, Buff, Dispell, Resurrect and the plain moves give false.
    return t == SpellType::Damage || t == SpellType::DamageAndDebuff ||
           t == SpellType::DamageAndMoveBack || t == SpellType::DamageAndMoveForward ||
           t == SpellType::DoubleDamageOnFrozen;
}

// Physical, Chaos, Holy and None are not elemental: Cold gives true, Chaos gives false.
inline bool IsElemental(DamageType t) {
    return t == DamageType::Fire || t == DamageType::Cold || t == DamageType::Nature;
}

// Chill is left out although its number, 22, lies between Bleed and Curse, so a range test on the
// numbers would give a different answer.
inline bool IsDamageOverTime(BuffCategory c) {
    return c == BuffCategory::Dot || c == BuffCategory::Poison || c == BuffCategory::Burn ||
           c == BuffCategory::Bleed || c == BuffCategory::Curse;
}

// An explicit specialization must be declared before its first use, which is why the tables sit in
// the same header as the enums. Code that includes the enum has its names too.
template <>
struct EnumTable<SpellType> {
    // The strings are what authored records refer to, so changing one, even the spelling of
    // Dispell, would break the match with records that use it. Renaming the enumerator alone would
    // not.
    static constexpr EnumEntry<SpellType> entries[] = {
        {SpellType::Damage, "Damage"},
        {SpellType::Heal, "Heal"},
        {SpellType::Buff, "Buff"},
        {SpellType::Dispell, "Dispell"},
        {SpellType::Resurrect, "Resurrect"},
        {SpellType::DamageAndDebuff, "DamageAndDebuff"},
        {SpellType::MoveBack, "MoveBack"},
        {SpellType::MoveForward, "MoveForward"},
        {SpellType::DamageAndMoveBack, "DamageAndMoveBack"},
        {SpellType::DamageAndMoveForward, "DamageAndMoveForward"},
        {SpellType::DoubleDamageOnFrozen, "DoubleDamageOnFrozen"},
    };
};

template <>
struct EnumTable<TargetType> {
    static constexpr EnumEntry<TargetType> entries[] = {
        {TargetType::Single, "Single"},
        {TargetType::Multiple, "Multiple"},
        {TargetType::Random, "Random"},
    };
};

template <>
struct EnumTable<TargetTeam> {
    static constexpr EnumEntry<TargetTeam> entries[] = {
        {TargetTeam::Opposite, "Opposite"},
        {TargetTeam::Own, "Own"},
    };
};

template <>
struct EnumTable<TargetHealth> {
    static constexpr EnumEntry<TargetHealth> entries[] = {
        {TargetHealth::Alive, "Alive"},
        {TargetHealth::Dead, "Dead"},
    };
};

template <>
struct EnumTable<BuffType> {
    static constexpr EnumEntry<BuffType> entries[] = {
        {BuffType::None, "None"},
        {BuffType::Buff, "Buff"},
        {BuffType::Debuff, "Debuff"},
    };
};

template <>
struct EnumTable<BuffCategory> {
    // Holds one row for each of the 24 categories, in numeric order. A category added without a
    // row still compiles, but the table then has no name for it.
    static constexpr EnumEntry<BuffCategory> entries[] = {
        {BuffCategory::None, "None"},
        {BuffCategory::Regen, "Regen"},
        {BuffCategory::Dot, "Dot"},
        {BuffCategory::StatChange, "StatChange"},
        {BuffCategory::Barrier, "Barrier"},
        {BuffCategory::DamageReceived, "DamageReceived"},
        {BuffCategory::DamageIncreaseByType, "DamageIncreaseByType"},
        {BuffCategory::IncreaseElementalDamage, "IncreaseElementalDamage"},
        {BuffCategory::DamageReduction, "DamageReduction"},
        {BuffCategory::Stun, "Stun"},
        {BuffCategory::Immune, "Immune"},
        {BuffCategory::Fear, "Fear"},
        {BuffCategory::Root, "Root"},
        {BuffCategory::Freeze, "Freeze"},
        {BuffCategory::IncreaseFireDamage, "IncreaseFireDamage"},
        {BuffCategory::IncreaseColdDamage, "IncreaseColdDamage"},
        {BuffCategory::IncreaseNatureDamage, "IncreaseNatureDamage"},
        {BuffCategory::IncreaseChaosDamage, "IncreaseChaosDamage"},
        {BuffCategory::IncreaseHolyDamage, "IncreaseHolyDamage"},
        {BuffCategory::Poison, "Poison"},
        {BuffCategory::Burn, "Burn"},
        {BuffCategory::Bleed, "Bleed"},
        {BuffCategory::Chill, "Chill"},
        {BuffCategory::Curse, "Curse"},
    };
};

template <>
struct EnumTable<DamageType> {
    // These names also reach the player: the info popup appends a word to them, so Fire is shown
    // as "Fire damage".
    static constexpr EnumEntry<DamageType> entries[] = {
        {DamageType::None, "None"},     {DamageType::Physical, "Physical"},
        {DamageType::Fire, "Fire"},     {DamageType::Cold, "Cold"},
        {DamageType::Nature, "Nature"}, {DamageType::Chaos, "Chaos"},
        {DamageType::Holy, "Holy"},
    };
};

template <>
struct EnumTable<BuffStatChange> {
    // Here the first letter is lower case except for None, unlike in the other tables.
    static constexpr EnumEntry<BuffStatChange> entries[] = {
        {BuffStatChange::None, "None"},
        {BuffStatChange::maxLife, "maxLife"},
        {BuffStatChange::currentLife, "currentLife"},
        {BuffStatChange::damage, "damage"},
        {BuffStatChange::critChance, "critChance"},
        {BuffStatChange::armor, "armor"},
        {BuffStatChange::speed, "speed"},
        {BuffStatChange::critDamage, "critDamage"},
        {BuffStatChange::fireRes, "fireRes"},
        {BuffStatChange::coldRes, "coldRes"},
        {BuffStatChange::natureRes, "natureRes"},
        {BuffStatChange::chaosRes, "chaosRes"},
        {BuffStatChange::holyRes, "holyRes"},
        {BuffStatChange::moveRes, "moveRes"},
        {BuffStatChange::elementalRes, "elementalRes"},
        {BuffStatChange::dodge, "dodge"},
    };
};

template <>
struct EnumTable<BuffPerformTime> {
    static constexpr EnumEntry<BuffPerformTime> entries[] = {
        {BuffPerformTime::None, "None"},
        {BuffPerformTime::StartTurn, "StartTurn"},
        {BuffPerformTime::EndTurn, "EndTurn"},
    };
};

template <>
struct EnumTable<AnimationType> {
    static constexpr EnumEntry<AnimationType> entries[] = {
        {AnimationType::Projectile, "Projectile"},
        {AnimationType::Instant, "Instant"},
    };
};

template <>
struct EnumTable<DamageCalculation> {
    static constexpr EnumEntry<DamageCalculation> entries[] = {
        {DamageCalculation::FromCaster, "FromCaster"},
        {DamageCalculation::FromProjectile, "FromProjectile"},
    };
};

template <>
struct EnumTable<DamageSource> {
    static constexpr EnumEntry<DamageSource> entries[] = {
        {DamageSource::CasterDamage, "CasterDamage"},
        {DamageSource::TargetHealth, "TargetHealth"},
    };
};

}  // namespace gh
