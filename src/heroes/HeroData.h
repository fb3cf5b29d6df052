#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "heroes/HeroTemplateData.h"
#include "heroes/TeamPreset.h"

namespace gh {

class RandomSource;

// A hero of the guild: one progress record per class of its class tree, one of them active,
// with its hire price, battle slot, custom name and presets. Fields in save order.
class HeroData {
  public:
    std::vector<HeroTemplatePtr> heroesTemplateData;
    HeroTemplatePtr activeTemplateData;  // always one of heroesTemplateData's own records
    int32_t cost = 0;
    int32_t battleSlotId = -1;
    std::string customName;
    std::vector<TeamPreset> teamPresets;

    HeroData() = default;
    // A new hero of that class at that level. `classTreeUnits` is every class of its tree, in
    // the tree's order; earlier classes it must have passed through arrive completed, a
    // random one where a class has several prerequisites.
    HeroData(const UnitTemplatePtr& activeUnitDataTemplate, int32_t level,
             const std::vector<UnitTemplatePtr>& classTreeUnits, RandomSource& random);

    int32_t GetActiveTemplateDataLevel() const;
    HeroTemplatePtr GetTemplateDataWithTemplate(const UnitDataTemplate& unitTemplate) const;
    void SetActiveTemplateData(const UnitDataTemplate& unitTemplate);
    void SetBattleSlotId(int32_t id) { battleSlotId = id; }
    bool IsInTeamAndSLot(int32_t teamId, int32_t slotId) const;
    const TeamPreset* GetTeamPreset(int32_t teamId) const;
    void RemoveFromTeamPreset(int32_t teamId);
    void FillRequiredLevels(const UnitDataTemplate& unitTemplate,
                            const std::vector<UnitTemplatePtr>& classTreeUnits,
                            RandomSource& random);
};

using HeroPtr = std::shared_ptr<HeroData>;

// One team preset as the presets screen shows it: the hero in each battle slot, if any.
struct TeamPresetData {
    std::vector<HeroPtr> heroesData;  // one entry per slot; none where the slot is free
    bool isEmpty = true;
    int32_t teamId = 0;

    // Built from the roster.
    TeamPresetData(int32_t teamId_, const std::vector<HeroPtr>& roster);
};

}  // namespace gh
