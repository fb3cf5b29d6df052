#pragma once

// The skills the battle's rules ask for by name rather than by kind, declared once: the rules
// test a unit for them, and the content check asks the content to supply each.
namespace gh::skill {

// Item skills, by record name.
inline constexpr const char* kLifeLeach = "LifeLeach";
inline constexpr const char* kShieldOnHealSpell = "ShieldOnHealSpell";
inline constexpr const char* kImmuneToMove = "ImmuneToMove";
inline constexpr const char* kIncreaseBuffDuration = "IncreaseBuffDuration";
inline constexpr const char* kImmuneToChill = "ImmuneToChill";
inline constexpr const char* kImmuneToFear = "ImmuneToFear";
inline constexpr const char* kImmuneToFreeze = "ImmuneToFreeze";
inline constexpr const char* kImmuneToRoot = "ImmuneToRoot";
inline constexpr const char* kImmuneToStun = "ImmuneToStun";
inline constexpr const char* kImmuneToPoison = "ImmuneToPoison";
inline constexpr const char* kImmuneToBleed = "ImmuneToBleed";
inline constexpr const char* kImmuneToBurn = "ImmuneToBurn";
inline constexpr const char* kImmuneToCurse = "ImmuneToCurse";
inline constexpr const char* kNamedItemSkills[] = {
    kLifeLeach,     kShieldOnHealSpell, kImmuneToMove, kIncreaseBuffDuration, kImmuneToChill,
    kImmuneToFear,  kImmuneToFreeze,    kImmuneToRoot, kImmuneToStun,         kImmuneToPoison,
    kImmuneToBleed, kImmuneToBurn,      kImmuneToCurse};

// Passive skills, by id.
inline constexpr const char* kFrozenOrChilledCantDodge = "FrozenOrChilledCantDodge";
inline constexpr const char* kIncreasedCritChanceOnChilled = "IncreasedCritChanceOnChilled";
inline constexpr const char* kIncreasedCritOnRooted = "IncreasedCritOnRooted";
inline constexpr const char* kPoisonDotCanCrit = "PoisonDotCanCrit";
inline constexpr const char* kNamedPassiveIds[] = {kFrozenOrChilledCantDodge,
                                                   kIncreasedCritChanceOnChilled,
                                                   kIncreasedCritOnRooted, kPoisonDotCanCrit};

// A passive skill by record name: its holder takes no debuff.
inline constexpr const char* kMagicBarrier = "Magic Barrier";

// Not a skill: the tag of a start-of-wave skill's projectile; a buff it puts on its own
// caster does not get the extra turn other self-cast buffs get.
inline constexpr const char* kStartWaveAction = "StartWaveAction";

}  // namespace gh::skill
