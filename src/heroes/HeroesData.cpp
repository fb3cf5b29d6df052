/*
 * Keeps the roster and the hire list as static state, filled through loadHook on first access.
 * Each change made here runs EnsureLoaded() first; a load after the change would replace it with
 * the stored lists.
 */
#include "heroes/HeroesData.h"

#include <algorithm>

namespace gh {

void HeroesData::Reset() {
    heroesData.clear();
    heroesDataForHire.clear();
    loaded = false;
}

void HeroesData::EnsureLoaded() {
    if (loaded)
        return;
    // The flag is set only once the hook returns, so a hook that throws runs again on the next
    // access. The hook must not call the accessors, which would recurse.
    LoadHeroes();
    loaded = true;
}

std::vector<HeroPtr>& HeroesData::GetHeroesData() {
    EnsureLoaded();
    return heroesData;
}

std::vector<HeroPtr>& HeroesData::GetHeroesDataForHire() {
    EnsureLoaded();
    return heroesDataForHire;
}

void HeroesData::SetHeroesDataForHire(std::vector<HeroPtr> list) {
    EnsureLoaded();
    heroesDataForHire = std::move(list);
}

void HeroesData::HireHero(const HeroPtr& heroData) {
    EnsureLoaded();
    heroesData.push_back(heroData);
    std::erase(heroesDataForHire, heroData);
    SaveHeroes();
}

void HeroesData::ReleaseHero(const HeroPtr& heroData) {
    EnsureLoaded();
    std::erase(heroesData, heroData);
    SaveHeroes();
}

HeroPtr HeroesData::GetHeroBySlotId(int32_t id) {
    for (const auto& hero : GetHeroesData()) {
        if (hero && hero->battleSlotId == id)
            return hero;
    }
    return nullptr;
}

void HeroesData::SaveHeroes() {
    if (saveHook)
        saveHook();
}

void HeroesData::LoadHeroes() {
    if (loadHook)
        loadHook();
}

}  // namespace gh
