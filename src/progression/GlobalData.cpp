/*
 * Holds the logic around the static progress store: gold, guild levels, quest progress, and
 * helpers for version and attribute text. Changes made through the gold, guild, dungeon rank and
 * quest methods end in SaveGlobalData, which forwards to a hook set elsewhere. Sums are saturated
 * or clamped so that extreme values stop at the 32-bit limits instead of wrapping. The state is
 * shared by the whole process and has no locking.
 */
#include "progression/GlobalData.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "items/ItemAttributes.h"
#include "platform/Numbers.h"
#include "progression/GlobalSettings.h"

namespace gh {

namespace {

// Must stay above kStartedAtProcessStart: initialisers in a file run top to bottom, and the Reset
// called there copies this list.
const std::vector<std::string> kNewsIds = {"0.4.5", "0.4.4", "0.4.3", "0.4.2",
                                           "0.4.1", "0.4.0", "0.3.2"};

// The store starts with the process's local time, as a fresh run does.
const bool kStartedAtProcessStart = [] {
    GlobalData::Reset(SystemCalendarClock().Now());
    return true;
}();

}  // namespace

// Changes memory only: nothing is saved here, so an existing file keeps its contents until the
// next save. Many of these values repeat the initialisers in the header, so a new default belongs
// in both places.
void GlobalData::Reset(DateTime now) {
    nextHeroesForHireUpdate = now;
    nextMerchantUpdate = now;
    gold = 2000;
    randomDungeonLevel = 1;
    infiniteDungeonLevel = 1;
    randomDungeonDifficulty = DungeonDifficulty::Easy;
    displayedTutorials.clear();
    readNews.clear();
    maxHeroes = 5;
    inventoryBags.clear();
    claimedFreePassRewards.clear();
    claimedGuildPassRewards.clear();
    merchantSlotsData.clear();
    // A new object replaces the old one; anyone still holding the earlier pointer keeps the old
    // quests.
    questsData = std::make_shared<QuestsData>(now);
    isBetaTester = false;
    guildLevel = 1;
    guildName.clear();
    guildXp = 0;
    guildRewardsTaken.clear();
    gameVersion = 0;
    availableTeamPresets = 1;
    dungeonToLoad = std::string("1");  // a temporary dodges a false -Wrestrict in g++ 12
    dungeonTypeToLoad = DungeonType::Random;
    raidKeyQuality = ItemQuality::Common;
    equipingBagItemData = nullptr;
    enchantItem = nullptr;
    enchantRune = nullptr;
    rerollItem = nullptr;
    socketItem = nullptr;
    totalTeamPresets = 6;
    newsIds = kNewsIds;
}

void GlobalData::SaveGlobalData() {
    // Calling an empty std::function throws, so each hook is tested first. Without one, the call
    // does nothing.
    if (saveHook)
        saveHook();
}

void GlobalData::LoadGlobalData() {
    if (loadHook)
        loadHook();
}

void GlobalData::ShowWarningPopup(const std::string& text) {
    if (warningHook)
        warningHook(text);
}

// Either takes the full amount or changes nothing: with 2000 gold, removing 2500 shows the popup,
// skips the save and returns false.
bool GlobalData::RemoveGold(int32_t removedGoldAmount) {
    if (gold < removedGoldAmount) {
        ShowWarningPopup("Not enough Gold");
        return false;
    }
    // The subtraction is done in 64 bits because a negative amount adds gold: 2,000,000,000 minus
    // -2,000,000,000 would overflow 32 bits, and is held at 2,147,483,647.
    gold = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(gold) - removedGoldAmount,
                                                    std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
    SaveGlobalData();
    return true;
}

void GlobalData::AddGold(int32_t addedGoldAmount) {
    gold = SaturatingAdd(gold, addedGoldAmount);
    SaveGlobalData();
}

void GlobalData::IncreaseInfiniteDungeonRank() {
    infiniteDungeonLevel = SaturatingAdd(infiniteDungeonLevel, 1);
    SaveGlobalData();
}

// Gives the total experience at which a level is completed, not the cost of that level alone.
// Level 0 gives 0, and level 10 gives (130 + 100 + 20) * 4 * 2 = 2000.
int32_t GlobalData::GetGuildExpByLevel(int32_t level) {
    // Each step rounds to a 32-bit float, in the order the curve is written.
    const float t = static_cast<float>(level);
    const float squared = t * t * 1.3f;
    const float cubed = static_cast<float>(std::pow(t, 3.0f)) * 0.1f;
    const float v = (squared + cubed + static_cast<float>(SaturatingMul(2, level))) * 4.0f;
    return Rounded(2.0f * v);
}

void GlobalData::AddGuildExperience(int32_t exp) {
    guildXp = SaturatingAdd(guildXp, exp);
    // One gain may pass several levels. From level 1 with 0 experience, adding 100 passes the
    // totals of about 27 and 80, then stops at level 3, whose total is about 163.
    while (guildLevel < GlobalSettings::maxGuildLevel && guildXp >= GetGuildExpByLevel(guildLevel))
        ++guildLevel;
    // A loss empties the current level's bar at most; it never takes a level away.
    const int32_t floor = GetGuildExpByLevel(guildLevel - 1);
    if (guildXp < floor)
        guildXp = floor;
    // At the top level the experience is pinned to that level's total, so the bar reads full and
    // further gains have no effect.
    if (guildLevel >= GlobalSettings::maxGuildLevel)
        guildXp = GetGuildExpByLevel(GlobalSettings::maxGuildLevel);
    SaveGlobalData();
}

// Measures progress between the previous level's total and this one's. At level 3 with 100
// experience, that is about (100 - 80) / (163 - 80), or 0.24.
float GlobalData::GetGuildExpPercentage() {
    const int32_t low = GetGuildExpByLevel(guildLevel - 1);
    const int32_t high = GetGuildExpByLevel(guildLevel);
    // Equal totals would divide by zero, so the bar counts as full.
    if (high == low)
        return 1.0f;
    const float progress = static_cast<float>(static_cast<int64_t>(guildXp) - low) /
                           static_cast<float>(static_cast<int64_t>(high) - low);
    // A crafted save may hold experience outside the level's bar; the bar still reads 0..1.
    return std::clamp(progress, 0.0f, 1.0f);
}

namespace {

// Adds one to each quest of the list that passes the test and is not complete yet.
template <class Matches>
void AdvanceQuests(std::vector<QuestData>& quests, Matches matches) {
    for (auto& quest : quests) {
        // Finished quests are skipped, so counting stops at the required amount and they cause no
        // further saves.
        if (!matches(quest) || quest.amountDone >= quest.amountRequired)
            continue;
        ++quest.amountDone;
        GlobalData::SaveGlobalData();
    }
}

}  // namespace

void GlobalData::UpdateQuest(QuestType questType) {
    if (!questsData)
        return;
    // Only the type is compared, so a kill or cast quest advances here whatever its race or damage
    // type. UpdateKillQuest and UpdateCastQuest check those as well.
    const auto matches = [questType](const QuestData& q) { return q.type == questType; };
    AdvanceQuests(questsData->dailyQuestsData, matches);
    AdvanceQuests(questsData->weeklyQuestsData, matches);
}

void GlobalData::UpdateKillQuest(UnitRace unitRace) {
    if (!questsData)
        return;
    AdvanceQuests(questsData->dailyQuestsData, [unitRace](const QuestData& q) {
        return q.type == QuestType::Kill && q.killQuestType == unitRace;
    });
}

void GlobalData::UpdateCastQuest(DamageType damageType) {
    if (!questsData)
        return;
    AdvanceQuests(questsData->dailyQuestsData, [damageType](const QuestData& q) {
        return q.type == QuestType::Cast && q.castQuestType == damageType;
    });
}

int32_t GlobalData::GetGameVersionNumber() {
    return GetGameVersionNumber(runningVersion);
}

int32_t GlobalData::GetGameVersionNumber(std::string_view versionText) {
    // Pieces weigh 10000, 100, 1, then nothing. A piece counts by its leading digits, so
    // "5-beta" reads 5 and a piece without digits reads 0.
    int64_t total = 0;
    // "0.4.5" gives 0 * 10000 + 4 * 100 + 5 = 405. Integer division brings the weight to 0 after
    // the third piece.
    int64_t weight = 10000;
    size_t start = 0;
    // The <= lets empty text through as one piece worth 0. After the last piece, start lies past
    // the end and the loop stops.
    while (start <= versionText.size()) {
        size_t end = versionText.find('.', start);
        if (end == std::string_view::npos)
            end = versionText.size();
        int64_t piece = 0;
        for (size_t i = start; i < end && std::isdigit(static_cast<unsigned char>(versionText[i]));
             ++i) {
            // Capping at each digit keeps a long run of digits from overflowing; even the cap
            // times 10000 fits in 64 bits.
            piece = std::min<int64_t>(piece * 10 + (versionText[i] - '0'), 1'000'000'000);
        }
        total += piece * weight;
        weight /= 100;
        start = end + 1;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, std::numeric_limits<int32_t>::max()));
}

std::string GlobalData::SplitCamelCase(std::string_view source) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Starts at 1 so that a leading capital does not split off an empty piece.
    for (size_t i = 1; i < source.size(); ++i) {
        if (source[i] >= 'A' && source[i] <= 'Z') {
            pieces.push_back(source.substr(start, i - start));
            start = i;
        }
    }
    pieces.push_back(source.substr(start));
    std::string out;
    bool first = true;
    for (const auto piece : pieces) {
        // The word is dropped wherever it stands: "CritChancePercentage" becomes "Crit Chance".
        // Since first changes only when a piece is written, a dropped one leaves no stray space.
        if (piece == "Percentage")
            continue;
        if (!first)
            out += ' ';
        out += piece;
        first = false;
    }
    return out;
}

std::string GlobalData::PercentageSymbol(ItemAttribute attribute) {
    // The gh:: prefix is needed: without it the name would find this method itself and recurse
    // without end.
    return gh::PercentageSymbol(attribute);
}

}  // namespace gh
