#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dungeons/Dungeon.h"
#include "items/ItemData.h"
#include "platform/Behaviour.h"
#include "progression/DungeonKinds.h"

namespace gh {

class HeroData;
class LayoutGroup;
class Node;
class RandomSource;
class Text;

// Where the rewards get their loot; the game binds the item and gem generators, tests stand
// in for them.
struct RewardLoot {
    std::function<ItemPtr(int32_t level, int32_t betterQualityChance)> generateItem;
    std::function<ItemPtr(int32_t betterQualityChance)> generateKey;
    std::function<ItemPtr()> generateGem;
    std::function<ItemPtr(int32_t betterQualityChance)> generateRune;
};

// Settles a battle with the guild: a guild-experience stake when it starts, and when it is won
// experience, gold, items, reagents and by chance a key, a gem and a rune, shown on the won
// panel. Scene object "BattleRewardsManager".
class BattleRewardsManager : public Behaviour {
  public:
    static constexpr int32_t kReagentLevelCap = 11;
    static constexpr int32_t kReagentLevelSpan = 5;
    static constexpr int32_t kRaidItemLevel = 10;
    static constexpr int32_t kItemLevelCap = 10;
    static constexpr int32_t kBetterQualityCap = 5;

    // The base experience X and gold G of the waves, before the half-again bonus.
    struct Base {
        float xp = 0.0f;
        float gold = 0.0f;
    };

    static float DifficultyMultiplier(DungeonDifficulty difficulty);
    // Over every entry of every wave, for the dungeon kind recorded in GlobalData.
    static Base BaseRewards(const std::vector<DungeonStageData>& dungeonData);
    // The heroes in battle slots 0 to 3, fallen ones included.
    static int32_t HeroesInBattle();
    // The guild experience a battle takes when it starts, won or lost (a loss, so negative).
    static int32_t GuildXpStake(const Base& base);
    // A won battle pays its base experience or gold and half of it again.
    static int32_t WonAmount(float base);
    // A random dungeon gives one item a hero, at most three.
    static int32_t RandomDungeonItems(int32_t heroes);

    void RemoveSomeGuildXp(const std::vector<DungeonStageData>& dungeonData);
    // `dungeon` may be absent for a random or infinite battle; a raid without it draws its
    // reagents from an empty pool and gets no quality bonus from it.
    void ProcessRewards(const Dungeon* dungeon, const std::vector<DungeonStageData>& dungeonData);
    void GenerateRandomReagents(int32_t level, const std::vector<CraftingReagent>& craftingReagents,
                                bool isRaid);
    ItemQuality GetRandomReagentQuality();
    void GoToDungeonsListScene();

    // The won panel's area and the widget templates for the amounts.
    LayoutGroup* rewardsContainer = nullptr;
    bool fitRewardsContainer = false;  // narrow it to its tiles, to keep them centred
    const Node* rewardXp = nullptr;
    const Node* rewardGold = nullptr;
    std::vector<CraftingReagent> craftingReagentLootDrops;

    RandomSource* random = nullptr;
    RewardLoot loot;
    std::function<void()> playBackgroundMusic;
    // Rewards shown on the panel that a full inventory could not take.
    int32_t leftBehind = 0;
    // The won panel's line naming the heroes that reached a new level, and how a hero is
    // named there (the game gives the roster's display name).
    Text* levelUpText = nullptr;
    std::function<std::string(const HeroData& hero)> heroName;

    // "Level up: " and each hero with its new level, or empty when nobody levelled up.
    static std::string LevelUpLine(const std::vector<std::pair<std::string, int32_t>>& heroes);

  private:
    std::string NameOf(const HeroData& hero) const;
    void ShowAmount(const Node* widgetTemplate, int32_t amount);
    void GrantItem(const ItemPtr& item, bool clone);
    bool Roll(int32_t threshold);
};

}  // namespace gh
