#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "platform/Resources.h"
#include "spells/SpellData.h"

namespace gh {

class RecordReader;

// Authored records by resource name, each read once and then shared. Reading is strict:
// errors name the file and the field. One library per game (or per test); nothing global.
class ContentLibrary {
  public:
    static constexpr const char* kSpellsFolder = "Spells";
    static constexpr const char* kUnitTemplatesFolder = "UnitDataTemplates";
    static constexpr const char* kPassiveSkillsFolder = "PassiveSkills";

    explicit ContentLibrary(const Resources& resources) : resources_(resources) {}

    const Resources& GetResources() const { return resources_; }

    // "Spells/" + name.
    SpellDataPtr GetSpell(const std::string& name);
    // "UnitDataTemplates/" + name.
    UnitTemplatePtr GetUnitTemplate(const std::string& name);
    // Every template under "UnitDataTemplates", sorted by name.
    std::vector<UnitTemplatePtr> GetAllUnitTemplates();

    // Record readers, for records embedded elsewhere and for tests.
    SpellDataPtr ReadSpell(RecordReader& reader);
    UnitTemplatePtr ReadUnitTemplate(RecordReader& reader, const std::string& assetName);

  private:
    void RequireRecord(RecordReader& reader, const char* field, const std::string& folder,
                       const std::string& name) const;

    const Resources& resources_;
    std::map<std::string, SpellDataPtr> spells_;
    std::map<std::string, UnitTemplatePtr> templates_;
};

}  // namespace gh
