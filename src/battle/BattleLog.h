#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

namespace gh {

// The colours that classify shown numbers (the statistics count by them).
inline const Color kDamageRed = Color::Rgb(210, 42, 56);
inline const Color kHealingGreen = Color::Rgb(140, 199, 64);
inline const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Equal when the squared distance of the four components is below 1e-10.
inline bool SameColor(const Color& a, const Color& b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// A shown text as the statistics count it: a whole 32-bit number in the damage colour is
// damage, in the healing colour healing, in any other colour a plain number; a word is none.
struct ShownAmount {
    enum class Kind { None, Number, Damage, Healing };
    Kind kind = Kind::None;
    int32_t amount = 0;

    static ShownAmount Of(const std::string& text, const Color& color);
};

// One target line of a log entry. The name is kept beside the portrait so that tools and
// tests can read a log without pictures.
struct BattleLogTarget {
    std::string targetSprite;
    std::string text;
    bool isCritical = false;
    Color textColor = kWhite;
    std::string targetName;
};

// One action: who acted, with which spell (if any), what each target got.
struct BattleLogRecord {
    int32_t turnId = 0;
    std::string casterSprite;
    std::optional<std::string> spellSprite;
    std::vector<BattleLogTarget> targets;
    std::string casterName;
    std::string spellName;
    // Seconds on the battle's clock since the battle started, when the record was made.
    double time = 0.0;
};

}  // namespace gh
