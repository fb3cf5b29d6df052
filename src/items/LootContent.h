#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/ItemEnums.h"

namespace gh {

class Resources;

// What the item generators read of an item-skill record: its resource name and the fields
// that decide where it may be rolled and how its rune looks.
struct ItemSkillSummary {
    std::string name;
    ItemQuality quality = ItemQuality::Rare;
    bool isUnique = false;
    RuneTarget runeTarget = RuneTarget::Any;
    std::string runeName;
    std::string runeSprite;
};

// The authored content the item generators draw from: pictures by resource folder and the
// item-skill records under "ItemSkills". Read lazily and cached, so generating many items
// touches the disk once per folder. A record that cannot be read is skipped and reported in
// Problems() rather than stopping the game.
class LootContent {
  public:
    LootContent() = default;  // nothing on disk: tests fill it with the setters
    explicit LootContent(const Resources& resources) : resources_(&resources) {}

    // Resource paths ("Items/Armor/plate") of the pictures directly in the folder.
    const std::vector<std::string>& Pictures(const std::string& folder);
    // Every item-skill record, ordered by name.
    const std::vector<ItemSkillSummary>& ItemSkills();
    // The record of that name, or nullptr.
    const ItemSkillSummary* FindItemSkill(const std::string& name);

    void SetPictures(const std::string& folder, std::vector<std::string> pictures);
    void SetItemSkills(std::vector<ItemSkillSummary> skills);

    const std::vector<std::string>& Problems() const { return problems_; }

  private:
    const Resources* resources_ = nullptr;
    std::map<std::string, std::vector<std::string>> pictures_;
    std::vector<ItemSkillSummary> skills_;
    bool skillsLoaded_ = false;
    std::vector<std::string> problems_;
};

// Reads the generator's fields of one item-skill record. The record's other fields belong to
// the skill loader, which checks the whole record strictly.
ItemSkillSummary ReadItemSkillSummary(const Resources& resources, const std::string& name);

}  // namespace gh
