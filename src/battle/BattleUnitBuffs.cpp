/*
 * Answers status questions and clears buffs by walking the unit's buff list. No status is kept as
 * a flag: a unit counts as stunned for as long as a Stun buff is in the list, and an empty slot
 * has none.
 */
#include <algorithm>

#include "battle/BattleUnit.h"
#include "spells/Buff.h"

namespace gh {

bool BattleUnit::HasBuffOfCategory(BuffCategory category) const {
    if (isEmpty || !unitData_)
        return false;
    const auto& buffs = unitData_->buffs;
    return std::any_of(buffs.begin(), buffs.end(), [&](const Buff* b) {
        return b->GetSpellData() && b->GetSpellData()->buffCategory == category;
    });
}

bool BattleUnit::IsStunned() const {
    return HasBuffOfCategory(BuffCategory::Stun);
}
bool BattleUnit::IsFeared() const {
    return HasBuffOfCategory(BuffCategory::Fear);
}
bool BattleUnit::IsRooted() const {
    return HasBuffOfCategory(BuffCategory::Root);
}
bool BattleUnit::IsFrozen() const {
    return HasBuffOfCategory(BuffCategory::Freeze);
}
bool BattleUnit::IsChilled() const {
    return HasBuffOfCategory(BuffCategory::Chill);
}

void BattleUnit::RemoveBuffs() {
    if (!unitData_)
        return;
    // Walks a copy, so the loop stays valid if RemoveBuff takes the buff out of the unit's own
    // list.
    const std::vector<Buff*> copy = unitData_->buffs;
    for (Buff* buff : copy)
        buff->RemoveBuff();
}

}  // namespace gh
