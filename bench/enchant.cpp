// The enchanting screen's repeated step: every placement (and every reroll, enchantment or
// socketing) lists the inventory again, here a full one of 48 stacks (more than its 40 slots)
// followed by the worn items of eight heroes, and rebuilds the workbench's rows; one frame lays it
// out.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "heroes/HeroData.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"
#include "shell/Scenes.h"
#include "ui/ShellHooks.h"
#include "workshops/ui/EnchantManager.h"

namespace gh {
namespace {

// Serves both the bag stacks, numbered 0 to 47, and the worn items, numbered 100 to 123, so their
// names never clash.
std::shared_ptr<ItemData> Weapon(int i) {
    auto item = std::make_shared<ItemData>();
    item->itemName = "Sword " + std::to_string(i);
    item->imagePath = "Items/Weapon/Sword/Rare/1";
    item->type = ItemType::Weapon;
    item->quality = ItemQuality::Rare;
    item->quantity = 1;
    item->level = 5;
    item->attributes = {{ItemAttribute::Damage, 10},
                        {ItemAttribute::CriticalChance, 3},
                        {ItemAttribute::Speed, 2},
                        {ItemAttribute::Dodge, 2},
                        {ItemAttribute::FireResistance, 4}};
    // Two sockets of different colours, both without a gem.
    item->socketsData = {{GemColor::Green, std::nullopt}, {GemColor::Red, std::nullopt}};
    return item;
}

// Holds the engine, its services and the enchanting screen. Heroes, gold and inventory live in
// static stores, so each new Screen resets and refills them before the scene loads.
struct Screen {
    Screen()
        : random(1), clock(*DateTime::Parse("2026-03-02T14:37:00")), resources(GRIMHOLLOW_ASSETS) {
        Services s;
        s.random = &random;
        s.calendar = &clock;
        s.resources = &resources;
        engine = std::make_unique<Engine>(s);
        // The resets come before the values and lists set below, which would otherwise be lost.
        GlobalData::Reset(clock.Now());
        GlobalData::gold = 1000000;
        HeroesData::Reset();
        InventoryData::Reset();
        // The stores are filled by hand here, so both are marked as already loaded.
        InventoryData::loaded = true;
        HeroesData::loaded = true;
        for (int i = 0; i < 48; ++i)
            InventoryData::itemsData.push_back(Weapon(i));
        for (int h = 0; h < 8; ++h) {
            auto record = std::make_shared<HeroTemplateData>();
            record->unitDataTemplateName = "Elf Mage";
            record->isActive = true;
            // Item numbers follow from hero and position: hero 7 with k = 2 wears Sword 123.
            for (int k = 0; k < 3; ++k)
                record->items.push_back(Weapon(100 + 3 * h + k));
            auto hero = std::make_shared<HeroData>();
            // The list and the active entry share one record, so a change to the worn items is
            // seen through both.
            hero->heroesTemplateData = {record};
            hero->activeTemplateData = record;
            HeroesData::heroesData.push_back(hero);
        }
        RegisterGameScenes(*engine);
        ShellHooks::offerTutorial = nullptr;
        engine->LoadScene("EnchantScene");
        // One frame runs before timing, so the scene's first layout is not measured.
        engine->Frame(Engine::kFrameStep);
        manager = engine->FindObject(EnchantManager::kName)->Get<EnchantManager>();
    }
    SeededRandom random;
    FixedCalendarClock clock;
    Resources resources;
    // Declared after the services it points to, so it is destroyed before them.
    std::unique_ptr<Engine> engine;
    EnchantManager* manager = nullptr;
};

// The tab is opened once through the member pointer; only placing and the frame after it are
// timed.
void PlaceOnTab(benchmark::State& state, void (EnchantManager::*open)()) {
    Screen screen;
    (screen.manager->*open)();
    // This is Sword 123, the last worn item of the last hero, behind 48 stacks and 23 other worn
    // items.
    const auto worn = HeroesData::heroesData.back()->activeTemplateData->items.back();
    for (auto _ : state) {
        screen.manager->PlaceItem(worn);
        screen.engine->Frame(Engine::kFrameStep);
    }
}

void BM_PlaceOnRerollTab(benchmark::State& state) {
    PlaceOnTab(state, &EnchantManager::RerollTabClick);
}
void BM_PlaceOnSocketTab(benchmark::State& state) {
    PlaceOnTab(state, &EnchantManager::SocketTabClick);
}
BENCHMARK(BM_PlaceOnRerollTab)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaceOnSocketTab)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace gh
