#pragma once

#include <filesystem>
#include <string>

#include "battle/ContentLibrary.h"
#include "dungeons/DungeonLibrary.h"
#include "items/LootContent.h"
#include "platform/Resources.h"
#include "spells/SkillLoader.h"

namespace gh {

// Everything a headless battle reads from the asset folder. The libraries cache what they
// read, so each thread that runs battles holds its own.
struct SimContent {
    explicit SimContent(const std::filesystem::path& assets)
        : resources(assets),
          library(resources),
          skills(resources, [this](const std::string& name) { return library.GetSpell(name); }),
          loot(resources),
          dungeons(library) {}
    SimContent(const SimContent&) = delete;
    SimContent& operator=(const SimContent&) = delete;

    Resources resources;
    ContentLibrary library;
    SkillLibrary skills;
    LootContent loot;
    DungeonLibrary dungeons;
};

}  // namespace gh
