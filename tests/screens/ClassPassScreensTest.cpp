#include <gtest/gtest.h>

#include "battle/ContentLibrary.h"
#include "heroes/ClassTree.h"
#include "platform/sdl/Fonts.h"
#include "screens/ScreenShots.h"
#include "shell/ShellFixture.h"

namespace gh::test {
namespace {

// The class trees and the guild pass on the shipped content, drawn at the reference size and
// at 1280×720; every single-line text must fit its box.
struct ClassPassScreens : ShellFixture {
    ClassPassScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {}
    void Check(const std::string& shot) { CheckScreen(engine, resources, fonts, shot); }
    HeroPtr Hero(const std::string& unit, const std::string& tree, int32_t level) {
        ContentLibrary library(resources);
        auto hero = std::make_shared<HeroData>(library.GetUnitTemplate(unit), level,
                                               LoadClassTree(library, tree)->units, random);
        HeroesData::heroesData.push_back(hero);
        return hero;
    }
    FontLibrary fonts;
};

TEST_F(ClassPassScreens, EveryShippedTreeInBothModes) {
    // A third-tier class arrives with one of its prerequisites completed.
    random.Push(0);
    Hero("Dwarf Paladin", "Dwarf", 7)->customName = "Brünhild the Unbowed";
    Hero("Elf Hunter", "Elf", 10);
    Hero("Nord Squire", "Nord", 4);
    Load("HeroesScene");
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_TRUE(Click("detailsButton#" + n));
        Check("class-tree-view-" + n);
        Click("backButton");
        ASSERT_TRUE(Click("changeClassButton#" + n));
        Check("class-tree-evolve-" + n);
        Click("backButton");
    }
    ASSERT_TRUE(Click("changeClassButton#1"));
    ASSERT_TRUE(Click("ClassTreeUnit#2"));  // the assassin grows out of the hunter
    Check("class-tree-confirm");
}

TEST_F(ClassPassScreens, GuildPassAtTheStartAndHalfWay) {
    Load("GuildPassScene");
    Check("guild-pass-start");
    GlobalData::guildLevel = 15;
    GlobalData::guildXp = GlobalData::GetGuildExpByLevel(14) + 200;
    GlobalData::claimedFreePassRewards = {1, 2, 3};
    GlobalData::claimedGuildPassRewards = {1};
    Load("GuildPassScene");
    Check("guild-pass-level-15");
}

}  // namespace
}  // namespace gh::test
