#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "spells/SpellData.h"

namespace gh {

class BattleUnit;

// The castable instance of one spell on a unit: its data, its owner, its cooldown and where
// it may be cast from and at. Works without a scene; its button (SpellButton) observes it.
class Spell {
  public:
    Spell(SpellDataPtr data, BattleUnit* owner) : spellData(std::move(data)), unitCard(owner) {}
    // The cooldown hook belongs to one button: a copy would call it for the wrong spell.
    Spell(const Spell&) = delete;
    Spell& operator=(const Spell&) = delete;

    bool OwnerCanCastSpell(const std::vector<int32_t>& positions) const;
    // The same for one position (no list to build).
    bool OwnerCanCastFrom(int32_t position) const;
    bool TargetAvailableForPosition(const std::vector<int32_t>& positions) const;
    bool TargetAvailableAt(int32_t position) const;
    bool TargetAvailableByHealth(int32_t health) const;
    bool IsSpellSingleTarget() const;
    bool IsSpellRandomTarget() const;
    bool IsOnCooldown() const { return cooldown > 0; }
    void AddCooldown();
    void LowerCooldown();
    // Turns left before the spell may be cast again (a sandbox battle's start).
    void SetCooldown(int32_t turns);

    const SpellDataPtr& GetSpellData() const { return spellData; }
    void SetSpellData(SpellDataPtr data) { spellData = std::move(data); }
    BattleUnit* GetUnitCard() const { return unitCard; }
    int32_t GetCooldown() const { return cooldown; }

    SpellDataPtr spellData;
    BattleUnit* unitCard = nullptr;
    int32_t cooldown = 0;
    // Told after every change of the cooldown, so the button shows it in the same frame.
    std::function<void()> onCooldownChanged;

    static constexpr std::array<int32_t, 4> reverseMap{3, 2, 1, 0};

  private:
    void CooldownChanged() const;
    bool CastableFrom(const int32_t* first, const int32_t* last) const;
    bool TargetAvailable(const int32_t* first, const int32_t* last) const;
};

// Whether a position mask allows position p; positions off the board never count.
inline bool MaskAllows(const std::vector<int32_t>& mask, int32_t p) {
    return p >= 0 && p < static_cast<int32_t>(mask.size()) && mask[static_cast<size_t>(p)] == 1;
}
inline bool MaskAllows(const std::array<int32_t, 4>& mask, int32_t p) {
    return p >= 0 && p < 4 && mask[static_cast<size_t>(p)] == 1;
}

}  // namespace gh
