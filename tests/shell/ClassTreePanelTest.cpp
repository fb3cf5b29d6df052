/*
 * Checks the placing of class tree cells as plain geometry, then works the class tree screen by
 * node name inside HeroesScene. The layout test needs no scene: it passes places and an area to
 * LayoutClassTree and examines the returned rectangles. The screen tests put a hero, items and
 * scrolls into the static HeroesData and InventoryData before Load, click through the scene, then
 * compare the shown texts and that same data.
 */
#include "heroes/ui/ClassTreePanel.h"

#include "ShellFixture.h"
#include "battle/ContentLibrary.h"
#include "heroes/ClassTree.h"

namespace gh::test {
namespace {

// Strict comparisons let cells share an edge: for x 0, w 10 beside x 10, w 10 the test 10 < 0 + 10
// fails, so they do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ClassTreeLayout, EveryShapeFitsWithoutOverlap) {
    const Vec2 area{1856, 612};
    const std::vector<std::vector<ClassTreePlace>> shapes = {
        {{0, 0}},
        {{0, 0}, {1, 0}},
        {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}},          // the shipped trees
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}},  // a long chain
        {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}},          // one tier, many classes
        {{2, 3}, {3, 5}, {4, 4}},                                  // places away from 0
    };
    for (const auto& places : shapes) {
        const auto cells = LayoutClassTree(places, area);
        ASSERT_EQ(cells.size(), places.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const Rect& c = cells[i];
            // The slack of 0.01 absorbs float rounding at the far edges; the near edges may not go
            // below 0 at all.
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.w <= area.x + 0.01f &&
                        c.y + c.h <= area.y + 0.01f)
                << places.size() << " classes, cell " << i;
            // With j below i each pair is compared once: 21 pairs for the chain of seven.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(c, cells[j]))
                    << places.size() << " classes, " << i << "/" << j;
        }
    }
}

// The real classes: a squire completed and a weapon and an armour on him.
struct ClassTreeScreen : ShellFixture {
    ClassTreeScreen() : ShellFixture(GRIMHOLLOW_ASSETS) {}
    // Replaces the whole roster with this one hero. The worn items hang on the active template
    // record, not in the inventory, so taking them off needs two free slots.
    HeroPtr Squire(int32_t level) {
        ContentLibrary library(resources);
        auto squire = library.GetUnitTemplate("Nord Squire");
        auto tree = LoadClassTree(library, "Nord");
        auto hero = std::make_shared<HeroData>(squire, level, tree->units, random);
        for (ItemType type : {ItemType::Weapon, ItemType::Armor}) {
            auto item = std::make_shared<ItemData>();
            item->itemName = "Worn";
            item->type = type;
            item->quantity = 1;
            hero->activeTemplateData->items.push_back(item);
        }
        HeroesData::heroesData = {hero};
        return hero;
    }
    // Adds one entry whatever n is, so the count of scrolls does not change how many entries the
    // inventory holds.
    void Scrolls(int32_t n) {
        auto scroll = std::make_shared<ItemData>();
        scroll->itemName = "Nord Evolution Scroll";
        scroll->type = ItemType::CraftingReagent;
        scroll->quality = ItemQuality::Rare;
        scroll->stackSize = 20;
        scroll->quantity = n;
        InventoryData::itemsData.push_back(scroll);
    }
};

TEST_F(ClassTreeScreen, EvolvingWithoutRoomForTheEquipmentIsRefused) {
    const HeroPtr hero = Squire(10);
    Scrolls(3);
    // Blank items fill the inventory down to one free slot, one fewer than the two worn pieces
    // need.
    while (InventoryData::GetInventoryFreeSlots() > 1)
        InventoryData::itemsData.push_back(std::make_shared<ItemData>());
    Load("HeroesScene");
    ASSERT_TRUE(Click("changeClassButton"));
    ASSERT_TRUE(Click("ClassTreeUnit#2"));  // the warrior
    EXPECT_EQ(TextOf("evolutionItem/bigQuantityFrame"), "3/3");
    const int saves = heroSaves;
    ASSERT_TRUE(Click("evolveButton"));
    EXPECT_EQ(LastWarning(), "Not enough inventory space to unequip Hero items");
    EXPECT_FALSE(Shown("classChangeConfirmPanel"));
    EXPECT_EQ(hero->activeTemplateData->unitDataTemplateName, "Nord Squire");
    EXPECT_EQ(heroSaves, saves);

    // With the room, the tree is drawn again for the warrior, who has nothing to evolve into.
    InventoryData::itemsData.pop_back();
    Click("WarningPopup/ClosePopup");
    // Dropping one blank item has left two free slots, enough for the weapon and the armour.
    ASSERT_TRUE(Click("ClassTreeUnit#2"));
    ASSERT_TRUE(Click("evolveButton"));
    EXPECT_EQ(hero->activeTemplateData->unitDataTemplateName, "Nord Warrior");
    EXPECT_FALSE(Shown("classChangeConfirmPanel"));
    EXPECT_TRUE(Shown("noAvailableEvolutionsInfo"));
    EXPECT_TRUE(Shown("ClassTreeUnit#2/activeFrame"));
    // The squire was level 10; the new class starts again at 1.
    EXPECT_EQ(TextOf("ClassTreeUnit#2/level"), "Level 1");
    ASSERT_TRUE(Click("backButton"));
    EXPECT_EQ(TextOf("heroesList/HeroListItem/level"), "Level: 1");
    EXPECT_EQ(TextOf("heroesList/HeroListItem/heroName"), "Nord Warrior");
}

TEST_F(ClassTreeScreen, TheTreeOfARecruitGoesBackToTheRecruits) {
    const HeroPtr recruit = Squire(1);
    HeroesData::heroesData.clear();
    HeroesData::heroesDataForHire = {recruit};
    // An update time still ahead keeps the stored recruit from being replaced by a fresh draw when
    // the list opens.
    GlobalData::nextHeroesForHireUpdate = calendar.Now().AddMinutes(10);
    Load("HeroesScene");
    Click("ShowHeroesForHire");
    ASSERT_TRUE(Click("heroesForHire/detailsButton"));
    EXPECT_TRUE(Shown("Panel_ClassTree"));
    EXPECT_FALSE(Shown("heroesForHire"));
    EXPECT_EQ(TextOf("classTreeName"), "Nordic Paths");
    ASSERT_TRUE(Click("backButton"));
    EXPECT_TRUE(Shown("heroesForHire"));
    EXPECT_FALSE(Shown("Panel_ClassTree"));
}

}  // namespace
}  // namespace gh::test
