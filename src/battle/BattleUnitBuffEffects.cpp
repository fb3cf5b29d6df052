#include <algorithm>

#include "battle/BattleModel.h"
#include "battle/BattleUnit.h"
#include "spells/Buff.h"
#include "spells/DamageMath.h"
#include "spells/SpellManager.h"

namespace gh {
namespace {

constexpr int32_t kBuffedResistanceCap = 90;

// A percentage of the number as it is now, truncated, kept on the buff so that removal takes
// back exactly what was added.
void ChangeByShare(int32_t& number, Buff& buff, int32_t sign) {
    if (sign > 0 && buff.GetStatChangeAmount() == 0)
        buff.SetStatChangeAmount(PercentOfTruncated(number, buff.GetDamage()));
    number = SaturatingAdd(number, sign * buff.GetStatChangeAmount());
}

void ChangeResistance(int32_t& resistance, int32_t amount, int32_t sign) {
    resistance =
        BattleUnit::LimitResistance(SaturatingAdd(resistance, SaturatingMul(sign, amount)));
}

}  // namespace

int32_t BattleUnit::LimitResistance(int32_t value) {
    return std::min(value, kBuffedResistanceCap);
}

void BattleUnit::AddBuffStatChange(Buff* buff) {
    StatChange(buff, false);
}

void BattleUnit::RemoveBuffStatChange(Buff* buff) {
    StatChange(buff, true);
}

void BattleUnit::StatChange(Buff* buff, bool remove) {
    if (buff == nullptr || !unitData_ || !buff->GetSpellData())
        return;
    // Only what is on the unit can be taken back, and only once.
    if (remove != buff->HasStatChange())
        return;
    buff->SetHasStatChange(!remove);
    const int32_t s = remove ? -1 : 1;
    const int32_t a = buff->GetDamage();
    UnitData& u = *unitData_;
    switch (buff->GetSpellData()->buffStatChange) {
        case BuffStatChange::maxLife:
            ChangeByShare(u.maxLife, *buff, s);
            break;
        case BuffStatChange::currentLife:
            ChangeByShare(u.currentLife, *buff, s);
            break;
        case BuffStatChange::damage:
            ChangeByShare(u.damage, *buff, s);
            break;
        case BuffStatChange::armor:
            ChangeByShare(u.armor, *buff, s);
            break;
        case BuffStatChange::speed:
            ChangeByShare(u.speed, *buff, s);
            break;
        case BuffStatChange::critChance:
            u.critChance = SaturatingAdd(u.critChance, SaturatingMul(s, a));
            break;
        case BuffStatChange::critDamage:
            u.critDamage = SaturatingAdd(u.critDamage, SaturatingMul(s, a));
            break;
        case BuffStatChange::dodge:
            u.dodge = SaturatingAdd(u.dodge, SaturatingMul(s, a));
            break;
        case BuffStatChange::fireRes:
            ChangeResistance(u.fireRes, a, s);
            break;
        case BuffStatChange::coldRes:
            ChangeResistance(u.coldRes, a, s);
            break;
        case BuffStatChange::natureRes:
            ChangeResistance(u.natureRes, a, s);
            break;
        case BuffStatChange::chaosRes:
            ChangeResistance(u.chaosRes, a, s);
            break;
        case BuffStatChange::holyRes:
            ChangeResistance(u.holyRes, a, s);
            break;
        case BuffStatChange::elementalRes:
            ChangeResistance(u.fireRes, a, s);
            ChangeResistance(u.coldRes, a, s);
            ChangeResistance(u.natureRes, a, s);
            break;
        case BuffStatChange::moveRes:
        case BuffStatChange::None:
            break;
    }
}

void BattleUnit::ForgetAsCaster() {
    if (spellManager == nullptr || spellManager->battle == nullptr)
        return;
    // Buffs outlive the card that cast them (a poison from an enemy of the last wave): from
    // now on they tick without a caster, so without its bonuses and without a killer.
    for (BattleUnit* card : spellManager->battle->GetAllUnits()) {
        if (card == this || card->GetUnitData() == nullptr)
            continue;
        for (Buff* buff : card->GetUnitData()->buffs) {
            if (buff->casterCard == this)
                buff->casterCard = nullptr;
        }
    }
}

}  // namespace gh
