/*
 * Checks how a won battle turns the levels of its waves into experience, gold, items and reagents,
 * and how the end panels close up when the restart button is hidden. A reward test sets the
 * dungeon's kind and level in the static stores, scripts the draws, runs the rewards manager, then
 * reads what the loot generators were asked for, which tiles appeared and what reached the
 * inventory. Draws are used in a fixed order: the number of reagent drops, the draws of those
 * drops, then key, gem and rune where the dungeon allows them. The stores are shared by the whole
 * program, so the bench resets them at both ends.
 */
#include <gtest/gtest.h>

#include "battle/BattleRewardsManager.h"
#include "battle/ui/RewardWidgets.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "platform/Random.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

// One wave: `enemies` entries at `level`, the rest of the four empty (level 0).
DungeonStageData Wave(int32_t enemies, int32_t level) {
    // Always four entries, because empty ones still count towards the base reward: two enemies at
    // level 7 add up to 7 + 7 + 1 + 1 = 16. An empty entry has no unit template.
    DungeonStageData wave;
    for (int32_t i = 0; i < 4; ++i) {
        DungeonStageUnitData entry;
        entry.unitLavel = i < enemies ? level : 0;
        if (i < enemies)
            entry.unitTemplate = std::make_shared<UnitDataTemplate>();
        wave.units.push_back(entry);
    }
    return wave;
}

// Starts at quantity 1, which a later test relies on to show that a drop leaves the pool's record
// alone.
CraftingReagent Reagent(const std::string& name, int32_t level, ItemQuality quality) {
    CraftingReagent r;
    r.itemData->itemName = name;
    r.itemData->level = level;
    r.itemData->quality = quality;
    r.itemData->type = ItemType::CraftingReagent;
    r.itemData->quantity = 1;
    r.itemData->stackSize = 99;
    return r;
}

// Fresh stores, four heroes in the battle slots (or fewer), loot that records what it was
// asked for, and the won panel's widgets.
struct RewardsBench {
    // The save hooks count calls and capture this bench, so the destructor has to take them out
    // again. Each hero gets a battle slot and one template, shared between its active pointer and
    // its list.
    explicit RewardsBench(int32_t heroes = 4) {
        GlobalData::Reset(DateTime{});
        GlobalData::saveHook = [this] { ++globalSaves; };
        HeroesData::Reset();
        HeroesData::loaded = true;
        HeroesData::saveHook = [this] { ++heroSaves; };
        InventoryData::Reset();
        InventoryData::loaded = true;
        InventoryData::saveHook = [this] { ++inventorySaves; };
        for (int32_t slot = 0; slot < heroes; ++slot) {
            auto hero = std::make_shared<HeroData>();
            hero->activeTemplateData = std::make_shared<HeroTemplateData>();
            hero->heroesTemplateData = {hero->activeTemplateData};
            hero->battleSlotId = slot;
            HeroesData::heroesData.push_back(hero);
        }
        rewards = root.AddBehaviour<BattleRewardsManager>();
        // The manager keeps this address. Tests assign a new script into the same object, so the
        // pointer stays good from one script to the next.
        rewards->random = &random;
        // The generators note their arguments in the order of the calls, so a test can check both
        // what was asked for and when.
        rewards->loot.generateItem = [this](int32_t level, int32_t b) {
            asked.push_back("item " + std::to_string(level) + " " + std::to_string(b));
            auto sword = Loot("Sword", ItemType::Weapon);
            sword->quantity = 5;  // the rewards make it one
            return sword;
        };
        rewards->loot.generateKey = [this](int32_t b) {
            asked.push_back("key " + std::to_string(b));
            return Loot("Key", ItemType::RaidKey);
        };
        rewards->loot.generateGem = [this] {
            asked.push_back("gem");
            return Loot("Gem", ItemType::Gem);
        };
        rewards->loot.generateRune = [this](int32_t b) {
            asked.push_back("rune " + std::to_string(b));
            return Loot("Rune", ItemType::Rune);
        };
        // Needs the manager to exist already, as it is passed by reference.
        BuildRewardWidgets(panel, *rewards);
    }
    // The hooks go first: they point into this bench, while the static stores live on after it.
    ~RewardsBench() {
        GlobalData::saveHook = nullptr;
        HeroesData::saveHook = nullptr;
        InventoryData::saveHook = nullptr;
        GlobalData::Reset(DateTime{});
        HeroesData::Reset();
        InventoryData::Reset();
    }

