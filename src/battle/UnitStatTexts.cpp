/*
 * Writes a unit's numbers into the text widgets a panel has assigned: damage, armor and speed
 * bare, the chances, critical damage and resistances with a percent sign.
 */
#include "battle/UnitStatTexts.h"

#include <cstdint>
#include <string>

#include "battle/UnitData.h"
#include "platform/Widgets.h"

namespace gh {

namespace {

// The value is already in whole percent, so 75 becomes "75%" with no scaling.
void SetNumber(Text* text, int32_t value, bool percent = false) {
    if (text != nullptr)
        text->text = std::to_string(value) + (percent ? "%" : "");
}

}  // namespace

void UnitStatTexts::ShowNumbers(const UnitData& d) const {
    SetNumber(damage, d.damage);
    SetNumber(armor, d.armor);
    SetNumber(speed, d.speed);
    SetNumber(critChance, d.critChance, true);
    SetNumber(critDamage, d.critDamage, true);
    SetNumber(dodge, d.dodge, true);
    SetNumber(fireRes, d.fireRes, true);
    SetNumber(coldRes, d.coldRes, true);
    SetNumber(natureRes, d.natureRes, true);
    SetNumber(chaosRes, d.chaosRes, true);
    SetNumber(holyRes, d.holyRes, true);
}

}  // namespace gh
