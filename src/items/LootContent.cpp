/*
 * Serves picture lists and item-skill summaries from memory, filling each cache at its first
 * request. FindItemSkill goes through ItemSkills(), so a search also triggers the load. The
 * setters write into the same caches, and what they store is then returned without a look at the
 * disk.
 */
#include "items/LootContent.h"

#include <algorithm>

#include "content/RecordReader.h"
#include "platform/Resources.h"

namespace gh {

namespace {
const char* const kItemSkillsFolder = "ItemSkills";
}

// An empty result is cached too, so such a folder is not listed again. The map keeps returned
// references valid while other folders are added.
const std::vector<std::string>& LootContent::Pictures(const std::string& folder) {
    auto it = pictures_.find(folder);
    if (it == pictures_.end()) {
        std::vector<std::string> found;
        if (resources_)
            found = resources_->List(folder, ".png");
        it = pictures_.emplace(folder, std::move(found)).first;
    }
    return it->second;
}

const std::vector<ItemSkillSummary>& LootContent::ItemSkills() {
    if (skillsLoaded_ || !resources_)
        return skills_;
    // Set before reading, so records that fail are not tried again on later calls.
    skillsLoaded_ = true;
    const std::string prefix = std::string(kItemSkillsFolder) + "/";
    for (const auto& path : resources_->List(kItemSkillsFolder, ".json")) {
        try {
            // The folder prefix is cut off because ReadItemSkillSummary adds it again:
            // "ItemSkills/x" is passed as "x".
            skills_.push_back(ReadItemSkillSummary(*resources_, path.substr(prefix.size())));
        } catch (const ContentError& e) {
            problems_.push_back(e.what());
        }
    }
    std::sort(skills_.begin(), skills_.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return skills_;
}

// The pointer leads into the cached list, so it must not be kept across a call to SetItemSkills.
const ItemSkillSummary* LootContent::FindItemSkill(const std::string& name) {
    for (const auto& s : ItemSkills()) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

void LootContent::SetPictures(const std::string& folder, std::vector<std::string> pictures) {
    pictures_[folder] = std::move(pictures);
}

void LootContent::SetItemSkills(std::vector<ItemSkillSummary> skills) {
    skills_ = std::move(skills);
    std::sort(skills_.begin(), skills_.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    skillsLoaded_ = true;
}

ItemSkillSummary ReadItemSkillSummary(const Resources& resources, const std::string& name) {
    nlohmann::json storage;
    RecordReader r = OpenRecord(resources, std::string(kItemSkillsFolder) + "/" + name, storage);
    ItemSkillSummary s;
    s.name = name;
    s.quality = r.Enum<ItemQuality>("quality", ItemQuality::Rare);
    s.isUnique = r.Bool("isUnique", false);
    s.runeTarget = r.Enum<RuneTarget>("runeTarget", RuneTarget::Any);
    s.runeName = r.String("runeName", "");
    s.runeSprite = r.String("runeSprite", "");
    return s;
}

}  // namespace gh
