/*
 * Adjusts damage and healing amounts on behalf of item and passive skills. Each hook takes the
 * running amount and returns the new one, or the same one when its condition fails. Hooks that
 * read a unit's data or state ask HoldsUnit first and rely on short-circuiting or an early return.
 * Only LimitReceivedDamageUntilFirstTurn remembers anything between calls: its list grows at turn
 * starts and is emptied at wave starts.
 */
#include "spells/skills/DamageSkillKinds.h"

#include <algorithm>

#include "battle/BattleUnit.h"
#include "platform/Numbers.h"
#include "spells/Buff.h"
#include "spells/DamageMath.h"
#include "spells/SpellData.h"
#include "spells/skills/SkillSupport.h"

namespace gh {

using skills::HoldsUnit;
using skills::Lowered;
using skills::Raised;

namespace {

// Reads the unit data unchecked, so the caller must have passed HoldsUnit. A unit with no buffs
// gives false.
bool CarriesDebuff(const BattleUnit& card) {
    const auto& buffs = card.GetUnitData()->buffs;
    return std::any_of(buffs.begin(), buffs.end(), [](const Buff* buff) {
        return buff->GetSpellData() && buff->GetSpellData()->buffType == BuffType::Debuff;
    });
}

}  // namespace

// With val1 at 25, a hit of 200 becomes 250.
int32_t AllDamage::UpdateDamageForCaster(int32_t damage, BattleUnit*, BattleUnit*,
                                         const SpellData&) {
    return Raised(damage, val1);
}

// Subclasses supply only the type test in Raises; the arithmetic stays here for all of them.
int32_t TypedDamageSkill::UpdateDamageForCaster(int32_t damage, BattleUnit*, BattleUnit*,
                                                const SpellData& spellData) {
    return Raises(spellData.damageType) ? Raised(damage, val1) : damage;
}

int32_t FearedStunedMoreDmg::UpdateDamageForCaster(int32_t damage, BattleUnit*,
                                                   BattleUnit* targetCard, const SpellData&) {
    return HoldsUnit(targetCard) && targetCard->IsFeared() ? Raised(damage, val1) : damage;
}

int32_t IncreasedDamageToBosses::UpdateDamageForCaster(int32_t damage, BattleUnit*,
                                                       BattleUnit* targetCard, const SpellData&) {
    return HoldsUnit(targetCard) && targetCard->IsBoss() ? Raised(damage, val1) : damage;
}

int32_t AddSpeedToDamage::UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard, BattleUnit*,
                                                const SpellData&) {
    // Speed is added as flat points and val1 plays no part: 100 damage at speed 30 gives 130. The
    // sum saturates instead of overflowing.
    return HoldsUnit(casterCard) ? SaturatingAdd(damage, casterCard->GetUnitData()->speed) : damage;
}

int32_t MoreDamageOnFullHealthTarget::UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard,
                                                            BattleUnit* targetCard,
                                                            const SpellData&) {
    // A unit that hits itself gets no bonus, even at full life.
    if (!HoldsUnit(targetCard) || targetCard == casterCard)
        return damage;
    const UnitData& t = *targetCard->GetUnitData();
    // One missing point of life is enough to lose the doubling, which ignores val1.
    return t.currentLife == t.maxLife ? SaturatingMul(damage, 2) : damage;
}

int32_t MoreDamageForNoDebuffs::UpdateDamageForCaster(int32_t damage, BattleUnit* casterCard,
                                                      BattleUnit*, const SpellData&) {
    // The debuffs looked for are the caster's own; those on the target do not count.
    return HoldsUnit(casterCard) && !CarriesDebuff(*casterCard) ? Raised(damage, val1) : damage;
}

int32_t AllDamageReceived::UpdateDamageForTarget(int32_t damage, BattleUnit*, BattleUnit*,
                                                 const SpellData&) {
    // With val1 at 25, a hit of 200 drops to 150.
    return Lowered(damage, val1);
}

int32_t RaducedDamageFromBosses::UpdateDamageForTarget(int32_t damage, BattleUnit* casterCard,
                                                       BattleUnit*, const SpellData&) {
    return HoldsUnit(casterCard) && casterCard->IsBoss() ? Lowered(damage, val1) : damage;
}

int32_t ReducedDamageInFirstPos::UpdateDamageForTarget(int32_t damage, BattleUnit*,
                                                       BattleUnit* targetCard, const SpellData&) {
    // The position is asked of the card itself, so null is the only target ruled out beforehand.
    return targetCard != nullptr && targetCard->GetSinglePosition() == 3 ? Lowered(damage, val1)
                                                                         : damage;
}

int32_t LimitReceivedDamage::UpdateDamageForGettingAttacked(int32_t damage, BattleUnit*,
                                                            BattleUnit* targetCard,
                                                            const SpellData&) {
    if (!HoldsUnit(targetCard))
        return damage;
    // A cap, not a reduction: with maxLife 1000 and val1 30 the limit is 300, so a hit of 450
    // becomes 300 while one of 120 stays 120.
    return std::min(damage, PercentOf(targetCard->GetUnitData()->maxLife, val1));
}

int32_t LimitReceivedDamageUntilFirstTurn::UpdateDamageForGettingAttacked(int32_t damage,
                                                                          BattleUnit*,
                                                                          BattleUnit* targetCard,
                                                                          const SpellData&) {
    if (std::find(startedTurn.begin(), startedTurn.end(), targetCard) != startedTurn.end())
        return damage;
    // Before the first turn a hit of 96 gives 9.6, which rounds to 10. The share is fixed and does
    // not use val1.
    return Rounded(static_cast<float>(damage) * 0.1f);
}

// The search before adding keeps each unit in the list once, however many turns it takes in a
// wave.
void LimitReceivedDamageUntilFirstTurn::StartTurnAction(BattleUnit* unitCard, SpellManager*) {
    if (std::find(startedTurn.begin(), startedTurn.end(), unitCard) == startedTurn.end())
        startedTurn.push_back(unitCard);
}

// Empties the list for all units, not just the one passed in, so it has to run before the new
// wave's first turn; a turn recorded earlier would be forgotten.
void LimitReceivedDamageUntilFirstTurn::StartWaveAction(BattleUnit*, SpellManager*) {
    startedTurn.clear();
}

int32_t DoMoreHealing::UpdateHealingForCaster(int32_t healing, BattleUnit*, BattleUnit*) {
    return Raised(healing, val1);
}

int32_t GetMoreHealing::UpdateHealingForTarget(int32_t healing, BattleUnit*, BattleUnit*) {
    return Raised(healing, val1);
}

}  // namespace gh
