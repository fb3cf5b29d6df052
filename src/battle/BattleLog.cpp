/*
 * Parses the text shown over a unit and sorts it by colour into the kind the statistics count.
 */
#include "battle/BattleLog.h"

#include <charconv>

namespace gh {

ShownAmount ShownAmount::Of(const std::string& text, const Color& color) {
    ShownAmount out;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars reads a minus sign but refuses a plus, so "+25" would otherwise count as a word.
    if (first != last && *first == '+')
        ++first;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // "25%" stops early and 3000000000 overflows, so both stay None.
    if (error != std::errc() || end != last || first == last)
        return out;
    out.amount = value;
    if (SameColor(color, kDamageRed))
        out.kind = Kind::Damage;
    else if (SameColor(color, kHealingGreen))
        out.kind = Kind::Healing;
    else
        out.kind = Kind::Number;
    return out;
}

}  // namespace gh
