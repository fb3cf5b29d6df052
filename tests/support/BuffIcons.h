#pragma once

#include "battle/BattleUnit.h"
#include "battle/BuffIcon.h"
#include "spells/Buff.h"

namespace gh::test {

// The card's icon of a buff once the card has caught up with its unit, or null.
inline BuffIcon* IconOf(BattleUnit& card, const Buff& buff) {
    test::CardOf(card)->SyncBuffIcons();
    for (BuffIcon* icon : test::CardOf(card)->GetBuffIcons()) {
        if (icon->BuffId() == buff.Id())
            return icon;
    }
    return nullptr;
}

}  // namespace gh::test
