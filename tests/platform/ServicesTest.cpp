/*
 * Checks the small services that the rest of the program builds on: number conversion, random
 * draws, civil dates, asset lookup, the data folder and the reading of content records. Each test
 * builds its own objects, so no test depends on another having run. The tests that touch the disk
 * work in fixed-name folders under the system's temporary directory, with a name of their own per
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/RecordReader.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace gh {
namespace {

TEST(Numbers, RoundedIsHalfToEvenAndSaturates) {
    struct Case {
        float in;
        int32_t out;
    };
    // Ties go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. The two 1e20 cases lie far
    // outside int32_t, where a plain cast would be undefined behaviour, so the result must stop at
    // the limits.
    for (const Case c : {Case{0.5f, 0},
                         {1.5f, 2},
                         {2.5f, 2},
                         {-2.5f, -2},
                         {2.4999f, 2},
                         {3.5f, 4},
                         {1e20f, INT32_MAX},
                         {-1e20f, INT32_MIN}}) {
        EXPECT_EQ(Rounded(c.in), c.out) << c.in;
    }
    EXPECT_EQ(Truncated(-2.9f), -2);
    // The true product is 10,000,000,000, well past 2,147,483,647, so it has to clamp rather than
    // wrap.
    EXPECT_EQ(SaturatingMul(100000, 100000), INT32_MAX);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    SeededRandom a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = a.Range(3, 9);
        EXPECT_EQ(v, b.Range(3, 9));
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 9);
    }
    // An empty range gives back its bound instead of failing, and it still counts as a draw: 1000
    // from the loop plus this one make 1001.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.DrawCount(), 1001u);
}

TEST(Random, ScriptedDrawsFailLoudly) {
    // The script is handed out in order. The refused 50 is used up as well, which leaves the third
    // call with an empty script.
    ScriptedRandom r{4, 50};
    EXPECT_EQ(r.Range(0, 10), 4);
    EXPECT_THROW(r.Range(0, 10), ScriptedRandomError);  // 50 is outside [0, 10)
    EXPECT_THROW(r.Percent(), ScriptedRandomError);     // nothing left
}

TEST(DateTime, CivilFieldsAndParsingRoundTrip) {
    auto t = DateTime::Parse("2026-12-23T18:05:09");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Year(), 2026);
    EXPECT_EQ(t->Hour(), 18);
    EXPECT_EQ(t->DayOfWeek(), 3);  // a Wednesday
    EXPECT_EQ(t->ToIso(), "2026-12-23T18:05:09");
    // December 23 plus nine days is January 1, so the step must carry through both month and year.
    EXPECT_EQ(t->AddDays(9).Year(), 2027);
    // Well formed but not a real day: it must be refused, not rolled over into March.
    EXPECT_FALSE(DateTime::Parse("2026-02-30T00:00:00").has_value());
}

TEST(Resources, PathsCannotLeaveTheAssetRoot) {
    const auto root = std::filesystem::temp_directory_path() / "gh-resources-test";
    std::filesystem::create_directories(root / "Spells");
    std::ofstream(root / "Spells" / "Fire.json") << R"({"name": "Fire"})";
    // This file really exists next to the root, so a false answer below means the path was refused
    // and not merely that nothing was found.
    std::ofstream(root.parent_path() / "gh-outside.json") << "{}";
    Resources res(root);
    EXPECT_TRUE(res.HasJson("Spells/Fire"));
    EXPECT_FALSE(res.HasJson("../gh-outside"));
    EXPECT_FALSE(res.HasJson("/etc/passwd"));
    // The path starts in a real folder and then climbs: the first step back reaches the root, the
    // second leaves it.
    EXPECT_THROW(res.LoadJson("Spells/../../gh-outside"), ContentError);
    std::filesystem::remove_all(root);
}

TEST(DataFolder, WritesReplaceWholeFilesAndRefuseUnsafeNames) {
    const auto dir = std::filesystem::temp_directory_path() / "gh-data-test";
    std::filesystem::remove_all(dir);
    FileDataFolder folder(dir);
    ASSERT_TRUE(folder.Write("global.dat", {1, 2, 3}));
    // The second content is shorter on purpose: writing over the old bytes in place would leave 9,
    // 2, 3.
    ASSERT_TRUE(folder.Write("global.dat", {9}));
    EXPECT_EQ(folder.Read("global.dat"), (Bytes{9}));
    EXPECT_FALSE(folder.Write("../escape.dat", {1}));
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.dat"));
    std::filesystem::remove_all(dir);
}

TEST(DataFolder, FailedWriteLeavesTheOldFileIntact) {
    const auto dir = std::filesystem::temp_directory_path() / "gh-data-fail-test";
    std::filesystem::remove_all(dir);
    FileDataFolder folder(dir);
    ASSERT_TRUE(folder.Write("heroes.dat", {1, 2, 3}));
    // A folder where the temporary file would go makes the write fail, even for root.
    std::filesystem::create_directories(dir / "heroes.dat.tmp" / "blocker");
    EXPECT_FALSE(folder.Write("heroes.dat", {7, 7}));
    EXPECT_EQ(folder.Read("heroes.dat"), (Bytes{1, 2, 3}));
    std::filesystem::remove_all(dir);
}

TEST(RecordReader, ReportsFileAndFieldForEveryMistake) {
    // The fields are read in a fixed order and the first mistake throws, so each text holds a
    // single one. The default of 0 lets a missing cooldown pass, and Finish then reports keys that
    // were not asked for, such as "colldown".
    const auto check = [](const char* text, const char* expected) {
        const auto json = nlohmann::json::parse(text);
        try {
            RecordReader r(json, "Spells/Test");
            r.String("name");
            r.Int("cooldown", 0);
            r.Finish();
            ADD_FAILURE() << "no error for " << text;
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    };
    check(R"({})", R"(Spells/Test: field "name": missing)");
    check(R"({"name": 3})", R"(Spells/Test: field "name": expected a string)");
    check(R"({"name": "a", "cooldown": 1.5})",
          R"(Spells/Test: field "cooldown": expected a whole number)");
    check(R"({"name": "a", "colldown": 1})", R"(Spells/Test: field "colldown": unknown field)");
    check(R"({"name": "a", "cooldown": 9999999999})",
          R"(Spells/Test: field "cooldown": number out of range)");
}

}  // namespace
}  // namespace gh
