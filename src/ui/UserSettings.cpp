/*
 * Reads the player's settings as floats and brings them into a usable form on the way out. The
 * readers share Get, which supplies the default when there are no settings at all; volumes are
 * clamped, choices matched to their lists and switches cut at one half. Store writes a value as
 * given, so the range rules live in the readers.
 */
#include "ui/UserSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/Services.h"
#include "platform/Settings.h"

namespace gh::user_settings {

namespace {

float Get(const Settings* settings, const char* key, float fallback) {
    return settings != nullptr ? settings->GetFloat(key, fallback) : fallback;
}

// The listed value nearest to the stored one.
template <size_t N>
float Nearest(const std::array<float, N>& values, float v) {
    // A tie goes to the earlier value in the list. A stored 1.2 gives 1.15, as 0.05 is less than
    // the 0.2 to 1.0.
    return *std::min_element(values.begin(), values.end(),
                             [v](float a, float b) { return std::abs(a - v) < std::abs(b - v); });
}

}  // namespace

float MusicVolume(const Settings* settings) {
    return std::clamp(Get(settings, kMusicVolume, 1.0f), 0.0f, 1.0f);
}

float SoundVolume(const Settings* settings) {
    return std::clamp(Get(settings, kSoundVolume, 1.0f), 0.0f, 1.0f);
}

float BattleSpeed(const Settings* settings) {
    // As the battle reads it: a speed the game does not offer is the normal one.
    const float v = Get(settings, kBattleSpeed, 1.0f);
    // The match is exact: a stored 3 is not rounded to 2 or 4 but reads as 1.
    return std::find(kBattleSpeeds.begin(), kBattleSpeeds.end(), v) != kBattleSpeeds.end() ? v
                                                                                           : 1.0f;
}

float TextSize(const Settings* settings) {
    return Nearest(kTextSizes, Get(settings, kTextSize, 1.0f));
}

bool AutoBattle(const Settings* settings) {
    return Get(settings, kAutoBattle, 0.0f) >= 0.5f;
}

bool FullScreen(const Settings* settings) {
    return Get(settings, kFullScreen, 0.0f) >= 0.5f;
}

bool ReducedMotion(const Settings* settings) {
    return Get(settings, kReducedMotion, 0.0f) >= 0.5f;
}

bool Store(Settings* settings, const char* key, float value) {
    // Without settings nothing is kept, which counts as a failed write.
    if (settings == nullptr)
        return false;
    settings->SetFloat(key, value);
    return settings->Save();
}

float MotionScale(const Services& services) {
    return ReducedMotion(services.settings) ? kReducedMotionFactor : 1.0f;
}

}  // namespace gh::user_settings
