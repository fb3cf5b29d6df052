/*
 * Works the roster and the recruit list of HeroesScene by node name: drawing, renewing and hiring
 * recruits, releasing and renaming heroes, and offering tutorials. Heroes, gold and the next
 * update time go into static data before Load, because the scene builds its rows from them. Draws
 * are scripted: values are queued in the order the screen will take them, and the clock moves when
 * a test sets it. The shares of preferred positions are tested without a scene.
 */
#include "heroes/ui/HeroesListManager.h"

#include "ShellFixture.h"
#include "battle/ContentLibrary.h"
#include "heroes/ui/HeroesList.h"
#include "heroes/ui/PreferredPosition.h"
#include "progression/TutorialIds.h"

namespace gh::test {
namespace {

// Fixture templates in name order: Elf Mage, Nord Paladin (from Nord Squire), Nord Squire;
// the first-tier ones: Elf Mage, Nord Squire. The wolf belongs to no tree.
struct HeroesScene : ShellFixture {
    // One generation: the free recruit, then four of any class.
    void QueueRecruits(int first, std::initializer_list<int> others) {
        // The first value is an index into the first-tier templates, the others into all three, so
        // the same number can mean different classes: 1 is Nord Squire first and Nord Paladin
        // after that.
        random.Push(first);
        for (int o : others)
            random.Push(o);
    }
    void OpenRecruits() {
        Load("HeroesScene");
        Click("ShowHeroesForHire");
        engine.Frame(Engine::kFrameStep);
    }
    // Reads the rows on screen, so the same call gives the roster or the recruits depending on
    // which list is open.
    std::vector<std::string> RowNames() {
        std::vector<Node*> rows;
        engine.CurrentScene()->Root().FindAll("heroName", rows, true);
        std::vector<std::string> names;
        for (Node* n : rows)
            names.push_back(static_cast<Text*>(n)->text);
        return names;
    }
    // The tree handed to the hero holds this one class alone, whatever tree the fixture content
    // has for it.
    HeroPtr Hero(const std::string& unit, int slot = -1) {
        ContentLibrary library(resources);
        auto t = library.GetUnitTemplate(unit);
        auto hero = std::make_shared<HeroData>(t, 1, std::vector<UnitTemplatePtr>{t}, random);
        hero->battleSlotId = slot;
        return hero;
    }
    static std::shared_ptr<ItemData> Item(ItemType type) {
        auto item = std::make_shared<ItemData>();
        item->itemName = "Thing";
        item->type = type;
        item->quantity = 1;
        return item;
    }
};

TEST_F(HeroesScene, FirstVisitDrawsFiveRecruitsAndRenewsOnTheHour) {
    // 1 picks Nord Squire from the first tier; 0, 1, 2, 0 then pick Elf Mage, Nord Paladin, Nord
    // Squire and Elf Mage from the full list.
    QueueRecruits(1, {0, 1, 2, 0});
    OpenRecruits();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"Nord Squire", "Elf Mage", "Nord Paladin",
                                                    "Nord Squire", "Elf Mage"}));
    // The fixture's clock stands at 14:37, so the next full hour is 15:00, 23 minutes away.
    EXPECT_EQ(GlobalData::nextHeroesForHireUpdate, DateTime::FromCivil(2026, 3, 2, 15, 0));
    EXPECT_EQ(TextOf("nextUpdateText"), "Next update after: 23:00");
    EXPECT_EQ(TextOf("heroesForHire/heroesCapacity"), "Guild size: 0/5");
    // Asks for at least one save and leaves the exact number open.
    EXPECT_GE(heroSaves, 1);
    EXPECT_GE(globalSaves, 1);

    // Not on screen, nothing renews.
    Click("ShowHeroes");
    // One second past the due time, with the roster on screen. The renewal waits until the
    // recruits are opened again below.
    calendar.Set(DateTime::FromCivil(2026, 3, 2, 15, 0, 1));
    engine.Advance(0.1);
    EXPECT_EQ(random.Remaining(), 0u);

    QueueRecruits(0, {0, 0, 0, 0});
    Click("ShowHeroesForHire");
    engine.Frame(Engine::kFrameStep);
    EXPECT_EQ(RowNames(), std::vector<std::string>(5, "Elf Mage"));
    // The next time is again the full hour after now, not the old time plus the delay: from
    // 15:00:01 that leaves 59:59.
    EXPECT_EQ(GlobalData::nextHeroesForHireUpdate, DateTime::FromCivil(2026, 3, 2, 16, 0));
    EXPECT_EQ(TextOf("nextUpdateText"), "Next update after: 59:59");
}

