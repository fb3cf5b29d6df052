#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ItemData.h"

namespace gh {

class RecordReader;
class Resources;

enum class CraftingTabType : int32_t {
    Weapon = 0,
    Armor = 1,
    Accessory = 2,
    CraftingReagent = 3,
    InProgress = 4,
    Bag = 5,
};

template <>
struct EnumTable<CraftingTabType> {
    static constexpr EnumEntry<CraftingTabType> entries[] = {
        {CraftingTabType::Weapon, "Weapon"},
        {CraftingTabType::Armor, "Armor"},
        {CraftingTabType::Accessory, "Accessory"},
        {CraftingTabType::CraftingReagent, "CraftingReagent"},
        {CraftingTabType::InProgress, "InProgress"},
        {CraftingTabType::Bag, "Bag"},
    };
};

// One line of a recipe: a reagent or tool and how many units one crafted unit needs (or, for
// the result line, how many one craft yields).
struct CraftingRecipeReagent {
    CraftingReagent craftingReagent;
    int32_t amount = 1;

    const std::shared_ptr<ItemData>& GetItemData() const { return craftingReagent.itemData; }
};

// An authored recipe. Shared by every screen that shows it; never changed by the game.
struct CraftingRecipe {
    std::string name;  // the record's resource name, for the screen's node names and errors
    std::shared_ptr<ItemData> resultItemData = std::make_shared<ItemData>();
    std::optional<CraftingRecipeReagent> resultReagent;
    std::vector<CraftingRecipeReagent> tools;
    std::vector<CraftingRecipeReagent> reagents;
    int32_t craftingTime = 5;  // seconds per crafted unit

    bool MakesItem() const { return !resultItemData->itemName.empty(); }
    const std::shared_ptr<ItemData>& GetResultItemData() const;
    int32_t GetResultAmount() const;
};

using RecipePtr = std::shared_ptr<const CraftingRecipe>;

inline constexpr const char* kCraftingRecipesFolder = "Crafting Recipes";

// The reagents a recipe names, each read once however many recipes name it.
class ReagentCache {
  public:
    explicit ReagentCache(const Resources& resources) : resources_(resources) {}
    const Resources& GetResources() const { return resources_; }
    // Throws ContentError when the record is missing or broken.
    const CraftingReagent& Get(const std::string& name);

  private:
    const Resources& resources_;
    std::map<std::string, CraftingReagent> reagents_;
};

// Reads one recipe strictly; its reagent and tool names are loaded from "CraftingReagents".
// A tool line must name a tool, every amount and the crafting time are at least 1, and a
// recipe makes either a named item or a reagent.
RecipePtr ReadCraftingRecipe(RecordReader& reader, ReagentCache& reagents, const std::string& name);
RecipePtr LoadCraftingRecipe(ReagentCache& reagents, const std::string& name);

// Every recipe under "Crafting Recipes", by resource name. A record that cannot be read is
// left out and its error appended to `problems`, so one bad file never hides the others.
std::vector<RecipePtr> LoadCraftingRecipes(const Resources& resources,
                                           std::vector<std::string>* problems = nullptr);

}  // namespace gh
