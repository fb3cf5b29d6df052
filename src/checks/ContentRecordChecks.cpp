// The records beyond spells, templates and skills. Reagents, dungeons and class trees go
// through the game's loaders, recipes too; unique items, guild-pass tracks, news and the
// screens' lists have no loader yet and are read here strictly in the forms docs/content-format.md
// gives them. Facts for the whole-content checks come from the records themselves, so a record
// that fails to load for another record's sake still counts.

#include "checks/ContentChecker.h"
#include "dungeons/DungeonLibrary.h"
#include "heroes/ClassTree.h"
#include "items/ItemRecordReader.h"
#include "platform/System.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"
#include "workshops/CraftingRecipe.h"

namespace gh::contentcheck {

namespace {

// Builds the prefix of a field path for messages: At("rewards", 2) gives "rewards[2].". The
// trailing dot lets callers append a field name, or another At for nested lists, without adding a
// separator.
std::string At(const std::string& field, size_t index) {
    return field + "[" + std::to_string(index) + "].";
}

// Returns a reference into j, or to one shared null value when the field is absent, so lookups can
// be chained without checking each step. find also gives end() when j is not an object, so a null
// or a list ends up at the same null. The result is valid only as long as j is.
const nlohmann::json& Member(const nlohmann::json& j, const char* field) {
    static const nlohmann::json kNone;
    auto it = j.find(field);
    return it == j.end() ? kNone : *it;
}

// Calls f with each element and its index. An absent field or one that isn't a list is skipped in
// silence, so a wrong shape is not reported from here.
template <class F>
void EachElement(const nlohmann::json& j, const char* field, F&& f) {
    const auto& list = Member(j, field);
    if (!list.is_array())
        return;
    for (size_t i = 0; i < list.size(); ++i)
        f(list[i], i);
}

// Serves two checks in ReadGuildPass: a reward's type must be in this list, and each type in the
// list must be used by some reward. Adding a type here therefore also demands content that uses
// it.
const char* const kRewardTypes[] = {"CustomItemData", "CraftingReagent", "HeroSlots",
                                    "Gold",           "InventoryBag",    "UniqueItem"};

}  // namespace

// Shared by recipe results, tools and ingredients. The tool flag picks the folder the name must be
// found in, and at is the path prefix with its closing dot, such as "tools[0].".
void Checker::ReagentLineFacts(const std::string& file, const std::string& at,
                               const nlohmann::json& line, bool tool) {
    Refer(file, at + "craftingReagent", tool ? "CraftingReagents/Tool" : "CraftingReagents",
          Text(line, "craftingReagent"));
    if (Number(line, "amount") < 1)
        Problem(file, at + "amount", "must be at least 1");
}

// Reads a list of reagent names through the strict reader. An empty list is a problem in itself,
// and each name is noted as a reference under the list's field, without its index.
void Checker::ReadReagentList(RecordReader& reader, const char* field) {
    const auto names = reader.Strings(field);
    if (names.empty())
        Problem(reader.File(), field, "the list needs at least one reagent");
    for (const auto& name : names)
        Refer(reader.File(), field, "CraftingReagents", name);
}

// The first callback notes facts from the raw JSON and the second runs the game's loader on the
// same name. ReadRecipes, ReadDungeons and ReadClassTrees follow the same pattern.
void Checker::ReadReagents() {
    LoadRecords(
        kCraftingReagentsFolder,
        [&](const std::string& name, const std::string& file, const nlohmann::json& j) {
            const std::string type = Text(j, "reagentType", "None");
            // Stored before any check below can return early, so a reagent with a broken item
            // still has its type known.
            reagentTypes_[name] = type;
            const auto& item = Member(j, "itemData");
            ItemFacts(file, "itemData.", item);
            // The remaining checks look inside the item. Without an object there, a Tool reagent
            // would also be blamed for its description, on top of the real fault.
            if (!item.is_object())
                return;
            // Comparing the two answers catches a mismatch in either direction: type "Tool" with
            // another description gives false != true, and so does the reverse. Both or neither
            // passes.
            if ((Text(item, "description") == "Tool") != (type == "Tool"))
                Problem(file, "reagentType",
                        "a tool is a Tool reagent whose description is \"Tool\"");
            const std::string itemType = Text(item, "type", "CraftingReagent");
            if (itemType != "CraftingReagent" && itemType != "Bag")
                Problem(file, "itemData.type", "a reagent is a CraftingReagent or a Bag item");
        },
        [&](const std::string& name) { LoadCraftingReagent(resources_, name); });
}

// One reagent cache is shared by all the recipe loads. The load callback holds it by reference, so
// it has to be declared outside LoadRecords.
void Checker::ReadRecipes() {
    ReagentCache reagents(resources_);
    LoadRecords(
        kCraftingRecipesFolder,
        [&](const std::string&, const std::string& file, const nlohmann::json& j) {
            const auto& item = Member(j, "resultItemData");
            ItemFacts(file, "resultItemData.", item);
            // The two kinds of result are recognised differently: an item counts only if it has a
            // name, while a reagent counts as soon as its key is present, even with a bad value.
            const bool itemResult = !Text(item, "itemName").empty();
            const bool reagentResult = j.contains("resultReagent");
            if (reagentResult)
                ReagentLineFacts(file, "resultReagent.", Member(j, "resultReagent"), false);
            // Equal flags mean the recipe has both results or neither, and each of those is wrong.
            if (itemResult == reagentResult)
                Problem(file, "resultItemData", "a recipe makes either a named item or a reagent");
            EachElement(j, "tools", [&](const nlohmann::json& line, size_t i) {
                ReagentLineFacts(file, At("tools", i), line, true);
            });
            EachElement(j, "reagents", [&](const nlohmann::json& line, size_t i) {
                ReagentLineFacts(file, At("reagents", i), line, false);
            });
            // The time may be left out. Only a value that is present is held to the minimum, so an
            // explicit 0 is reported.
            if (j.contains("craftingTime") && Number(j, "craftingTime") < 1)
                Problem(file, "craftingTime", "must be at least 1 second");
        },
        [&](const std::string& name) { LoadCraftingRecipe(reagents, name); });
}

// Appends one entry per unit to out, in file order, and checks the units' items on the way. It
// serves both fixed waves and random candidates, so at must already name the stage.
void Checker::StageFacts(const std::string& file, const std::string& at,
                         const nlohmann::json& stage, std::vector<StageEntry>& out) {
    EachElement(stage, "units", [&](const nlohmann::json& u, size_t i) {
        StageEntry entry;
        entry.unitTemplate = Text(u, "unitTemplate");
        entry.isBoss = Flag(u, "isBoss");
        EachElement(u, "items", [&](const nlohmann::json& item, size_t k) {
            // The prefixes nest: item 2 of unit 0 in the second wave is reported under
            // "dungeonStageData[1].units[0].items[2].".
            ItemFacts(file, At(at + "units", i) + At("items", k), item);
        });
        out.push_back(entry);
    });
}

// Raids and random dungeons share the record form. The raid flag decides only whether the name
// must be a number and which list receives the facts.
void Checker::ReadDungeons(const std::string& folder, bool raid) {
    DungeonLibrary dungeons(library_);
    LoadRecords(
        folder,
        [&](const std::string& name, const std::string& file, const nlohmann::json& j) {
            DungeonFacts facts;
            facts.file = file;
            Picture(file, "backgroundImage", Text(j, "backgroundImage"));
            if (Text(j, "dungeonName").empty())
                Problem(file, "dungeonName", "a dungeon needs a name");
            facts.isBossLevel = Flag(j, "isBossLevel");
            const int64_t difficulty = Number(j, "betterQualityChance");
            if (difficulty < 0 || difficulty > 10)
                Problem(file, "betterQualityChance", "a difficulty is 0 to 10");
            EachElement(j, "dungeonStageData", [&](const nlohmann::json& stage, size_t i) {
                // A slot is added before its units are read, so a stage without units still takes
                // its place and waves keep the stages' numbering. StageFacts finishes with back()
                // before the next slot is added, so the reference can't go stale.
                facts.waves.emplace_back();
                StageFacts(file, At("dungeonStageData", i), stage, facts.waves.back());
            });
            EachElement(j, "randomDungeonUnits", [&](const nlohmann::json& stage, size_t i) {
                facts.candidates.emplace_back();
                StageFacts(file, At("randomDungeonUnits", i), stage, facts.candidates.back());
            });
            if (raid) {
                // One to nine digits and nothing else: "12" passes, while "-1", "1a" and an empty
                // name do not. Nine digits stay below 1,000,000,000, which fits a 32-bit int.
                const bool whole = !name.empty() && name.size() < 10 &&
                                   name.find_first_not_of("0123456789") == std::string::npos;
                if (!whole)
                    Problem(file, "", "a raid's name is a whole number");
                // A raid with a bad name is still kept for the whole-content checks. The move
                // empties facts, so it has to be the last use.
                raids_.push_back(std::move(facts));
            } else {
                randomDungeons_.push_back(std::move(facts));
            }
        },
        [&](const std::string& name) {
            // The JSON storage is declared before the reader, so it is destroyed after it.
            nlohmann::json storage;
            const std::string path = folder + "/" + name;
            RecordReader reader = OpenRecord(resources_, path, storage);
            dungeons.ReadDungeon(reader, path);
            reader.Finish();
        });
}

void Checker::ReadClassTrees() {
    LoadRecords(
        ClassTree::kFolder,
        [&](const std::string& name, const std::string& file, const nlohmann::json& j) {
            if (Text(j, "classTreeName").empty())
                Problem(file, "classTreeName", "a class tree needs a title");
            classTrees_[name] = Texts(j, "units");
            // Places are compared within one tree only; each record starts with an empty set.
            std::set<std::pair<int64_t, int64_t>> taken;
            EachElement(j, "containers", [&](const nlohmann::json& place, size_t) {
                const int64_t column = Number(place, "column"), row = Number(place, "row");
                // insert reports false for a pair already in the set, so the second container at
                // column 2, row 1 is the one reported. A negative place fails first and is never
                // inserted.
                if (column < 0 || row < 0 || !taken.insert({column, row}).second)
                    Problem(file, "containers", "places must be distinct and not negative");
            });
        },
        [&](const std::string& name) { LoadClassTree(library_, name); });
}

// The raw JSON supplies the item's facts and the quality check, and the reader then takes the same
// item through the strict item form.
void Checker::ReadUniqueItems() {
    EachRecord("UniqueItems", [&](const std::string&, const std::string& file, RecordReader& r,
                                  const nlohmann::json& j) {
        ItemFacts(file, "itemData.", Member(j, "itemData"));
        if (Text(Member(j, "itemData"), "quality") != "Unique")
            Problem(file, "itemData.quality", "a unique item has the quality Unique");
        ReadItem(r.Object("itemData"));
    });
}

// Works in two phases. Each record is checked and its reward types are collected by track; once
// all records are read, the tracks are checked together for a missing track or an unused reward
// type.
void Checker::ReadGuildPass() {
    EachRecord("GuildPass", [&](const std::string&, const std::string& file, RecordReader& r,
                                const nlohmann::json& j) {
        const std::string type = r.String("guildPassType");
        if (type != "FreePass" && type != "GuildPass")
            r.Fail("guildPassType", "unknown value \"" + type + "\"");
        // Must come before the lookup with [], which creates the track and would make every record
        // look like a second one. A real second record is reported, and its rewards are added to
        // the same track.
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
            // Noted before the reward's own fields are checked, so a reward with a missing item
            // still counts as a use of its type.
            track.push_back(kind);
            if (reward.Has("itemData")) {
                // The facts come from the raw JSON and the strict read from the reader, so index i
                // has to mean the same reward in both lists.
                ItemFacts(file, at + "itemData.", Member(Member(j, "rewards")[i], "itemData"));
                ReadItem(reward.Object("itemData"));
            } else if (kind == "CustomItemData") {
                Problem(file, at + "itemData", "a CustomItemData reward needs its item");
            }
            // A reagent that is named is checked whatever the reward's type; leaving it out is a
            // problem only for a CraftingReagent reward. The unique item below follows the same
            // rule.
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
        // Counted for each record, not for the merged track, so two short records of one type do
        // not make up a full one.
        if (rewards.size() != static_cast<size_t>(GlobalSettings::maxGuildLevel)) {
            Problem(file, "rewards",
                    "one reward for each guild level, " +
                        std::to_string(GlobalSettings::maxGuildLevel) + " in all");
        }
    });
    for (const char* track : {"FreePass", "GuildPass"}) {
        if (!guildPassTracks_.count(track))
            Problem("GuildPass", "", std::string("no ") + track + " track");
    }
    // The types of both tracks are pooled, so a type used in just one of them is enough.
    std::set<std::string> used;
    for (const auto& [type, kinds] : guildPassTracks_)
        used.insert(kinds.begin(), kinds.end());
    for (const char* kind : kRewardTypes) {
        if (!used.count(kind))
            Problem("GuildPass", "", std::string("no reward of the type \"") + kind + "\"");
    }
}

// Collects the names of the news records, then compares them with the game's ids in both
// directions: an id without a record and a record without an id are each a problem.
void Checker::ReadNews() {
    EachRecord("News", [&](const std::string& name, const std::string& file, RecordReader& r,
                           const nlohmann::json&) {
        const std::string title = r.String("title"), text = r.String("text");
        if (title.empty() || text.empty())
            Problem(file, "", "a news entry needs a title and a text");
        news_.insert(name);
    });
    // With an empty id list the first loop would miss nothing and the second would reject every
    // entry, so the game's global data is reset before comparing. This changes shared state.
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

// The record's name decides which fields are read, since each manager has its own form. A new
// manager record needs a branch here, or it is reported as unread.
void Checker::ReadManagers() {
    EachRecord("Managers", [&](const std::string& name, const std::string& file, RecordReader& r,
                               const nlohmann::json&) {
        if (name == "BattleRewardsManager") {
            ReadReagentList(r, "craftingReagentLootDrops");
        } else if (name == "MerchantManager") {
            ReadReagentList(r, "merchantCraftingReagents");
        } else if (name == "QuestManager") {
            for (const char* scroll : {"dwarfScroll", "elfScroll", "nordScroll"})
                Refer(file, scroll, "CraftingReagents", r.String(scroll));
            ReadReagentList(r, "craftingQuestReagents");
        } else if (name == "EnchantManager") {
            Refer(file, "enchantKit", "CraftingReagents", r.String("enchantKit"));
            Refer(file, "rerollKit", "CraftingReagents", r.String("rerollKit"));
            // These two texts are read without using the result; nothing here judges their
            // wording.
            r.String("alreadyEnchantedText");
            r.String("placeItemToRerollText");
        } else if (name == "SettingsPopup") {
            if (!System::IsAllowedLink(r.String("discordLink")))
                Problem(file, "discordLink", "the chat group's link must be an https link");
        } else {
            Problem(file, "", "no screen reads this record");
        }
    });
    // EachRecord can't notice a record that isn't there, so presence is asked for separately.
    // SettingsPopup is not in this list, so its absence is not reported here.
    for (const char* needed :
         {"BattleRewardsManager", "MerchantManager", "QuestManager", "EnchantManager"}) {
        if (!resources_.HasJson(std::string("Managers/") + needed))
            Problem(std::string("Managers/") + needed, "", "missing: a screen needs this record");
    }
}

}  // namespace gh::contentcheck
