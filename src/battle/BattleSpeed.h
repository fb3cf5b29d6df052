#pragma once

#include <cstdint>

namespace gh {

class Settings;

// How fast a battle plays: game frames per shown frame. Every speed runs the very frames of 1x,
// only more of them at a time, so the battle's course never depends on it.
inline constexpr const char* kBattleSpeedSetting = "BattleSpeed";
inline constexpr int32_t kBattleSpeeds[] = {1, 2, 4};
// "Skip" fights the rest of a battle this many frames (ten seconds of battle) per shown frame.
inline constexpr int32_t kSkipFramesPerFrame = 600;

// The stored speed: 1, 2 or 4; anything else (no settings, a hand-edited file) reads as 1.
int32_t ReadBattleSpeed(const Settings* settings);
// Stores a speed of kBattleSpeeds and writes the settings out; other values are ignored.
void WriteBattleSpeed(Settings* settings, int32_t speed);
bool IsBattleSpeed(int32_t speed);

}  // namespace gh