    static ItemPtr Loot(const std::string& name, ItemType type) {
        auto item = std::make_shared<ItemData>();
        item->itemName = name;
        item->type = type;
        item->quantity = 1;
        return item;
    }
    // A tile with an amount text reads as name and amount, such as "rewardXp 60"; any other tile
    // gives its name alone.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& child : rewards->rewardsContainer->Children()) {
            if (auto* amount = child->FindAs<Text>("amount"))
                out.push_back(child->Name() + " " + amount->text);
            else
                out.push_back(child->Name());
        }
        return out;
    }
    std::vector<std::string> Inventory() const {
        std::vector<std::string> out;
        for (const auto& item : InventoryData::itemsData)
            out.push_back(item->itemName + " x" + std::to_string(item->quantity));
        return out;
    }
    void Random(DungeonDifficulty difficulty, int32_t level) {
        GlobalData::dungeonTypeToLoad = DungeonType::Random;
        GlobalData::randomDungeonDifficulty = difficulty;
        GlobalData::randomDungeonLevel = level;
    }
    // Gives the change in guild experience, negative for a loss. It overwrites the guild's level
    // and experience, so a test that compares guild experience later has to read its starting
    // value after this call.
    int32_t StakeOf(const std::vector<DungeonStageData>& waves) {
        GlobalData::guildLevel = 5;
        GlobalData::guildXp = GlobalData::GetGuildExpByLevel(4) + 500;
        const int32_t before = GlobalData::guildXp;
        rewards->RemoveSomeGuildXp(waves);
        return GlobalData::guildXp - before;
    }

    Node root{"root"};
    Node panel{"wonPanel"};
    ScriptedRandom random;
    // Owned by root, which is declared earlier and so outlives this pointer.
    BattleRewardsManager* rewards = nullptr;
    std::vector<std::string> asked;
    int globalSaves = 0, heroSaves = 0, inventorySaves = 0;
};

// The multiplier scales the base reward and also shows in the quality bonus passed to the item
// generator. At level 3 that bonus is 1 up to Normal, 2 from Difficult to Expert and 3 for Master.
TEST(BattleRewards, DifficultyScalesTheBaseOfRandomDungeons) {
    struct Case {
        DungeonDifficulty difficulty;
        float m;
        int32_t qualityBonusAtLevel3;
    };
    const Case cases[] = {
        {DungeonDifficulty::Easy, 0.6f, 1},      {DungeonDifficulty::Normal, 1.0f, 1},
        {DungeonDifficulty::Difficult, 1.5f, 2}, {DungeonDifficulty::Hard, 2.0f, 2},
        {DungeonDifficulty::Expert, 2.5f, 2},    {DungeonDifficulty::Master, 3.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.difficulty));
        RewardsBench bench;
        bench.Random(c.difficulty, 3);
        EXPECT_EQ(BattleRewardsManager::DifficultyMultiplier(c.difficulty), c.m);
        bench.random = ScriptedRandom{2, 0, 99};
        bench.rewards->ProcessRewards(nullptr, {Wave(1, 3)});
        // Items are asked for before any key, gem or rune, so the first request is an item.
        EXPECT_EQ(bench.asked.front(), "item 3 " + std::to_string(c.qualityBonusAtLevel3));
    }
}

