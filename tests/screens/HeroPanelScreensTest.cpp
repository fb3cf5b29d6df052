#include <gtest/gtest.h>

#include <set>

#include "heroes/ui/UnitInformation.h"
#include "items/ui/ItemLook.h"
#include "platform/Geometry.h"
#include "platform/sdl/Fonts.h"
#include "screens/ScreenShots.h"
#include "shell/ShellFixture.h"
#include "ui/Ui.h"

namespace gh::test {
namespace {

// The hero panel's two pages, the details of a candidate compared with the worn sword, and an
// inventory of every quality, drawn at the reference size and at 1280×720; single-line texts
// must fit.
struct HeroPanelScreens : ShellFixture {
    HeroPanelScreens() : ShellFixture(GRIMHOLLOW_ASSETS) {}
    void Check(const std::string& shot) { CheckScreen(engine, resources, fonts, shot); }

    static ItemPtr Piece(ItemType type, ItemQuality quality, const std::string& name,
                         const std::string& picture) {
        auto item = std::make_shared<ItemData>();
        item->itemName = name;
        item->imagePath = picture;
        item->type = type;
        item->quality = quality;
        item->quantity = 1;
        item->level = 1;
        item->sellValue = 10;
        if (type == ItemType::Weapon)
            item->weaponType = WeaponType::Sword;
        return item;
    }
    // A level-3 squire with 60 experience wearing a sword of Damage 10 with a Damage 3 gem.
    HeroTemplatePtr Squire() {
        auto record = std::make_shared<HeroTemplateData>();
        record->unitDataTemplateName = "Nord Squire";
        record->SetLevel(3);
        record->exp1 = 60;
        record->isActive = true;
        auto worn = Piece(ItemType::Weapon, ItemQuality::Common, "Old Blade",
                          "Items/Weapon/Sword/Common/1");
        worn->attributes = {{ItemAttribute::Damage, 10}};
        worn->socketsData = {ItemSocketData(GemColor::Red, ItemStatData{ItemAttribute::Damage, 3}),
                             ItemSocketData(GemColor::Blue, std::nullopt)};
        record->items = {worn};
        auto hero = std::make_shared<HeroData>();
        hero->customName = "Brünhild the Unbowed";
        hero->heroesTemplateData = {record};
        hero->activeTemplateData = record;
        HeroesData::heroesData = {hero};
        return record;
    }

    FontLibrary fonts;
};

TEST_F(HeroPanelScreens, BothPagesAndTheComparedDetails) {
    const HeroTemplatePtr record = Squire();
    // 60 is 20 of the 42 between levels 3 and 4.
    EXPECT_NEAR(UnitInformation::ExperienceShare(*record), 47.619f, 0.001f);
    auto candidate =
        Piece(ItemType::Weapon, ItemQuality::Epic, "Fine Sword", "Items/Weapon/Sword/Epic/1");
    candidate->attributes = {{ItemAttribute::Damage, 15}, {ItemAttribute::CriticalChance, 4}};
    candidate->socketsData = {ItemSocketData(GemColor::Green, std::nullopt)};
    InventoryData::itemsData = {candidate};
    Load("HeroesScene");
    ASSERT_TRUE(Click("heroEquipment#0"));
    EXPECT_EQ(TextOf("expValue"), "60 / 82");
    Check("hero-equipment");
    ASSERT_TRUE(Click("inventoryList/Item#0"));
    EXPECT_EQ(TextOf("ItemStat#0/statChange"), "+2");
    Check("hero-item-compare");
    Key("Escape");
    ASSERT_TRUE(Click("unitInformation/backButton"));
    ASSERT_TRUE(Click("detailsButton#0"));
    ASSERT_TRUE(Click("ClassTreeUnit#0"));
    Check("hero-information");

    // A record at the top level: its slider stands at 0 beside 785 / 785.
    record->SetLevel(10);
    EXPECT_EQ(UnitInformation::ExperienceShare(*record), 0.0f);
}

TEST_F(HeroPanelScreens, EveryQualityCarriesItsOwnMark) {
    std::set<std::string> marks;
    for (int q = 0; q <= static_cast<int>(ItemQuality::Unique); ++q) {
        const auto quality = static_cast<ItemQuality>(q);
        const std::string mark = ItemQualityMark(quality);
        EXPECT_FALSE(mark.empty());
        marks.insert(mark);
        // The mark is drawn in the frame's colour on the dark chip: it must stand out in grey.
        EXPECT_GE(ContrastRatio(ItemQualityColor(quality), ui::kBackground), 3.0f) << mark;
        InventoryData::itemsData.push_back(
            Piece(ItemType::Armor, quality, "Vest", "Items/Armor/4111"));
    }
    EXPECT_EQ(marks.size(), 7u);
    Load("InventoryScene");
    Check("inventory-qualities");
}

}  // namespace
}  // namespace gh::test
