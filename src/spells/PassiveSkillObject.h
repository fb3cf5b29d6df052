#pragma once

#include <memory>

#include "platform/Behaviour.h"
#include "spells/HoldToDescribe.h"

namespace gh {

class Image;
class Node;
class PassiveSkill;
class UnitBattleInfo;
class BattleUnit;

// The icon of one passive skill beside a unit's spell buttons. Holding it shows the skill's
// description in the unit-information panel, as a held spell button does.
class PassiveSkillObject : public Behaviour {
  public:
    static constexpr float kSize = 72.0f;

    // The icon's node tree, named by the view fields.
    static std::unique_ptr<Node> BuildTemplate();
    // A copy of the template under `container`, carrying a new icon.
    static PassiveSkillObject* Create(Node& container, const Node& iconTemplate);

    void SetupPassiveSkill(PassiveSkill* skill, BattleUnit* card, bool isClickable);
    BattleUnit* GetUnitCard() const { return unitCard; }
    PassiveSkill* GetPassiveSkill() const { return passiveSkill; }
    bool PopupIsVisible() const { return hold.popupIsVisible; }

    bool HandlesPointer() const override { return clickable; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void Update() override;

    Image* image = nullptr;
    PassiveSkill* passiveSkill = nullptr;
    BattleUnit* unitCard = nullptr;
    bool clickable = false;
    HoldToDescribe hold;
    UnitBattleInfo* unitBattleInfo = nullptr;
};

}  // namespace gh