// Four units at level 10 with a multiplier of 1 make a base of 40. The stake is 30% of it, 12, and
// the reward one and a half times it, 60.
TEST(BattleRewards, NormalLevelTenWithFourHeroes) {
    RewardsBench bench;
    bench.Random(DungeonDifficulty::Normal, 10);
    const std::vector<DungeonStageData> waves{Wave(4, 10)};
    EXPECT_EQ(BattleRewardsManager::BaseRewards(waves).xp, 40.0f);
    EXPECT_EQ(bench.StakeOf(waves), -12);

    GlobalData::gold = 100;
    const int32_t guildXp = GlobalData::guildXp;
    // Two reagent drops from an empty pool, then the key at 87 (its threshold) and the gem
    // at 71 (one short of 72); no rune for a random dungeon.
    bench.random = ScriptedRandom{2, 50, 87, 71};
    // There is no dungeon to supply reagents, so the two drops use up a count and one quality draw
    // but yield nothing: the first drop is Common without a draw.
    bench.rewards->ProcessRewards(nullptr, waves);
    EXPECT_EQ(bench.random.Remaining(), 0u);
    EXPECT_EQ(bench.asked,
              (std::vector<std::string>{"item 10 3", "item 10 3", "item 10 3", "key 3"}));
    EXPECT_EQ(bench.Shown(), (std::vector<std::string>{"rewardXp 60", "rewardGold 60", "Item",
                                                       "Item", "Item", "Item"}));
    EXPECT_EQ(bench.Inventory(),
              (std::vector<std::string>{"Sword x1", "Sword x1", "Sword x1", "Key x1"}));
    EXPECT_EQ(GlobalData::gold, 160);
    EXPECT_EQ(GlobalData::guildXp, guildXp + 60);
    // The 60 is not split: each of the four heroes gets all of it.
    for (const HeroPtr& hero : HeroesData::heroesData)
        EXPECT_EQ(hero->activeTemplateData->exp1, 60);
    // One save covers the whole party.
    EXPECT_EQ(bench.heroSaves, 1);
}

// Covers a hero at the top level, two that rise and one that gains too little. Names come out in
// hero order, a custom name standing in for the template's, with the level reached in brackets.
TEST(BattleRewards, TheWonPanelNamesTheHeroesThatLevelledUp) {
    RewardsBench bench;
    bench.Random(DungeonDifficulty::Normal, 10);
    auto& heroes = HeroesData::heroesData;
    heroes[0]->activeTemplateData->SetLevel(10);  // nothing left to reach
    heroes[1]->customName = "Brand";
    heroes[1]->activeTemplateData->SetLevel(3);  // 40 + 60 passes 82
    heroes[2]->activeTemplateData->unitDataTemplateName = "Nord Squire";
    heroes[2]->activeTemplateData->SetLevel(1);
    heroes[3]->activeTemplateData->SetLevel(9);
    heroes[3]->activeTemplateData->exp1 = HeroTemplateData::GetExpByLevel(8);  // far from 9
    bench.random = ScriptedRandom{2, 50, 99, 99};
    bench.rewards->ProcessRewards(nullptr, {Wave(4, 10)});
    const Text& line = *bench.rewards->levelUpText;
    EXPECT_TRUE(line.ActiveSelf());
    // 0 + 60 passes 14 and 40, short of 82.
    EXPECT_EQ(line.text, "Level up: Brand (4), Nord Squire (3)");
    EXPECT_EQ(heroes[3]->activeTemplateData->level, 9);

    // The first win used up its script, so a second one needs its own. With all heroes at level 10
    // nobody can rise, and the line left from the first win has to be hidden.
    bench.random = ScriptedRandom{2, 50, 99, 99};
    for (const HeroPtr& hero : heroes)
        hero->activeTemplateData->SetLevel(10);
    bench.rewards->ProcessRewards(nullptr, {Wave(4, 10)});
    EXPECT_FALSE(line.ActiveSelf());
}

// Each wave counts 7 + 7 + 1 + 1 = 16, three waves 48, and Hard doubles that to 96. The reward is
// one and a half times the base, 144.
TEST(BattleRewards, EmptyEntriesCountAsLevelOne) {
    RewardsBench bench;
    bench.Random(DungeonDifficulty::Hard, 7);
    const std::vector<DungeonStageData> waves{Wave(2, 7), Wave(2, 7), Wave(2, 7)};
    EXPECT_EQ(BattleRewardsManager::BaseRewards(waves).xp, 96.0f);
    bench.random = ScriptedRandom{2, 50, 99, 99};
    bench.rewards->ProcessRewards(nullptr, waves);
    EXPECT_EQ(bench.Shown().front(), "rewardXp 144");
    EXPECT_EQ(bench.Shown()[1], "rewardGold 144");
}

