/*
 * Turns a kind name from content into a new skill object by looking it up in one of two fixed
 * tables. Each row pairs a name with a function that builds the kind, so nothing is constructed
 * until its name is asked for. Item and passive kinds have separate tables because their factories
 * return different base types.
 */
#include "spells/SkillKinds.h"

#include "spells/skills/DamageSkillKinds.h"
#include "spells/skills/MomentSkillKinds.h"
#include "spells/skills/ReactionSkillKinds.h"

namespace gh {
namespace {

// The name is a view and not a copy, so it must refer to text that lives as long as the table,
// such as a literal.
template <class T>
struct KindEntry {
    std::string_view name;
    std::unique_ptr<T> (*make)();
};

// Gives every kind the same function type by returning it as its base; deleting it through that
// base works because ItemSkill has a virtual destructor.
template <class Kind, class T>
std::unique_ptr<T> Make() {
    return std::make_unique<Kind>();
}

// Takes the name from the constant that SkillKind::KindName also returns, so lookup and reported
// name cannot drift apart. The base kinds have no such constant, so their rows are written out.
template <class Kind, class T>
constexpr KindEntry<T> Row() {
    return {Kind::kKindName, &Make<Kind, T>};
}

// One row per kind; the named skills of the rules are plain records of the base kinds.
const KindEntry<ItemSkill> kItemKinds[] = {
    {"ItemSkill", &Make<ItemSkill, ItemSkill>},
    Row<AllDamage, ItemSkill>(),
    Row<PhysicalDamage, ItemSkill>(),
    Row<FireDamage, ItemSkill>(),
    Row<ColdDamage, ItemSkill>(),
    Row<NatureDamage, ItemSkill>(),
    Row<ChaosDamage, ItemSkill>(),
    Row<HolyDamage, ItemSkill>(),
    Row<ElementelDamage, ItemSkill>(),
    Row<FearedStunedMoreDmg, ItemSkill>(),
    Row<IncreasedDamageToBosses, ItemSkill>(),
    Row<AddSpeedToDamage, ItemSkill>(),
    Row<MoreDamageOnFullHealthTarget, ItemSkill>(),
    Row<AllDamageReceived, ItemSkill>(),
    Row<RaducedDamageFromBosses, ItemSkill>(),
    Row<LimitReceivedDamage, ItemSkill>(),
    Row<LimitReceivedDamageUntilFirstTurn, ItemSkill>(),
    Row<DoMoreHealing, ItemSkill>(),
    Row<GetMoreHealing, ItemSkill>(),
    Row<Renewal, ItemSkill>(),
    Row<ResurectOnDeath, ItemSkill>(),
    Row<FirstTimeResurect, ItemSkill>(),
    Row<StartBattleBarrier, ItemSkill>(),
    Row<StartTurnAttack, ItemSkill>(),
    Row<StartTurnRandomHeal, ItemSkill>(),
};

const KindEntry<PassiveSkill> kPassiveKinds[] = {
    {"PassiveSkill", &Make<PassiveSkill, PassiveSkill>},
    Row<AttackRootedOnDamage, PassiveSkill>(),
    Row<CastSpellOnFriendlyWhenGotCrit, PassiveSkill>(),
    Row<CounterAttack, PassiveSkill>(),
    Row<CounterattackOnDodge, PassiveSkill>(),
    Row<DamageOnMove, PassiveSkill>(),
    Row<DebuffOnDamage, PassiveSkill>(),
    Row<ImmuneToDebuffs, PassiveSkill>(),
    Row<MoreDamageForNoDebuffs, PassiveSkill>(),
    Row<ReducedDamageInFirstPos, PassiveSkill>(),
    Row<StartBattleBuffOnAllies, PassiveSkill>(),
    Row<StartTurnBuffOnRandomFriendly, PassiveSkill>(),
    Row<StartTurnCastSpellOnRandomEnemy, PassiveSkill>(),
    Row<StartTurnDebuffOnRandomEnemy, PassiveSkill>(),
    Row<StartTurnDispellDebuff, PassiveSkill>(),
    Row<StartWaveBuffOnSelf, PassiveSkill>(),
    Row<StartWaveDebuffAllEnemies, PassiveSkill>(),
};

// Compares whole names, case included, and the first match wins. A linear search is enough for
// tables this short.
template <class T, size_t N>
std::unique_ptr<T> Find(const KindEntry<T> (&table)[N], std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name)
            return entry.make();
    }
    return nullptr;
}

}  // namespace

// The new object holds only defaults. Its spellChance of 0 means that, until the record's fields
// are filled in, IsTriggered is true on every call.
std::unique_ptr<ItemSkill> MakeItemSkillKind(std::string_view kindName) {
    return Find(kItemKinds, kindName);
}

std::unique_ptr<PassiveSkill> MakePassiveSkillKind(std::string_view kindName) {
    return Find(kPassiveKinds, kindName);
}

}  // namespace gh
