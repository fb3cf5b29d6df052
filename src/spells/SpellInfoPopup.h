#pragma once

#include <cstdint>
#include <string>

#include "platform/Behaviour.h"

namespace gh {

class ItemSkill;
class Node;
class PassiveSkill;
class Spell;
class Text;
class BattleUnit;
struct SpellData;

// The description popup of a spell or a passive skill: name, damage type, cooldown and the
// authored description with the numbers of the unit at hand filled in.
class SpellInfoPopup : public Behaviour {
  public:
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 330.0f;

    // The popup's node tree under `parent`, `width` wide and hidden; returns its behaviour.
    static SpellInfoPopup* Build(Node& parent, float width = kWidth);

    void SetPopupData(const Spell& spell, int32_t damage, BattleUnit* unitCard);
    void SetPopupData(const SpellData& spellData, int32_t damage, BattleUnit* unitCard);
    void SetPopupData(const PassiveSkill& passiveSkill, int32_t damage, BattleUnit* unitCard);

    // Fills the spell placeholders of `description` for `spellData` as cast by `unitCard`.
    // `damage` is accepted for the callers' sake; the unit's own numbers decide.
    static std::string GetSpellDataDescription(const std::string& description,
                                               const SpellData& spellData, int32_t damage,
                                               BattleUnit* unitCard);

    Text* spellName = nullptr;
    Text* spellDamageType = nullptr;
    Text* spellDescription = nullptr;
    Text* spellCooldown = nullptr;
};

// Every occurrence of `what` in `text` replaced by `with`.
std::string ReplaceAllOccurrences(std::string text, const std::string& what,
                                  const std::string& with);

// An item skill's description with "%val1%" and "%spellChance%" filled, as item details
// show it.
std::string GetItemSkillDescription(const ItemSkill& skill);

}  // namespace gh
