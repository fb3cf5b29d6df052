#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/ContentLibrary.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "shell/ShellFixture.h"

namespace gh::test {
namespace {

// The longest names the rules allow, in the widest letters: Latin and CJK.
std::string Repeated(const std::string& letter, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += letter;
    return out;
}

// Every text whose box lies outside the panel or button it is drawn on, as "path: text".
void TextsOutsideTheirPanels(const Node& node, const Image* panel, std::vector<std::string>& out) {
    if (!node.ActiveSelf())
        return;
    if (dynamic_cast<const ScrollList*>(&node) != nullptr)
        return;  // a list clips its rows
    if (node.Name().ends_with("Notify"))
        return;  // badges sit on their button's corner
    if (const auto* text = dynamic_cast<const Text*>(&node);
        text != nullptr && !text->text.empty() && panel != nullptr) {
        const Rect& t = text->WorldRect();
        const Rect& p = panel->WorldRect();
        if (t.x < p.x - 1 || t.y < p.y - 1 || t.x + t.w > p.x + p.w + 1 ||
            t.y + t.h > p.y + p.h + 1)
            out.push_back(text->Path() + ": " + text->text);
    }
    const auto* image = dynamic_cast<const Image*>(&node);
    const bool box = image != nullptr && image->color.a > 0.0f && image->sprite.empty() &&
                     image->WorldRect().w < kCanvasWidth;
    for (const auto& child : node.Children())
        TextsOutsideTheirPanels(*child, box ? image : panel, out);
}

// Every screen drawn with the longest guild and hero names and the largest gold the rules
// allow: no text may leave its box (it shrinks, then ends with an ellipsis), and no text box
// may stick out of its panel.
struct LongTexts : ShellFixture {
    LongTexts() : ShellFixture(GRIMHOLLOW_ASSETS) { engine.GetServices().random = &draws; }
    ~LongTexts() override { engine.GetServices().random = &random; }

    void Hero(const std::string& unit, int slot, const std::string& name) {
        ContentLibrary library(resources);
        auto t = library.GetUnitTemplate(unit);
        auto hero = std::make_shared<HeroData>(t, 10, std::vector<UnitTemplatePtr>{t}, draws);
        hero->battleSlotId = slot;
        hero->customName = name;
        HeroesData::heroesData.push_back(hero);
    }
    void Fill(const std::string& name) {
        GlobalData::guildName = name;
        GlobalData::gold = 999999999;
        GlobalData::guildLevel = 30;
        GlobalData::dungeonTypeToLoad = DungeonType::Random;
        GlobalData::randomDungeonLevel = 10;
        const char* units[] = {"Nord Paladin", "Elf Mage", "Dwarf Gunner", "Nord Priest",
                               "Dwarf Squire"};
        for (int i = 0; i < 5; ++i)
            Hero(units[i], i < 4 ? i : -1, name);
    }
    void Check(const std::string& screen) {
        engine.Frame(Engine::kFrameStep);
        const Node& root = engine.CurrentScene()->Root();
        for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            SoftwareRenderer renderer(&resources, fonts, w, h);
            ASSERT_TRUE(renderer.Ready());
            renderer.Painter().SetCheckFit(true);
            renderer.Render(root);
            for (const std::string& overflow : renderer.Painter().Overflows())
                ADD_FAILURE() << screen << " at " << h << ": text leaves its box: " << overflow;
        }
        std::vector<std::string> outside;
        TextsOutsideTheirPanels(root, nullptr, outside);
        for (const std::string& text : outside)
            ADD_FAILURE() << screen << ": text box outside its panel: " << text;
    }
    SeededRandom draws{7};
    FontLibrary fonts;
};

TEST_F(LongTexts, EveryScreenKeepsItsTextsInTheirBoxes) {
    for (const std::string& name : {Repeated("W", 20), Repeated("\u9F8D", 20)}) {
        SCOPED_TRACE(name);
        HeroesData::Reset();
        HeroesData::loaded = true;
        Fill(name);
        for (const char* scene :
             {"HomeScene", "HeroesScene", "InventoryScene", "CraftingScene", "GuildPassScene",
              "MerchantScene", "EnchantScene", "QuestsScene", "NewsScene", "DungeonSelectScene"}) {
            Load(scene);
            Check(scene);
        }
        Click("PlayRandomDungeon");
        Check("team");
        Load("BattleScene");
        engine.Advance(BattleManager::kStageTitleSeconds + 0.1);
        Check("BattleScene");
    }
}

}  // namespace
}  // namespace gh::test
