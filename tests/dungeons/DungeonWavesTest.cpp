/*
 * Checks how battles in random, infinite and raid dungeons get their waves, enemy levels and gear,
 * and when they are refused. The fixture resets shared static game state, and the tests write the
 * choice of dungeon into GlobalData, where DungeonWaves picks it up. Exact layouts use a scripted
 * random source whose numbers must stand in the order the code draws them; rules that hold
 * whatever is drawn use a seeded one. The last two tests reach further out, to the battle hooks
 * that turn the result into a battle setup and to the errors of the dungeon reader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/ContentLibrary.h"
#include "content/RecordReader.h"
#include "dungeons/DungeonBattleHooks.h"
#include "dungeons/DungeonLibrary.h"
#include "dungeons/DungeonWaves.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "support/loot/LootTestContent.h"

namespace gh {
namespace {

class DungeonWavesTest : public ::testing::Test {
  protected:
    // Runs before each test, since GlobalData and InventoryData are static and would otherwise
    // carry one test's choices into the next.
    void SetUp() override {
        GlobalData::Reset(DateTime::FromCivil(2024, 3, 1));
        InventoryData::Reset();
        // Marked as loaded so that the list a test puts into itemsData stands as the inventory.
        InventoryData::loaded = true;
        // The only daily quest, so dailyQuestsData[0].amountDone is the count of raids entered
        // that the tests read.
        GlobalData::questsData->dailyQuestsData = {
            QuestData(QuestType::EnterRaid, "Enter a Raid", "", 1)};
    }
    // Only the inventory is cleared here; tests that fill HeroesData have to reset it themselves.
    void TearDown() override { InventoryData::Reset(); }

    // Fills the four battle slots from the last one down and leaves the rest null: a count of 1
    // sets only slot 3, a count of 3 sets slots 3, 2 and 1. A team therefore has a gap at the
    // front unless it is full, so code that looks only at slot 0 would fail. The count must stay
    // within 0 to 4, or the index leaves the array.
    std::array<HeroPtr, 4> Heroes(int count) {
        std::array<HeroPtr, 4> heroes;
        for (int i = 0; i < count; ++i)
            heroes[static_cast<size_t>(3 - i)] = std::make_shared<HeroData>();
        return heroes;
    }
    // Names of the wave's entries, "-" for an empty one.
    static std::vector<std::string> Names(const DungeonStageData& wave) {
        std::vector<std::string> out;
        for (const auto& u : wave.units)
            out.push_back(u.unitTemplate ? u.unitTemplate->assetName : "-");
        return out;
    }

    // The order of these members matters: content is built from resources and dungeons from
    // content, and members are initialised in the order they are declared.
    Resources resources{std::string(GRIMHOLLOW_FIXTURES) + "/loot/dungeons"};
    ContentLibrary content{resources};
    DungeonLibrary dungeons{content};
    LootContent loot = testing::FullLootContent();
};

TEST_F(DungeonWavesTest, RandomWaveCountsFollowTheTeamSize) {
    struct Case {
        int heroes;
        int wavesDraw;  // in [1, heroes)
        int waves;
        int enemies;
    };
    // The enemies expected per wave are the heroes divided by the waves, rounded up: 3 heroes over
    // 2 waves meet 2 at a time, and 4 heroes over 3 waves also meet 2.
    for (const Case c :
         {Case{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 2, 2, 2}, {4, 1, 1, 4}, {4, 3, 3, 2}}) {
        ScriptedRandom random{c.wavesDraw};
        ItemsGenerator items(random, loot);
        DungeonWaves waves(random, dungeons, items);
        const auto& b = *dungeons.GetRandomDungeons()[1];  // one candidate per entry
        // The wave count is the one scripted draw; the placement draws come after it.
        for (int i = 0; i < c.waves * c.enemies * 2; ++i)
            random.Push(0);
        const auto generated = waves.GenerateRandomDungeonStageData(b, c.heroes);
        ASSERT_EQ(static_cast<int>(generated.size()), c.waves) << c.heroes;
        for (const auto& wave : generated)
            EXPECT_EQ(wave.EnemyCount(), c.enemies) << c.heroes;
    }
}

TEST_F(DungeonWavesTest, RandomBattleDrawsDungeonWavesAndEntries) {
    // The dungeon type is not set here, so the test relies on GlobalData::Reset leaving a random
    // dungeon chosen.
    GlobalData::randomDungeonLevel = 1;
    GlobalData::randomDungeonDifficulty = DungeonDifficulty::Easy;
    // After the dungeon and the wave count the numbers go in pairs of entry and candidate. The
    // entry number counts only entries still free, and one whose candidate came out empty stays
    // free, which is why wave 1 can draw entry 1 twice.
    ScriptedRandom random{
        0,           // dungeon A of five
        3,           // three waves of two
        1, 1, 1, 0,  // wave 1: entry 1 draws its empty candidate, then entry 1 again: Wolf
        0, 1, 1, 0,  // wave 2: entry 0 Wolf; of the free 1, 2, 3 the second: entry 2 Orc
        3, 0, 0, 0,  // wave 3: entry 3 Wolf, then entry 0 Orc
    };
    ItemsGenerator items(random, loot);
    DungeonWaves waves(random, dungeons, items);
    const auto input = waves.PrepareBattle(Heroes(4), true);
    ASSERT_TRUE(input.IsReady()) << input.refusal;
    // No number may be left over: 2 for the dungeon and wave count plus 3 waves of 2 enemies at 2
    // draws each make the 14 scripted.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(input.dungeon->dungeonName, "Cave");
    EXPECT_EQ(input.totalStages, 3);
    ASSERT_EQ(input.dungeonStageData.size(), 3u);
    EXPECT_EQ(Names(input.dungeonStageData[0]), (std::vector<std::string>{"-", "Wolf", "-", "-"}));
    EXPECT_EQ(Names(input.dungeonStageData[1]),
              (std::vector<std::string>{"Wolf", "-", "Orc", "-"}));
    EXPECT_EQ(Names(input.dungeonStageData[2]),
              (std::vector<std::string>{"Orc", "-", "-", "Wolf"}));
    // The boss mark belongs to the authored entry and must survive the random placement.
    EXPECT_TRUE(input.dungeonStageData[1].units[2].isBoss);
    EXPECT_EQ(input.dungeonStageData[1].units[2].unitLavel, 0);  // Easy plays one level lower
}

TEST_F(DungeonWavesTest, EnemyLevelsAndEquipmentByKindAndDifficulty) {
    // Seeded rather than scripted, because the levels, qualities and item types below must come
    // out the same whatever is drawn.
    SeededRandom random(5);
    ItemsGenerator items(random, loot);
    DungeonWaves waves(random, dungeons, items);
    const auto& pool = dungeons.GetRandomDungeons();

    GlobalData::randomDungeonLevel = 1;
    GlobalData::randomDungeonDifficulty = DungeonDifficulty::Normal;
    // Normal plays at the dungeon level itself, so level 1 stays 1, where Easy would give 0.
    EXPECT_EQ(waves.GenerateRandomDungeonStageData(*pool[1], 1)[0].units[0].unitLavel, 1);

    struct Case {
        DungeonDifficulty difficulty;
        ItemQuality quality;
    };
    // Above 10 on purpose: the gear level checked below stops at 10 for each difficulty, even
    // though the dungeon level is 14.
    GlobalData::randomDungeonLevel = 14;
    for (const Case c : {Case{DungeonDifficulty::Easy, ItemQuality::Common},
                         {DungeonDifficulty::Normal, ItemQuality::Uncommon},
                         {DungeonDifficulty::Difficult, ItemQuality::Rare},
                         {DungeonDifficulty::Hard, ItemQuality::Epic},
                         {DungeonDifficulty::Expert, ItemQuality::Legendary},
                         {DungeonDifficulty::Master, ItemQuality::Mythic}}) {
        GlobalData::randomDungeonDifficulty = c.difficulty;
        // An empty list means the enemy has no authored items, so a weapon, an armor and an
        // accessory are generated, in that order. Authored items take another path, which the raid
        // test covers.
        const auto gear = waves.GenerateEnemyItems({});
        ASSERT_EQ(gear.size(), 3u);
        EXPECT_EQ(gear[0]->type, ItemType::Weapon);
        EXPECT_EQ(gear[1]->type, ItemType::Armor);
        EXPECT_EQ(gear[2]->type, ItemType::Accessory);
        for (const auto& item : gear) {
            EXPECT_EQ(item->quality, c.quality);
            EXPECT_EQ(item->level, 10);
            EXPECT_TRUE(item->socketsData.empty());
        }
    }

    GlobalData::dungeonTypeToLoad = DungeonType::Infinite;
    // The expected names fit the rank modulo the five dungeons, counted from A as 0: 7 gives 2 and
    // C, 23 gives 3 and D, 9 gives 4 and E.
    for (const auto& [rank, dungeonName, itemLevel] :
         std::vector<std::tuple<int, std::string, int>>{{7, "C", 7}, {23, "D", 10}, {9, "E", 9}}) {
        GlobalData::infiniteDungeonLevel = rank;
        const auto input = waves.PrepareBattle(Heroes(1), true);
        ASSERT_TRUE(input.IsReady()) << input.refusal;
        EXPECT_EQ(input.dungeon->dungeonName, dungeonName) << rank;
        ASSERT_EQ(input.dungeonStageData.size(), 1u);
        // One hero still faces four enemies: an infinite dungeon does not scale its single wave to
        // the team as a random one does.
        EXPECT_EQ(input.dungeonStageData[0].EnemyCount(), 4) << rank;
        // The enemy's own level follows the rank without the limit of 10 that holds for its gear,
        // so rank 23 means level 23 enemies with level 10 items.
        EXPECT_EQ(input.dungeonStageData[0].units[0].unitLavel, rank);
        const auto gear = waves.GenerateEnemyItems({});
        // The difficulty is still Master from the loop above, which would give Mythic in a random
        // dungeon, so Epic shows that it has no say here.
        EXPECT_EQ(gear[0]->quality, ItemQuality::Epic);
        EXPECT_EQ(gear[0]->level, itemLevel) << rank;
    }
}

TEST_F(DungeonWavesTest, RaidSpendsOneKeyCountsTheEntryAndKeepsItsWaves) {
    auto key = [](ItemQuality q, int n) {
        auto k = std::make_shared<ItemData>();
        k->type = ItemType::RaidKey;
        k->itemName = "Raid Key";
        k->quality = q;
        k->quantity = n;
        k->stackSize = 10;
        return k;
    };
    // Two stacks of different quality, with the wanted one second, so that spending the first key
    // found would be noticed.
    InventoryData::itemsData = {key(ItemQuality::Rare, 2), key(ItemQuality::Epic, 1)};
    GlobalData::dungeonTypeToLoad = DungeonType::Raid;
    GlobalData::dungeonToLoad = "1";
    GlobalData::raidKeyQuality = ItemQuality::Epic;
    // An empty script: a raid plays its authored waves as they are, so preparing it must not draw
    // at all.
    ScriptedRandom random;
    ItemsGenerator items(random, loot);
    DungeonWaves waves(random, dungeons, items);
    const auto input = waves.PrepareBattle(Heroes(1), true);
    ASSERT_TRUE(input.IsReady()) << input.refusal;
    EXPECT_EQ(random.DrawCount(), 0u);
    EXPECT_EQ(input.totalStages, 2);
    EXPECT_TRUE(input.dungeon->isBossLevel);
    EXPECT_EQ(input.dungeon->betterQualityChance, 4);
    ASSERT_EQ(input.dungeon->craftingReagentLootDrops.size(), 1u);
    EXPECT_EQ(input.dungeon->craftingReagentLootDrops[0].itemData->stackSize, 50);
    EXPECT_EQ(input.dungeon->craftingReagentLootDrops[0].reagentType, CraftingReagentType::Metal);
    EXPECT_EQ(Names(input.dungeonStageData[0]), (std::vector<std::string>{"Orc", "-", "Wolf"}));
    // The Epic stack held one key, so spending it removes the whole stack instead of leaving one
    // with quantity 0.
    EXPECT_EQ(InventoryData::itemsData.size(), 1u);
    EXPECT_EQ(InventoryData::itemsData[0]->quality, ItemQuality::Rare);
    EXPECT_EQ(GlobalData::questsData->dailyQuestsData[0].amountDone, 1);

    const auto& boss = input.dungeonStageData[1].units[0];
    // Authored items are copied, not generated: the result is a different object with equal
    // contents, sockets and gems included, so a change made during battle cannot reach the dungeon
    // record.
    const auto gear = waves.GenerateEnemyItems(boss.items);
    ASSERT_EQ(gear.size(), 1u);
    EXPECT_NE(gear[0], boss.items[0]);
    EXPECT_EQ(*gear[0], *boss.items[0]);
    EXPECT_EQ(gear[0]->socketsData[0].gemStatData->value, 3);

    // With false as the second argument the raid is prepared in the same way but the key stays in
    // the inventory.
    InventoryData::itemsData = {key(ItemQuality::Epic, 1)};
    EXPECT_TRUE(waves.PrepareBattle(Heroes(1), false).IsReady());
    EXPECT_EQ(InventoryData::itemsData.size(), 1u);
}

TEST_F(DungeonWavesTest, RefusesBattlesThatCannotStart) {
    ScriptedRandom random;
    ItemsGenerator items(random, loot);
    DungeonWaves waves(random, dungeons, items);
    // Every dungeon kind, before any draw, key or quest count: the raid has a key to spend.
    auto key = std::make_shared<ItemData>();
    key->type = ItemType::RaidKey;
    key->quantity = 1;
    InventoryData::itemsData = {key};
    GlobalData::dungeonToLoad = "1";
    for (const DungeonType type : {DungeonType::Random, DungeonType::Infinite, DungeonType::Raid}) {
        GlobalData::dungeonTypeToLoad = type;
        // All four slots are null. The refusal must come before the dungeon is even chosen, hence
        // the check that none is set.
        const auto noHero = waves.PrepareBattle(Heroes(0), true);
        EXPECT_EQ(noHero.refusal, DungeonWaves::kNoHeroRefusal) << static_cast<int>(type);
        EXPECT_FALSE(noHero.dungeon) << static_cast<int>(type);
    }
    EXPECT_EQ(InventoryData::itemsData.size(), 1u);
    EXPECT_EQ(GlobalData::questsData->dailyQuestsData[0].amountDone, 0);
    EXPECT_EQ(random.DrawCount(), 0u);
    GlobalData::dungeonTypeToLoad = DungeonType::Random;

    // From the roster: only heroes standing in a battle slot count.
    HeroesData::Reset();
    HeroesData::loaded = true;
    // This hero is on the roster but has not been given a battle slot, so the team still counts as
    // empty.
    HeroesData::heroesData = {std::make_shared<HeroData>()};
    EXPECT_EQ(waves.PrepareBattle(true).refusal, DungeonWaves::kNoHeroRefusal);
    HeroesData::heroesData[0]->SetBattleSlotId(2);
    ScriptedRandom one{0, 1, 0, 0};  // dungeon, one wave, its entry and candidate
    // DungeonWaves keeps to the random source it was built with, so this battle needs its own; the
    // first source stays untouched for the draw count at the end.
    DungeonWaves fromRoster(one, dungeons, items);
    const auto single = fromRoster.PrepareBattle(true);
    EXPECT_TRUE(single.IsReady()) << single.refusal;
    // The slot id is the index in the battle's hero array.
    EXPECT_EQ(single.heroes[2], HeroesData::heroesData[0]);
    HeroesData::Reset();

    GlobalData::dungeonTypeToLoad = DungeonType::Raid;
    // One of these names climbs out of the raid folder to a random dungeon, which must not be
    // playable as a raid.
    for (const std::string name : {"9", "../Random/A", "", "2"}) {
        GlobalData::dungeonToLoad = name;
        const auto input = waves.PrepareBattle(Heroes(2), true);
        EXPECT_FALSE(input.IsReady()) << name;
        EXPECT_FALSE(input.refusal.empty()) << name;
    }
    EXPECT_EQ(InventoryData::itemsData.size(), 1u);  // no key spent on a raid that did not start
    // The random battle started from the roster above did not count as a raid entry either.
    EXPECT_EQ(GlobalData::questsData->dailyQuestsData[0].amountDone, 0);
    EXPECT_EQ(random.DrawCount(), 0u);
}

TEST_F(DungeonWavesTest, BattleHooksHandTheChoiceToTheBattle) {
    HeroesData::Reset();
    HeroesData::loaded = true;
    auto hero = std::make_shared<HeroData>();
    hero->activeTemplateData = std::make_shared<HeroTemplateData>();
    hero->activeTemplateData->unitDataTemplateName = "Wolf";
    hero->activeTemplateData->level = 3;
    hero->activeTemplateData->items = {std::make_shared<ItemData>()};
    hero->customName = "Fang";
    hero->SetBattleSlotId(1);
    // Kept in a battle slot on purpose: it still counts towards the team size, yet arrives in the
    // battle as an empty entry.
    auto lost = std::make_shared<HeroData>();  // its class no longer exists
    lost->activeTemplateData = std::make_shared<HeroTemplateData>();
    lost->activeTemplateData->unitDataTemplateName = "Gone";
    lost->SetBattleSlotId(0);
    HeroesData::heroesData = {hero, lost};
    GlobalData::randomDungeonLevel = 4;
    GlobalData::randomDungeonDifficulty = DungeonDifficulty::Hard;

    ScriptedRandom random{0, 1, 3, 0, 0, 0};  // dungeon A, one wave: entries 3 and 0
    // Gear has its own source so that making items cannot use up the numbers scripted for the
    // waves.
    SeededRandom gearRandom(3);
    ItemsGenerator items(gearRandom, loot);
    DungeonWaves waves(random, dungeons, items);
    BattleHooks hooks;
    std::vector<std::string> refusals;
    InstallDungeonHooks(hooks, waves, content,
                        [&](const std::string& why) { refusals.push_back(why); });
    BattleManager battle;
    const BattleSetup setup = hooks.chooseDungeon(battle.Model());
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(setup.backgroundImage, "Backgrounds/Cave");
    EXPECT_FALSE(setup.heroes[0].unitTemplate);
    ASSERT_TRUE(setup.heroes[1].unitTemplate);
    EXPECT_EQ(setup.heroes[1].unitTemplate->assetName, "Wolf");
    EXPECT_EQ(setup.heroes[1].level, 3);
    EXPECT_EQ(setup.heroes[1].customName, "Fang");
    // The lists hold pointers, so equality means that the battle works with the hero's own items
    // and not with copies.
    EXPECT_EQ(setup.heroes[1].items, hero->activeTemplateData->items);
    ASSERT_EQ(setup.waves.size(), 1u);
    ASSERT_EQ(setup.waves[0].units.size(), 4u);
    ASSERT_TRUE(setup.waves[0].units[3].unitTemplate);  // two heroes: one wave of two
    // Hard, like Normal, adds nothing to the dungeon level of 4; what it raises is the gear
    // quality checked next.
    EXPECT_EQ(setup.waves[0].units[3].level, 4);
    const auto gear = hooks.generateEnemyItems(setup.waves[0].units[3]);
    ASSERT_EQ(gear.size(), 3u);
    EXPECT_EQ(gear[0]->quality, ItemQuality::Epic);

    // With nobody on the roster the hook reports the reason through the callback and returns a
    // setup without waves, so a caller can tell a refusal from a battle.
    HeroesData::heroesData.clear();
    const BattleSetup refused = hooks.chooseDungeon(battle.Model());
    EXPECT_EQ(refusals, std::vector<std::string>{DungeonWaves::kNoHeroRefusal});
    EXPECT_TRUE(refused.waves.empty());
    HeroesData::Reset();
}

TEST(DungeonLibrary, ReadsStrictlyAndNamesTheField) {
    Resources resources(std::string(GRIMHOLLOW_FIXTURES) + "/loot/dungeons");
    ContentLibrary content(resources);
    DungeonLibrary dungeons(content);
    struct Case {
        const char* json;
        const char* field;
    };
    // Each record holds one mistake, and the error has to name both the field and the record,
    // since that is what an author needs to find it.
    for (const Case c :
         {Case{R"({"dungeonName": "X", "waves": []})", "waves"},
          {R"({"randomDungeonUnits": [{"units": [{"unitTemplate": "Dragon"}]}]})", "unitTemplate"},
          {R"({"dungeonStageData": [{"units": [{"unitLevel": 3}]}]})", "unitLevel"},
          {R"({"craftingReagentLootDrops": ["Gold Ore"]})", "craftingReagentLootDrops"},
          {R"({"dungeonStageData": [{"units": [{"items": [{"stackSize": 0}]}]}]})", "stackSize"}}) {
        const auto json = nlohmann::json::parse(c.json);
        try {
            // Reading and finishing are both part of the check: either may throw, and the failure
            // below is reached only if both accept the record.
            RecordReader r(json, "Dungeons/Random/X");
            dungeons.ReadDungeon(r, "Dungeons/Random/X");
            r.Finish();
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Dungeons/Random/X"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace gh
