/*
 * Times item generation and inventory changes without a game running. The generator benchmark uses
 * a seeded random source and counts items per second. The inventory benchmark fills the static
 * stores by hand, then adds one unit and takes it away again in each iteration, so that the load
 * stays the same throughout.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "items/InventoryData.h"
#include "items/ItemsGenerator.h"
#include "items/LootContent.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "progression/GlobalData.h"

namespace gh {
namespace {

// The game's pictures; skills stand in until the authored set exists, so every draw path runs.
LootContent BenchContent(const Resources& resources) {
    LootContent content(resources);
    content.SetItemSkills({{"Vigor", ItemQuality::Rare, false, RuneTarget::Any, "", ""},
                           {"Bleed", ItemQuality::Epic, false, RuneTarget::Weapon, "", ""},
                           {"Storm", ItemQuality::Legendary, false, RuneTarget::Armor, "", ""},
                           {"Fury", ItemQuality::Mythic, false, RuneTarget::Any, "", ""}});
    return content;
}

void GenerateTenThousandItems(benchmark::State& state) {
    Resources resources(GRIMHOLLOW_ASSETS);
    LootContent content = BenchContent(resources);
    SeededRandom random(1);
    ItemsGenerator generator(random, content);
    int64_t items = 0;
    for (auto _ : state) {
        // The two arguments run from 1 to 30 and from 0 to 5. As 6 divides 30, the pairs repeat
        // every 30 items: i = 37 gives 8 and 1, just as i = 7 does.
        for (int i = 0; i < 10'000; ++i)
            benchmark::DoNotOptimize(generator.GenerateRandomItemData(1 + i % 30, i % 6));
        items += 10'000;
    }
    state.counters["items/s"] =
        benchmark::Counter(static_cast<double>(items), benchmark::Counter::kIsRate);
}
BENCHMARK(GenerateTenThousandItems)->Unit(benchmark::kMillisecond);

// A full inventory of 40 slots and three 8-slot bags: every add and removal walks all stacks.
void AddAndRemoveOnFullInventory(benchmark::State& state) {
    // The bags and the inventory are static and shared by the whole process, so they are reset
    // both here and at the end to keep benchmarks from affecting each other.
    GlobalData::Reset(DateTime::FromCivil(2024, 1, 1));
    InventoryData::Reset();
    InventoryData::loaded = true;
    for (int32_t i = 0; i < 3; ++i) {
        GlobalData::inventoryBags.emplace_back(i);
        GlobalData::inventoryBags.back().bagItemData = std::make_shared<ItemData>();
        GlobalData::inventoryBags.back().bagItemData->bagSize = 8;
    }
    // Read after the bags are added so that their slots are counted: 40 + 3 * 8 = 64 stacks.
    const int32_t slots = InventoryData::GetInventorySize();
    for (int32_t i = 0; i < slots; ++i) {
        auto stack = std::make_shared<ItemData>();
        stack->itemName = "Reagent " + std::to_string(i);
        stack->type = ItemType::CraftingReagent;
        stack->stackSize = 20;
        // Half-full stacks leave room for one more unit even though the slots are taken.
        stack->quantity = 10;
        InventoryData::itemsData.push_back(stack);
    }
    // A copy of the last stack's item, so that setting its quantity to 1 leaves the stack itself
    // at 10.
    ItemData unit = *InventoryData::itemsData.back();
    unit.quantity = 1;
    const auto toAdd = std::make_shared<ItemData>(unit);
    for (auto _ : state) {
        InventoryData::AddItem(toAdd, true);
        // A fresh copy for each pass, so a change RemoveQuantity makes to its argument does not
        // reach the next one.
        ItemData take = unit;
        InventoryData::RemoveQuantity(take);
        benchmark::DoNotOptimize(take.quantity);
    }
    InventoryData::Reset();
    GlobalData::Reset(DateTime::FromCivil(2024, 1, 1));
}
BENCHMARK(AddAndRemoveOnFullInventory);

}  // namespace
}  // namespace gh
