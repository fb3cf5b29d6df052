#pragma once

#include <functional>
#include <vector>

#include "heroes/HeroData.h"

namespace gh {

// The guild's heroes (the roster, in hiring order) and the heroes offered for hire. Static as
// the game wants it; Reset() restores the initial state for tests and for a fresh run.
class HeroesData {
  public:
    static inline std::vector<HeroPtr> heroesData;
    static inline std::vector<HeroPtr> heroesDataForHire;
    static inline bool loaded = false;

    // Filled by the save files. loadHook replaces both lists with the stored ones when the
    // heroes file exists; saveHook writes them.
    static inline std::function<void()> loadHook;
    static inline std::function<void()> saveHook;

    // Empty and not loaded, as at process start. Hooks are kept.
    static void Reset();

    static std::vector<HeroPtr>& GetHeroesData();
    static std::vector<HeroPtr>& GetHeroesDataForHire();
    static void SetHeroesDataForHire(std::vector<HeroPtr> list);
    static void HireHero(const HeroPtr& heroData);
    static void ReleaseHero(const HeroPtr& heroData);
    // The first roster hero standing in that battle slot (0 to 3), or none.
    static HeroPtr GetHeroBySlotId(int32_t id);

    static void SaveHeroes();
    static void LoadHeroes();

  private:
    static void EnsureLoaded();
};

}  // namespace gh
