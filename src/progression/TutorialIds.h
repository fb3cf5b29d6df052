#pragma once

// The tutorials' fixed ids, kept in one place: a screen offers its tutorial by id and the
// tutorial controller stores the shown ones under it, so the two must never drift apart.
namespace gh::tutorial_ids {

inline constexpr const char* kHomePage = "homePageTutorial";
inline constexpr const char* kHeroesList = "heroesListTutorial";
inline constexpr const char* kHeroesForHire = "heroesForHireTutorial";
inline constexpr const char* kClassTree = "classTreeTutorial";
inline constexpr const char* kHeroInformation = "heroInformationTutorial";
inline constexpr const char* kBattle = "battleTutorial";
inline constexpr const char* kDungeons = "dungeonsTutorial";
inline constexpr const char* kEnchant = "enchantTutorial";
inline constexpr const char* kInventory = "inventoryTutorial2";

}  // namespace gh::tutorial_ids
