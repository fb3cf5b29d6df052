#pragma once

#include <memory>
#include <string_view>

#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"

namespace gh {

// The skill kinds content may name in "class": a fresh, empty object of the kind, or
// nothing when the name is unknown. Item-skill records may be any item kind; passive-skill
// records must be passive kinds.
std::unique_ptr<ItemSkill> MakeItemSkillKind(std::string_view kindName);
std::unique_ptr<PassiveSkill> MakePassiveSkillKind(std::string_view kindName);

}  // namespace gh
