#pragma once

#include <array>

namespace gh {

class Settings;
struct Services;

// The player's settings, kept in the stored settings beside the two volumes: each has its key
// and its default, and a value read back from a damaged or edited file is brought into range.
namespace user_settings {

inline constexpr const char* kMusicVolume = "MusicVolume";
inline constexpr const char* kSoundVolume = "SoundVolume";
inline constexpr const char* kBattleSpeed = "BattleSpeed";
inline constexpr const char* kAutoBattle = "AutoBattle";
inline constexpr const char* kTextSize = "TextSize";
inline constexpr const char* kFullScreen = "FullScreen";
inline constexpr const char* kReducedMotion = "ReducedMotion";

inline constexpr std::array<float, 3> kBattleSpeeds = {1.0f, 2.0f, 4.0f};
inline constexpr std::array<float, 3> kTextSizes = {1.0f, 1.15f, 1.3f};

// Volumes 0..1, default 1.
float MusicVolume(const Settings* settings);
float SoundVolume(const Settings* settings);
// One of kBattleSpeeds (default 1; any other stored value reads as 1): how fast a battle
// plays. The battle reads the same key.
float BattleSpeed(const Settings* settings);
// One of kTextSizes (default 1).
float TextSize(const Settings* settings);
bool AutoBattle(const Settings* settings);
bool FullScreen(const Settings* settings);
bool ReducedMotion(const Settings* settings);
// Stores a value and writes the stored settings out at once; false when the write failed.
bool Store(Settings* settings, const char* key, float value);

// Motion the reduced-motion setting shortens: slides run this much faster, rising texts rise
// this much less.
inline constexpr float kReducedMotionFactor = 0.5f;
float MotionScale(const Services& services);

}  // namespace user_settings
}  // namespace gh
