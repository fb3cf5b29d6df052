/*
 * Folds text byte by byte into a running hash, so the order of the calls counts as much as their
 * content.
 */
#include "sim/BattleDigest.h"

#include <cstdio>

#include "sim/BattleRun.h"

namespace gh {

void BattleDigest::AddBytes(std::string_view bytes) {
    for (const char c : bytes) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed and change
        // the upper bits too.
        hash_ ^= static_cast<unsigned char>(c);
        hash_ *= 0x100000001b3ull;
    }
}

void BattleDigest::AddLine(std::string_view line) {
    AddBytes(line);
    // Marks the line's end: "ab" then "c" must differ from "a" then "bc".
    AddBytes("\n");
}

void BattleDigest::AddTally(const UnitTally& t) {
    AddLine((t.side == UnitSide::Left ? "hero " : "enemy ") + t.unitClass + " " +
            std::to_string(t.damageDealt) + " " + std::to_string(t.damageTaken) + " " +
            std::to_string(t.healingDealt) + " " + std::to_string(t.healingTaken) + " " +
            std::to_string(t.kills) + " " + std::to_string(t.deaths));
}

std::string BattleDigest::Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace gh
