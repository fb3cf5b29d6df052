#pragma once

#include <vector>

#include "heroes/HeroData.h"
#include "platform/Behaviour.h"

namespace gh {

class HeroesListManager;
class LayoutGroup;
class Node;
class Text;

enum class HeroesListType : int32_t { MyHeroes = 0, Recruits = 1, ForBattle = 2 };

// One list of heroes: the roster, the recruit list (which renews itself on the next full hour
// while shown) or the roster when choosing a hero for a battle slot.
class HeroesList : public Behaviour {
  public:
    static constexpr const char* kNextUpdatePrefix = "Next update after: ";

    HeroesListType heroesListType = HeroesListType::MyHeroes;
    HeroesListManager* manager = nullptr;
    Node* heroMainContainer = nullptr;
    LayoutGroup* heroContainer = nullptr;
    Text* nextUpdateText = nullptr;
    Text* updateCostText = nullptr;
    Text* heroesCapacity = nullptr;
    Node* noHeroesInfo = nullptr;
    Node* noRecruitsInfo = nullptr;  // the recruit list's own notice when all were hired

    void Update() override;

    void ShowMyHeroes();
    void ShowRecruits();
    void UpdateHeroesList(const std::vector<HeroPtr>& list);
    void UpdateGuildSizeText();
    // A new recruit list now; false (and the old list kept) when the content cannot make one.
    bool GenerateNewHeroes();
    void GenerateNewHeroesClick();

    // The list panel, named after its field on the manager ("heroesList", "heroesForHire").
    static HeroesList& Build(Node& parent, const char* name, HeroesListType type,
                             HeroesListManager& manager);
};

}  // namespace gh
