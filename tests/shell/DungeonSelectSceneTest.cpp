/*
 * Works the dungeon choice screen by node name: the random dungeon settings, the play buttons, the
 * raid list with its key popup, and the loot popups. What the player picks lands in the static
 * GlobalData, and the tests read it there as well as in the shown texts. Levels, ranks and raid
 * keys are set before Open, since the scene is built from them. Level stepping and the choice of
 * random drops are plain functions and are tested without a scene.
 */
#include "ShellFixture.h"
#include "dungeons/ui/DungeonLootPopup.h"
#include "dungeons/ui/RandomDungeonPanel.h"

namespace gh::test {
namespace {

struct DungeonSelect : ShellFixture {
    void Open() { Load("DungeonSelectScene"); }
    // The team selection takes the place of the dungeon choice, so both halves must hold; a team
    // panel opened over a visible choice does not count.
    bool TeamShown() { return Shown("heroesSelectManager") && !Shown("dungeonChoice"); }
    static std::shared_ptr<ItemData> RaidKey(ItemQuality quality) {
        auto key = std::make_shared<ItemData>();
        key->itemName = "Raid Key";
        key->type = ItemType::RaidKey;
        key->quality = quality;
        key->quantity = 1;
        return key;
    }
    // Shown or not (the raid list waits in its popup).
    std::vector<std::string> Texts(const std::string& name) {
        // The cast below is unchecked, so the name asked for must belong to Text nodes and to no
        // other kind in the scene.
        std::vector<Node*> found;
        engine.CurrentScene()->Root().FindAll(name, found);
        std::vector<std::string> texts;
        for (Node* n : found)
            texts.push_back(static_cast<Text*>(n)->text);
        return texts;
    }
};

TEST(DungeonLevelStep, StaysWithinOneAndTheRank) {
    struct Case {
        int level, step, rank, expected;
    };
    // Columns are level, step, rank and expected level. 15 - 10 gives 5 and 3 + 1 gives 4 inside
    // the range; 1 - 10 stops at 1, and 5 + 10 = 15 is cut to the rank of 8. In the last case a
    // level of 12, already above the rank, comes down to 8 even though the step goes up.
    const Case cases[] = {{1, -1, 1, 1}, {1, -10, 5, 1}, {15, -10, 20, 5}, {5, 10, 8, 8},
                          {8, 1, 8, 8},  {3, 1, 8, 4},   {12, 1, 8, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(RandomDungeonSettings::SteppedLevel(c.level, c.step, c.rank), c.expected)
            << c.level << " " << c.step << " " << c.rank;
    }
}

TEST_F(DungeonSelect, SettingsStepTheLevelAndChooseTheDifficulty) {
    int loads = 0;
    GlobalData::loadHook = [&] { ++loads; };
    // The rank caps the random dungeon level, so from 5 there are three levels left to climb.
    GlobalData::infiniteDungeonLevel = 8;
    GlobalData::randomDungeonLevel = 5;
    GlobalData::randomDungeonDifficulty = DungeonDifficulty::Normal;
    Open();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(TextOf("levelInfo"), "Level: 5");
    EXPECT_EQ(TextOf("difficultyInfo"), "Normal");

    Click("DisplayPanel");
    EXPECT_TRUE(Shown("RandomDungeonSettings"));
    EXPECT_EQ(TextOf("levelDescription"), "Level (Maximum level is Infinite Dungeon Rank: 8)");
    EXPECT_EQ(Texts("value"), (std::vector<std::string>{"Easy", "Normal", "Difficult", "Hard",
                                                        "Expert", "Master"}));
    // Buttons follow the order of the texts above, counted from 0: #1 is Normal and #3 is Hard.
    EXPECT_TRUE(Shown("DungeonDifficultyButton#1/activeFrame"));
    EXPECT_FALSE(Shown("DungeonDifficultyButton#0/activeFrame"));

    // Each of the three clicks below saves the globals once, which gives the + 3 at the end.
    const int saves = globalSaves;
    // 5 + 10 would be 15; the rank stops it at 8.
    Click("IncreaseTen");
    EXPECT_EQ(GlobalData::randomDungeonLevel, 8);
    EXPECT_EQ(TextOf("randomDungeonLevel"), "8");
    EXPECT_EQ(TextOf("levelInfo"), "Level: 8");
    Click("DecreaseOne");
    EXPECT_EQ(GlobalData::randomDungeonLevel, 7);
    Click("DungeonDifficultyButton#3");
    EXPECT_EQ(GlobalData::randomDungeonDifficulty, DungeonDifficulty::Hard);
    EXPECT_EQ(TextOf("difficultyInfo"), "Hard");
    EXPECT_FALSE(Shown("DungeonDifficultyButton#1/activeFrame"));
    EXPECT_EQ(globalSaves, saves + 3);

    Key("Escape");
    EXPECT_FALSE(Shown("RandomDungeonSettings"));
    Click("DisplayPanel");  // filled once: still six buttons
    EXPECT_EQ(Texts("value").size(), 6u);
}

TEST_F(DungeonSelect, PlayButtonsRecordTheKindAndOpenTheTeam) {
    GlobalData::infiniteDungeonLevel = 7;
    Open();
    EXPECT_EQ(TextOf("rankText"), "Rank: 7");
    EXPECT_FALSE(Shown("heroesSelectManager"));
    // Starting from Raid makes the check below depend on the click having written the kind.
    GlobalData::dungeonTypeToLoad = DungeonType::Raid;
    Click("PlayRandomDungeon");
    EXPECT_EQ(GlobalData::dungeonTypeToLoad, DungeonType::Random);
    EXPECT_TRUE(TeamShown());
    Click("HideHeroes");
    engine.Frame(Engine::kFrameStep);
    EXPECT_TRUE(Shown("dungeonChoice"));
    Click("PlayInfiniteDungeon");
    EXPECT_EQ(GlobalData::dungeonTypeToLoad, DungeonType::Infinite);
    EXPECT_TRUE(TeamShown());
}

TEST_F(DungeonSelect, RaidsByNumberAndKeysByQuality) {
    // Given out of order on purpose: the popup sorts them to Common, Rare, Epic, so tile 1 is the
    // Rare key although it was added last.
    InventoryData::itemsData = {RaidKey(ItemQuality::Epic), RaidKey(ItemQuality::Common),
                                RaidKey(ItemQuality::Rare)};
    Open();
    EXPECT_EQ(Texts("dungeonName"),
              (std::vector<std::string>{"The Howling Den", "Halls of the Restless",
                                        "Throne of the Dreamless"}));
    EXPECT_EQ(Texts("dungeonDescription")[2], "Difficulty: 9/10");

    Click("DungeonsList/ShowPopup");
    Click("DungeonListItem#2/playButton");
    // The id is a string but the raids go by number: compared as text, "10" would come ahead of
    // "2".
    EXPECT_EQ(GlobalData::dungeonToLoad, "10");
    EXPECT_EQ(GlobalData::dungeonTypeToLoad, DungeonType::Raid);
    ASSERT_TRUE(Shown("keySelectPopup"));
    EXPECT_FALSE(Shown("noKeysText"));
    std::vector<Node*> tiles;
    Find("keysContainer")->FindAll("qualityFrame", tiles, true);
    // Stops the test here if a tile is absent, because the lines below index up to 2.
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(static_cast<Image*>(tiles[0])->sprite, "UI/Frames/Common");
    EXPECT_EQ(static_cast<Image*>(tiles[2])->sprite, "UI/Frames/Epic");

    Click("keysContainer/Item#1");
    EXPECT_EQ(GlobalData::raidKeyQuality, ItemQuality::Rare);
    EXPECT_FALSE(Shown("keySelectPopup"));
    EXPECT_FALSE(Shown("dungeonsListPopup"));
    EXPECT_TRUE(TeamShown());
    // Picking a key records its quality and leaves all three in the inventory.
    EXPECT_EQ(InventoryData::itemsData.size(), 3u);
}

TEST_F(DungeonSelect, WithoutKeysNoRaidStarts) {
    Open();
    Click("DungeonsList/ShowPopup");
    Click("DungeonListItem#0/playButton");
    EXPECT_TRUE(Shown("noKeysText"));
    EXPECT_EQ(Find("keysContainer")->Find("Item"), nullptr);
    // The key popup lies over the raid list, so it takes one Escape for each.
    Key("Escape");
    Key("Escape");
    EXPECT_FALSE(Shown("dungeonsListPopup"));
    EXPECT_FALSE(Shown("heroesSelectManager"));
}

TEST_F(DungeonSelect, LootPopupsShowTheDropsOfTheLevelOrRaid) {
    GlobalData::randomDungeonLevel = 20;
    Open();
    Click("ShowRandomDungeonLoot");
    EXPECT_EQ(TextOf("dungeonLootPopup/title"), "Random Dungeon crafting reagent drops. Level 20");
    std::vector<Node*> pictures;
    Find("lootContainer")->FindAll("itemImage", pictures, true);
    ASSERT_EQ(pictures.size(), 2u);  // Iron Ore (6) and Silver Ore (11)
    EXPECT_EQ(static_cast<Image*>(pictures[0])->sprite, "Items/Reagents/Iron Ore");
    Key("Escape");

    Click("DungeonsList/ShowPopup");
    Click("DungeonListItem#1/infoButton");
    EXPECT_EQ(TextOf("dungeonLootPopup/title"), "Raid crafting reagent drops");
    engine.Frame(Engine::kFrameStep);
    // The vector is used again, so the two pictures of the random dungeon must not be counted with
    // the raid's.
    pictures.clear();
    Find("lootContainer")->FindAll("itemImage", pictures, true);
    EXPECT_EQ(pictures.size(), 2u);

    Key("Escape");  // the drops above the raid list close first
    EXPECT_TRUE(Shown("dungeonsListPopup"));
    Click("DungeonListItem#2/infoButton");
    engine.Frame(Engine::kFrameStep);
    EXPECT_TRUE(Shown("noDrops"));
}

TEST(RandomDrops, LevelWindowIsFiveBelowTheCappedLevel) {
    std::vector<CraftingReagent> pool;
    for (int level : {1, 5, 6, 11, 12}) {
        CraftingReagent r;
        r.itemData->level = level;
        pool.push_back(r);
    }
    // Reduces the drops to their levels, in the order they are returned, so that a whole window
    // can be compared at once.
    auto levels = [&](int dungeonLevel) {
        std::vector<int> out;
        for (const auto& r : DungeonLootPopup::RandomDropsAtLevel(pool, dungeonLevel))
            out.push_back(r.itemData->level);
        return out;
    };
    EXPECT_EQ(levels(1), std::vector<int>{1});
    EXPECT_EQ(levels(6), (std::vector<int>{1, 5, 6}));
    // Level 20 is capped at 11, so the window runs from 11 - 5 = 6 to 11, both ends included: 5
    // and 12 fall just outside. For level 6 above it is 1 to 6.
    EXPECT_EQ(levels(20), (std::vector<int>{6, 11}));
}

}  // namespace
}  // namespace gh::test
