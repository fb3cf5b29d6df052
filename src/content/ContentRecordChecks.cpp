// Strict reading of the records whose loaders the game does not have yet, in the forms
// docs/content-format.md gives them. Each reader consumes every field it knows, so an unknown
// field is an error naming the file and the field.

#include "content/ContentChecker.h"
#include "items/ItemData.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"

namespace gh::contentcheck {

namespace {

// The trailing dot lets a field name or another At() follow directly: At("tools", 2) + "amount"
// gives "tools[2].amount".
std::string At(const std::string& field, size_t index) {
    return field + "[" + std::to_string(index) + "].";
}

// Used twice by ReadGuildPass: a rewardType outside this list fails its record, and a type in it
// that no reward uses is reported at the end. Adding an entry therefore also demands a reward of
// that type.
const char* const kRewardTypes[] = {"CustomItemData", "CraftingReagent", "HeroSlots",
                                    "Gold",           "InventoryBag",    "UniqueItem"};

}  // namespace

// Reads one reagent-and-amount object and finishes it. The reader is taken by value, so the fields
// are marked as read on this copy and Finish() has to run here, not on the caller's element. The
// argument at repeats the element's path with a trailing dot, because Problem is handed a whole
// path while the reader's own errors build theirs.
void Checker::ReadReagentLine(RecordReader line, const std::string& at, bool tool) {
    const std::string name = line.String("craftingReagent");
    Refer(line.File(), at + "craftingReagent", tool ? "CraftingReagents/Tool" : "CraftingReagents",
          name);
    // A missing or non-integer amount throws from Int(). Only a well-formed value such as 0 or -3
    // gets as far as this report.
    if (line.Int("amount") < 1)
        Problem(line.File(), at + "amount", "must be at least 1");
    line.Finish();
}

void Checker::ReadReagentList(RecordReader& reader, const char* field, const std::string& at) {
    const auto names = reader.Strings(field);
    if (names.empty())
        Problem(reader.File(), at + field, "the list needs at least one reagent");
    for (size_t i = 0; i < names.size(); ++i)
        Refer(reader.File(), at + field + "[" + std::to_string(i) + "]", "CraftingReagents",
              names[i]);
}

void Checker::ReadReagents() {
    EachRecord("CraftingReagents", [&](const std::string& name, const std::string& file,
                                       RecordReader& r) {
        const auto type = r.Enum<CraftingReagentType>("reagentType", CraftingReagentType::None);
        const RecordReader item = r.Object("itemData");
        ReadItem(item, "itemData.");
        reagentTypes_[name] = EnumName(type);
        const nlohmann::json json = resources_.LoadJson(file);
        const nlohmann::json& data = json["itemData"];
        const bool isTool = data.value("description", std::string()) == "Tool";
        if (isTool != (type == CraftingReagentType::Tool))
            Problem(file, "reagentType", "a tool is a Tool reagent whose description is \"Tool\"");
        const std::string itemType = data.value("type", std::string("Weapon"));
        if (itemType != "CraftingReagent" && itemType != "Bag")
            Problem(file, "itemData.type", "a reagent is a CraftingReagent or a Bag item");
    });
}

void Checker::ReadRecipes() {
    EachRecord(
        "Crafting Recipes", [&](const std::string&, const std::string& file, RecordReader& r) {
            bool itemResult = false;
            if (r.Has("resultItemData")) {
                const nlohmann::json json = resources_.LoadJson(file);
                itemResult = !json["resultItemData"].value("itemName", std::string()).empty();
                ReadItem(r.Object("resultItemData"), "resultItemData.");
            }
            const bool reagentResult = r.Has("resultReagent");
            if (reagentResult)
                ReadReagentLine(r.Object("resultReagent"), "resultReagent.", false);
            if (itemResult == reagentResult)
                Problem(file, "resultItemData", "a recipe makes either a named item or a reagent");
            auto tools = r.Objects("tools");
            for (size_t i = 0; i < tools.size(); ++i)
                ReadReagentLine(tools[i], At("tools", i), true);
            auto reagents = r.Objects("reagents");
            for (size_t i = 0; i < reagents.size(); ++i)
                ReadReagentLine(reagents[i], At("reagents", i), false);
            if (r.Int("craftingTime", 5) < 1)
                Problem(file, "craftingTime", "must be at least 1 second");
        });
}

void Checker::ReadStage(RecordReader stage, const std::string& at, std::vector<StageEntry>& out) {
    auto units = stage.Objects("units");
    for (size_t i = 0; i < units.size(); ++i) {
        RecordReader& u = units[i];
        StageEntry entry;
        entry.unitTemplate = u.String("unitTemplate", "");
        if (!entry.unitTemplate.empty())
            Refer(u.File(), At(at + "units", i) + "unitTemplate", "UnitDataTemplates",
                  entry.unitTemplate);
        if (u.Int("unitLavel", 0) < 0)
            Problem(u.File(), At(at + "units", i) + "unitLavel", "must not be negative");
        entry.isBoss = u.Bool("isBoss", false);
        auto items = u.Objects("items");
        for (size_t k = 0; k < items.size(); ++k)
            ReadItem(items[k], At(at + "units", i) + At("items", k));
        u.Finish();
        out.push_back(entry);
    }
    stage.Finish();
}

void Checker::ReadDungeons(const std::string& folder, bool raid) {
    EachRecord(folder, [&](const std::string& name, const std::string& file, RecordReader& r) {
        DungeonFacts facts;
        facts.file = file;
        Picture(file, "backgroundImage", r.String("backgroundImage", ""));
        if (r.String("dungeonName", "").empty())
            Problem(file, "dungeonName", "a dungeon needs a name");
        facts.isBossLevel = r.Bool("isBossLevel", false);
        const int32_t difficulty = r.Int("betterQualityChance", 0);
        if (difficulty < 0 || difficulty > 10)
            Problem(file, "betterQualityChance", "a difficulty is 0 to 10");
        auto waves = r.Objects("dungeonStageData");
        for (size_t i = 0; i < waves.size(); ++i) {
            facts.waves.emplace_back();
            ReadStage(waves[i], At("dungeonStageData", i), facts.waves.back());
        }
        auto candidates = r.Objects("randomDungeonUnits");
        for (size_t i = 0; i < candidates.size(); ++i) {
            facts.candidates.emplace_back();
            ReadStage(candidates[i], At("randomDungeonUnits", i), facts.candidates.back());
        }
        ReadReagentListOptional(r, file);
        if (raid) {
            const bool whole = !name.empty() && name.size() < 10 &&
                               name.find_first_not_of("0123456789") == std::string::npos;
            if (!whole)
                Problem(file, "", "a raid's name is a whole number");
            raids_.push_back(std::move(facts));
        } else {
            randomDungeons_.push_back(std::move(facts));
        }
    });
}

void Checker::ReadReagentListOptional(RecordReader& r, const std::string& file) {
    const auto drops = r.Strings("craftingReagentLootDrops");
    for (size_t i = 0; i < drops.size(); ++i)
        Refer(file, "craftingReagentLootDrops[" + std::to_string(i) + "]", "CraftingReagents",
              drops[i]);
}

void Checker::ReadClassTrees() {
    EachRecord(
        "ClassTrees", [&](const std::string& name, const std::string& file, RecordReader& r) {
            if (r.String("classTreeName", "").empty())
                Problem(file, "classTreeName", "a class tree needs a title");
            const auto units = r.Strings("units");
            for (size_t i = 0; i < units.size(); ++i)
                Refer(file, "units[" + std::to_string(i) + "]", "UnitDataTemplates", units[i]);
            auto places = r.Objects("containers");
            std::set<std::pair<int32_t, int32_t>> taken;
            for (auto& place : places) {
                const int32_t column = place.Int("column");
                const int32_t row = place.Int("row");
                if (column < 0 || row < 0 || !taken.insert({column, row}).second)
                    Problem(file, "containers", "places must be distinct and not negative");
                place.Finish();
            }
            if (places.size() != units.size())
                Problem(file, "containers", "one place for each class of the tree");
            classTrees_[name] = units;
        });
}

void Checker::ReadUniqueItems() {
    EachRecord("UniqueItems", [&](const std::string&, const std::string& file, RecordReader& r) {
        ReadItem(r.Object("itemData"), "itemData.");
        const nlohmann::json json = resources_.LoadJson(file);
        if (json["itemData"].value("quality", std::string()) != "Unique")
            Problem(file, "itemData.quality", "a unique item has the quality Unique");
    });
}

void Checker::ReadGuildPass() {
    EachRecord("GuildPass", [&](const std::string&, const std::string& file, RecordReader& r) {
        const std::string type = r.String("guildPassType");
        if (type != "FreePass" && type != "GuildPass")
            r.Fail("guildPassType", "unknown value \"" + type + "\"");
        if (guildPassTracks_.count(type))
            Problem(file, "guildPassType", "a second " + type + " track");
        auto& track = guildPassTracks_[type];
        auto rewards = r.Objects("rewards");
        for (size_t i = 0; i < rewards.size(); ++i) {
            RecordReader& reward = rewards[i];
            const std::string at = At("rewards", i);
            const std::string kind = reward.String("rewardType");
            if (std::find(std::begin(kRewardTypes), std::end(kRewardTypes), kind) ==
                std::end(kRewardTypes)) {
                reward.Fail("rewardType", "unknown value \"" + kind + "\"");
            }
            track.push_back(kind);
            if (reward.Has("itemData"))
                ReadItem(reward.Object("itemData"), at + "itemData.");
            else if (kind == "CustomItemData")
                Problem(file, at + "itemData", "a CustomItemData reward needs its item");
            const std::string reagent = reward.String("craftingReagent", "");
            if (!reagent.empty())
                Refer(file, at + "craftingReagent", "CraftingReagents", reagent);
            else if (kind == "CraftingReagent")
                Problem(file, at + "craftingReagent", "a CraftingReagent reward needs its reagent");
            const std::string unique = reward.String("uniqueItem", "");
            if (!unique.empty())
                Refer(file, at + "uniqueItem", "UniqueItems", unique);
            else if (kind == "UniqueItem")
                Problem(file, at + "uniqueItem", "a UniqueItem reward needs its item");
            if (reward.Int("amount") < 1)
                Problem(file, at + "amount", "must be at least 1");
            reward.Finish();
        }
        if (rewards.size() != static_cast<size_t>(GlobalSettings::maxGuildLevel)) {
            Problem(file, "rewards",
                    "one reward for each guild level, " +
                        std::to_string(GlobalSettings::maxGuildLevel) + " in all");
        }
    });
}

void Checker::ReadNews() {
    EachRecord("News", [&](const std::string& name, const std::string& file, RecordReader& r) {
        if (r.String("title").empty() || r.String("text").empty())
            Problem(file, "", "a news entry needs a title and a text");
        news_.insert(name);
    });
    if (GlobalData::newsIds.empty())
        GlobalData::Reset(DateTime{});
    for (const auto& id : GlobalData::newsIds) {
        if (!news_.count(id))
            Problem("News/" + id, "", "missing: the news screen shows this entry");
    }
    for (const auto& id : news_) {
        if (std::find(GlobalData::newsIds.begin(), GlobalData::newsIds.end(), id) ==
            GlobalData::newsIds.end()) {
            Problem("News/" + id, "", "no news id of the game names this entry");
        }
    }
}

void Checker::ReadManagers() {
    EachRecord("Managers", [&](const std::string& name, const std::string& file, RecordReader& r) {
        if (name == "BattleRewardsManager") {
            ReadReagentList(r, "craftingReagentLootDrops", "");
        } else if (name == "MerchantManager") {
            ReadReagentList(r, "merchantCraftingReagents", "");
        } else if (name == "QuestManager") {
            for (const char* scroll : {"dwarfScroll", "elfScroll", "nordScroll"})
                Refer(file, scroll, "CraftingReagents", r.String(scroll));
            ReadReagentList(r, "craftingQuestReagents", "");
        } else if (name == "EnchantManager") {
            Refer(file, "enchantKit", "CraftingReagents", r.String("enchantKit"));
            Refer(file, "rerollKit", "CraftingReagents", r.String("rerollKit"));
            r.String("alreadyEnchantedText");
            r.String("placeItemToRerollText");
        } else {
            Problem(file, "", "no screen reads this record");
        }
    });
    for (const char* needed :
         {"BattleRewardsManager", "MerchantManager", "QuestManager", "EnchantManager"}) {
        if (!resources_.HasJson(std::string("Managers/") + needed))
            Problem(std::string("Managers/") + needed, "", "missing: a screen needs this record");
    }
}

}  // namespace gh::contentcheck
