/*
 * Decides where a spell may be cast from and aimed at, and counts its cooldown. The list and
 * single-position checks wrap the same pointer-range helpers, so both forms follow one rule. The
 * three cooldown methods store the new count first and then call the hook, so a listener reads the
 * new value.
 */
#include "spells/Spell.h"

#include <algorithm>

#include "battle/BattleUnit.h"

namespace gh {

bool Spell::OwnerCanCastSpell(const std::vector<int32_t>& positions) const {
    return CastableFrom(positions.data(), positions.data() + positions.size());
}

bool Spell::OwnerCanCastFrom(int32_t position) const {
    return CastableFrom(&position, &position + 1);
}

bool Spell::TargetAvailableForPosition(const std::vector<int32_t>& positions) const {
    return TargetAvailable(positions.data(), positions.data() + positions.size());
}

bool Spell::TargetAvailableAt(int32_t position) const {
    return TargetAvailable(&position, &position + 1);
}

bool Spell::CastableFrom(const int32_t* first, const int32_t* last) const {
    return std::any_of(first, last,
                       [&](int32_t p) { return MaskAllows(spellData->unitLocation, p); });
}

// One allowed position is enough. A self-target spell ignores the target mask and compares with
// the owner's own places, so without an owner it has no target.
bool Spell::TargetAvailable(const int32_t* first, const int32_t* last) const {
    const SpellData& s = *spellData;
    if (s.IsSelfTarget()) {
        if (unitCard == nullptr)
            return false;
        const auto& own = unitCard->GetPositions();
        return std::any_of(first, last, [&](int32_t p) {
            return std::find(own.begin(), own.end(), p) != own.end();
        });
    }
    return std::any_of(first, last, [&](int32_t p) {
        if (s.targetTeam == TargetTeam::Own)
            return MaskAllows(s.targetLocation, p);
        // Masks for a team other than Own are read mirrored: position 0 looks at entry 3. The
        // range test must come first, as reverseMap has four entries.
        return p >= 0 && p < 4 && MaskAllows(s.targetLocation, reverseMap[static_cast<size_t>(p)]);
    });
}

bool Spell::TargetAvailableByHealth(int32_t health) const {
    return spellData->targetHealth == TargetHealth::Alive ? health > 0 : health <= 0;
}

bool Spell::IsSpellSingleTarget() const {
    return spellData->targetType == TargetType::Single;
}

bool Spell::IsSpellRandomTarget() const {
    return spellData->targetType == TargetType::Random;
}

void Spell::AddCooldown() {
    cooldown = spellData->cooldown;
    CooldownChanged();
}

void Spell::SetCooldown(int32_t turns) {
    cooldown = std::max(turns, 0);
    CooldownChanged();
}

// Stops at 0, yet still calls the hook there.
void Spell::LowerCooldown() {
    cooldown = std::max(cooldown - 1, 0);
    CooldownChanged();
}

void Spell::CooldownChanged() const {
    if (onCooldownChanged)
        onCooldownChanged();
}

}  // namespace gh
