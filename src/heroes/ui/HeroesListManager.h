#pragma once

#include <cstdint>
#include <functional>

#include "heroes/HeroData.h"
#include "platform/Behaviour.h"

namespace gh {

class HeroListItem;
class HeroesList;
class HeroesSelectManager;
class InputField;
class Node;
class Text;
struct GameContent;

// The controller of the hero lists: the roster, the recruit list and, on the dungeon screen,
// the team selection. Exactly one of its panels is shown at a time.
class HeroesListManager : public Behaviour {
  public:
    static constexpr const char* kName = "HeroesListManager";
    static constexpr size_t kMaxHeroNameLength = 20;  // characters

    explicit HeroesListManager(GameContent& content) : content(content) {}

    GameContent& content;
    HeroesList* heroesList = nullptr;
    HeroesList* heroesForHire = nullptr;
    Node* classTreePanel = nullptr;
    Node* unitInformation = nullptr;
    HeroesSelectManager* heroesSelectManager = nullptr;
    Node* releaseHeroConfirmPopup = nullptr;
    Node* heroNamePopup = nullptr;
    InputField* heroNameInput = nullptr;
    Text* heroNameTooLongErrorText = nullptr;
    Node* tutorialHighliteHeroesList = nullptr;

    // The class tree and hero information panels fill these when they exist; until then the
    // rows hide the buttons that would open them.
    std::function<void(const HeroPtr& hero, bool evolve)> showClassTree;
    std::function<void(const HeroPtr& hero, bool equipmentPage)> showUnitInformation;

    void Start() override;

    void HireHero(const HeroPtr& heroData);
    void ShowReleaseHeroPopup(const HeroPtr& heroData);
    void ReleaseHero();
    void CancelReleaseHero();
    void ShowHeroNamePopup(HeroListItem& row);
    void SaveHeroName();
    void CloseHeroNamePopup();

    void ShowHeroes();
    void ShowHeroesForHire();
    void HideHeroes();
    void ShowHeroesForBattle();
    void ShowHeroesForSLot(int32_t slot);
    void ShowClassTree(const HeroPtr& hero);
    void ShowClassChangeTree(const HeroPtr& hero);
    void ShowUnitInformation(const HeroPtr& hero);
    void ShowUnitEquipment(const HeroPtr& hero);
    void SelectHero(const HeroPtr& heroData);
    void UnselectHero(const HeroPtr& heroData);

    void GoToHomeScene();
    void PlayDungeon();
    void GoBackFromHeroesList();
    int32_t GetBattleSlotId() const { return battleSlotId; }

    // Shows the one panel (or none) and hides the others.
    void ShowOnly(Node* panel);

  private:
    void RedrawLists();

    int32_t battleSlotId = -1;
    HeroPtr heroForRelease;
    HeroListItem* heroListItemForNameEdit = nullptr;
};

}  // namespace gh
