/*
 * Loads and stores the battle speed setting, letting through only the listed speeds and reading
 * anything else as 1.
 */
#include "battle/BattleSpeed.h"

#include <algorithm>
#include <cmath>

#include "platform/Settings.h"

namespace gh {

bool IsBattleSpeed(int32_t speed) {
    return std::find(std::begin(kBattleSpeeds), std::end(kBattleSpeeds), speed) !=
           std::end(kBattleSpeeds);
}

int32_t ReadBattleSpeed(const Settings* settings) {
    if (settings == nullptr)
        return 1;
    const float stored = settings->GetFloat(kBattleSpeedSetting, 1.0f);
    if (!std::isfinite(stored))
        return 1;
    // Clamping first keeps a huge stored number within the integer range.
    const auto speed = static_cast<int32_t>(std::lround(std::clamp(stored, 0.0f, 100.0f)));
    // Comparing with the stored value turns down fractions: 2.4 rounds to 2, differs from 2.4, and
    // gives 1.
    return IsBattleSpeed(speed) && static_cast<float>(speed) == stored ? speed : 1;
}

void WriteBattleSpeed(Settings* settings, int32_t speed) {
    if (settings == nullptr || !IsBattleSpeed(speed))
        return;
    settings->SetFloat(kBattleSpeedSetting, static_cast<float>(speed));
    settings->Save();
}

}  // namespace gh
