/*
 * Walks through the guild's home, hero, dungeon and team screens and takes a checked shot at each
 * stop. The scenes run on a temporary folder that joins the game's pictures with the guild test
 * records, built once per process and shared by the tests. Each test writes global guild, hero and
 * inventory data first and then loads a scene, loading it again when later data must show. Popups
 * are closed with Escape in the reverse of the order they were opened, so the sequence of clicks
 * and keys matters.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "battle/ContentLibrary.h"
#include "platform/sdl/Fonts.h"
#include "screens/ScreenShots.h"
#include "shell/ShellFixture.h"

namespace gh::test {
namespace {

// The guild fixtures' records with the game's own pictures, so that the shots look as played.
// One copy per test process (CTest runs the tests side by side), removed at exit.
struct MergedFolder {
    MergedFolder() {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / ("grimhollow-guild-screens-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left behind, so no stale file
        // gets mixed in.
        fs::remove_all(dir);
        fs::create_directories(dir);
        const fs::path assets = GRIMHOLLOW_ASSETS;
        for (const char* folder : {"UI", "Units", "Portraits", "Backgrounds", "Items"}) {
            if (fs::exists(assets / folder))
                fs::copy(assets / folder, dir / folder, fs::copy_options::recursive);
        }
        // Copied last so that the guild records win over game files of the same name; without
        // overwrite_existing such a clash would throw.
        fs::copy(fs::path(GRIMHOLLOW_FIXTURES) / "guild", dir,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    ~MergedFolder() {
        // With an error code, a failed removal is ignored; an exception leaving a destructor would
        // end the process.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

std::string MergedAssets() {
    // Built on the first call and kept until exit, so later fixtures reuse the folder instead of
    // copying everything again.
    static const MergedFolder folder;
    return folder.dir.string();
}

// Every screen of the guild loop, drawn at the reference size and at 1280×720: each is written
// to screens/ for a look, and every single-line text must fit its box and stay on the canvas.
struct GuildScreens : ShellFixture {
    GuildScreens() : ShellFixture(MergedAssets()) {}
    void Check(const std::string& shot) {
        // Texts also stay on the canvas, unless a scroll list clips them.
        CheckScreen(engine, resources, fonts, shot, [](const Text& text, bool inScrollList) {
            // The font size must not exceed the box height, in scroll lists too. The canvas check
            // is inclusive: a box ending exactly at the canvas edge passes.
            const Rect& r = text.WorldRect();
            EXPECT_LE(text.fontSize, r.h) << text.Path();
            if (!inScrollList) {
                EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kCanvasWidth &&
                            r.y + r.h <= kCanvasHeight)
                    << text.Path();
            }
        });
    }
    // Appends to the global roster, so the order of calls is the order of the heroes; a slot of -1
    // stands for a hero without a place in the team.
    HeroPtr Hero(const std::string& unit, int slot, const std::string& name = "") {
        ContentLibrary library(resources);
        auto t = library.GetUnitTemplate(unit);
        auto hero = std::make_shared<HeroData>(t, 10, std::vector<UnitTemplatePtr>{t}, random);
        hero->battleSlotId = slot;
        hero->customName = name;
        hero->cost = 16000;
        HeroesData::heroesData.push_back(hero);
        return hero;
    }
    FontLibrary fonts;
};

TEST_F(GuildScreens, HomeAndHeroes) {
    GlobalData::gold = 1234567;
    Load("HomeScene");
    Check("home-first-start");
    GlobalData::guildName = "Ravens of the North";
    GlobalData::guildLevel = 30;
    GlobalData::guildXp = 31440;
    Load("HomeScene");
    Check("home");

    Hero("Nord Paladin", 0, "Brünhild the Unbowed");
    Hero("Elf Mage", -1);
    Load("HeroesScene");
    Check("heroes-roster");
    // Copies the pointers, not the heroes: both lists now share the same two objects, so a rename
    // through one shows in the other.
    HeroesData::heroesDataForHire = HeroesData::heroesData;
    GlobalData::nextHeroesForHireUpdate = calendar.Now().AddMinutes(23);
    Click("ShowHeroesForHire");
    Check("heroes-recruits");
    Click("editNameButton");
    Click("ShowHeroes");
    Click("editNameButton");
    // This name has 21 characters, one more than the 20-letter names that LongTextsTest treats as
    // the longest allowed.
    FindAs<InputField>("heroNameInput")->SetText("Brünhild the Unbowed!");
    Click("SaveHeroName");
    Check("heroes-name");

    // The next recruits are still 23 minutes away, so the emptied list is shown as empty and not
    // filled again.
    HeroesData::heroesDataForHire.clear();
    Load("HeroesScene");
    Click("ShowHeroesForHire");
    Check("heroes-recruits-hired");
}

TEST_F(GuildScreens, DungeonsAndTeam) {
    GlobalData::randomDungeonLevel = 12345;
    GlobalData::infiniteDungeonLevel = 12345;
    // Slots 0 and 2 leave a gap between the two heroes, so the team screen shows taken and empty
    // places mixed.
    Hero("Nord Paladin", 0, "Brünhild the Unbowed");
    Hero("Elf Mage", 2);
    for (int i = 0; i < 39; ++i)
        InventoryData::itemsData.push_back(std::make_shared<ItemData>());
    Load("DungeonSelectScene");
    Check("dungeons");
    Click("DisplayPanel");
    Check("dungeons-settings");
    Key("Escape");
    Click("ShowRandomDungeonLoot");
    Check("dungeons-drops");
    Key("Escape");
    Click("DungeonsList/ShowPopup");
    Check("dungeons-raids");
    Click("DungeonListItem#2/infoButton");
    Check("dungeons-raid-drops");
    Key("Escape");
    Click("DungeonListItem#0/playButton");
    Check("dungeons-keys");
    Key("Escape");
    // The first Escape closes the keys popup and this one the raid list beneath it, which frees
    // the dungeon screen for the next click.
    Key("Escape");
    Click("PlayRandomDungeon");
    Check("team");
    Click("ShowManageTeamsPopup");
    Click("TeamListItem#0/buttonSave");
    Check("team-presets");
    Key("Escape");
    Click("SlotEmpty#0");
    Check("team-choose-hero");

    // Drops three of the 39 blank items and adds three key stacks, which brings the count back to
    // 39. The earlier keys shot was taken with no key in the inventory.
    InventoryData::itemsData.resize(36);
    for (auto [quality, count] :
         {std::pair{ItemQuality::Epic, 3}, {ItemQuality::Common, 10}, {ItemQuality::Rare, 1}}) {
        auto key = std::make_shared<ItemData>();
        key->type = ItemType::RaidKey;
        key->quality = quality;
        key->quantity = count;
        key->imagePath = "Items/Key/raid-key";
        InventoryData::itemsData.push_back(key);
    }
    // Leaves the team screen and starts the dungeon screen anew, now with the keys in the
    // inventory.
    Load("DungeonSelectScene");
    Click("DungeonsList/ShowPopup");
    Click("DungeonListItem#0/playButton");
    Check("dungeons-keys-offered");
}

}  // namespace
}  // namespace gh::test
