/*
 * Turns a hero record into what the screens display: it looks up the class template, treating a
 * ContentError as no template, and composes the name and level texts.
 */
#include "heroes/ui/HeroView.h"

#include "battle/ContentLibrary.h"
#include "content/EnumNames.h"

namespace gh::hero_view {

UnitTemplatePtr ActiveTemplate(ContentLibrary& library, const HeroData& hero) {
    if (!hero.activeTemplateData)
        return nullptr;
    try {
        return hero.activeTemplateData->GetUnitDataTemplate(library);
    } catch (const ContentError&) {
        return nullptr;
    }
}

std::string DisplayName(const HeroData& hero, const UnitDataTemplate* unitTemplate) {
    // A custom name wins over everything; with neither that nor a template, the record's template
    // name is used, or an empty string without a record.
    if (!hero.customName.empty())
        return hero.customName;
    if (unitTemplate == nullptr)
        return hero.activeTemplateData ? hero.activeTemplateData->unitDataTemplateName : "";
    return EnumName(unitTemplate->unitRace) + " " + EnumName(unitTemplate->unitClass);
}

std::string LevelText(const HeroData& hero) {
    return "Level: " + std::to_string(hero.GetActiveTemplateDataLevel());
}

}  // namespace gh::hero_view
