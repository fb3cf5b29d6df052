/*
 * Turns authored dungeon JSON into shared, immutable Dungeon records. Random dungeons and raids
 * both go through Load, which looks in the cache, reads the record field by field, rejects unread
 * fields and only then stores the result. Names of unit templates and reagents are resolved while
 * reading, so a loaded dungeon holds the records themselves and a bad reference surfaces as a
 * content error at load time.
 */
#include "dungeons/DungeonLibrary.h"

#include "battle/ContentLibrary.h"
#include "content/RecordReader.h"
#include "items/ItemRecordReader.h"

namespace gh {

DungeonStageData DungeonLibrary::ReadStage(RecordReader& r) {
    DungeonStageData stage;
    // An entry without a template is still appended: its index is its place in the wave, so
    // dropping it would shift the entries after it.
    for (auto& u : r.Objects("units")) {
        DungeonStageUnitData unit;
        if (u.Has("unitTemplate")) {
            const std::string name = u.String("unitTemplate");
            // Checked before the lookup so that the error names this dungeon's file and field
            // rather than the missing template.
            if (!content_.GetResources().HasJson(std::string(ContentLibrary::kUnitTemplatesFolder) +
                                                 "/" + name))
                u.Fail("unitTemplate", "no unit template \"" + name + "\"");
            unit.unitTemplate = content_.GetUnitTemplate(name);
        }
        unit.unitLavel = u.Int("unitLavel", 1);
        unit.isBoss = u.Bool("isBoss", false);
        for (auto& i : u.Objects("items")) {
            unit.items.push_back(ReadItemData(i));
            i.Finish();
        }
        u.Finish();
        stage.units.push_back(std::move(unit));
    }
    return stage;
}

// Leaves Finish() on the outer reader to the caller, as ReadStage does; nested readers are
// finished here, once their fields have been read.
DungeonPtr DungeonLibrary::ReadDungeon(RecordReader& r, const std::string& resourceName) {
    auto d = std::make_shared<Dungeon>();
    d->resourceName = resourceName;
    d->backgroundImage = r.String("backgroundImage", "");
    d->dungeonName = r.String("dungeonName", "");
    d->isBossLevel = r.Bool("isBossLevel", false);
    d->betterQualityChance = r.Int("betterQualityChance", 0);
    for (auto& s : r.Objects("dungeonStageData")) {
        d->dungeonStageData.push_back(ReadStage(s));
        s.Finish();
    }
    for (auto& s : r.Objects("randomDungeonUnits")) {
        d->randomDungeonUnits.push_back(ReadStage(s));
        s.Finish();
    }
    for (const auto& name : r.Strings("craftingReagentLootDrops")) {
        if (!content_.GetResources().HasJson(std::string(kCraftingReagentsFolder) + "/" + name))
            r.Fail("craftingReagentLootDrops", "no reagent record \"" + name + "\"");
        d->craftingReagentLootDrops.push_back(LoadCraftingReagent(content_.GetResources(), name));
    }
    return d;
}

DungeonPtr DungeonLibrary::Load(const std::string& resourcePath) {
    if (auto it = loaded_.find(resourcePath); it != loaded_.end())
        return it->second;
    // The reader keeps a reference into this JSON, so storage has to be declared before it and
    // outlive it.
    nlohmann::json storage;
    RecordReader r = OpenRecord(content_.GetResources(), resourcePath, storage);
    auto dungeon = ReadDungeon(r, resourcePath);
    r.Finish();
    // Stored only after Finish() has passed: a record that throws is never cached and is read
    // again on the next request.
    loaded_[resourcePath] = dungeon;
    return dungeon;
}

const std::vector<DungeonPtr>& DungeonLibrary::GetRandomDungeons() {
    if (!randomLoaded_) {
        for (const auto& path : content_.GetResources().List(kRandomFolder, ".json"))
            randomPool_.push_back(Load(path));
        randomLoaded_ = true;
    }
    return randomPool_;
}

DungeonPtr DungeonLibrary::GetRaid(const std::string& name) {
    // The name comes from the selection screen's state: keep it one plain name in the folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." ||
        name == "..")
        throw ContentError(kRaidFolder, "not a raid name: \"" + name + "\"");
    // The cache key is the full path, so a raid and a random dungeon of the same name stay apart.
    return Load(std::string(kRaidFolder) + "/" + name);
}

std::vector<DungeonPtr> DungeonLibrary::GetAllRaids() {
    std::vector<DungeonPtr> raids;
    for (const auto& path : content_.GetResources().List(kRaidFolder, ".json"))
        raids.push_back(Load(path));
    return raids;
}

}  // namespace gh