// A raid doubles the level sum of 40 to a base of 80, and the stake is 30% of that, 24. The Rare
// key triples the reward alone: 80 x 1.5 x 3 = 360.
TEST(BattleRewards, RaidKeyMultipliesRewardsButNotTheStake) {
    RewardsBench bench;
    GlobalData::dungeonTypeToLoad = DungeonType::Raid;
    GlobalData::raidKeyQuality = ItemQuality::Rare;
    GlobalData::randomDungeonLevel = 1;  // no key at this level, whatever the kind
    Dungeon raid;
    raid.betterQualityChance = 6;
    const std::vector<DungeonStageData> waves{Wave(4, 10)};
    EXPECT_EQ(BattleRewardsManager::BaseRewards(waves).xp, 80.0f);
    EXPECT_EQ(bench.StakeOf(waves), -24);
    // Reagents: two drops from an empty pool; gem at 70 = 95 - 20 - 5; rune at 50 = 75 - 20 - 5.
    bench.random = ScriptedRandom{2, 50, 70, 50};
    bench.rewards->ProcessRewards(&raid, waves);
    EXPECT_EQ(bench.random.Remaining(), 0u);
    EXPECT_EQ(bench.asked,
              (std::vector<std::string>{"item 10 5", "item 10 5", "item 10 5", "gem", "rune 5"}));
    EXPECT_EQ(bench.Shown().front(), "rewardXp 360");
}

// Two heroes still get three items here, unlike in a random dungeon. The units are level 12, yet
// the items are asked for at level 10. The reward of 144 is three times the level sum of 48.
TEST(BattleRewards, InfiniteRankRisesAfterTheWin) {
    RewardsBench bench(2);
    GlobalData::dungeonTypeToLoad = DungeonType::Infinite;
    GlobalData::infiniteDungeonLevel = 12;
    GlobalData::randomDungeonLevel = 5;
    // Key needs 88 with b = 2: 87 misses. Gem needs 83, rune 63.
    bench.random = ScriptedRandom{2, 50, 87, 82, 63};
    bench.rewards->ProcessRewards(nullptr, {Wave(4, 12)});
    EXPECT_EQ(bench.random.Remaining(), 0u);
    EXPECT_EQ(bench.asked,
              (std::vector<std::string>{"item 10 2", "item 10 2", "item 10 2", "rune 2"}));
    EXPECT_EQ(GlobalData::infiniteDungeonLevel, 13);
    EXPECT_EQ(bench.Shown().front(), "rewardXp 144");
}

TEST(BattleRewards, RandomDungeonGivesAnItemPerHeroUpToThree) {
    for (int32_t heroes : {1, 2, 3, 4}) {
        SCOPED_TRACE(heroes);
        RewardsBench bench(heroes);
        bench.Random(DungeonDifficulty::Normal, 1);
        // At level 1 there is no key draw, and the 1 misses the gem, so the requests counted below
        // are items alone.
        bench.random = ScriptedRandom{2, 50, 1};
        bench.rewards->ProcessRewards(nullptr, {Wave(4, 1)});
        EXPECT_EQ(bench.asked.size(), static_cast<size_t>(std::min(heroes, 3)));
    }
}

// A pick is an index into the reagents that match both level and quality. Copper Ore is too low
// and Star Dust too high, so Iron Ore is Common pick 0, while Linen and Silk are Uncommon picks 0
// and 1.
TEST(BattleRewards, ReagentsDrawQualityThenPickThenQuantity) {
    RewardsBench bench;
    const std::vector<CraftingReagent> pool{
        Reagent("Copper Ore", 1, ItemQuality::Common), Reagent("Iron Ore", 6, ItemQuality::Common),
        Reagent("Linen", 6, ItemQuality::Uncommon),    Reagent("Silk", 6, ItemQuality::Uncommon),
        Reagent("Star Dust", 14, ItemQuality::Rare),
    };
    // Level 13 caps at 11: levels 6 to 11 are eligible. Three drops: Common (no draw) pick 0
    // quantity 3; Uncommon (41) pick 1 quantity 2; Rare (71): none eligible, nothing.
    bench.random = ScriptedRandom{3, 0, 3, 41, 1, 2, 71};
    bench.rewards->GenerateRandomReagents(13, pool, false);
    EXPECT_EQ(bench.random.Remaining(), 0u);
    EXPECT_EQ(bench.Inventory(), (std::vector<std::string>{"Iron Ore x3", "Silk x2"}));
    // The drop that found nothing leaves no tile either.
    EXPECT_EQ(bench.Shown(), (std::vector<std::string>{"Item", "Item"}));
    // The pool's own records are copied, never handed out.
    EXPECT_EQ(pool[1].itemData->quantity, 1);
}

