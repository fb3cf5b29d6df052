/*
 * Defines the dungeon types and difficulties, each with a table pairing its values with text
 * names. The tables specialise EnumTable, so generic code can find the names by enum type.
 */
#pragma once

#include <cstdint>

#include "content/EnumNames.h"

namespace gh {

// Which kind of dungeon the battle scene builds.
enum class DungeonType : int32_t { Random = 0, Raid = 1, Infinite = 2 };

// The difficulty chosen for the random dungeon.
enum class DungeonDifficulty : int32_t {
    // Values are written out, so reordering the lines does not change a difficulty's number.
    Easy = 0,
    Normal = 1,
    Difficult = 2,
    Hard = 3,
    Expert = 4,
    Master = 5
};

template <>
struct EnumTable<DungeonType> {
    static constexpr EnumEntry<DungeonType> entries[] = {
        {DungeonType::Random, "Random"},
        {DungeonType::Raid, "Raid"},
        {DungeonType::Infinite, "Infinite"},
    };
};

template <>
struct EnumTable<DungeonDifficulty> {
    // The rows are written by hand: a new difficulty needs its own row here.
    static constexpr EnumEntry<DungeonDifficulty> entries[] = {
        {DungeonDifficulty::Easy, "Easy"},           {DungeonDifficulty::Normal, "Normal"},
        {DungeonDifficulty::Difficult, "Difficult"}, {DungeonDifficulty::Hard, "Hard"},
        {DungeonDifficulty::Expert, "Expert"},       {DungeonDifficulty::Master, "Master"},
    };
};

}  // namespace gh
