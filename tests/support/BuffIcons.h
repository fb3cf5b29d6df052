#pragma once

#include "battle/BuffIcon.h"
#include "battle/UnitCard.h"
#include "spells/Buff.h"

namespace gh::test {

// The card's icon of a buff once the card has caught up with its unit, or null.
inline BuffIcon* IconOf(UnitCard& card, const Buff& buff) {
    card.SyncBuffIcons();
    for (BuffIcon* icon : card.GetBuffIcons()) {
        if (icon->BuffId() == buff.Id())
            return icon;
    }
    return nullptr;
}

}  // namespace gh::test
