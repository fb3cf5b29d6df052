#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "items/ui/InventoryManager.h"
#include "platform/DataFolder.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "platform/sdl/Fonts.h"
#include "platform/sdl/SoftwareRenderer.h"
#include "progression/GlobalData.h"
#include "progression/ui/TutorialManager.h"
#include "shell/Scenes.h"

namespace gh {
namespace {

constexpr int kBagSlots = 7;  // every bag slot the two guild-pass tracks hand out
constexpr int kBagSize = 16;  // the largest bag

std::shared_ptr<ItemData> Piece(ItemType type, int n) {
    static const char* const kQualities[] = {"Common", "Uncommon",  "Rare",
                                             "Epic",   "Legendary", "Mythic"};
    auto item = std::make_shared<ItemData>();
    item->type = type;
    item->quality = static_cast<ItemQuality>(n % 6);
    item->quantity = 1 + n % 3;
    item->level = 1 + n % 10;
    item->sellValue = 10;
    item->itemName = "Piece " + std::to_string(n);
    item->isLocked = n % 7 == 0;
    switch (type) {
        case ItemType::Weapon:
            item->weaponType = WeaponType::Sword;
            item->imagePath = std::string("Items/Weapon/Sword/") + kQualities[n % 6] + "/1";
            break;
        case ItemType::Armor:
            item->imagePath = "Items/Armor/" + std::to_string(4110 + n % 3);
            break;
        case ItemType::Accessory:
            item->imagePath = "Items/Accessory/Ring/" + std::to_string(1 + n % 3);
            break;
        case ItemType::Gem:
            item->imagePath = "Items/Gems/Green" + std::to_string(1 + n % 5);
            item->level = 0;
            break;
        default:
            item->imagePath = "Items/Reagents/Ash Log";
            break;
    }
    return item;
}

// The inventory screen in the game's content with every bag slot holding the largest bag and
// every slot taken by a mix of weapons, armour, accessories, reagents and gems.
struct FullInventory {
    FullInventory() : resources(GRIMHOLLOW_ASSETS) {
        GlobalData::Reset(calendar.Now());
        GlobalData::guildName = "Ravens";
        HeroesData::Reset();
        InventoryData::Reset();
        HeroesData::loaded = InventoryData::loaded = true;
        GlobalData::saveHook = [] {};
        HeroesData::saveHook = [] {};
        InventoryData::saveHook = [] {};
        GlobalData::displayedTutorials = TutorialManager::AllIds();
        for (int slot = 0; slot < kBagSlots; ++slot) {
            GlobalData::inventoryBags.emplace_back(slot);
            auto bag = Piece(ItemType::Bag, slot);
            bag->bagSize = kBagSize;
            bag->quantity = 1;
            bag->isLocked = false;
            bag->imagePath = "Items/Bags/Bottomless Bag";
            GlobalData::inventoryBags.back().bagItemData = bag;
        }
        const ItemType kinds[] = {ItemType::Weapon, ItemType::Armor, ItemType::Accessory,
                                  ItemType::CraftingReagent, ItemType::Gem};
        for (int n = 0; n < InventoryData::GetInventorySize(); ++n)
            InventoryData::itemsData.push_back(Piece(kinds[n % 5], n));

        Services s;
        s.random = &random;
        s.cosmetic = &cosmetic;
        s.calendar = &calendar;
        s.resources = &resources;
        s.settings = &settings;
        s.data = &folder;
        s.system = &system;
        engine = std::make_unique<Engine>(s);
        RegisterGameScenes(*engine);
        engine->LoadScene("InventoryScene");
        engine->Frame(Engine::kFrameStep);
        manager = engine->FindObject(InventoryManager::kName)->Get<InventoryManager>();
    }
    ~FullInventory() {
        GlobalData::saveHook = nullptr;
        HeroesData::saveHook = nullptr;
        InventoryData::saveHook = nullptr;
        HeroesData::Reset();
        InventoryData::Reset();
    }
    const Node& Root() const { return engine->CurrentScene()->Root(); }

    FixedCalendarClock calendar{DateTime::FromCivil(2026, 3, 2, 14, 37)};
    SeededRandom random{3};
    SeededRandom cosmetic{4};
    Resources resources;
    MemoryDataFolder folder;
    Settings settings{&folder};
    System system;
    std::unique_ptr<Engine> engine;
    InventoryManager* manager = nullptr;
    FontLibrary fonts;
    std::unique_ptr<SoftwareRenderer> renderer;

    // The software renderer at 1920x1080; null, with the benchmark skipped, where it fails.
    SoftwareRenderer* Renderer(benchmark::State& state) {
        renderer = std::make_unique<SoftwareRenderer>(&resources, fonts);
        if (renderer->Ready())
            return renderer.get();
        state.SkipWithError("no software renderer");
        return nullptr;
    }
};

// Listing every stack of the full inventory (the All tab rebuilt) and the frame that lays it
// out; with argument 1 the frame is also drawn at 1920x1080 in the software renderer, which
// repaints only what changed (nothing, the same stacks again), with 2 drawn whole.
void BM_ListFullInventory(benchmark::State& state) {
    FullInventory screen;
    SoftwareRenderer* renderer = screen.Renderer(state);
    if (renderer == nullptr)
        return;
    const bool draw = state.range(0) != 0;
    renderer->SetPartialRepaint(state.range(0) != 2);
    renderer->Render(screen.Root());
    for (auto _ : state) {
        screen.manager->FilterInventory(InventoryTabType::All);
        screen.engine->Frame(Engine::kFrameStep);
        if (draw)
            renderer->Render(screen.Root());
        benchmark::ClobberMemory();
    }
    state.counters["stacks"] = static_cast<double>(InventoryData::itemsData.size());
}
BENCHMARK(BM_ListFullInventory)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Opening the screen on the full inventory: the scene built, started (the All tab listed),
// laid out and drawn whole at 1920x1080.
void BM_OpenFullInventory(benchmark::State& state) {
    FullInventory screen;
    SoftwareRenderer* renderer = screen.Renderer(state);
    if (renderer == nullptr)
        return;
    renderer->SetPartialRepaint(false);
    if (const char* shot = std::getenv("INVENTORY_BENCH_SHOT"))
        renderer->Screenshot(screen.Root(), shot);
    for (auto _ : state) {
        screen.engine->LoadScene("InventoryScene");
        screen.engine->Frame(Engine::kFrameStep);
        renderer->Render(screen.Root());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OpenFullInventory)->Unit(benchmark::kMillisecond);

// A tab click as the player makes it, going round all nine tabs, with the frame drawn.
void BM_SwitchTab(benchmark::State& state) {
    FullInventory screen;
    SoftwareRenderer* renderer = screen.Renderer(state);
    if (renderer == nullptr)
        return;
    renderer->Render(screen.Root());
    const auto& tabs = screen.manager->tabs;
    size_t next = 1;
    for (auto _ : state) {
        screen.engine->Input().Click(*tabs[next].second);
        screen.engine->Frame(Engine::kFrameStep);
        renderer->Render(screen.Root());
        next = (next + 1) % tabs.size();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SwitchTab)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