TEST_F(HeroesScene, StoredListIsShownUntilItsTimeComes) {
    // A time still ahead means that the stored list is kept and nothing is drawn.
    GlobalData::nextHeroesForHireUpdate = DateTime::FromCivil(2026, 3, 2, 15, 0);
    HeroesData::heroesDataForHire = {Hero("Nord Paladin")};
    OpenRecruits();
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Nord Paladin"});
    EXPECT_FALSE(Shown("noRecruitsInfo"));

    // Once the last recruit is hired, the list says so until the next update.
    Click("hireButton");
    EXPECT_TRUE(RowNames().empty());
    EXPECT_TRUE(Shown("noRecruitsInfo"));
    EXPECT_FALSE(Shown("noHeroesInfo"));
}

TEST_F(HeroesScene, HiringRefusesAFullGuildAndShortGold) {
    GlobalData::nextHeroesForHireUpdate = DateTime::FromCivil(2026, 3, 2, 15, 0);
    HeroesData::heroesDataForHire = {Hero("Nord Squire"), Hero("Nord Paladin")};
    // One gold more than the guild has, so the refusal is tested right at the boundary.
    HeroesData::heroesDataForHire[1]->cost = 2000;
    GlobalData::gold = 1999;
    OpenRecruits();

    Click("hireButton#1");
    EXPECT_EQ(LastWarning(), "Not enough Gold");
    EXPECT_EQ(GlobalData::gold, 1999);
    EXPECT_EQ(HeroesData::heroesDataForHire.size(), 2u);

    Click("hireButton#0");
    ASSERT_EQ(HeroesData::heroesData.size(), 1u);
    // The hired squire has left the list, so the paladin moves up and is button #0 from now on.
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Nord Paladin"});
    EXPECT_EQ(TextOf("heroesForHire/heroesCapacity"), "Guild size: 1/5");

    // Gold is now ample and the one place is taken, so the refusal can come from the guild size
    // alone.
    GlobalData::gold = 5000;
    GlobalData::maxHeroes = 1;
    const int saves = heroSaves;
    Click("hireButton#0");
    EXPECT_EQ(LastWarning(), "Not enough Hero slots in your Guild");
    EXPECT_EQ(GlobalData::gold, 5000);
    EXPECT_EQ(HeroesData::heroesData.size(), 1u);
    EXPECT_EQ(HeroesData::heroesDataForHire.size(), 1u);
    // A refused hire leaves gold and both lists as they were, and saves nothing.
    EXPECT_EQ(heroSaves, saves);
}

TEST_F(HeroesScene, EarlyRenewalCostsFiveHundred) {
    GlobalData::nextHeroesForHireUpdate = DateTime::FromCivil(2026, 3, 2, 15, 0);
    GlobalData::gold = 499;
    OpenRecruits();
    Click("GenerateNewHeroesClick");
    EXPECT_EQ(LastWarning(), "Not enough Gold");
    // Neither opening the list, whose update time is ahead, nor the refused renewal one gold short
    // has drawn anything.
    EXPECT_EQ(random.DrawCount(), 0u);

    GlobalData::gold = 500;
    // 0 gives an Elf Mage as the first recruit, 1 a Nord Paladin for each of the other four.
    QueueRecruits(0, {1, 1, 1, 1});
    Click("GenerateNewHeroesClick");
    EXPECT_EQ(GlobalData::gold, 0);
    EXPECT_EQ(RowNames().front(), "Elf Mage");
    // The first recruit of a generation is free even when the player paid for the renewal; the
    // last one, a paladin, costs 2000.
    EXPECT_EQ(HeroesData::heroesDataForHire.front()->cost, 0);
    EXPECT_EQ(HeroesData::heroesDataForHire.back()->cost, 2000);
}

TEST_F(HeroesScene, ReleaseNeedsRoomForTheEquippedItems) {
    auto hero = Hero("Nord Squire", 1);
    hero->activeTemplateData->items = {Item(ItemType::Weapon), Item(ItemType::Armor)};
    HeroesData::heroesData = {hero, Hero("Elf Mage")};
    // 39 of 40 slots are taken, which leaves one for two worn items.
    for (int i = 0; i < 39; ++i)
        InventoryData::itemsData.push_back(Item(ItemType::Accessory));
    Load("HeroesScene");

    Click("releaseButton#0");
    EXPECT_TRUE(Shown("releaseHeroConfirmPopup"));
    Click("CancelReleaseHero");
    EXPECT_FALSE(Shown("releaseHeroConfirmPopup"));

    Click("releaseButton#0");
    Click("ReleaseHero");
    EXPECT_FALSE(Shown("releaseHeroConfirmPopup"));
    EXPECT_EQ(LastWarning(), "Not enough inventory space to unequip Hero items");
    // The refusal comes before anything moves: the hero stays, and neither item has slipped into
    // the inventory.
    EXPECT_EQ(HeroesData::heroesData.size(), 2u);
    EXPECT_EQ(InventoryData::itemsData.size(), 39u);

    InventoryData::itemsData.pop_back();
    Click("WarningPopup/ClosePopup");
    Click("releaseButton#0");
    Click("ReleaseHero");
    EXPECT_EQ(HeroesData::heroesData.size(), 1u);
    // 38 + 2 = 40: the two items may fill the inventory to the last slot.
    EXPECT_EQ(InventoryData::itemsData.size(), 40u);
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Elf Mage"});
}

