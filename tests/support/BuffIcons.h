#pragma once

#include "battle/BattleUnit.h"
#include "battle/BuffIcon.h"
#include "spells/Buff.h"
#include "support/Cards.h"

namespace gh::test {

// The card's icon of a buff once the card has caught up with its unit, or null.
inline BuffIcon* IconOf(BattleUnit& unit, const Buff& buff) {
    test::CardOf(unit)->SyncBuffIcons();
    for (BuffIcon* icon : test::CardOf(unit)->GetBuffIcons()) {
        if (icon->BuffId() == buff.Id())
            return icon;
    }
    return nullptr;
}

}  // namespace gh::test
