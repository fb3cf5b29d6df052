#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/ContentLibrary.h"
#include "checks/ContentCheck.h"
#include "content/RecordReader.h"
#include "items/ItemEnums.h"

namespace gh::contentcheck {

// Reading a field of a record whose structure the game's loader checks; a value of the wrong
// type reads as the default here and is reported by the loader.
inline std::string Text(const nlohmann::json& j, const char* field,
                        const std::string& fallback = {}) {
    auto it = j.find(field);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

inline std::vector<std::string> Texts(const nlohmann::json& j, const char* field) {
    std::vector<std::string> out;
    auto it = j.find(field);
    if (it == j.end() || !it->is_array())
        return out;
    for (const auto& e : *it) {
        if (e.is_string())
            out.push_back(e.get<std::string>());
    }
    return out;
}

inline bool Flag(const nlohmann::json& j, const char* field) {
    auto it = j.find(field);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

inline int64_t Number(const nlohmann::json& j, const char* field) {
    auto it = j.find(field);
    return it != j.end() && it->is_number_integer() ? it->get<int64_t>() : 0;
}

// A reference from one record to another, resolved once every record is read.
struct Reference {
    std::string file;
    std::string field;
    std::string folder;
    std::string name;
};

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
class Checker {
  public:
    explicit Checker(const Resources& resources);

    ContentReport Run(const ContentCheckOptions& options);

    void Problem(const std::string& file, const std::string& field, const std::string& message);
    void Picture(const std::string& file, const std::string& field, const std::string& path);
    void Sound(const std::string& file, const std::string& field, const std::string& path);
    void Refer(const std::string& file, const std::string& field, const std::string& folder,
               const std::string& name);

    // An item inside a record: the game's item reader checks it strictly, and ItemFacts
    // collects its references and picture from the record.
    void ReadItem(RecordReader reader, ItemType defaultType = ItemType::Weapon);
    void ItemFacts(const std::string& file, const std::string& at, const nlohmann::json& item);

  private:
    // Records the game loads itself: the facts the whole-content checks need are taken from
    // the record, then the game's loader reads it strictly.
    void LoadRecords(const std::string& folder,
                     const std::function<void(const std::string& name, const std::string& file,
                                              const nlohmann::json&)>& facts,
                     const std::function<void(const std::string& name)>& load);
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
    void CheckSounds();

    std::vector<std::string> RecordNames(const std::string& folder) const;
    using RecordRead = std::function<void(const std::string& name, const std::string& file,
                                          RecordReader&, const nlohmann::json&)>;
    // Reads every record of the folder strictly; an error becomes one problem line.
    void EachRecord(const std::string& folder, const RecordRead& read);

    const Resources& resources_;
    ContentLibrary library_;
    ContentReport report_;
    ContentCheckOptions options_;
    std::vector<Reference> references_;
    std::map<std::string, std::set<std::string>> pictureUses_;  // path -> "file field"
    std::map<std::string, std::string> soundUses_;              // path -> "file field"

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
