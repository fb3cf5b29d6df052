#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SkillLoader.h"
#include "platform/Random.h"

namespace gh {
namespace {

struct SkillFixture : ::testing::Test {
    Resources resources{std::string(GRIMHOLLOW_FIXTURES) + "/skills"};
    std::vector<std::string> spellsAsked;
    SpellLookup spells = [this](const std::string& name) -> std::shared_ptr<const SpellData> {
        spellsAsked.push_back(name);
        throw ContentError("Spells/" + name, "missing");
    };
    SkillLibrary library{resources, spells};

    std::string LoadError(const std::string& folder, const std::string& name) {
        try {
            if (folder == "ItemSkills")
                library.ItemSkillRecord(name);
            else
                library.PassiveSkillRecord(name);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SkillFixture, ItemSkillRecordsReadTheirFieldsAndDefaults) {
    const ItemSkill& leech = library.ItemSkillRecord("LifeLeach");
    EXPECT_EQ(leech.RecordName(), "LifeLeach");
    EXPECT_EQ(leech.runeName, "Rune of Leeching");
    EXPECT_EQ(leech.runeSprite, "Runes/Leech");
    EXPECT_EQ(leech.val1, 30);
    EXPECT_EQ(leech.quality, ItemQuality::Epic);
    EXPECT_EQ(leech.runeTarget, RuneTarget::Weapon);
    EXPECT_EQ(&leech, &library.ItemSkillRecord("LifeLeach"));  // read once

    const ItemSkill& plain = library.ItemSkillRecord("ImmuneToStun");
    EXPECT_EQ(plain.val1, 0);
    EXPECT_EQ(plain.spellChance, 0);
    EXPECT_EQ(plain.quality, ItemQuality::Rare);
    EXPECT_EQ(plain.runeTarget, RuneTarget::Any);
    EXPECT_FALSE(plain.isUnique);
    EXPECT_EQ(plain.spellData, nullptr);

    const PassiveSkill& barrier = library.PassiveSkillRecord("Magic Barrier");
    EXPECT_EQ(barrier.RecordName(), "Magic Barrier");
    EXPECT_EQ(barrier.passiveSkillName, "Magic Barrier");
    EXPECT_EQ(barrier.passiveSkillSprite, "Skills/Barrier");
}

TEST_F(SkillFixture, BrokenRecordsNameFileAndField) {
    struct Case {
        const char *folder, *name, *expected;
    };
    for (const Case c : {Case{"ItemSkills", "Misspelt", "ItemSkills/Misspelt: field \"vall\""},
                         {"ItemSkills", "UnknownKind", "\"class\": unknown item skill kind"},
                         {"ItemSkills", "MissingSpell", "\"spellData\": cannot load spell"},
                         {"ItemSkills", "Absent", "ItemSkills/Absent"},
                         {"ItemSkills", "../PassiveSkills/Rooted", "ItemSkills/../"},
                         {"PassiveSkills", "ItemKind", "unknown passive skill kind"}}) {
        EXPECT_NE(LoadError(c.folder, c.name).find(c.expected), std::string::npos)
            << c.name << ": " << LoadError(c.folder, c.name);
    }
    EXPECT_EQ(spellsAsked.front(), "Nowhere");
}

TEST_F(SkillFixture, EveryCardGetsItsOwnCopy) {
    auto a = library.NewPassiveSkill("Rooted");
    auto b = library.NewPassiveSkill("Rooted");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_NE(a.get(), &library.PassiveSkillRecord("Rooted"));
    EXPECT_EQ(a->val2, 40);
    EXPECT_EQ(a->skillId, "IncreasedCritOnRooted");
    // An item from an older save may name a skill that no longer exists: it is skipped.
    EXPECT_EQ(library.NewItemSkill("Forgotten"), nullptr);
    EXPECT_EQ(library.NewItemSkill("../../etc/passwd"), nullptr);
    EXPECT_THROW(library.NewItemSkill("Misspelt"), ContentError);
}

TEST(SkillChance, DrawsUpToTheChanceActAndOutOfRangeChancesAlwaysAct) {
    struct Case {
        int32_t chance, draw;
        bool acts;
    };
    for (const Case c : {Case{1, 0, true},
                         {1, 1, true},
                         {1, 2, false},
                         {50, 50, true},
                         {50, 51, false},
                         {99, 99, true},
                         {99, 0, true}}) {
        ItemSkill skill;
        skill.spellChance = c.chance;
        ScriptedRandom random{c.draw};
        EXPECT_EQ(skill.IsTriggered(random), c.acts) << c.chance << " draw " << c.draw;
    }
    for (const int32_t chance : {0, 100, -5, 250}) {
        ItemSkill skill;
        skill.spellChance = chance;
        ScriptedRandom none;  // any draw would throw
        EXPECT_TRUE(skill.IsTriggered(none)) << chance;
    }
}

}  // namespace
}  // namespace gh
