/*
 * Checks the parts below the scene level: number rounding, random draws, calendar dates, asset
 * lookup, the data folder and the reading of JSON records. Many cases sit right at a limit or one
 * step past it, where a wrong result would be easy to miss. Tests that need files use their own
 * folder under the system's temporary directory and remove it at the end. One test forks a child
 * process, so the file needs a POSIX system.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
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
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would
    // give 3 and 4. Values of 1e20 either way do not fit in 32 bits and stop at the nearest end.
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
    // Truncation goes towards zero; rounding down would give -3.
    EXPECT_EQ(Truncated(-2.9f), -2);
    // The product is 10,000,000,000, far above 2,147,483,647, so it stops there instead of
    // wrapping.
    EXPECT_EQ(SaturatingMul(100000, 100000), INT32_MAX);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
    // Two generators with one seed must agree draw by draw. The range includes 3 but not 9.
    SeededRandom a(7), b(7);
    for (int i = 0; i < 1000; ++i) {
        const int32_t v = a.Range(3, 9);
        EXPECT_EQ(v, b.Range(3, 9));
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 9);
    }
    // An empty range gives its lower bound and still counts as a draw, which makes 1001 after the
    // loop's 1000. Code that compares draw counts depends on this.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.DrawCount(), 1001u);
}

TEST(Random, ScriptedDrawsFailLoudly) {
    ScriptedRandom r{4, 50};
    EXPECT_EQ(r.Range(0, 10), 4);
    // The rejected 50 is used up all the same, so the next draw finds the script empty.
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
    // Nine days after 23 December is 1 January, which carries into the new year.
    EXPECT_EQ(t->AddDays(9).Year(), 2027);
    // A day that the month does not have is refused, not carried over into March.
    EXPECT_FALSE(DateTime::Parse("2026-02-30T00:00:00").has_value());
}

TEST(DateTime, StepsSaturateAtTheCalendarsEnds) {
    const DateTime start = DateTime::FromCivil(2026, 1, 5, 8);
    struct Case {
        double seconds;
        const char* expected;
    };
    // Steps too large in either direction stop at the first or last second of the calendar. A step
    // that is not a number leaves the date as it was, and 86400 shows that a normal step still
    // moves by one day.
    for (const Case& c :
         {Case{9e11, "9999-12-31T23:59:59"}, Case{1e12, "9999-12-31T23:59:59"},
          Case{1e300, "9999-12-31T23:59:59"}, Case{-1e12, "0001-01-01T00:00:00"},
          Case{-1e300, "0001-01-01T00:00:00"}, Case{std::nan(""), "2026-01-05T08:00:00"},
          Case{86400, "2026-01-06T08:00:00"}}) {
        EXPECT_EQ(start.AddSeconds(c.seconds).ToIso(), c.expected) << c.seconds;
    }
    // The last possible tick and tick 0 are tested directly: one more second must neither wrap
    // round nor go negative.
    const DateTime end{DateTime::kMaxTicks};
    EXPECT_EQ(end.AddSeconds(1).ticks, DateTime::kMaxTicks);
    EXPECT_EQ(DateTime{}.AddSeconds(-1).ticks, 0);
}

TEST(Resources, PathsCannotLeaveTheAssetRoot) {
    const auto root = std::filesystem::temp_directory_path() / "gh-resources-test";
    std::filesystem::create_directories(root / "Spells");
    std::ofstream(root / "Spells" / "Fire.json") << R"({"name": "Fire"})";
    // This file really exists next to the asset root, so the refusals below come from the path and
    // not from a missing file.
    std::ofstream(root.parent_path() / "gh-outside.json") << "{}";
    Resources res(root);
    EXPECT_TRUE(res.HasJson("Spells/Fire"));
    EXPECT_FALSE(res.HasJson("../gh-outside"));
    EXPECT_FALSE(res.HasJson("/etc/passwd"));
    // This path enters a real folder and then climbs two levels, which ends beside the root.
    // HasJson answers false for a refused path, while LoadJson throws.
    EXPECT_THROW(res.LoadJson("Spells/../../gh-outside"), ContentError);
    std::filesystem::remove_all(root);
}

TEST(Resources, ListedNamesAreTheNamesInTheAssetsEvenForLinks) {
    const auto root = std::filesystem::temp_directory_path() / "gh-resources-link-test";
    // Clears what an interrupted run may have left; creating the link throws if one is already
    // there.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Items");
    std::ofstream(root.parent_path() / "gh-outside.png") << "x";
    std::filesystem::create_symlink(root.parent_path() / "gh-outside.png",
                                    root / "Items" / "Out.png");
    Resources res(root);
    // The entry is named after the place of the link and without its extension, not after the
    // target. Resolve looks at where the link leads, so the same name has no path.
    EXPECT_EQ(res.List("Items", ".png", true), std::vector<std::string>{"Items/Out"});
    EXPECT_FALSE(res.Resolve("Items/Out", ".png").has_value());  // still refused when loaded
    std::filesystem::remove_all(root);
}

TEST(Resources, JsonFaultsNameTheFileAndField) {
    const auto root = std::filesystem::temp_directory_path() / "gh-resources-json-test";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Units");
    struct Case {
        const char* text;
        const char* expected;
    };
    // Both numbers are beyond what a double can hold, which ends near 1.8e308. The field is given
    // as a path, with list positions counted from 0. For broken syntax only the start is compared,
    // since the parser's own text follows.
    for (const Case& c : {
             Case{R"({"maxLife": 1e999})",
                  R"(Units/Big.json: field "maxLife": number out of range (1e999))"},
             Case{R"({"growth": {"levels": [1, 2, -1e400]}})",
                  R"(Units/Big.json: field "growth.levels[2]": number out of range (-1e400))"},
             Case{R"({"name": "a",})", "Units/Big.json: not valid JSON: "},
         }) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before LoadJson opens the file.
        std::ofstream(root / "Units" / "Big.json", std::ios::trunc) << c.text;
        try {
            Resources(root).LoadJson("Units/Big");
            // Reached only when nothing was thrown; without it a missing error would let the case
            // pass.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ContentError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.expected)) << e.what();
        }
    }
    std::filesystem::remove_all(root);
}

TEST(DataFolder, WritesReplaceWholeFilesAndRefuseUnsafeNames) {
    const auto dir = std::filesystem::temp_directory_path() / "gh-data-test";
    std::filesystem::remove_all(dir);
    FileDataFolder folder(dir);
    ASSERT_TRUE(folder.Write("global.dat", {1, 2, 3}));
    // Shorter than the first write on purpose: if old bytes were merely overwritten in place, 2
    // and 3 would still follow the 9.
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
    // The failure happens at the temporary file, before heroes.dat is touched, so its three old
    // bytes can still be read.
    EXPECT_FALSE(folder.Write("heroes.dat", {7, 7}));
    EXPECT_EQ(folder.Read("heroes.dat"), (Bytes{1, 2, 3}));
    std::filesystem::remove_all(dir);
}

TEST(DataFolder, WritePastTheFileSizeLimitFailsInsteadOfKillingTheGame) {
    const auto dir = std::filesystem::temp_directory_path() / "gh-data-fsize-test";
    std::filesystem::remove_all(dir);
    // The signal action and the size limit apply to a whole process, so a child takes them and the
    // other tests run on without them.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The signal keeps its default (fatal) action here: the data folder itself must cope.
        std::signal(SIGXFSZ, SIG_DFL);
        FileDataFolder folder(dir);
        const bool small = folder.Write("items.dat", Bytes(100, 1));
        // The limit is 4096 bytes: the first write of 100 is below it, the second of 1,048,576 is
        // not.
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool big = folder.Write("items.dat", Bytes(1 << 20, 2));
        // _exit leaves at once, so the child neither goes on with the test run nor flushes output
        // buffers copied from the parent. Status 0 means that the small write worked, the big one
        // was refused and the old bytes survived; 3 means that one of these was false.
        _exit(small && !big && folder.Read("items.dat") == Bytes(100, 1) ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal exit, so this has to be checked first. If
    // the signal killed the child, its number is shown.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::filesystem::remove_all(dir);
}

TEST(RecordReader, ReportsFileAndFieldForEveryMistake) {
    const auto check = [](const char* text, const char* expected) {
        const auto json = nlohmann::json::parse(text);
        try {
            RecordReader r(json, "Spells/Test");
            r.String("name");
            r.Int("cooldown", 0);
            // Has to come after the reads, because it reports the fields nobody asked for. With
            // "colldown" misspelt, Int finds no "cooldown" and takes its default of 0, and only
            // this call notices the mistake.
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
    // One character over the limit for names.
    const std::string longName(201, 'n');
    check((R"({"name": ")" + longName + R"("})").c_str(),
          R"(Spells/Test: field "name": text longer than 200 characters (201))");
}

TEST(RecordReader, ProseMayBeLongerThanNamesButNotUnbounded) {
    // The reader is given nothing but the field's name, so the name decides the limit: 2000
    // characters for the three prose fields, 200 for spriteName.
    const auto read = [](const std::string& field, size_t characters) {
        nlohmann::json json;
        json[field] = std::string(characters, 'x');
        RecordReader r(json, "Spells/Test");
        r.String(field.c_str());
    };
    EXPECT_NO_THROW(read("description", 2000));
    EXPECT_NO_THROW(read("buffDescription", 2000));
    EXPECT_NO_THROW(read("alreadyEnchantedText", 2000));
    EXPECT_THROW(read("description", 2001), ContentError);
    EXPECT_THROW(read("spriteName", 201), ContentError);
    EXPECT_THROW(read("text", 8 << 20), ContentError);  // the 8 MiB record that crashed the fonts
    // Characters, not bytes: 200 four-byte characters are a legal name.
    nlohmann::json wide;
    std::string emoji;
    for (int i = 0; i < 200; ++i)
        emoji += "\xF0\x9F\x98\x80";
    wide["name"] = emoji;
    RecordReader r(wide, "Spells/Test");
    EXPECT_EQ(r.String("name"), emoji);
}

}  // namespace
}  // namespace gh
