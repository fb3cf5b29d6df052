/*
 * Encodes records from the save fixtures and checks the JSON that DumpSave makes of the bytes. The
 * dump sits under a key named after the root record. On damaged or oversized input DumpSave gives
 * a false result and fills the DecodeError, whose text the assertions print.
 */
#include <gtest/gtest.h>

#include "persistence/SaveDump.h"
#include "persistence/SaveFixtures.h"

namespace gh {
namespace {

TEST(SaveDump, ShowsFieldsEnumerationsByNameAndIsoDates) {
    save::DecodeError error;
    const auto global = save::DumpSave(save::EncodeGlobal(test::FullGlobal()), error);
    ASSERT_TRUE(global) << error.ToString();
    const auto& g = (*global)["GlobalDataSave"];
    EXPECT_EQ(g["nextMerchantUpdate"], "2025-03-04T06:00:00");
    EXPECT_EQ(g["randomDungeonDifficulty"], "Master");
    EXPECT_EQ(g["guildName"], "Hollow \u00c6sir");
    EXPECT_EQ(g["claimedFreePassRewards"].dump(), "[1,2,3]");
    EXPECT_EQ(g["questsData"]["dailyQuestsData"][0]["killQuestType"], "Undead");
    EXPECT_TRUE(g["inventoryBags"][0]["bagItemData"].is_null());
    // Members keep the record's own order; sorted by name, availableTeamPresets would come first.
    EXPECT_EQ(g.begin().key(), "nextHeroesForHireUpdate");

    const auto heroes = save::DumpSave(save::EncodeHeroes(test::FullHeroes()), error);
    ASSERT_TRUE(heroes) << error.ToString();
    const auto& hero = (*heroes)["HeroesDataSave"]["heroesData"][0];
    // FullHero points activeTemplateData at the second template, so both places must print the
    // same.
    EXPECT_EQ(hero["activeTemplateData"], hero["heroesTemplateData"][1]);
    EXPECT_EQ(hero["heroesTemplateData"][0]["items"][0]["socketsData"][0]["gemColor"], "Red");
}

TEST(SaveDump, ADamagedFileGivesTheOffsetAndTheFault) {
    Bytes bytes = save::EncodeInventory(test::FullInventory());
    // A third of the bytes ends in the middle of the data, so the fault must lie between 1 and the
    // shortened size.
    bytes.resize(bytes.size() / 3);
    save::DecodeError error;
    EXPECT_FALSE(save::DumpSave(bytes, error));
    EXPECT_GT(error.offset, 0u);
    EXPECT_LE(error.offset, bytes.size());
    EXPECT_FALSE(error.message.empty());
}

TEST(SaveDump, AFileThatSharesItsWayToBillionsOfValuesIsRefused) {
    // Three levels of a hundred references each, all to one record: small on disk and to
    // load, far too large to print in full.
    auto hero = test::FullHero(1);
    const auto item = test::FullItem(1);
    // One item 100 times in a template, that 100 times in a hero, that 100 times in the save: 100
    // * 100 * 100 = 1,000,000 items to print.
    hero->activeTemplateData->items.assign(100, item);
    hero->heroesTemplateData.assign(100, hero->activeTemplateData);
    HeroesDataSave heroes;
    heroes.heroesData.assign(100, hero);
    const Bytes bytes = save::EncodeHeroes(heroes);
    // Loading must succeed, so that the refusal below comes from the dump alone.
    ASSERT_TRUE(save::DecodeHeroes(bytes));
    save::DecodeError error;
    EXPECT_FALSE(save::DumpSave(bytes, error));
    EXPECT_NE(error.message.find("repeats its records"), std::string::npos) << error.ToString();
}

}  // namespace
}  // namespace gh
