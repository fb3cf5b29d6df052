/*
 * Looks up the unit's skills and passes battle moments on to them. The lookups scan short lists on
 * each call, and the triggers go through ForEachSkill, which walks the lists in place, so a hook
 * must not add or remove skills of the unit it runs on.
 */
#include <algorithm>

#include "battle/BattleUnit.h"
#include "spells/ItemSkill.h"
#include "spells/PassiveSkill.h"

namespace gh {

namespace {

// The first match wins; the pointer is borrowed and lasts as long as the unit keeps the skill.
const PassiveSkill* FindPassiveById(const BattleUnit& card, std::string_view id) {
    for (const auto& skill : card.passiveSkills) {
        if (skill->skillId == id)
            return skill.get();
    }
    return nullptr;
}

}  // namespace

std::vector<PassiveSkill*> BattleUnit::GetPassiveSkills() const {
    std::vector<PassiveSkill*> out;
    for (const auto& skill : passiveSkills)
        out.push_back(skill.get());
    return out;
}

bool BattleUnit::IsItemSkillEquiped(std::string_view requestedItemSkillName) const {
    // Reads the names on the items, not the built itemSkills, so a skill whose record failed to
    // load still counts as equipped.
    return std::any_of(items.begin(), items.end(), [&](const ItemPtr& item) {
        return item && std::find(item->itemSkills.begin(), item->itemSkills.end(),
                                 requestedItemSkillName) != item->itemSkills.end();
    });
}

bool BattleUnit::IsPassiveSkillEquiped(std::string_view requestedPassiveSkillId) const {
    return FindPassiveById(*this, requestedPassiveSkillId) != nullptr;
}

int32_t BattleUnit::GetPassiveSkillValue(std::string_view requestedPassiveSkillId) const {
    const PassiveSkill* skill = FindPassiveById(*this, requestedPassiveSkillId);
    // A missing skill and one whose value is 0 both give 0; IsPassiveSkillEquiped tells them
    // apart.
    return skill != nullptr ? skill->val1 : 0;
}

int32_t BattleUnit::GetPassiveSkillSecondValue(std::string_view requestedPassiveSkillId) const {
    const PassiveSkill* skill = FindPassiveById(*this, requestedPassiveSkillId);
    return skill != nullptr ? skill->val2 : 0;
}

bool BattleUnit::HasPassiveSkill(std::string_view requestedPassiveSkillName) const {
    return std::any_of(passiveSkills.begin(), passiveSkills.end(), [&](const auto& skill) {
        // Matches the record name, where the lookups above match skillId.
        return skill->RecordName() == requestedPassiveSkillName;
    });
}

void BattleUnit::TriggerStartTurnActions(SpellManager* manager) {
    ForEachSkill([&](ItemSkill& s) { s.StartTurnAction(this, manager); });
}

void BattleUnit::TriggerEndTurnActions(SpellManager* manager) {
    ForEachSkill([&](ItemSkill& s) { s.EndTurnAction(this, manager); });
}

// RunDeathSteps calls this once life is 0. The hooks get the unit's own manager, which may be
// null, while the turn triggers pass on the caller's.
void BattleUnit::TriggerOnDeathActions() {
    ForEachSkill([&](ItemSkill& s) { s.OnDeathAction(this, spellManager); });
}

void BattleUnit::TriggerStartBattleActions() {
    ForEachSkill([&](ItemSkill& s) { s.StartBattleAction(this, spellManager); });
}

void BattleUnit::TriggerStartWaveActions() {
    ForEachSkill([&](ItemSkill& s) { s.StartWaveAction(this, spellManager); });
}

}  // namespace gh
