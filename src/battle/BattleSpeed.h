#pragma once

#include <cstdint>

namespace gh {

// "Skip" fights the rest of a battle this many frames (ten seconds of battle) per shown frame.
// The speeds themselves (1x, 2x, 4x) are the stored setting user_settings::kBattleSpeed.
inline constexpr int32_t kSkipFramesPerFrame = 600;

}  // namespace gh
