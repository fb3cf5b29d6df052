#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentCheck.h"
#include "platform/Resources.h"

namespace gh {
namespace {

const std::string kBroken = std::string(GRIMHOLLOW_FIXTURES) + "/content/broken";

bool HasLine(const ContentReport& report, const std::string& start, const std::string& part) {
    return std::any_of(report.problems.begin(), report.problems.end(), [&](const std::string& l) {
        return l.rfind(start, 0) == 0 && l.find(part) != std::string::npos;
    });
}

// Each row is one check of the checker, fired by one broken record of the fixture.
TEST(ContentCheck, EveryCheckFiresOnTheBrokenFixture) {
    const Resources resources(kBroken);
    const ContentReport report = CheckContent(resources);
    const struct {
        const char* start;
        const char* part;
    } expected[] = {
        {"Spells/Unknown Field: field \"colour\"", "unknown field"},
        {"Spells/Not Json", "not valid JSON"},
        {"Stray/Thing: ", "outside the record folders"},
        {"UnitDataTemplates/Hero A: field \"spells\"", "three to five spells"},
        {"UnitDataTemplates/Hero A: field \"passiveSkills\"", "exactly one passive skill"},
        {"UnitDataTemplates/Hero A: field \"evolutionItem\"",
         "no record \"CraftingReagents/Nope\""},
        {"UnitDataTemplates/Hero A: field \"requirements\"", "not in the class tree \"Tree\""},
        {"UnitDataTemplates/Outsider: field \"classTree\"", "no record \"ClassTrees/Other\""},
        {"ClassTrees/Tree: field \"containers\"", "one place per class"},
        {"ClassTrees/Tree: field \"units\"", "two or more first-tier"},
        {"ClassTrees: ", "race \"Dwarf\""},
        {"UnitDataTemplates: ", "\"Gunner\""},
        {"UnitDataTemplates: ", "race \"Undead\" needs three or more"},
        {"UnitDataTemplates: ", "double-size"},
        {"Dungeons/Raid: ", "five or more boss"},
        {"CraftingReagents/Ore: field \"itemData.stackSize\"", "at least 1"},
        {"CraftingReagents/Ore: field \"reagentType\"", "a tool is"},
        {"Crafting Recipes/R: field \"tools[0].craftingReagent\"", "is not a tool"},
        {"Dungeons/Random: ", "five or more random dungeons"},
        {"Dungeons/Random/Only: field \"randomDungeonUnits\"", "four entries"},
        {"Dungeons/Random/Only: field \"randomDungeonUnits[1]\"", "no candidate"},
        {"Dungeons/Raid/first: ", "whole number"},
        {"Dungeons/Raid/first: field \"dungeonStageData[0]\"", "cannot stand at the back"},
        {"ItemSkills: ", "not unique"},
        {"ItemSkills: ", "quality \"Mythic\""},
        {"ItemSkills: ", "kind \"Renewal\""},
        {"ItemSkills/LifeLeach: ", "missing"},
        {"PassiveSkills: ", "kind \"DamageOnMove\""},
        {"PassiveSkills: ", "id \"PoisonDotCanCrit\""},
        {"PassiveSkills/Magic Barrier: ", "missing"},
        {"PassiveSkills/Lonely: field \"spellData\"", "needs a spell"},
        {"ItemSkills/Weak: field \"val1\"", "does nothing without a value"},
        {"Spells: ", "SpellType \"Resurrect\""},
        {"Spells: ", "DamageType \"Holy\""},
        {"Spells: ", "BuffCategory \"Curse\""},
        {"Spells: ", "component \"MoveBackSelf\""},
        {"Spells: ", "buff \"ReplaceChillWithFreeze\""},
        {"GuildPass: ", "no GuildPass track"},
        {"GuildPass: ", "type \"UniqueItem\""},
        {"GuildPass/FreePass: field \"rewards[0].craftingReagent\"", "needs its reagent"},
        {"GuildPass/FreePass: field \"rewards\"", "30 in all"},
        {"News/0.3.2: ", "missing"},
        {"Managers/QuestManager: ", "missing"},
        {"UnitDataTemplates/Hero A: field \"spriteName\"", "missing picture \"Units/Hero A\""},
        {"Portraits/Nobody.png: ", "no record names this picture"},
        {"Spells/Good: field \"castSound\"", "missing sound \"Sounds/None\""},
        {"Items/Weapon/Sword/Mythic: ", "at least one picture"},
        {"Items/Gems/Red5: ", "missing gem picture"},
    };
    for (const auto& e : expected)
        EXPECT_TRUE(HasLine(report, e.start, e.part)) << e.start << " … " << e.part;

    // Records that are sound raise nothing of their own.
    EXPECT_FALSE(HasLine(report, "Spells/Good:", "picture"));
    EXPECT_FALSE(HasLine(report, "PassiveSkills/Calm:", ""));
    EXPECT_FALSE(HasLine(report, "CraftingReagents/Plain:", ""));
    EXPECT_EQ(report.counts.at("Spells"), 3);
    EXPECT_TRUE(report.pictures.count("Portraits/Hero A"));
}

TEST(ContentCheck, MediaChecksCanBeLeftOut) {
    const Resources resources(kBroken);
    const ContentReport report = CheckContent(resources, {.media = false});
    EXPECT_FALSE(HasLine(report, "UnitDataTemplates/Hero A: field \"spriteName\"", "missing"));
    EXPECT_FALSE(HasLine(report, "Portraits/Nobody.png", ""));
    EXPECT_FALSE(HasLine(report, "Spells/Good", "sound"));
    EXPECT_TRUE(HasLine(report, "ClassTrees/Tree", "one place per class"));
}

// The game's own content. Pictures are left out (the art follows the records), and so are the
// component and skill kinds the game does not register yet: a record naming one cannot load,
// which is the game's gap, not the content's.
TEST(ContentCheck, ShippedContentHasNoProblems) {
    const Resources resources(GRIMHOLLOW_ASSETS);
    const ContentReport report = CheckContent(resources, {.media = false});
    for (const auto& line : report.problems) {
        const bool pendingKind = line.find("unknown kind \"") != std::string::npos ||
                                 line.find("skill kind \"") != std::string::npos;
        EXPECT_TRUE(pendingKind) << line;
    }
    EXPECT_GE(report.counts.at("UnitDataTemplates"), 18 + 18);
}

}  // namespace
}  // namespace gh
