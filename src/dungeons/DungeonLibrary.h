#pragma once

#include <map>
#include <string>
#include <vector>

#include "dungeons/Dungeon.h"

namespace gh {

class ContentLibrary;
class RecordReader;

// The authored dungeons, read strictly once and shared: the random pool under
// "Dungeons/Random" and the raids under "Dungeons/Raid". Enemy templates resolve through the
// content library; reagent drops are "CraftingReagents/<name>".
class DungeonLibrary {
  public:
    static constexpr const char* kRandomFolder = "Dungeons/Random";
    static constexpr const char* kRaidFolder = "Dungeons/Raid";

    explicit DungeonLibrary(ContentLibrary& content) : content_(content) {}

    // Every random dungeon, in resource-name order (which decides the infinite ranks' dungeons).
    const std::vector<DungeonPtr>& GetRandomDungeons();
    // "Dungeons/Raid/" + name; throws ContentError when missing, broken or not a plain name.
    DungeonPtr GetRaid(const std::string& name);
    // Every raid, in resource-name order.
    std::vector<DungeonPtr> GetAllRaids();

    DungeonPtr ReadDungeon(RecordReader& reader, const std::string& resourceName);

  private:
    DungeonPtr Load(const std::string& resourcePath);
    DungeonStageData ReadStage(RecordReader& reader);

    ContentLibrary& content_;
    std::map<std::string, DungeonPtr> loaded_;
    std::vector<DungeonPtr> randomPool_;
    bool randomLoaded_ = false;
};

}  // namespace gh
