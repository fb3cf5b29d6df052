/*
 * Runs the content checker over a fixture that is broken on purpose and over the game's own
 * assets. The fixture shows that the checks fire, by looking up expected lines in the report's
 * list of problems; the shipped assets must produce no problems at all. A last test scans the
 * source text for interface picture names and compares them with the list from ScreenPictures, so
 * the two cannot drift apart unnoticed.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "checks/ContentCheck.h"
#include "checks/ScreenPictures.h"
#include "platform/Resources.h"

namespace gh {
namespace {

const std::string kBroken = std::string(GRIMHOLLOW_FIXTURES) + "/content/broken";

// True when a single problem line both begins with start and contains part. An empty part matches
// whatever follows, which turns a negated call into "this record has no problem line".
bool HasLine(const ContentReport& report, const std::string& start, const std::string& part) {
    return std::any_of(report.problems.begin(), report.problems.end(), [&](const std::string& l) {
        // rfind with position 0 can match only at the very beginning of the line, so it serves as
        // a prefix test.
        return l.rfind(start, 0) == 0 && l.find(part) != std::string::npos;
    });
}

// Each row is one check of the checker, fired by one broken record of the fixture.
TEST(ContentCheck, EveryCheckFiresOnTheBrokenFixture) {
    const Resources resources(kBroken);
    // One run serves the whole table, so the rows do not depend on their order and a record may
    // appear in several of them.
    const ContentReport report = CheckContent(resources);
    const struct {
        // How far this reaches decides how narrow a row is: "Spells: " stands for the folder as a
        // whole, "Spells/Not Json" for one record, and a start with a field name for that field
        // alone.
        const char* start;
        // A fragment of the message, matched with case. In the first row the record's name
        // contains "Unknown Field", but only the lower-case words of the message satisfy the
        // search.
        const char* part;
    } expected[] = {
        // reading records
        {"Spells/Unknown Field: field \"colour\"", "unknown field"},
        {"Spells/Not Json", "not valid JSON"},
        {"Stray/Thing: ", "outside the record folders"},
        // spells
        {"Spells/Unknown Field: field \"spriteName\"", "needs a picture"},
        {"Spells/Unknown Field: field \"description\"", "needs a description"},
        {"Spells/No Buff Text: field \"buffDescription\"", "needs a buff description"},
        {"Spells: ", "SpellType \"Resurrect\""},
        {"Spells: ", "DamageType \"Holy\""},
        {"Spells: ", "BuffCategory \"Curse\""},
        {"Spells: ", "component \"MoveBackSelf\""},
        {"Spells: ", "buff \"ReplaceChillWithFreeze\""},
        // unit templates and class trees
        {"UnitDataTemplates/Faceless: field \"spriteName\"", "battle picture and a portrait"},
        {"UnitDataTemplates/Hero A: field \"spells\"", "three to five spells"},
        {"UnitDataTemplates/Hero A: field \"passiveSkills\"", "exactly one passive skill"},
        {"UnitDataTemplates/Hero A: field \"evolutionItem\"",
         "no record \"CraftingReagents/Nope\""},
        {"UnitDataTemplates/Hero A: field \"requirements\"", "not in the class tree \"Tree\""},
        {"UnitDataTemplates/Outsider: field \"classTree\"", "no record \"ClassTrees/Other\""},
        {"UnitDataTemplates/Loop B: field \"requirements\"", "form a cycle"},
        {"UnitDataTemplates/Loop A: field \"evolutionItem\"", "needs an evolution item"},
        {"UnitDataTemplates/Loop A: field \"evolutionItemAmount\"", "at least one item"},
        {"UnitDataTemplates/Loop A: field \"classTree\"", "does not list it"},
        {"ClassTrees/Tree: field \"containers\"", "one place per class"},
        {"ClassTrees/Tree: field \"containers\"", "distinct and not negative"},
        {"ClassTrees/Tree: field \"units\"", "\"Big\" names another class tree"},
        {"ClassTrees/Tree: field \"units\"", "two or more first-tier"},
        {"ClassTrees/Untitled: field \"classTreeName\"", "needs a title"},
        {"ClassTrees: ", "race \"Dwarf\""},
        {"UnitDataTemplates: ", "\"Gunner\""},
        {"UnitDataTemplates: ", "race \"Undead\" needs three or more"},
        {"UnitDataTemplates: ", "double-size"},
        // reagents, recipes and unique items
        {"CraftingReagents/Ore: field \"itemData.stackSize\"", "at least 1"},
        {"CraftingReagents/Ore: field \"reagentType\"", "a tool is"},
        {"CraftingReagents/Odd: field \"itemData.type\"", "CraftingReagent or a Bag"},
        {"CraftingReagents/Bagless: field \"itemData.imagePath\"", "needs a picture"},
        {"CraftingReagents/Bagless: field \"itemData.bagSize\"", "at least one slot"},
        {"Crafting Recipes/R: field \"tools[0].craftingReagent\"", "is not a tool"},
        {"Crafting Recipes/Nothing: field \"tools[0].craftingReagent\"",
         "no record \"CraftingReagents/Ghost\""},
        {"Crafting Recipes/Nothing: field \"resultItemData\"", "either a named item or a reagent"},
        {"Crafting Recipes/Nothing: field \"reagents[0].amount\"", "at least 1"},
        {"Crafting Recipes/Nothing: field \"craftingTime\"", "at least 1 second"},
        {"UniqueItems/Relic: field \"itemData.quality\"", "quality Unique"},
        {"UniqueItems/Relic: field \"itemData.itemSkills\"", "no record \"ItemSkills/Nowhere\""},
        // dungeons
        {"Dungeons/Random: ", "five or more random dungeons"},
        {"Dungeons/Random/Only: field \"randomDungeonUnits\"", "four entries"},
        {"Dungeons/Random/Only: field \"randomDungeonUnits[1]\"", "no candidate"},
        {"Dungeons/Random/Back: field \"randomDungeonUnits[3]\"", "cannot stand at the back"},
        {"Dungeons/Raid: ", "five or more boss"},
        {"Dungeons/Raid/first: ", "whole number"},
        {"Dungeons/Raid/first: field \"dungeonStageData[0]\"", "cannot stand at the back"},
        {"Dungeons/Raid/2: field \"dungeonName\"", "needs a name"},
        {"Dungeons/Raid/2: field \"betterQualityChance\"", "0 to 10"},
        {"Dungeons/Raid/2: field \"dungeonStageData\"", "at least one wave"},
        {"Dungeons/Raid/3: field \"dungeonStageData[0]\"", "at most four entries"},
        {"Dungeons/Raid/3: field \"dungeonStageData[0]\"", "behind a double-size enemy"},
        {"Dungeons/Raid/3: field \"isBossLevel\"", "needs a boss"},
        // skills
        {"ItemSkills: ", "not unique"},
        {"ItemSkills: ", "quality \"Mythic\""},
        {"ItemSkills: ", "kind \"Renewal\""},
        {"ItemSkills/LifeLeach: ", "missing"},
        {"ItemSkills/Weak: field \"val1\"", "does nothing without a value"},
        {"ItemSkills/Plain: field \"runeSprite\"", "needs a picture"},
        {"ItemSkills/Plain: field \"runeName\"", "needs a name"},
        {"ItemSkills/Typo: field \"class\"", "not an item skill kind of the game"},
        {"PassiveSkills: ", "kind \"DamageOnMove\""},
        {"PassiveSkills: ", "id \"PoisonDotCanCrit\""},
        {"PassiveSkills/Magic Barrier: ", "missing"},
        {"PassiveSkills/Lonely: field \"spellData\"", "needs a spell"},
        {"PassiveSkills/Hollow: field \"spellData\"", "first component: it has none"},
        {"PassiveSkills/Bare: field \"spellData\"", "first buff: it has none"},
        {"PassiveSkills/Nameless: field \"passiveSkillSprite\"", "needs a picture"},
        {"PassiveSkills/Nameless: field \"passiveSkillName\"", "needs a name"},
        {"PassiveSkills/Misspelt: field \"class\"", "not a passive skill kind of the game"},
        // guild pass, news and the screens' lists
        {"GuildPass: ", "no GuildPass track"},
        {"GuildPass: ", "type \"HeroSlots\""},
        {"GuildPass/FreePass: field \"rewards[0].craftingReagent\"", "needs its reagent"},
        {"GuildPass/FreePass: field \"rewards\"", "30 in all"},
        {"GuildPass/Odd: field \"guildPassType\"", "unknown value"},
        {"GuildPass/Second: field \"guildPassType\"", "a second FreePass track"},
        {"GuildPass/Second: field \"rewards[0].itemData\"", "needs its item"},
        {"GuildPass/Second: field \"rewards[0].amount\"", "at least 1"},
        {"GuildPass/Second: field \"rewards[1].uniqueItem\"", "needs its item"},
        {"GuildPass/Second: field \"rewards[2].rewardType\"", "unknown value"},
        {"News/0.3.2: ", "missing"},
        {"News/0.4.0: ", "a title and a text"},
        {"News/9.9.9: ", "no news id"},
        {"Managers/QuestManager: ", "missing"},
        {"Managers/Stray: ", "no screen reads"},
        {"Managers/BattleRewardsManager: field \"craftingReagentLootDrops\"", "at least one"},
        // pictures and sounds
        {"UnitDataTemplates/Hero A: field \"spriteName\"", "missing picture \"Units/Hero A\""},
        {"Spells/No Buff Text: field \"spellAnimation\"", "missing picture \"Effects/Nowhere\""},
        {"Portraits/Nobody.png: ", "no record or screen names this picture"},
        {"Spells/Good: field \"castSound\"", "missing sound \"Sounds/None\""},
        {"Items/Weapon/Sword/Mythic: ", "at least one picture"},
        {"Items/Armor: ", "at least one picture"},
        {"Items/Gems/Red5: ", "missing gem picture"},
        {"Items/Key/raid-key: ", "missing raid key picture"},
        {"UI/CriticalIcon: ", "a screen shows it"},
        {"UI/Frames/Mythic: ", "a screen shows it"},
    };
    // Uses EXPECT, so one run names each row that did not fire instead of stopping at the first.
    for (const auto& e : expected)
        EXPECT_TRUE(HasLine(report, e.start, e.part)) << e.start << " … " << e.part;

    // Records that are sound raise nothing of their own.
    EXPECT_FALSE(HasLine(report, "Spells/Good:", "picture"));
    // An empty part rules out a problem of whatever kind for this record. Spells/Good gets a
    // narrower test above, because its missing cast sound is one of the expected rows.
    EXPECT_FALSE(HasLine(report, "PassiveSkills/Calm:", ""));
    EXPECT_FALSE(HasLine(report, "CraftingReagents/Plain:", ""));
    // This record is expected to lack a title and a text, so only the complaint about unknown
    // fields is excluded.
    EXPECT_FALSE(HasLine(report, "News/0.4.0", "unknown field"));
    // The number is exact, so adding a spell that the checker counts means changing it here. at()
    // throws if the folder was not counted at all.
    EXPECT_EQ(report.counts.at("Spells"), 4);
    // Picture names are kept relative to the resource root and without a file extension.
    EXPECT_TRUE(report.pictures.count("Portraits/Hero A"));
}

// The lines looked for here are ones the full run reports on the same fixture, so their absence
// comes from the media option and not from the records.
TEST(ContentCheck, MediaChecksCanBeLeftOut) {
    const Resources resources(kBroken);
    const ContentReport report = CheckContent(resources, {.media = false});
    EXPECT_FALSE(HasLine(report, "UnitDataTemplates/Hero A: field \"spriteName\"", "missing"));
    EXPECT_FALSE(HasLine(report, "Portraits/Nobody.png", ""));
    EXPECT_FALSE(HasLine(report, "Spells/Good", "sound"));
    // A structural problem must still be reported; otherwise a checker that did nothing would pass
    // the three checks above.
    EXPECT_TRUE(HasLine(report, "ClassTrees/Tree", "one place per class"));
}

// The game's own content, pictures and sounds included, with every kind it names registered.
TEST(ContentCheck, ShippedContentHasNoProblems) {
    // Uses the real asset folder, so a content change that breaks a rule fails here without a
    // change in code.
    const Resources resources(GRIMHOLLOW_ASSETS);
    const ContentReport report = CheckContent(resources);
    // Adds one failure per problem, which puts the full list into the test output.
    for (const auto& line : report.problems)
        ADD_FAILURE() << line;
    // A floor of 36, not an exact count, so new templates pass. It also keeps an empty or wrongly
    // located folder from passing merely because it has no problems.
    EXPECT_GE(report.counts.at("UnitDataTemplates"), 18 + 18);
}

// Every interface picture a screen names in code is one the checker knows, so a picture the
// art lacks or names differently is reported by `content check`.
TEST(ContentCheck, ScreensNameOnlyKnownInterfacePictures) {
    const auto list = ScreenPictures();
    const std::set<std::string> known(list.begin(), list.end());
    // The sources are expected in a src folder beside the assets. The iterator below throws if
    // that folder does not exist.
    const std::filesystem::path src = std::filesystem::path(GRIMHOLLOW_ASSETS) / ".." / "src";
    // Matches a whole string literal that starts with UI/ and captures it without the quotes. It
    // works on plain text, so a literal inside a comment counts as well.
    const std::regex literal("\"(UI/[^\"]*)\"");
    int found = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        // Only files directly inside a folder named content are skipped; the test looks at the
        // immediate parent and no further up.
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h") ||
            entry.path().parent_path().filename() == "content")
            continue;
        std::ifstream in(entry.path());
        // Reads the whole file into a named string, which has to outlive the loop because the
        // regex matches point into it.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        for (std::sregex_iterator m(text.begin(), text.end(), literal), e; m != e; ++m) {
            const std::string path = (*m)[1];
            // Counts occurrences, so a picture named in two places adds two.
            ++found;
            if (path.back() == '/') {  // a folder completed by a name at run time
                // The final name is not known from the source, so it is enough that one known
                // picture lies under the folder. For example, "UI/Frames/" is satisfied by
                // "UI/Frames/Mythic".
                EXPECT_TRUE(std::any_of(known.begin(), known.end(),
                                        [&](const auto& k) { return k.rfind(path, 0) == 0; }))
                    << entry.path().filename() << ": " << path;
            } else {
                // A literal without a trailing slash is taken as a complete name and must be in
                // the list exactly as written.
                EXPECT_TRUE(known.count(path)) << entry.path().filename() << ": " << path;
            }
        }
    }
    // Makes sure the scan really found names: with a pattern or folder that matched nothing, the
    // checks in the loop would never run and the test would pass.
    EXPECT_GT(found, 10);
}

}  // namespace
}  // namespace gh
