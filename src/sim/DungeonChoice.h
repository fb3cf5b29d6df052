#pragma once

#include <cstdint>
#include <string>

#include "items/ItemEnums.h"
#include "progression/DungeonKinds.h"

namespace gh {

// The dungeon a battle was fought in, as the selection screen records it in GlobalData.
struct DungeonChoiceData {
    DungeonType kind = DungeonType::Random;
    int32_t level = 1;  // random dungeon level
    int32_t rank = 1;   // infinite dungeon rank
    DungeonDifficulty difficulty = DungeonDifficulty::Easy;
    std::string raid;
    ItemQuality raidKeyQuality = ItemQuality::Common;

    static DungeonChoiceData FromGlobalData();
    // Writes this choice into GlobalData, where the battle reads it.
    void ToGlobalData() const;
};

// Sets GlobalData's dungeon choice for as long as it lives, and puts the old one back.
class ScopedDungeonChoice {
  public:
    explicit ScopedDungeonChoice(const DungeonChoiceData& choice);
    ~ScopedDungeonChoice();
    ScopedDungeonChoice(const ScopedDungeonChoice&) = delete;
    ScopedDungeonChoice& operator=(const ScopedDungeonChoice&) = delete;

  private:
    DungeonChoiceData saved_;
};

}  // namespace gh
