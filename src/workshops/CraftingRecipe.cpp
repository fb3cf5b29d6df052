/*
 * Turns recipe records into shared, read-only recipe objects. The folder walk at the end takes
 * each resource name, opens its record, reads the result, tools and reagents, and collects the
 * finished recipes. One reagent cache lives for the whole walk, and recipe lines copy their
 * reagent out of it, so a recipe does not depend on the cache afterwards. A content error ends the
 * reading of one record and is caught in the walk, which goes on with the next.
 */
#include "workshops/CraftingRecipe.h"

#include "content/RecordReader.h"
#include "items/ItemRecordReader.h"
#include "platform/Resources.h"

namespace gh {

namespace {

// The messages match the content check's own, so a fault both find is reported once.
CraftingRecipeReagent ReadLine(RecordReader line, ReagentCache& reagents, bool tool) {
    CraftingRecipeReagent out;
    const std::string name = line.String("craftingReagent");
    const std::string path = std::string(kCraftingReagentsFolder) + "/" + name;
    // Checked before the cache is asked, so the error is reported against this line's field rather
    // than from inside the reagent's own loading.
    if (!reagents.GetResources().HasJson(path))
        line.Fail("craftingReagent", "no record \"" + path + "\"");
    out.craftingReagent = reagents.Get(name);
    if (tool && out.craftingReagent.reagentType != CraftingReagentType::Tool)
        line.Fail("craftingReagent", "\"" + name + "\" is not a tool");
    out.amount = line.Int("amount");
    if (out.amount < 1)
        line.Fail("amount", "must be at least 1");
    line.Finish();
    return out;
}

std::vector<CraftingRecipeReagent> ReadLines(RecordReader& r, const char* field,
                                             ReagentCache& reagents, bool tools) {
    std::vector<CraftingRecipeReagent> out;
    for (auto& line : r.Objects(field))
        out.push_back(ReadLine(std::move(line), reagents, tools));
    return out;
}

}  // namespace

const std::shared_ptr<ItemData>& CraftingRecipe::GetResultItemData() const {
    // MakesItem looks at the item's name, so a reagent recipe, whose default item is unnamed,
    // falls through to the reagent. With neither result set, the unnamed item is returned.
    if (MakesItem() || !resultReagent)
        return resultItemData;
    return resultReagent->GetItemData();
}

int32_t CraftingRecipe::GetResultAmount() const {
    if (MakesItem() || !resultReagent)
        return 1;
    return resultReagent->amount;
}

const CraftingReagent& ReagentCache::Get(const std::string& name) {
    auto it = reagents_.find(name);
    // The record is loaded before emplace runs, so a load that throws leaves no entry behind. Map
    // entries do not move, so references returned earlier stay valid as more names are added.
    if (it == reagents_.end())
        it = reagents_.emplace(name, LoadCraftingReagent(resources_, name)).first;
    return it->second;
}

RecipePtr ReadCraftingRecipe(RecordReader& r, ReagentCache& reagents, const std::string& name) {
    auto recipe = std::make_shared<CraftingRecipe>();
    recipe->name = name;
    if (r.Has("resultItemData")) {
        auto item = r.Object("resultItemData");
        recipe->resultItemData = ReadItemData(item);
        item.Finish();
    }
    if (r.Has("resultReagent"))
        recipe->resultReagent = ReadLine(r.Object("resultReagent"), reagents, false);
    // Equal flags mean both results or neither: a named item plus a reagent gives true == true, no
    // result at all gives false == false, and both are refused.
    if (recipe->MakesItem() == recipe->resultReagent.has_value())
        r.Fail("resultItemData", "a recipe makes either a named item or a reagent");
    recipe->tools = ReadLines(r, "tools", reagents, true);
    recipe->reagents = ReadLines(r, "reagents", reagents, false);
    recipe->craftingTime = r.Int("craftingTime", 5);
    if (recipe->craftingTime < 1)
        r.Fail("craftingTime", "must be at least 1 second");
    return recipe;
}

RecipePtr LoadCraftingRecipe(ReagentCache& reagents, const std::string& name) {
    nlohmann::json storage;
    RecordReader r = OpenRecord(reagents.GetResources(),
                                std::string(kCraftingRecipesFolder) + "/" + name, storage);
    RecipePtr recipe = ReadCraftingRecipe(r, reagents, name);
    r.Finish();
    return recipe;
}

std::vector<RecipePtr> LoadCraftingRecipes(const Resources& resources,
                                           std::vector<std::string>* problems) {
    ReagentCache reagents(resources);
    std::vector<RecipePtr> out;
    const std::string prefix = std::string(kCraftingRecipesFolder) + "/";
    for (const auto& path : resources.List(kCraftingRecipesFolder, ".json")) {
        try {
            // The loader puts the folder in front again, so it is cut off here: "Crafting
            // Recipes/Sword" becomes "Sword".
            out.push_back(LoadCraftingRecipe(reagents, path.substr(prefix.size())));
        } catch (const ContentError& e) {
            if (problems)
                problems->push_back(e.what());
        }
    }
    return out;
}

}  // namespace gh
