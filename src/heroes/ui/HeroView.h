#pragma once

#include <array>
#include <string>

#include "battle/UnitDataTemplate.h"
#include "heroes/HeroData.h"

namespace gh {

class ContentLibrary;

// What the hero screens show of a hero.
namespace hero_view {

// The template of the hero's active class, or none when the content lacks it (the screens
// then show the record's name and no picture rather than fail).
UnitTemplatePtr ActiveTemplate(ContentLibrary& library, const HeroData& hero);
// The custom name, or the class's race and class names joined by a space.
std::string DisplayName(const HeroData& hero, const UnitDataTemplate* unitTemplate);
std::string LevelText(const HeroData& hero);

}  // namespace hero_view

}  // namespace gh
