#pragma once

#include <cstdint>

namespace gh {

// One team preset a hero belongs to, and the battle slot it holds there.
struct TeamPreset {
    int32_t teamId = -1;  // 0 to 5
    int32_t slotId = -1;  // 0 to 3

    TeamPreset() = default;
    TeamPreset(int32_t teamId_, int32_t slotId_) : teamId(teamId_), slotId(slotId_) {}
};

}  // namespace gh
