/*
 * Works out what a battle is worth and pays it out. The enemies' levels give a base amount of
 * experience and gold, scaled by the kind of dungeon recorded in GlobalData; from it come the
 * guild's stake and the larger amounts for a win. ProcessRewards then runs in a fixed order:
 * amounts, reagents, items, key, gem, rune, and finally the heroes, the guild and the gold. Loot
 * goes through GrantItem, which stores it and, if there is a panel, shows it. Randomness comes
 * from one shared source, so the order of the draws affects what drops.
 */
#include "battle/BattleRewardsManager.h"

#include <algorithm>

#include "battle/ui/RewardWidgets.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/ui/Item.h"
#include "persistence/SaveTransaction.h"
#include "platform/Engine.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"

namespace gh {

namespace {

// Takes the place of the difficulty multiplier in raids and infinite dungeons.
constexpr int32_t kRaidAndInfiniteFactor = 2;
// These three are thresholds that a draw in Roll must reach, so a higher number means a rarer
// drop.
constexpr int32_t kKeyChance = 90;
constexpr int32_t kGemChance = 95;
constexpr int32_t kRuneChance = 75;
// Taken off the gem and rune thresholds for each hero, so a fuller party finds them more often.
constexpr int32_t kChancePerHero = 5;

bool AlreadyDropped(const std::vector<std::string>& dropped, const std::string& name) {
    return std::find(dropped.begin(), dropped.end(), name) != dropped.end();
}

// The key quality as a count 1 (Common) to 6 (Mythic); a quality from a damaged save counts
// as the nearest real key, so that it cannot ask for thousands of items.
int32_t KeyFactor(ItemQuality keyQuality) {
    return std::clamp(static_cast<int32_t>(keyQuality), 0,
                      static_cast<int32_t>(ItemQuality::Mythic)) +
           1;
}

// The kind recorded for this battle; one from a damaged save counts as a random dungeon.
DungeonType RecordedKind() {
    const DungeonType kind = GlobalData::dungeonTypeToLoad;
    return kind == DungeonType::Raid || kind == DungeonType::Infinite ? kind : DungeonType::Random;
}

}  // namespace

float BattleRewardsManager::DifficultyMultiplier(DungeonDifficulty difficulty) {
    switch (difficulty) {
        case DungeonDifficulty::Easy:
            return 0.6f;
        case DungeonDifficulty::Normal:
            return 1.0f;
        case DungeonDifficulty::Difficult:
            return 1.5f;
        case DungeonDifficulty::Hard:
            return 2.0f;
        case DungeonDifficulty::Expert:
            return 2.5f;
        case DungeonDifficulty::Master:
            return 3.0f;
    }
    // Reached only by a value outside the enum, which then counts as Normal.
    return 1.0f;
}

// Sums over every unit of every wave. Two level 5 units on Hard give 2.0 * 5 each, so 20 times the
// amount per level; in a raid the fixed factor 2 gives the same 20, before ProcessRewards applies
// the key.
BattleRewardsManager::Base BattleRewardsManager::BaseRewards(
    const std::vector<DungeonStageData>& dungeonData) {
    const bool random = RecordedKind() == DungeonType::Random;
    const float m = DifficultyMultiplier(GlobalData::randomDungeonDifficulty);
    Base base;
    for (const DungeonStageData& wave : dungeonData) {
        for (const DungeonStageUnitData& entry : wave.units) {
            // A level of zero or below counts as 1, so no entry can lower the sum.
            const int32_t lvl = std::max(entry.unitLavel, 1);
            if (random) {
                base.xp += m * static_cast<float>(lvl) *
                           static_cast<float>(GlobalSettings::experiencePerUnitLevel);
                base.gold += m * static_cast<float>(lvl) *
                             static_cast<float>(GlobalSettings::goldPerUnitLevel);
            } else {
                base.xp += static_cast<float>(kRaidAndInfiniteFactor * lvl *
                                              GlobalSettings::experiencePerUnitLevel);
                base.gold += static_cast<float>(kRaidAndInfiniteFactor * lvl *
                                                GlobalSettings::goldPerUnitLevel);
            }
        }
    }
    return base;
}

// Counts the filled slots, 0 to 4, without asking whether the heroes survived.
int32_t BattleRewardsManager::HeroesInBattle() {
    int32_t h = 0;
    for (int32_t slot = 0; slot < 4; ++slot)
        h += HeroesData::GetHeroBySlotId(slot) ? 1 : 0;
    return h;
}

// Negative by design of its use: AddGuildExperience receives it as a loss. A base of 100 gives
// -30.
int32_t BattleRewardsManager::GuildXpStake(const Base& base) {
    return Rounded(-0.3f * base.xp);
}

// Half as much again as the base: 100 becomes 150.
int32_t BattleRewardsManager::WonAmount(float base) {
    return Rounded(base + base * 0.5f);
}

// One item per hero up to three, so a fourth hero adds none and an empty party gets none.
int32_t BattleRewardsManager::RandomDungeonItems(int32_t heroes) {
    return std::min(heroes, 3);
}

void BattleRewardsManager::RemoveSomeGuildXp(const std::vector<DungeonStageData>& dungeonData) {
    GlobalData::AddGuildExperience(GuildXpStake(BaseRewards(dungeonData)));
}

void BattleRewardsManager::ProcessRewards(const Dungeon* dungeon,
                                          const std::vector<DungeonStageData>& dungeonData) {
    // Declared first, so it is destroyed last and spans every change to saved data made below.
    SaveTransaction saving;
    const int32_t h = HeroesInBattle();
    Base base = BaseRewards(dungeonData);
    const DungeonType kind = RecordedKind();

    // The starting values are the raid's levels; the Raid case sets no level of its own.
    int32_t itemLevel = kRaidItemLevel;
    int32_t itemCount = 0;
    int32_t qualityBonus = 0;
    int32_t reagentLevel = kRaidItemLevel;
    switch (kind) {
        case DungeonType::Infinite:
            itemLevel = std::min(GlobalData::infiniteDungeonLevel, kItemLevelCap);
            itemCount = 3;
            // Integer division: level 23 adds 4.
            qualityBonus = GlobalData::infiniteDungeonLevel / 5;
            // Passed on without the item cap, since GenerateRandomReagents applies its own.
            reagentLevel = GlobalData::infiniteDungeonLevel;
            break;
        case DungeonType::Raid: {
            // The key scales everything. A factor of 3 gives three items and triples experience
            // and gold; with a betterQualityChance of 20 the bonus is 10 + 3 = 13, and without a
            // dungeon just 3.
            const int32_t k = KeyFactor(GlobalData::raidKeyQuality);
            itemCount = k;
            qualityBonus = (dungeon != nullptr ? dungeon->betterQualityChance / 2 : 0) + k;
            base.xp *= static_cast<float>(k);
            base.gold *= static_cast<float>(k);
            break;
        }
        case DungeonType::Random:
            itemLevel = std::min(GlobalData::randomDungeonLevel, kItemLevelCap);
            itemCount = RandomDungeonItems(h);
            // Level 23 on Hard gives 2 + 4 = 6. Easy still adds 1, as 0.6 rounds up.
            qualityBonus = Rounded(DifficultyMultiplier(GlobalData::randomDungeonDifficulty)) +
                           GlobalData::randomDungeonLevel / 5;
            reagentLevel = GlobalData::randomDungeonLevel;
            break;
    }
    const bool raid = kind == DungeonType::Raid;

    // Taken after the switch, so that the raid key's factor is included.
    const int32_t experience = WonAmount(base.xp);
    const int32_t gold = WonAmount(base.gold);
    ShowAmount(rewardXp, experience);
    ShowAmount(rewardGold, gold);

    static const std::vector<CraftingReagent> kNoReagents;
    // Both branches name existing lists, so the reference binds without a copy. A raid without a
    // dungeon gets the empty list and hence no reagents.
    const std::vector<CraftingReagent>& pool =
        raid ? (dungeon != nullptr ? dungeon->craftingReagentLootDrops : kNoReagents)
             : craftingReagentLootDrops;
    GenerateRandomReagents(reagentLevel, pool, raid);

    // The capped bonus is used twice: it is passed to the generators for items, keys and runes,
    // and it lowers the thresholds of the rolls. With four heroes and a bonus of 2 a key needs 88,
    // a gem 95 - 20 - 2 = 73 and a rune 53.
    const int32_t b = std::min(qualityBonus, kBetterQualityCap);
    for (int32_t i = 0; i < itemCount; ++i) {
        ItemPtr item = loot.generateItem ? loot.generateItem(itemLevel, b) : nullptr;
        if (!item)
            continue;
        // The quantity is set before the inventory saves the item.
        item->quantity = 1;
        GrantItem(item, false);
    }
    // The level read is that of the random dungeon, whatever kind was fought. Below 5 no draw is
    // made, while a missing generator still costs one, so reordering these tests would shift the
    // later draws.
    if (GlobalData::randomDungeonLevel >= 5 && Roll(kKeyChance - b) && loot.generateKey) {
        if (ItemPtr key = loot.generateKey(b)) {
            GrantItem(key, true);
        }
    }
    if (Roll(kGemChance - kChancePerHero * h - b) && loot.generateGem) {
        if (ItemPtr gem = loot.generateGem()) {
            GrantItem(gem, true);
        }
    }
    // In a random dungeon the test stops before the roll, so no draw is spent on a rune.
    if (kind != DungeonType::Random && Roll(kRuneChance - kChancePerHero * h - b) &&
        loot.generateRune) {
        if (ItemPtr rune = loot.generateRune(b)) {
            GrantItem(rune, true);
        }
    }
    if (raid)
        GlobalData::UpdateQuest(QuestType::ClearRaid);

    std::vector<std::pair<std::string, int32_t>> levelled;
    for (int32_t slot = 0; slot < 4; ++slot) {
        HeroPtr hero = HeroesData::GetHeroBySlotId(slot);
        if (!hero || !hero->activeTemplateData)
            continue;
        HeroTemplateData& record = *hero->activeTemplateData;
        const int32_t before = record.level;
        // Each hero gets the full amount, not a share, and the guild gets the same amount below.
        record.AddExperience(experience);
        // Several levels gained at once make one entry, with the final level.
        if (record.level > before)
            levelled.emplace_back(NameOf(*hero), record.level);
    }
    if (levelUpText != nullptr) {
        levelUpText->text = LevelUpLine(levelled);
        levelUpText->SetActive(!levelled.empty());
    }
    GlobalData::AddGuildExperience(experience);
    GlobalData::AddGold(gold);
    // Comes after the loot has been worked out from the dungeon level, so it cannot affect this
    // battle's rewards.
    if (kind == DungeonType::Infinite)
        GlobalData::IncreaseInfiniteDungeonRank();
    HeroesData::SaveHeroes();
}

// The hook has the first say, then the custom name, then the template's name; a hero with none of
// these gives an empty text.
std::string BattleRewardsManager::NameOf(const HeroData& hero) const {
    if (heroName)
        return heroName(hero);
    if (!hero.customName.empty())
        return hero.customName;
    return hero.activeTemplateData ? hero.activeTemplateData->unitDataTemplateName : "";
}

// Two heroes give "Level up: A (3), B (5)"; an empty list gives an empty text, and the caller then
// hides the label.
std::string BattleRewardsManager::LevelUpLine(
    const std::vector<std::pair<std::string, int32_t>>& heroes) {
    std::string line;
    for (const auto& [name, level] : heroes) {
        line += line.empty() ? "Level up: " : ", ";
        line += name + " (" + std::to_string(level) + ")";
    }
    return line;
}

void BattleRewardsManager::GenerateRandomReagents(
    int32_t level, const std::vector<CraftingReagent>& craftingReagents, bool isRaid) {
    if (random == nullptr)
        return;
    // The number of tries, not of reagents: a try without a candidate yields nothing.
    const int32_t drops = random->Range(2, 4);
    const int32_t top = std::min(level, kReagentLevelCap);
    // The window never reaches below level 1. It binds only outside raids, where every reagent
    // that has item data is eligible.
    const int32_t lowest = std::max(top - kReagentLevelSpan, 1);
    std::vector<const CraftingReagent*> eligible;
    for (const CraftingReagent& reagent : craftingReagents) {
        if (!reagent.itemData)
            continue;
        const int32_t l = reagent.itemData->level;
        if (isRaid || (l >= lowest && l <= top))
            eligible.push_back(&reagent);
    }
    std::vector<std::string> dropped;
    for (int32_t i = 0; i < drops; ++i) {
        // The first try is Common without a draw. In a raid the quality does not limit the choice,
        // but it still sets the quantity further down.
        const ItemQuality quality = i == 0 ? ItemQuality::Common : GetRandomReagentQuality();
        std::vector<const CraftingReagent*> candidates;
        for (const CraftingReagent* reagent : eligible) {
            const ItemData& item = *reagent->itemData;
            if ((isRaid || item.quality == quality) && !AlreadyDropped(dropped, item.itemName))
                candidates.push_back(reagent);
        }
        // The try is lost and not repeated with another quality. Since names already dropped are
        // excluded, a small pool can run dry.
        if (candidates.empty())
            continue;
        const int32_t pick = random->Range(0, static_cast<int32_t>(candidates.size()));
        // A clone, so that setting the quantity does not alter the entry in the loot list.
        auto item = candidates[static_cast<size_t>(pick)]->itemData->GetClone();
        dropped.push_back(item->itemName);
        if (quality == ItemQuality::Common)
            item->quantity = random->Range(1, 4);
        else if (quality == ItemQuality::Uncommon)
            item->quantity = random->Range(1, 3);
        else
            item->quantity = 1;
        GrantItem(item, true);
    }
}

// A draw of 40 is still Common, 41 to 70 is Uncommon and 71 or more is Rare. Without a random
// source it is Common.
ItemQuality BattleRewardsManager::GetRandomReagentQuality() {
    const int32_t r = random != nullptr ? random->Range(0, 100) : 0;
    if (r <= 40)
        return ItemQuality::Common;
    if (r <= 70)
        return ItemQuality::Uncommon;
    return ItemQuality::Rare;
}

void BattleRewardsManager::GoToDungeonsListScene() {
    // The scene change may drop this manager at once; nothing of it is used afterwards.
    const std::function<void()> music = playBackgroundMusic;
    GetEngine().LoadScene("DungeonSelectScene");
    if (music)
        music();
}

// Without a random source every roll fails. A draw of 93 passes a threshold of 90 but not one of
// 95, and a threshold of 1 or less is passed by every draw.
bool BattleRewardsManager::Roll(int32_t threshold) {
    return random != nullptr && random->Range(1, 100) >= threshold;
}

void BattleRewardsManager::ShowAmount(const Node* widgetTemplate, int32_t amount) {
    // Only the display is skipped; ProcessRewards credits the amounts itself.
    if (rewardsContainer == nullptr || widgetTemplate == nullptr)
        return;
    Reward::Create(*rewardsContainer, *widgetTemplate)->SetAmount(amount);
    if (fitRewardsContainer)
        FitRewardsContainer(*rewardsContainer);
}

void BattleRewardsManager::GrantItem(const ItemPtr& item, bool clone) {
    // A full inventory drops what does not fit; the panel then says so instead of showing
    // the item as won.
    const bool fits = InventoryData::CanAddToInventory(*item);
    // Whether it fits was asked before this call, because afterwards the answer would be about an
    // inventory that may already hold the item.
    InventoryData::AddItem(item, clone);
    if (rewardsContainer == nullptr)
        return;
    Node* tile = Item::Create(*rewardsContainer, item).GetNode();
    // The tile is made either way; one that did not fit is marked and counted. Without a panel the
    // method has already returned, so leftBehind counts only tiles shown.
    if (!fits) {
        MarkLeftBehind(*tile);
        ++leftBehind;
    }
    if (fitRewardsContainer)
        FitRewardsContainer(*rewardsContainer);
}

}  // namespace gh
