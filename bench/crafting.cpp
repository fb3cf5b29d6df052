#include <benchmark/benchmark.h>

#include "dungeons/GameContent.h"
#include "items/InventoryData.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "shell/Scenes.h"
#include "workshops/Crafting.h"
#include "workshops/ui/CraftingManager.h"

namespace gh {
namespace {

// Reading every shipped recipe with its reagents, as the crafting screen's first opening does.
void LoadAllRecipes(benchmark::State& state) {
    const Resources resources(GRIMHOLLOW_ASSETS);
    size_t count = 0;
    for (auto _ : state) {
        auto recipes = LoadCraftingRecipes(resources);
        count = recipes.size();
        benchmark::DoNotOptimize(recipes);
    }
    state.counters["recipes"] = static_cast<double>(count);
}
BENCHMARK(LoadAllRecipes)->Unit(benchmark::kMillisecond);

// The recipe list of every tab built once, with the panel's counts for each recipe, on the
// loaded recipes: what a player's walk through all tabs costs on screen.
void BuildEveryRecipeList(benchmark::State& state) {
    Resources resources(GRIMHOLLOW_ASSETS);
    FixedCalendarClock clock(DateTime::FromCivil(2026, 5, 4, 14));
    GlobalData::Reset(clock.Now());
    InventoryData::Reset();
    InventoryData::loaded = true;
    Services services;
    services.resources = &resources;
    services.calendar = &clock;
    Engine engine(services);
    RegisterGameScenes(engine);
    engine.LoadScene("CraftingScene");
    engine.Frame(Engine::kFrameStep);
    auto* manager = engine.FindObject(CraftingManager::kName)->Get<CraftingManager>();
    const CraftingTabType tabs[] = {CraftingTabType::Weapon, CraftingTabType::Armor,
                                    CraftingTabType::Accessory, CraftingTabType::Bag};
    const CraftingReagentType groups[] = {
        CraftingReagentType::Metal, CraftingReagentType::Wood,   CraftingReagentType::Leather,
        CraftingReagentType::Cloth, CraftingReagentType::Herbal, CraftingReagentType::Enchant};
    for (auto _ : state) {
        for (auto tab : tabs)
            manager->FilterRecipes(tab);
        for (auto group : groups)
            manager->FilterRecipes(group);
        for (const auto& recipe : manager->craftingRecipes)
            benchmark::DoNotOptimize(CheckRecipe(*recipe));
        engine.Frame(Engine::kFrameStep);  // the dropped rows are destroyed at the frame's end
    }
    state.counters["recipes"] = static_cast<double>(manager->craftingRecipes.size());
}
BENCHMARK(BuildEveryRecipeList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gh
