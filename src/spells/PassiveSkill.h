#pragma once

#include <memory>
#include <string>

#include "spells/ItemSkill.h"

namespace gh {

// A skill that comes with a unit's template: an ItemSkill with a name and a picture of its
// own. Stored at "PassiveSkills/<name>"; the record name is what HasPassiveSkill compares.
class PassiveSkill : public ItemSkill {
  public:
    PassiveSkill() = default;

    const char* KindName() const override { return "PassiveSkill"; }
    std::unique_ptr<ItemSkill> Clone() const override {
        return std::unique_ptr<ItemSkill>(new PassiveSkill(*this));
    }
    std::unique_ptr<PassiveSkill> ClonePassive() const {
        return std::unique_ptr<PassiveSkill>(static_cast<PassiveSkill*>(Clone().release()));
    }

    std::string passiveSkillName;
    std::string passiveSkillSprite;

  protected:
    PassiveSkill(const PassiveSkill&) = default;
};

}  // namespace gh