// A name that has dropped leaves the choice, so pick 0 means Copper Ore the first time and Tin Ore
// the second. The third drop still takes its quality draw, but no pick or quantity.
TEST(BattleRewards, ReagentsNeverDropTwice) {
    RewardsBench bench;
    const std::vector<CraftingReagent> pool{Reagent("Copper Ore", 1, ItemQuality::Common),
                                            Reagent("Tin Ore", 1, ItemQuality::Common)};
    // Common, Common (40), Common (0): the third finds both names taken.
    bench.random = ScriptedRandom{3, 0, 1, 40, 0, 1, 0};
    bench.rewards->GenerateRandomReagents(1, pool, false);
    EXPECT_EQ(bench.random.Remaining(), 0u);
    EXPECT_EQ(bench.Inventory(), (std::vector<std::string>{"Copper Ore x1", "Tin Ore x1"}));
}

// The last argument lifts the level and quality filters: an Epic reagent of level 20 drops at
// level 10 on a Common roll. The rolled quality still decides the quantity, drawn for Common and
// fixed at 1 for Rare.
TEST(BattleRewards, RaidReagentsComeFromTheWholePoolOfAnyQuality) {
    RewardsBench bench;
    const std::vector<CraftingReagent> pool{Reagent("Dragon Scale", 20, ItemQuality::Epic),
                                            Reagent("Copper Ore", 1, ItemQuality::Common)};
    // Common: pick 0, quantity 2; Rare (90): pick 0 of what is left, quantity 1 without a draw.
    bench.random = ScriptedRandom{2, 0, 2, 90, 0};
    bench.rewards->GenerateRandomReagents(10, pool, true);
    EXPECT_EQ(bench.random.Remaining(), 0u);
    EXPECT_EQ(bench.Inventory(), (std::vector<std::string>{"Dragon Scale x2", "Copper Ore x1"}));
}

// Tests both edges of each band: 0 to 40 is Common, 41 to 70 Uncommon, 71 to 99 Rare. Each call
// takes exactly one draw.
TEST(BattleRewards, ReagentQualityLaw) {
    RewardsBench bench;
    const std::pair<int32_t, ItemQuality> cases[] = {
        {0, ItemQuality::Common},    {40, ItemQuality::Common}, {41, ItemQuality::Uncommon},
        {70, ItemQuality::Uncommon}, {71, ItemQuality::Rare},   {99, ItemQuality::Rare}};
    for (auto [draw, quality] : cases) {
        bench.random.Push(draw);
        EXPECT_EQ(bench.rewards->GetRandomReagentQuality(), quality) << draw;
    }
}

// Enum values outside their range must still give ordinary rewards. Four units at level 1 with a
// multiplier of 1 make a base of 4 and a reward of 6.
TEST(BattleRewards, DamagedSaveValuesStayInBounds) {
    RewardsBench bench;
    GlobalData::dungeonTypeToLoad = static_cast<DungeonType>(77);
    GlobalData::randomDungeonDifficulty = static_cast<DungeonDifficulty>(-3);
    GlobalData::randomDungeonLevel = 1;
    bench.random = ScriptedRandom{2, 50, 1};
    bench.rewards->ProcessRewards(nullptr, {Wave(4, 1)});
    // Counted as a random dungeon of multiplier 1: no rune draw, three items.
    EXPECT_EQ(bench.random.Remaining(), 0u);
    EXPECT_EQ(bench.asked.size(), 3u);
    EXPECT_EQ(bench.Shown().front(), "rewardXp 6");

    // This second bench resets the shared stores and takes over their hooks while the first is
    // still alive, so nothing of the first can be checked from here on.
    RewardsBench raid;
    GlobalData::dungeonTypeToLoad = DungeonType::Raid;
    GlobalData::raidKeyQuality = static_cast<ItemQuality>(1000000);
    raid.random = ScriptedRandom{2, 50, 1, 1};
    raid.rewards->ProcessRewards(nullptr, {Wave(4, 1)});
    EXPECT_EQ(raid.asked.size(), 6u);  // as for a mythic key
}

