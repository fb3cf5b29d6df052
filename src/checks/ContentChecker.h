#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/ContentLibrary.h"
#include "checks/ContentCheck.h"
#include "content/CheckerBase.h"
#include "items/ItemEnums.h"

namespace gh::contentcheck {

struct StageEntry {
    std::string unitTemplate;  // empty for an empty entry
    bool isBoss = false;
};

// What the whole-content checks read of a spell, a unit template or a skill, taken from the
// record itself (with the documented defaults), so that a record the game cannot load yet
// still counts.
struct SpellFacts {
    std::string spellType = "Damage", targetType = "Single", targetTeam = "Opposite",
                targetHealth = "Alive", damageType = "None", animationType = "Projectile",
                buffCategory = "None";
    std::vector<std::string> components, buffs;
};

struct UnitFacts {
    std::string unitRace = "None", unitClass = "None", classTree, evolutionItem;
    std::vector<std::string> spells, passiveSkills, requirements;
    bool isDoubleSize = false;
    int64_t evolutionItemAmount = 0;
};

struct SkillFacts {
    std::string kind, skillId, quality = "Rare", spellData;
    bool isUnique = false;
    int64_t val1 = 0;
};

struct DungeonFacts {
    std::string file;
    std::vector<std::vector<StageEntry>> waves;       // authored waves (raids)
    std::vector<std::vector<StageEntry>> candidates;  // per wave entry (random dungeons)
    bool isBossLevel = false;
};

// The checker's working state. Records with a loader in the game are read through it; the
// others are read here with the same strictness until their loaders exist.
class Checker : public CheckerBase {
  public:
    explicit Checker(const Resources& resources);

    ContentReport Run(const ContentCheckOptions& options);

    // An item inside a record: the game's item reader checks it strictly, and ItemFacts
    // collects its references and picture from the record.
    void ReadItem(RecordReader reader, ItemType defaultType = ItemType::Weapon);
    void ItemFacts(const std::string& file, const std::string& at, const nlohmann::json& item);

  private:
    // Records the game loads itself: the facts the whole-content checks need are taken from
    // the record, then the game's loader reads it strictly.
    void LoadSpells();
    void LoadUnitTemplates();
    void LoadSkills();
    // Records read here (ContentRecordChecks.cpp).
    void ReadReagents();
    void ReadRecipes();
    void ReadDungeons(const std::string& folder, bool raid);
    void ReadClassTrees();
    void ReadUniqueItems();
    void ReadGuildPass();
    void ReadNews();
    void ReadManagers();
    void ReagentLineFacts(const std::string& file, const std::string& at,
                          const nlohmann::json& line, bool tool);
    void ReadReagentList(RecordReader& reader, const char* field);
    void StageFacts(const std::string& file, const std::string& at, const nlohmann::json& stage,
                    std::vector<StageEntry>& out);

    // Whole-content checks (ContentNeeds.cpp).
    void ResolveReferences();
    void CheckClassTrees();
    void CheckEnemies();
    void CheckSpellCoverage();
    void CheckSkillCoverage();
    void CheckSkillSpells(const std::string& folder,
                          const std::map<std::string, SkillFacts>& skills);
    void CheckDungeons();
    void CheckPictures();

    ContentLibrary library_;
    ContentCheckOptions options_;

    std::map<std::string, SpellFacts> spells_;
    std::map<std::string, UnitFacts> templates_;
    std::map<std::string, SkillFacts> itemSkills_;
    std::map<std::string, SkillFacts> passiveSkills_;
    std::map<std::string, std::vector<std::string>> classTrees_;
    std::map<std::string, std::string> reagentTypes_;  // reagent -> CraftingReagentType name
    std::vector<DungeonFacts> randomDungeons_;
    std::vector<DungeonFacts> raids_;
    std::map<std::string, std::vector<std::string>> guildPassTracks_;  // type -> reward types
    std::set<std::string> news_;
};

}  // namespace gh::contentcheck
