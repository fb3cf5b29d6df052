/*
 * Carries out what the hero rows and popups ask for and switches between the panels. Rows call in
 * with their hero; the manager changes the data, then has the affected lists rebuilt from it, or
 * refreshes a single row after a rename. Two-step actions keep their subject in a member:
 * heroForRelease and heroListItemForNameEdit from opening a popup to closing it, battleSlotId from
 * ShowHeroesForSLot to SelectHero. Lists, panels and callbacks can be null or empty, depending on
 * the screen, and are checked before use.
 */
#include "heroes/ui/HeroesListManager.h"

#include "heroes/HeroesData.h"
#include "heroes/ui/HeroListItem.h"
#include "heroes/ui/HeroesList.h"
#include "heroes/ui/HeroesSelectManager.h"
#include "items/InventoryData.h"
#include "persistence/SaveTransaction.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/TutorialIds.h"
#include "ui/NamePopup.h"
#include "ui/NameRules.h"
#include "ui/ShellHooks.h"

namespace gh {

namespace {

constexpr const char* kGuildFull = "Not enough Hero slots in your Guild";
constexpr const char* kNoRoomToUnequip = "Not enough inventory space to unequip Hero items";

}  // namespace

void HeroesListManager::Start() {
    // A recruit list marks the screen that opens on the roster; without one, all panels start
    // hidden until another call shows one.
    if (heroesForHire != nullptr) {
        ShowHeroes();
        ShellHooks::OfferTutorial(*GetScene(), tutorial_ids::kHeroesList,
                                  tutorialHighliteHeroesList);
    } else {
        HideHeroes();
    }
}

void HeroesListManager::ShowOnly(Node* panel) {
    // Only these five nodes are switched, so a new panel has to be added here to take part. Null
    // matches no entry that passes the check below, so ShowOnly(nullptr) hides them all.
    for (Node* p :
         {heroesList ? heroesList->GetNode() : nullptr,
          heroesForHire ? heroesForHire->GetNode() : nullptr, classTreePanel, unitInformation,
          heroesSelectManager ? heroesSelectManager->GetNode() : nullptr}) {
        if (p != nullptr)
            p->SetActive(p == panel);
    }
}

void HeroesListManager::RedrawLists() {
    if (heroesList != nullptr)
        heroesList->ShowMyHeroes();
    if (heroesForHire != nullptr)
        heroesForHire->UpdateHeroesList(HeroesData::GetHeroesDataForHire());
}

void HeroesListManager::HireHero(const HeroPtr& heroData) {
    // A full guild is refused before any gold is taken: with a maximum of 20, the 20th hero can be
    // hired and the 21st cannot.
    if (static_cast<int32_t>(HeroesData::GetHeroesData().size()) >= GlobalData::maxHeroes) {
        GlobalData::ShowWarningPopup(kGuildFull);
        return;
    }
    SaveTransaction saving;
    // When the gold cannot be removed, the hero is not hired. Payment and hiring share the
    // transaction opened above.
    if (!GlobalData::RemoveGold(heroData->cost))
        return;
    HeroesData::HireHero(heroData);
    RedrawLists();
}

void HeroesListManager::ShowReleaseHeroPopup(const HeroPtr& heroData) {
    heroForRelease = heroData;
    releaseHeroConfirmPopup->SetActive(true);
}

void HeroesListManager::CancelReleaseHero() {
    heroForRelease = nullptr;
    releaseHeroConfirmPopup->SetActive(false);
}

void HeroesListManager::ReleaseHero() {
    // A copy, because CancelReleaseHero clears the member. That also makes a second confirmation
    // harmless: it finds null and just hides the popup.
    const HeroPtr hero = heroForRelease;
    if (!hero || !hero->activeTemplateData) {
        CancelReleaseHero();
        return;
    }
    // Each equipped item needs a free slot, so 3 items with 2 slots left refuse the release before
    // anything is changed.
    const auto equipped = static_cast<int32_t>(hero->activeTemplateData->items.size());
    if (InventoryData::GetInventoryFreeSlots() < equipped) {
        CancelReleaseHero();
        GlobalData::ShowWarningPopup(kNoRoomToUnequip);
        return;
    }
    SaveTransaction saving;
    // Items are taken off while the hero still belongs to the guild; the release follows in the
    // same transaction.
    hero->activeTemplateData->UnequipAllItems();
    HeroesData::ReleaseHero(hero);
    if (heroesList != nullptr)
        heroesList->ShowMyHeroes();
    CancelReleaseHero();
}

void HeroesListManager::ShowHeroNamePopup(HeroListItem& row) {
    // A plain pointer to the row, so the row has to stay in the list until the popup closes.
    heroListItemForNameEdit = &row;
    heroNameInput->SetText(row.heroData->customName);
    heroNameTooLongErrorText->SetActive(false);
    ui::ShowNamePopup(GetEngine(), *heroNamePopup, *heroNameInput);
}

void HeroesListManager::CloseHeroNamePopup() {
    heroNamePopup->SetActive(false);
    heroListItemForNameEdit = nullptr;
}

void HeroesListManager::SaveHeroName() {
    heroNameTooLongErrorText->SetActive(false);
    // Kept in a local because CloseHeroNamePopup resets the member before the name is written.
    HeroListItem* row = heroListItemForNameEdit;
    if (row == nullptr || !row->heroData) {
        CloseHeroNamePopup();
        return;
    }
    // Spaces alone name nobody: the hero shows its race and class again.
    const std::string name = ui::TrimName(heroNameInput->text);
    // Typing cannot get here (the field stops at the limit); kept as a guard.
    if (ui::CheckName(name, kMaxHeroNameLength) == ui::NameProblem::TooLong) {
        heroNameTooLongErrorText->SetActive(true);
        return;
    }
    CloseHeroNamePopup();
    // The name is written before ShowName, which reads it from the hero. An empty one makes
    // DisplayName fall back to the template.
    row->heroData->customName = name;
    row->ShowName();
    HeroesData::SaveHeroes();
}

void HeroesListManager::ShowHeroes() {
    ShowOnly(heroesList ? heroesList->GetNode() : nullptr);
    if (heroesList != nullptr)
        heroesList->ShowMyHeroes();
}

void HeroesListManager::ShowHeroesForHire() {
    ShowOnly(heroesForHire ? heroesForHire->GetNode() : nullptr);
    // Removes the hint that Start may have offered on the roster before the one for this panel is
    // offered.
    ShellHooks::HideTutorial(*GetScene());
    ShellHooks::OfferTutorial(*GetScene(), tutorial_ids::kHeroesForHire);
    if (heroesForHire != nullptr)
        heroesForHire->ShowRecruits();
}

void HeroesListManager::HideHeroes() {
    ShowOnly(nullptr);
}

void HeroesListManager::ShowHeroesForBattle() {
    ShowOnly(heroesSelectManager ? heroesSelectManager->GetNode() : nullptr);
    if (heroesSelectManager != nullptr)
        heroesSelectManager->UpdateHeroesList();
}

void HeroesListManager::ShowHeroesForSLot(int32_t slot) {
    // Remembered for SelectHero, which assigns this slot, and for GoBackFromHeroesList. Nothing in
    // this class sets it back to -1.
    battleSlotId = slot;
    ShowOnly(heroesList ? heroesList->GetNode() : nullptr);
    if (heroesList != nullptr)
        heroesList->ShowMyHeroes();
}

void HeroesListManager::ShowClassTree(const HeroPtr& hero) {
    // Calling an empty std::function would throw std::bad_function_call. The flag tells viewing
    // (false) from evolving (true).
    if (showClassTree)
        showClassTree(hero, false);
}

void HeroesListManager::ShowClassChangeTree(const HeroPtr& hero) {
    if (showClassTree)
        showClassTree(hero, true);
}

void HeroesListManager::ShowUnitInformation(const HeroPtr& hero) {
    if (showUnitInformation)
        showUnitInformation(hero, false);
}

void HeroesListManager::ShowUnitEquipment(const HeroPtr& hero) {
    if (showUnitInformation)
        showUnitInformation(hero, true);
}

void HeroesListManager::SelectHero(const HeroPtr& heroData) {
    // heroData can refer to a member of the clicked row, and ShowMyHeroes clears the rows, so the
    // hero is used only before the redraw.
    heroData->SetBattleSlotId(battleSlotId);
    HeroesData::SaveHeroes();
    if (heroesList != nullptr)
        heroesList->ShowMyHeroes();
    ShowHeroesForBattle();
}

void HeroesListManager::UnselectHero(const HeroPtr& heroData) {
    heroData->SetBattleSlotId(-1);
    HeroesData::SaveHeroes();
    if (heroesList != nullptr)
        heroesList->ShowMyHeroes();
    ShowHeroesForBattle();
}

void HeroesListManager::GoToHomeScene() {
    GetEngine().LoadScene("HomeScene");
}

void HeroesListManager::PlayDungeon() {
    GetEngine().LoadScene("BattleScene");
}

void HeroesListManager::GoBackFromHeroesList() {
    // -1 means that no slot was being filled, so Back leaves for the home screen; with slot 2,
    // say, it returns to the team selection.
    if (battleSlotId == -1)
        GoToHomeScene();
    else
        ShowHeroesForBattle();
}

}  // namespace gh
