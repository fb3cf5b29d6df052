/*
 * Checks how a content library turns spell and unit records into data objects: which values a
 * record sets, which stay at their defaults, which objects are shared, and what a bad record
 * reports. Each test builds its own Resources and ContentLibrary over a fixture folder, so nothing
 * loaded in one test reaches the next. The good records sit directly in the battle fixtures; the
 * last test points the library at the Broken subfolder and matches part of each ContentError text.
 */
#include <gtest/gtest.h>

#include "battle/ContentLibrary.h"
#include "spells/SpellComponent.h"

namespace gh {
namespace {

const std::string kFixtures = std::string(GRIMHOLLOW_FIXTURES) + "/battle";

TEST(SpellRecords, DefaultsAndAuthoredFields) {
    Resources resources(kFixtures);
    ContentLibrary library(resources);
    auto guard = library.GetSpell("Guard");
    EXPECT_TRUE(guard->IsSelfTarget());
    EXPECT_EQ(guard->targetTeam, TargetTeam::Own);
    EXPECT_EQ(guard->buffPerformTime, BuffPerformTime::EndTurn);
    EXPECT_EQ(guard->spellDamagePercentage, 100);
    EXPECT_EQ(guard->projectilesCount, 1);
    EXPECT_TRUE(guard->canDodge);

    auto volley = library.GetSpell("Volley");
    EXPECT_EQ(volley->projectilesCount, 3);
    EXPECT_EQ(volley->animationType, AnimationType::Instant);
    EXPECT_EQ(volley->targetLocation, (std::vector<int32_t>{1, 1, 1, 1}));

    auto strike = library.GetSpell("Strike");
    ASSERT_EQ(strike->spellComponents.size(), 1u);
    EXPECT_EQ((strike->unitLocation), (std::array<int32_t, 4>{0, 0, 1, 1}));
    // The casts pin three enumerators to their numbers, so inserting or reordering values ahead of
    // them fails here.
    EXPECT_EQ(static_cast<int>(SpellType::DoubleDamageOnFrozen), 10);
    EXPECT_EQ(static_cast<int>(BuffCategory::Curse), 23);
    EXPECT_EQ(static_cast<int>(BuffStatChange::dodge), 15);
}

TEST(SpellRecords, TemplatesShareTheirSpells) {
    Resources resources(kFixtures);
    ContentLibrary library(resources);
    auto hero = library.GetUnitTemplate("Hero");
    auto brute = library.GetUnitTemplate("Brute");
    EXPECT_EQ(hero->assetName, "Hero");
    EXPECT_EQ(hero->unitClass, UnitClass::Hunter);
    EXPECT_EQ(hero->critDamage, 50);  // default
    EXPECT_EQ(hero->weaponType, WeaponType::Bow);
    EXPECT_FLOAT_EQ(hero->statGrowth.maxLife, 0.25f);
    EXPECT_EQ(hero->passiveSkills, (std::vector<std::string>{"Keen Eye"}));
    ASSERT_EQ(hero->spells.size(), 3u);
    // Addresses are compared, not contents: both templates must hold one and the same spell
    // object, and a second request for Hero must return the template already handed out.
    EXPECT_EQ(hero->spells[0].get(), brute->spells[0].get());
    EXPECT_EQ(library.GetUnitTemplate("Hero").get(), hero.get());
    EXPECT_EQ(library.GetAllUnitTemplates().size(), 3u);
}

TEST(SpellRecords, StrictErrorsNameFileAndField) {
    Resources resources(kFixtures + "/Broken");
    ContentLibrary library(resources);
    struct Case {
        // True loads the name through GetSpell, false through GetUnitTemplate.
        bool spell;
        const char* name;
        // Only a part of the message, found anywhere in it, so wording around it may change
        // freely.
        const char* expected;
    };
    const Case cases[] = {
        {true, "Typo", "Spells/Typo: field \"coolDown\": unknown field"},
        {true, "BadKind", "spellComponents[0].class\": unknown kind \"NoSuchSpell\""},
        {true, "BadMask", "field \"unitLocation\": expected four entries"},
        {true, "BadEnum", "field \"targetTeam\": unknown value \"Enemies\""},
        {true, "../Spells/Typo", "Spells/../Spells/Typo"},
        {false, "MissingSpell", "field \"spells\": no record \"Spells/Nothing\""},
        {false, "BadGrowth", "field \"statGrowth.maxlife\": unknown field"},
    };
    for (const auto& c : cases) {
        try {
            if (c.spell)
                library.GetSpell(c.name);
            else
                library.GetUnitTemplate(c.name);
            // Reached only when the load did not throw. An exception of another type passes the
            // catch below and fails the test as well.
            ADD_FAILURE() << c.name << " loaded";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace gh
