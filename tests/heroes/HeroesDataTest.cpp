/*
 * Tests the store of hired and hireable heroes, the hourly list of recruits and the loading of
 * class trees. The store tests replace loading and saving with hooks that count their calls. The
 * recruit and class tree tests read the guild fixtures through a ContentLibrary, and scripted
 * random numbers make the recruits predictable.
 */
#include <gtest/gtest.h>

#include "battle/ContentLibrary.h"
#include "heroes/ClassTree.h"
#include "heroes/HeroesData.h"
#include "heroes/RecruitList.h"
#include "platform/Random.h"

namespace gh {
namespace {

// Adjacent string literals are joined at compile time, so GRIMHOLLOW_FIXTURES must be defined as a
// quoted string.
const char* kGuildFixtures = GRIMHOLLOW_FIXTURES "/guild";

class HeroesDataTest : public ::testing::Test {
  protected:
    void SetUp() override { HeroesData::Reset(); }
    // The hooks set in a test capture its local variables by reference, so they must not outlive
    // it.
    void TearDown() override {
        HeroesData::Reset();
        HeroesData::loadHook = nullptr;
        HeroesData::saveHook = nullptr;
    }
};

TEST_F(HeroesDataTest, LoadsOnFirstUseAndSavesEveryChange) {
    int loads = 0, saves = 0;
    auto stored = std::make_shared<HeroData>();
    HeroesData::loadHook = [&] {
        ++loads;
        HeroesData::heroesDataForHire = {stored};
    };
    HeroesData::saveHook = [&] { ++saves; };

    // This first access runs the load hook; the later calls find the store loaded, which is why
    // loads stays at 1.
    EXPECT_EQ(HeroesData::GetHeroesDataForHire().size(), 1u);
    HeroesData::HireHero(stored);
    EXPECT_TRUE(HeroesData::GetHeroesDataForHire().empty());
    ASSERT_EQ(HeroesData::GetHeroesData().size(), 1u);
    HeroesData::ReleaseHero(stored);
    EXPECT_TRUE(HeroesData::GetHeroesData().empty());
    EXPECT_EQ(loads, 1);
    // One save for hiring and one for releasing; loading does not count as a change.
    EXPECT_EQ(saves, 2);
}

TEST_F(HeroesDataTest, SlotLookupFindsTheFirstHeroInTheSlot) {
    auto a = std::make_shared<HeroData>(), b = std::make_shared<HeroData>();
    a->battleSlotId = 2;
    b->battleSlotId = 2;
    HeroesData::heroesData = {a, b};
    // No load hook is set here, so the store is marked as loaded to keep the two heroes placed by
    // hand.
    HeroesData::loaded = true;
    EXPECT_EQ(HeroesData::GetHeroBySlotId(2), a);
    EXPECT_EQ(HeroesData::GetHeroBySlotId(0), nullptr);
}

TEST(RecruitList, FirstRecruitIsFreeAndEnemiesAreNeverOffered) {
    Resources resources(kGuildFixtures);
    ContentLibrary library(resources);
    // Templates sorted by name: Elf Mage, Nord Paladin, Nord Squire (the wolf has no tree).
    // First tier: Elf Mage, Nord Squire.
    ScriptedRandom random{1, 1, 1, 0, 2};
    // Takes one draw per recruit. The first 1 picks from the first tier, giving Nord Squire; the
    // other draws index the full list, so 1, 1, 0, 2 give Paladin, Paladin, Elf Mage, Squire.
    const auto recruits = RecruitList::Generate(library, random);
    ASSERT_EQ(recruits.size(), 5u);
    EXPECT_EQ(recruits[0]->activeTemplateData->unitDataTemplateName, "Nord Squire");
    EXPECT_EQ(recruits[0]->cost, 0);
    EXPECT_EQ(recruits[1]->activeTemplateData->unitDataTemplateName, "Nord Paladin");
    EXPECT_EQ(recruits[1]->cost, 2000);
    EXPECT_EQ(recruits[1]->heroesTemplateData.size(), 2u);
    // A recruit of a later class comes with the record before it already at level 10.
    EXPECT_EQ(recruits[1]->heroesTemplateData[0]->level, 10);
    EXPECT_EQ(recruits[2]->activeTemplateData->unitDataTemplateName, "Nord Paladin");
    EXPECT_EQ(recruits[3]->activeTemplateData->unitDataTemplateName, "Elf Mage");
    EXPECT_EQ(recruits[4]->activeTemplateData->unitDataTemplateName, "Nord Squire");
    // Five recruits used up five numbers, so the cost and the records take no draws of their own.
    EXPECT_EQ(random.Remaining(), 0u);
}

TEST(RecruitList, RenewsOnTheNextFullHour) {
    EXPECT_EQ(RecruitList::NextRenewal(DateTime::FromCivil(2024, 5, 1, 14, 37, 12)),
              DateTime::FromCivil(2024, 5, 1, 15, 0, 0));
    // The carry runs through day, month and year.
    EXPECT_EQ(RecruitList::NextRenewal(DateTime::FromCivil(2024, 12, 31, 23, 30)),
              DateTime::FromCivil(2025, 1, 1, 0, 0));
    // The renewal lies strictly after the given time: at 15:00 sharp it is 16:00, not the current
    // moment.
    EXPECT_EQ(RecruitList::NextRenewal(DateTime::FromCivil(2024, 5, 1, 15, 0)),
              DateTime::FromCivil(2024, 5, 1, 16, 0));
    const DateTime next = DateTime::FromCivil(2024, 5, 1, 15, 0);
    // From 14:37:12 to 15:00:00 are 22 minutes and 48 seconds.
    EXPECT_EQ(RecruitList::FormatTimeLeft(DateTime::FromCivil(2024, 5, 1, 14, 37, 12), next),
              "22:48");
    // Five seconds past the renewal the text stays at zero instead of going negative.
    EXPECT_EQ(RecruitList::FormatTimeLeft(next.AddSeconds(5), next), "00:00");
}

TEST(ClassTreeRecord, ReadsClassesAndPlacesStrictly) {
    Resources resources(kGuildFixtures);
    ContentLibrary library(resources);
    // The tree is looked up by "Nord", although the name it carries is "Northern Oaths".
    const auto tree = LoadClassTree(library, "Nord");
    EXPECT_EQ(tree->classTreeName, "Northern Oaths");
    ASSERT_EQ(tree->units.size(), 2u);
    EXPECT_EQ(tree->units[1]->assetName, "Nord Paladin");
    EXPECT_EQ(tree->containers[1].column, 1);
    EXPECT_THROW(LoadClassTree(library, "Missing"), ContentError);
}

}  // namespace
}  // namespace gh
