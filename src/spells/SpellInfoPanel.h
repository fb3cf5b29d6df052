#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "spells/SpellData.h"

namespace gh {

class Node;
class PassiveSkill;
class PassiveSkillObject;
class SpellButton;
class SpellInfoPopup;
class BattleUnit;

// One row of the hero information: a spell's button or a passive skill's icon beside its
// description, filled with the numbers of the hero's card.
class SpellInfoPanel : public Behaviour {
  public:
    static constexpr float kHeight = 232.0f;

    SpellButton* spellButton = nullptr;
    PassiveSkillObject* passiveSkillObject = nullptr;
    SpellInfoPopup* spellInfoPopup = nullptr;

    void SetupSpell(const SpellDataPtr& spellData, int32_t damage, BattleUnit* unitCard);
    void SetupPassiveSkill(PassiveSkill& skill, int32_t damage, BattleUnit* unitCard);

    // A new row `width` wide (the battle popup's width at least) at the end of `container`.
    static SpellInfoPanel& Create(Node& container, float width);
};

}  // namespace gh
