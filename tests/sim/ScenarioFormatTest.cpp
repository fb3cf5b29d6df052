/*
 * Runs small hand-written scenarios through the reader and the battle runner and checks the text
 * of the ContentError that comes back. Format faults need no battle: With pastes a document
 * together and ErrorOf reads it under the name "bad.json". A command can be refused only once a
 * battle is under way, so those cases go through a file in the temp directory and
 * FightScenarioFile. One test checks the opposite, that a sound but sparse scenario reads with its
 * defaults.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "battle/ContentLibrary.h"
#include "platform/Resources.h"
#include "sim/Scenario.h"
#include "sim/ScenarioBattle.h"
#include "sim/SimContent.h"

namespace gh {
namespace {

// GRIMHOLLOW_FIXTURES is a macro given by the build. The templates and spells named below (Knight,
// Rat, Ogre, Slash, Shove) must exist under this folder, or a case fails with a different error
// from the one it is after.
const std::string kFixtures = std::string(GRIMHOLLOW_FIXTURES) + "/sim";

// Only ContentError is caught. A slip in a case's own JSON makes parse throw its own exception
// type, which escapes and fails the test instead of passing for a reader error.
std::string ErrorOf(const std::string& text) {
    SimContent content(kFixtures);
    try {
        ReadScenario(nlohmann::json::parse(text), "bad.json", content.library, nullptr);
    } catch (const ContentError& e) {
        return e.what();
    }
    // Holds no "bad.json: ", so a text that reads without complaint cannot match an expected
    // message.
    return "(read without error)";
}

// Only the template is given; level and name are left to their defaults.
constexpr const char* kHero = R"({"template": "Knight"})";
constexpr const char* kWave = R"({"units": [{"template": "Rat"}]})";

// The first two texts go inside the brackets: several entries bring their own commas, and "" makes
// an empty list. The extra text follows the closing bracket of the waves, so it must start with a
// comma, as in R"(, "seed": "x")".
std::string With(const std::string& heroes, const std::string& waves,
                 const std::string& extra = "") {
    return R"({"heroes": [)" + heroes + R"(], "waves": [)" + waves + "]" + extra + "}";
}

struct BadCase {
    std::string json;
    std::string message;  // the error reads "bad.json: " + message ...
};

TEST(ScenarioFormat, ErrorsNameTheFileAndTheField) {
    // Strings rather than the raw pointers, so that h + "," + h compiles.
    const std::string h = kHero, w = kWave;
    // Paths in the messages count from 0, and empty slots count too: in [{}, 3] the bad entry is
    // units[1]. The first case has both lists empty and expects the complaint about the heroes, so
    // the order of the reader's checks matters here.
    const std::vector<BadCase> cases = {
        {R"({"heroes": [], "waves": []})", "field \"heroes\": needs at least one hero"},
        {R"({"waves": [)" + w + "]}", "field \"heroes\": missing"},
        {With(h, w, R"(, "hero": 1)"), "field \"hero\": unknown field"},
        {With(h, ""), "field \"waves\": needs at least one wave"},
        {With(h + "," + h + "," + h + "," + h + "," + h, w), "field \"heroes\": at most 4"},
        {With(R"({"template": "Nobody"})", w),
         "field \"heroes[0].template\": no usable unit template \"Nobody\""},
        {With(R"({"template": "Knight", "level": 11})", w),
         "field \"heroes[0].level\": must be 1 to 10"},
        {With(R"({"template": "Ogre"})", w),
         "field \"heroes[0].template\": a double-size unit cannot stand in a hero slot"},
        {With(R"({"level": 3})", w), "field \"heroes[0].template\": missing"},
        {With(R"({"template": "Knight", "isBoss": true})", w),
         "field \"heroes[0].isBoss\": unknown field"},
        {With(h, R"({"units": [{}, 3]})"), "waves[0].units[1]: expected an object or null"},
        {With(h, R"({"units": [{}, null]})"), "field \"waves[0].units\": needs at least one enemy"},
        {With(h, R"({"units": [{"template": "Rat", "level": -1}]})"),
         "field \"waves[0].units[0].level\": must be 0 to 1000"},
        {With(h, R"({"units": [], "boss": true})"), "field \"waves[0].boss\": unknown field"},
        {With(R"({"template": "Knight", "items": [{"generate": "Gem"}]})", w),
         "field \"heroes[0].items[0].generate\": only Weapon, Armor or Accessory"},
        {With(R"({"template": "Knight", "items": [{"generate": "Weapon"}]})", w),
         "field \"heroes[0].items[0].generate\": generated items are not available here"},
        {With(R"({"template": "Knight", "items": [{"itemSkills": ["Nope"]}]})", w),
         "field \"heroes[0].items[0].itemSkills\": no item skill record \"Nope\""},
        {With(R"({"template": "Knight", "items": [{"quality": "Shiny"}]})", w),
         "field \"heroes[0].items[0].quality\": unknown value \"Shiny\""},
        {With(h, w, R"(, "commands": [{"hero": 0}])"),
         "field \"commands[0].cast\": a command needs exactly one of"},
        {With(h, w, R"(, "commands": [{"pass": true, "move": 2}])"),
         "field \"commands[0].cast\": a command needs exactly one of"},
        {With(h, w, R"(, "commands": [{"hero": 4, "pass": true}])"),
         "field \"commands[0].hero\": must be -1 to 3"},
        {With(h, w,
              R"(, "commands": [{"cast": "Slash", "target": {"side": "left", "position": 3}}])"),
         "field \"commands[0].target.side\": expected \"enemy\" or \"hero\""},
        {With(h, w, R"(, "commands": [{"cast": "Slash"}])"),
         "field \"commands[0].target\": missing"},
        {With(h, w,
              R"(, "commands": [{"cast": true, "target": {"side": "enemy", "position": 3}}])"),
         "field \"commands[0].cast\": expected a spell name or its place"},
        {With(h, w, R"(, "maxTurns": 0)"), "field \"maxTurns\": must be 1 to 100000"},
        {With(h, w, R"(, "seed": "x")"), "field \"seed\": expected a whole number"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.json);
        // A search rather than an equality, as a message may go on after the expected part ("needs
        // exactly one of" is followed by the choices).
        EXPECT_NE(error.find("bad.json: " + c.message), std::string::npos)
            << c.json << "\n  gave: " << error;
    }
}

TEST(ScenarioFormat, EmptySlotsAndDefaultsRead) {
    SimContent content(kFixtures);
    const Scenario s = ReadScenario(
        nlohmann::json::parse(With(R"(null, {}, {"template": "Knight", "name": "Bo"})",
                                   R"({"units": [null, {"template": "Rat", "isBoss": true}]})")),
        "ok.json", content.library, nullptr);
    // Both null and {} leave a slot empty without moving the later ones up, so the knight stays at
    // index 2.
    EXPECT_FALSE(s.setup.heroes[0].unitTemplate);
    EXPECT_FALSE(s.setup.heroes[1].unitTemplate);
    EXPECT_EQ(s.setup.heroes[2].unitTemplate->assetName, "Knight");
    EXPECT_EQ(s.setup.heroes[2].level, 1);
    EXPECT_EQ(s.setup.heroes[2].customName, "Bo");
    ASSERT_EQ(s.setup.waves.size(), 1u);
    EXPECT_FALSE(s.setup.waves[0].units[0].unitTemplate);
    // Allowed on an enemy, while the same field on a hero is an unknown field in the cases above.
    EXPECT_TRUE(s.setup.waves[0].units[1].isBoss);
    EXPECT_EQ(s.maxTurns, 1000);
    // The seed is optional and stays unset; the reader does not make one up.
    EXPECT_FALSE(s.seed);
    EXPECT_TRUE(s.commands.empty());
}

// Commands are checked against the battle as it runs; a refusal names the command, the turn
// and who was acting.
TEST(ScenarioFormat, RefusedCommandsNameTheCommand) {
    struct Case {
        std::string commands;
        std::string message;
    };
    // The index in a message is the command's place in the list: the second case passes first, so
    // its Fireball is commands[1]. The fourth case also pins the ending with turn, slot and name;
    // the knight first acts on turn 3, after two other turns.
    const std::vector<Case> cases = {
        {R"([{"hero": 0, "pass": true}])", "field \"commands[0]\": it is not slot 0's turn"},
        {R"([{"pass": true}, {"cast": "Fireball", "target": {"side": "enemy", "position": 3}}])",
         "field \"commands[1]\": the acting hero has no spell \"Fireball\""},
        {R"([{"cast": "Slash", "target": {"side": "enemy", "position": 0}}])",
         "field \"commands[0]\": refused: not a valid target"},
        {R"([{"cast": "Shove", "target": {"side": "enemy", "position": 2}}])",
         "field \"commands[0]\": refused: not a valid target (turn 3, slot 3 (Sir Ban) acting)"},
        {R"([{"cast": 9, "target": {"side": "enemy", "position": 3}}])",
         "field \"commands[0]\": refused: no such spell"},
        {R"([{"move": 1}])",
         "field \"commands[0]\": refused: the partner does not stand next to the unit"},
    };
    SimContent content(kFixtures);
    const std::string file = ::testing::TempDir() + "refused.json";
    for (const auto& c : cases) {
        {
            // The inner block closes the stream, and so flushes it, before the battle opens the
            // file. Opening it again for the next case empties it first.
            std::ofstream out(file);
            out << R"({"seed": 3, "heroes": [null, null, null, {"template": "Knight", "name": "Sir Ban"}],
                      "waves": [{"units": [{"template": "Rat"}, {"template": "Rat"}]}],
                      "commands": )"
                << c.commands << "}";
        }
        std::string error = "(no error)";
        try {
            FightScenarioFile(file, content, std::nullopt, [](const std::string&) {});
        } catch (const ContentError& e) {
            error = e.what();
        }
        // Here the message starts with the path that was passed in, not with a fixed name.
        EXPECT_NE(error.find(file + ": " + c.message), std::string::npos)
            << c.commands << "\n  gave: " << error;
    }
}

TEST(ScenarioFormat, UnreadableFilesAreReported) {
    SimContent content(kFixtures);
    const std::string file = ::testing::TempDir() + "broken.json";
    {
        std::ofstream out(file);
        // Stops inside the list, so the parser meets the end of the text too early.
        out << "{\"heroes\": [";
    }
    // Each return builds a std::string, because a lambda's return type is deduced and has to be
    // the same at each return.
    auto error = [&](const std::string& path) {
        try {
            FightScenarioFile(path, content, std::nullopt, [](const std::string&) {});
        } catch (const ContentError& e) {
            return std::string(e.what());
        }
        return std::string("(no error)");
    };
    // The lambda catches ContentError alone, so this also shows that the parser's own exception
    // was turned into one.
    EXPECT_NE(error(file).find(file + ": not valid JSON"), std::string::npos);
    EXPECT_NE(error(file + ".missing").find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace gh
