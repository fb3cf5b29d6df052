/*
 * Tests how a team is put together before a battle: filling and emptying the four slots, and
 * buying, saving, loading and removing team presets. Heroes are placed straight into HeroesData
 * before the screen opens, and the tests then click through it and compare what the slots and
 * preset rows show with the stored heroes. A hero's battleSlotId and its list of presets carry the
 * state between the two sides. Save counters from the base fixture show when a change was stored.
 */
#include "ShellFixture.h"
#include "battle/ContentLibrary.h"
#include "heroes/ui/HeroesSelectManager.h"

namespace gh::test {
namespace {

struct TeamSelection : ShellFixture {
    // Slot -1 means not in the team. Heroes are appended, so the order of calls decides which one
    // is HeroListItem#0. The returned pointer keeps a hero alive even after a test erases it from
    // the guild's list.
    HeroPtr Hero(const std::string& unit, int slot = -1) {
        ContentLibrary library(resources);
        auto t = library.GetUnitTemplate(unit);
        auto hero = std::make_shared<HeroData>(t, 1, std::vector<UnitTemplatePtr>{t}, random);
        hero->battleSlotId = slot;
        HeroesData::heroesData.push_back(hero);
        return hero;
    }
    void OpenTeam() {
        Load("DungeonSelectScene");
        Click("PlayRandomDungeon");
    }
    // What each battle slot shows: a hero's name or "-".
    std::vector<std::string> Slots() {
        std::vector<std::string> out;
        for (const auto& child : Find("heroesSelectManager/container")->Children()) {
            // Hidden children are skipped so that the result lists just the slots on show, in
            // order; one without a heroName text counts as empty.
            if (!child->ActiveSelf())
                continue;
            auto* name = child->FindAs<Text>("heroName");
            out.push_back(name ? name->text : "-");
        }
        return out;
    }
    Button* Play() { return FindAs<Button>("heroesSelectManager/playButton"); }
    // Searches hidden rows too and looks them up afresh on each call, so no pointer is kept across
    // a redraw. Gives null past the last row; RowShows and ClickInRow use the result unchecked, so
    // their id must exist.
    Node* PresetRow(int id) {
        std::vector<Node*> rows;
        engine.CurrentScene()->Root().FindAll("TeamListItem", rows, true);
        return id < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(id)] : nullptr;
    }
    bool RowShows(int id, const char* name) {
        Node* n = PresetRow(id)->Find(name);
        return n != nullptr && n->ActiveInHierarchy();
    }
    void ClickInRow(int id, const char* name) { Click(PresetRow(id)->Find(name)); }
};

// Four free slots is the first count without a warning. The singular is used for 1 alone, so 0
// goes back to "slots".
TEST(InventoryWarning, CountsTheFreeSlots) {
    EXPECT_EQ(HeroesSelectManager::InventoryWarningText(4), "");
    EXPECT_EQ(HeroesSelectManager::InventoryWarningText(3),
              "You have only 3 empty inventory slots");
    EXPECT_EQ(HeroesSelectManager::InventoryWarningText(2),
              "You have only 2 empty inventory slots");
    EXPECT_EQ(HeroesSelectManager::InventoryWarningText(1), "You have only 1 empty inventory slot");
    EXPECT_EQ(HeroesSelectManager::InventoryWarningText(0),
              "You have only 0 empty inventory slots");
}

TEST_F(TeamSelection, FillingAndEmptyingSlots) {
    // The warning expected below is 2 free slots, so 38 items here means room for 40 in all.
    for (int i = 0; i < 38; ++i)
        InventoryData::itemsData.push_back(std::make_shared<ItemData>());
    Hero("Nord Squire");
    Hero("Elf Mage", 0);
    OpenTeam();
    EXPECT_EQ(TextOf("inventoryWarningText"), "You have only 2 empty inventory slots");
    EXPECT_TRUE(Shown("inventoryWarning"));
    // The squire was added without a slot and the mage with slot 0, so only the mage shows.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Elf Mage", "-", "-", "-"}));
    EXPECT_TRUE(Play()->interactable);

    Click("SlotHero/removeHero");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_FALSE(Play()->interactable);

    // Counts from zero, so this is the third slot, and the hero picked next must get battleSlotId
    // 2.
    Click("SlotEmpty#2");
    EXPECT_TRUE(Shown("heroesList"));
    EXPECT_FALSE(Shown("heroesSelectManager"));
    EXPECT_EQ(FindAs<Node>("heroesList/heroMainContainer")->Find("selectButton", true) != nullptr,
              true);
    const int saves = heroSaves;
    Click("HeroListItem#0/selectButton");
    EXPECT_EQ(HeroesData::heroesData[0]->battleSlotId, 2);
    EXPECT_EQ(heroSaves, saves + 1);
    EXPECT_TRUE(Shown("heroesSelectManager"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "Nord Squire", "-"}));
    EXPECT_TRUE(Play()->interactable);

    // A hero already in a slot offers no select button.
    Click("SlotEmpty#0");
    EXPECT_FALSE(Shown("HeroListItem#0/selectButton"));
    EXPECT_TRUE(Shown("HeroListItem#0/inTeamText"));
    // Item 1 is the mage, who was taken out of the team above and can be chosen again.
    EXPECT_TRUE(Shown("HeroListItem#1/selectButton"));
    Click("heroesList/GoBackFromHeroesList");
    EXPECT_TRUE(Shown("heroesSelectManager"));

