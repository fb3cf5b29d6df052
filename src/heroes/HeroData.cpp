/*
 * Builds heroes with a progress record per class, and answers which class is active and which team
 * slots a hero fills. The constructor makes the records first, then walks back through the
 * prerequisites to complete them and raise the hire price. Classes are matched by asset name
 * throughout. TeamPresetData turns the view round, gathering from the roster the heroes of one
 * team.
 */
#include "heroes/HeroData.h"

#include <algorithm>
#include <set>

#include "platform/Numbers.h"
#include "platform/Random.h"
#include "progression/GlobalSettings.h"

namespace gh {

namespace {

UnitTemplatePtr FindClass(const std::vector<UnitTemplatePtr>& units, const std::string& name) {
    for (const auto& u : units) {
        if (u && u->assetName == name)
            return u;
    }
    return nullptr;
}

}  // namespace

HeroData::HeroData(const UnitTemplatePtr& activeUnitDataTemplate, int32_t level,
                   const std::vector<UnitTemplatePtr>& classTreeUnits, RandomSource& random) {
    // Without a class the hero stays in its default state: no records, no active one, and so an
    // active level of 0.
    if (!activeUnitDataTemplate)
        return;
    for (const auto& unit : classTreeUnits) {
        if (!unit)
            continue;
        auto record = std::make_shared<HeroTemplateData>(*unit);
        record->SetLevel(1);
        // Only the first match becomes active, even if the tree lists the class twice. The list
        // and activeTemplateData share the same record, so a change through one shows in the
        // other.
        if (unit->assetName == activeUnitDataTemplate->assetName && !activeTemplateData) {
            record->SetLevel(level);
            record->isActive = true;
            activeTemplateData = record;
        }
        heroesTemplateData.push_back(record);
    }
    // A tree that does not list the hero's own class still gives the hero its record.
    if (!activeTemplateData) {
        auto record = std::make_shared<HeroTemplateData>(*activeUnitDataTemplate);
        record->SetLevel(level);
        record->isActive = true;
        activeTemplateData = record;
        heroesTemplateData.push_back(record);
    }
    // Comes last because it can raise only records that are already in the list.
    FillRequiredLevels(*activeUnitDataTemplate, classTreeUnits, random);
}

// Follows one chain of prerequisites back from the given class, completing the picked class at
// each step. The price starts from unitCostForLevel10 if it is 0 and doubles at every step: with a
// base of 100, one prerequisite gives 200 and two give 400. SaturatingMul stops a long chain from
// overflowing the price.
void HeroData::FillRequiredLevels(const UnitDataTemplate& unitTemplate,
                                  const std::vector<UnitTemplatePtr>& classTreeUnits,
                                  RandomSource& random) {
    const UnitDataTemplate* current = &unitTemplate;
    std::set<std::string> visited = {unitTemplate.assetName};
    while (current && !current->requirements.empty()) {
        const auto& reqs = current->requirements;
        // A single prerequisite draws no random number. With several, the result is used as an
        // index, so it must stay below the size.
        const std::string& picked =
            reqs.size() == 1
                ? reqs[0]
                : reqs[static_cast<size_t>(random.Range(0, static_cast<int32_t>(reqs.size())))];
        for (const auto& record : heroesTemplateData) {
            if (record->unitDataTemplateName == picked)
                record->SetLevel(HeroTemplateData::kMaxLevel);
        }
        if (cost == 0)
            cost = GlobalSettings::unitCostForLevel10;
        cost = SaturatingMul(cost, 2);
        // A prerequisite outside the tree, or a loop in the authored tree, ends the walk.
        if (!visited.insert(picked).second)
            break;
        const auto next = FindClass(classTreeUnits, picked);
        // The plain pointer outlives the local next because classTreeUnits still owns the
        // template. A class not found gives null and ends the loop.
        current = next.get();
    }
}

int32_t HeroData::GetActiveTemplateDataLevel() const {
    return activeTemplateData ? activeTemplateData->level : 0;
}

HeroTemplatePtr HeroData::GetTemplateDataWithTemplate(const UnitDataTemplate& unitTemplate) const {
    for (const auto& record : heroesTemplateData) {
        if (record && record->unitDataTemplateName == unitTemplate.assetName)
            return record;
    }
    return nullptr;
}

// A class without a record in this hero leaves the active one unchanged, so activeTemplateData
// always stays one of the hero's own.
void HeroData::SetActiveTemplateData(const UnitDataTemplate& unitTemplate) {
    if (auto record = GetTemplateDataWithTemplate(unitTemplate))
        activeTemplateData = record;
}

bool HeroData::IsInTeamAndSLot(int32_t teamId, int32_t slotId) const {
    return std::any_of(teamPresets.begin(), teamPresets.end(), [&](const TeamPreset& p) {
        return p.teamId == teamId && p.slotId == slotId;
    });
}

// The result points into teamPresets, so do not keep it across adding or removing presets.
const TeamPreset* HeroData::GetTeamPreset(int32_t teamId) const {
    for (const auto& p : teamPresets) {
        if (p.teamId == teamId)
            return &p;
    }
    return nullptr;
}

void HeroData::RemoveFromTeamPreset(int32_t teamId) {
    const auto it = std::find_if(teamPresets.begin(), teamPresets.end(),
                                 [teamId](const TeamPreset& p) { return p.teamId == teamId; });
    if (it != teamPresets.end())
        teamPresets.erase(it);
}

// Goes through slots 0 to 3 in order. A free slot adds a null entry, without which the heroes
// after it would move up: with slots 0 and 2 taken, the list is hero, null, hero, null.
TeamPresetData::TeamPresetData(int32_t teamId_, const std::vector<HeroPtr>& roster)
    : teamId(teamId_) {
    for (int32_t slot = 0; slot < 4; ++slot) {
        bool any = false;
        for (const auto& hero : roster) {
            if (hero && hero->IsInTeamAndSLot(teamId, slot)) {
                heroesData.push_back(hero);
                isEmpty = false;
                any = true;
            }
        }
        if (!any)
            heroesData.push_back(nullptr);
    }
}

}  // namespace gh
