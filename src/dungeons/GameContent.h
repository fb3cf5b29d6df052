#pragma once

#include "battle/ContentLibrary.h"
#include "dungeons/DungeonLibrary.h"
#include "workshops/CraftingRecipe.h"

namespace gh {

class Resources;

// The authored records the screens read, loaded on first use and shared by every scene of
// one game.
struct GameContent {
    explicit GameContent(const Resources& resources) : library(resources), dungeons(library) {}
    GameContent(const GameContent&) = delete;
    GameContent& operator=(const GameContent&) = delete;

    ContentLibrary library;
    DungeonLibrary dungeons;
    // Every recipe, read when the crafting screen first opens; filled by that screen.
    std::vector<RecipePtr> recipes;
    bool recipesLoaded = false;
};

}  // namespace gh
