#pragma once

#include "battle/UnitDataTemplate.h"
#include "heroes/HeroData.h"
#include "heroes/ui/HeroesList.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class HeroesListManager;
class Image;
class Node;
class PreferredPosition;
class Text;

// One row of a hero list; its buttons depend on the list it stands in.
class HeroListItem : public Behaviour {
  public:
    HeroesListManager* manager = nullptr;
    Image* icon = nullptr;
    Text* heroName = nullptr;
    Text* level = nullptr;
    Text* cost = nullptr;
    Node* costObject = nullptr;
    Node* inTeamText = nullptr;  // a roster row for a battle slot whose hero already has one
    Button* releaseButton = nullptr;
    Button* hireButton = nullptr;
    Button* detailsButton = nullptr;
    Button* selectButton = nullptr;
    Button* changeClassButton = nullptr;
    Button* heroEquipment = nullptr;
    Button* editNameButton = nullptr;
    PreferredPosition* preferredPosition = nullptr;
    UnitTemplatePtr unitDataTemplate;
    HeroPtr heroData;
    HeroesListType heroesListType = HeroesListType::MyHeroes;

    void SetupHero(const HeroPtr& hero, HeroesListType type);
    void ShowName();

    void HireHero();
    void ReleaseHero();
    void ShowHeroNamePopup();
    void ShowClassTree();
    void ShowClassChangeTree();
    void HeroEquipment();
    void SelectHero();

    static HeroListItem& Build(Node& container, HeroesListManager& manager);
};

}  // namespace gh