TEST(BattleRewards, AFullInventoryDropsRewardsAndThePanelSaysSo) {
    RewardsBench bench;
    bench.Random(DungeonDifficulty::Normal, 1);
    // Fills the list directly, without the manager, so the stones add no tiles and nothing to
    // leftBehind.
    while (InventoryData::GetInventoryFreeSlots() > 1)
        InventoryData::itemsData.push_back(RewardsBench::Loot("Stone", ItemType::Weapon));
    bench.random = ScriptedRandom{2, 50, 1};
    bench.rewards->ProcessRewards(nullptr, {Wave(4, 1)});
    // The last free slot takes the first item; the other two are dropped, as the inventory's
    // own rule says, and their tiles are dimmed.
    EXPECT_EQ(InventoryData::GetInventoryFreeSlots(), 0);
    EXPECT_EQ(bench.rewards->leftBehind, 2);
    const Node& container = *bench.rewards->rewardsContainer;
    // The experience and gold tiles come first, so the three items are children 2 to 4: the second
    // child index holds the one that fitted, the third the first that did not.
    ASSERT_EQ(container.ChildCount(), 5u);
    EXPECT_EQ(container.Child(2)->Find("leftBehind"), nullptr);
    EXPECT_NE(container.Child(3)->Find("leftBehind"), nullptr);
    EXPECT_TRUE(bench.panel.Find("inventoryFullText")->ActiveSelf());
    // The reward adds 6 to the 2000 gold that a reset leaves.
    EXPECT_EQ(GlobalData::gold, 2006);  // gold and experience are granted all the same
}

// A replay offers no fresh start; the panels that had one close the room it held.
TEST(BattleRewards, HidingTheRestartButtonLeavesNoHole) {
    Node root;
    auto* manager = root.AddBehaviour<BattleRewardsManager>();
    // Builds a veil with an inner box named "panel", the shape the button helpers work on. They
    // take the veil, while sizes are read from the box.
    auto panel = [&root](const char* name, float height) {
        Node* veil = root.Add<Node>(name);
        veil->Add<Image>("panel")->SetSize({1040, height});
        return veil;
    };
    // Defeat: the restart alone on its row, the way back, the review and the replay under it.
    Node* dead = panel("deadPanel", 640);
    dead->Find("panel")->Add<Button>("RestartGame")->SetFrame(340, 280, 360, 96);
    AddLeaveButton(*dead, *manager);
    AddReviewButtons(
        *dead, [] {}, [] {});
    AddReplayButton(*dead, [] {});
    // Comes after the other buttons are added, because it moves the ones already there. The box
    // shrinks by 120, from 640 to 520, and the row below moves up to the restart's old height of
    // 280, with the replay 120 under it.
    HideRestartButton(*dead);
    EXPECT_FALSE(dead->Find("RestartGame")->ActiveSelf());
    EXPECT_EQ(dead->Find("GoToDungeonsListScene")->Transform().position.y, 280);
    EXPECT_EQ(dead->Find("DisplayBattleLogPopup")->Transform().position.y, 280);
    EXPECT_EQ(dead->Find("ReplayBattle")->Transform().position.y, 400);
    EXPECT_EQ(dead->Find("panel")->Transform().size.y, 520);

    // Paused: the button beside it takes the middle of the row; nothing else moves.
    Node* pause = panel("pausePanel", 360);
    // The two buttons share the row at height 200, so hiding one leaves no empty row and the box
    // keeps its height. The other is centred: (1040 - 360) / 2 = 340.
    Node* box = pause->Find("panel");
    box->Add<Button>("ClosePausePanel")->SetFrame(136, 200, 360, 96);
    box->Add<Button>("RestartGame")->SetFrame(544, 200, 360, 96);
    HideRestartButton(*pause);
    EXPECT_EQ(pause->Find("ClosePausePanel")->Transform().position.x, 340);
    EXPECT_EQ(box->Transform().size.y, 360);
}

}  // namespace
}  // namespace gh