TEST_F(HeroesScene, NamesUpToTwentyCharactersAndEmptyShowsTheClass) {
    HeroesData::heroesData = {Hero("Nord Squire")};
    Load("HeroesScene");
    auto* input = FindAs<InputField>("heroNameInput");
    Click("editNameButton");
    // Without a custom name the field opens empty and not with the class name.
    EXPECT_EQ(input->text, "");

    // The limit counts characters, so the two bytes of ü cost one place and the name fits exactly.
    input->SetText("Brünhild the Unbowed");  // 20 characters, 21 bytes
    Click("SaveHeroName");
    EXPECT_FALSE(Shown("heroNamePopup"));
    EXPECT_EQ(HeroesData::heroesData[0]->customName, "Brünhild the Unbowed");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Brünhild the Unbowed"});

    const int saves = heroSaves;
    Click("editNameButton");
    EXPECT_EQ(input->text, "Brünhild the Unbowed");
    // The field stops at 20 characters; spaces alone name nobody: the class shows again.
    input->SetText("Brünhild the Unbowed!");
    EXPECT_EQ(input->text, "Brünhild the Unbowed");
    // Opening the popup and typing save nothing; that waits for the confirmation.
    EXPECT_EQ(heroSaves, saves);

    input->SetText("   ");
    // Return confirms like the save button. The blank name clears the custom one, and that counts
    // as a change worth one save.
    Key("Return");
    EXPECT_EQ(RowNames(), std::vector<std::string>{"Nord Squire"});
    EXPECT_EQ(heroSaves, saves + 1);
}

TEST_F(HeroesScene, RosterRowsAndEmptyNotice) {
    Load("HeroesScene");
    EXPECT_TRUE(Shown("heroesList/noHeroesInfo"));
    EXPECT_EQ(TextOf("heroesList/heroesCapacity"), "Guild size: 0/5");
    HeroesData::heroesData = {Hero("Elf Mage")};
    // The data was changed behind the screen's back, so the scene is loaded again to build the
    // row.
    Load("HeroesScene");
    EXPECT_FALSE(Shown("heroesList/noHeroesInfo"));
    // Roster rows share their parts with recruit rows but hide the price and offer release.
    EXPECT_FALSE(Shown("heroesList/costObject"));
    EXPECT_TRUE(Shown("releaseButton"));
    EXPECT_FALSE(Shown("selectButton"));
    EXPECT_EQ(TextOf("level"), "Level: 1");
}

TEST_F(HeroesScene, PreferredPositionsShareBySpellCount) {
    ContentLibrary library(resources);
    // Three spells: back two from Bolt and Mend, front two from Slash and Mend.
    const auto three = PreferredPosition::Scales(*library.GetUnitTemplate("Nord Squire"));
    EXPECT_FLOAT_EQ(three[0], 0.666666f);
    EXPECT_FLOAT_EQ(three[3], 0.666666f);
    // Four spells: Bolt twice and Mend at the back, Mend and Slash at the front.
    const auto four = PreferredPosition::Scales(*library.GetUnitTemplate("Elf Mage"));
    // With four spells a share is 0.25: three at the back make 0.75, two at the front 0.5.
    EXPECT_FLOAT_EQ(four[0], 0.75f);
    EXPECT_FLOAT_EQ(four[2], 0.5f);
    UnitDataTemplate all;
    auto spell = std::make_shared<SpellData>();
    spell->unitLocation = {1, 1, 1, 1};
    // The same spell listed three times counts three times. Full cover comes to 0.999999 and never
    // quite 1, so code that looks for a full scale must not compare with 1.
    all.spells = {spell, spell, spell};
    EXPECT_FLOAT_EQ(PreferredPosition::Scales(all)[1], 0.999999f);
}

TEST_F(HeroesScene, TutorialsAreOfferedOnStartAndOnTheRecruitList) {
    std::vector<std::string> offered;
    ShellHooks::offerTutorial = [&](Scene&, const std::string& id, Node*) {
        offered.push_back(id);
    };
    GlobalData::nextHeroesForHireUpdate = DateTime::FromCivil(2026, 3, 2, 15, 0);
    OpenRecruits();
    // The roster's tutorial comes with the scene itself, the recruits' one with the click that
    // opens their list.
    EXPECT_EQ(offered,
              (std::vector<std::string>{tutorial_ids::kHeroesList, tutorial_ids::kHeroesForHire}));
}

}  // namespace
}  // namespace gh::test
