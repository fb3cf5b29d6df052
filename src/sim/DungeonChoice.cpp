/*
 * Moves the dungeon choice between six separate globals and one value, and builds a scoped
 * override on that pair. The constructor saves the current choice before writing the new one, and
 * the destructor writes the saved one back.
 */
#include "sim/DungeonChoice.h"

#include "progression/GlobalData.h"

namespace gh {

DungeonChoiceData DungeonChoiceData::FromGlobalData() {
    DungeonChoiceData c;
    c.kind = GlobalData::dungeonTypeToLoad;
    c.level = GlobalData::randomDungeonLevel;
    c.rank = GlobalData::infiniteDungeonLevel;
    c.difficulty = GlobalData::randomDungeonDifficulty;
    c.raid = GlobalData::dungeonToLoad;
    c.raidKeyQuality = GlobalData::raidKeyQuality;
    return c;
}

// Has to cover the same fields as FromGlobalData, or ScopedDungeonChoice would leave a field
// changed.
void DungeonChoiceData::ToGlobalData() const {
    GlobalData::dungeonTypeToLoad = kind;
    GlobalData::randomDungeonLevel = level;
    GlobalData::infiniteDungeonLevel = rank;
    GlobalData::randomDungeonDifficulty = difficulty;
    GlobalData::dungeonToLoad = raid;
    GlobalData::raidKeyQuality = raidKeyQuality;
}

ScopedDungeonChoice::ScopedDungeonChoice(const DungeonChoiceData& choice)
    : saved_(DungeonChoiceData::FromGlobalData()) {
    choice.ToGlobalData();
}

ScopedDungeonChoice::~ScopedDungeonChoice() {
    saved_.ToGlobalData();
}

}  // namespace gh