    // The battle draws its waves from a seeded source rather than the scripted one.
    SeededRandom battleDraws{3};
    // battleDraws is local to this test, so the lines below leave the battle and put the scripted
    // source back before it goes out of scope.
    engine.GetServices().random = &battleDraws;
    Click(Play());
    EXPECT_EQ(engine.CurrentScene()->Name(), "BattleScene");
    engine.LoadScene("HomeScene");
    engine.Frame(Engine::kFrameStep);
    engine.GetServices().random = &random;
}

TEST_F(TeamSelection, FreshPresetsAndBuying) {
    // One gold short of the first price. The attempt must warn and leave one preset available;
    // 2000 then buys it and leaves 0.
    GlobalData::gold = 1999;
    OpenTeam();
    Click("ShowManageTeamsPopup");
    ASSERT_TRUE(Shown("manageTeamsPopup"));
    EXPECT_TRUE(RowShows(0, "textEmpty"));
    EXPECT_TRUE(RowShows(0, "buttonSave"));
    EXPECT_FALSE(RowShows(0, "buttonLoad"));
    for (int id = 1; id <= 5; ++id) {
        EXPECT_TRUE(RowShows(id, "textLocked"));
        // The price grows with the row: 2000 for row 1, up to 10000 for row 5. Row 0 is free from
        // the start.
        EXPECT_EQ(static_cast<Text*>(PresetRow(id)->Find("unlockCost"))->text,
                  std::to_string(2000 * id));
        // Only the next preset to unlock can be bought: a purchase unlocks that one.
        EXPECT_EQ(static_cast<Button*>(PresetRow(id)->Find("buttonBuy"))->interactable, id == 1);
        EXPECT_EQ(static_cast<Button*>(PresetRow(id)->Find("buttonBuy"))->locked, id != 1);
    }
    ClickInRow(1, "buttonBuy");
    EXPECT_EQ(LastWarning(), "Not enough Gold");
    EXPECT_EQ(GlobalData::availableTeamPresets, 1);
    Click("WarningPopup/ClosePopup");

    GlobalData::gold = 2000;
    const int saves = globalSaves;
    ClickInRow(1, "buttonBuy");
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(GlobalData::gold, 0);
    EXPECT_EQ(GlobalData::availableTeamPresets, 2);
    // At least one save: the purchase must be stored, but how many times is left open.
    EXPECT_GE(globalSaves, saves + 1);
    EXPECT_TRUE(RowShows(1, "buttonSave"));
    EXPECT_TRUE(RowShows(2, "textLocked"));
}

// Saves squire, mage and paladin from slots 0, 1 and 3 into preset 1, changes the guild, then
// loads and removes the preset.
TEST_F(TeamSelection, SavingLoadingAndRemovingPresets) {
    GlobalData::availableTeamPresets = 2;
    auto squire = Hero("Nord Squire", 0);
    auto mage = Hero("Elf Mage", 1);
    auto paladin = Hero("Nord Paladin", 3);
    OpenTeam();
    Click("ShowManageTeamsPopup");
    ClickInRow(1, "buttonSave");
    engine.Frame(Engine::kFrameStep);
    EXPECT_TRUE(mage->IsInTeamAndSLot(1, 1));
    EXPECT_TRUE(RowShows(1, "buttonLoad"));
    // The widget numbers count from one while slots count from zero. icon1 is the squire in slot
    // 0, icon3 the empty slot 2, and unitLevel4 the level 1 paladin in slot 3.
    EXPECT_TRUE(RowShows(1, "icon1"));
    EXPECT_FALSE(RowShows(1, "icon3"));
    EXPECT_EQ(static_cast<Text*>(PresetRow(1)->Find("unitLevel4"))->text, "1");

    // The slot-1 hero leaves the guild; the others come back from the preset.
    std::erase(HeroesData::heroesData, mage);
    // Both remaining heroes are moved away from their saved places, so finding them in slots 0 and
    // 3 again proves that the preset was applied. Slot 1 stays empty because the mage has left.
    squire->battleSlotId = -1;
    paladin->battleSlotId = 2;
    const int saves = heroSaves;
    ClickInRow(1, "buttonLoad");
    EXPECT_FALSE(Shown("manageTeamsPopup"));
    EXPECT_EQ(Slots(), (std::vector<std::string>{"Nord Squire", "-", "-", "Nord Paladin"}));
    // The whole team is stored with one save, not one per hero.
    EXPECT_EQ(heroSaves, saves + 1);
    EXPECT_TRUE(Play()->interactable);

    squire->battleSlotId = 2;  // the current team stays as it is when a preset goes
    Click("ShowManageTeamsPopup");
    ClickInRow(1, "buttonRemove");
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(squire->GetTeamPreset(1), nullptr);
    EXPECT_EQ(paladin->GetTeamPreset(1), nullptr);
    EXPECT_EQ(squire->battleSlotId, 2);
    EXPECT_TRUE(RowShows(1, "textEmpty"));
}

TEST_F(TeamSelection, LoadingAPresetWhoseHeroesAllLeftKeepsPlayOff) {
    auto hero = Hero("Elf Mage", 0);
    // Preset 0, slot 0. Written directly because this test is about loading, not saving.
    hero->teamPresets = {TeamPreset(0, 0)};
    OpenTeam();
    Click("ShowManageTeamsPopup");
    // The row was drawn with the hero, who leaves before the preset is loaded.
    std::erase(HeroesData::heroesData, hero);
    // With no one left to place, loading clears the slots, and an empty team can't start a battle.
    ClickInRow(0, "buttonLoad");
    EXPECT_EQ(Slots(), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_FALSE(Play()->interactable);
}

}  // namespace
}  // namespace gh::test
