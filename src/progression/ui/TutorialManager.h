#pragma once

#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "progression/TutorialIds.h"

namespace gh {

class Button;
class Image;
class Node;
class Scene;
class Text;

// The first-visit explanations. Each tutorial shows once, the moment its screen or action is
// first reached, and is remembered in GlobalData::displayedTutorials until the player resets
// them. Two of them lift one button over the darkened screen for the player to press next.
class TutorialManager : public Behaviour {
  public:
    static constexpr const char* homePageTutorialId = tutorial_ids::kHomePage;
    static constexpr const char* heroesListTutorialId = tutorial_ids::kHeroesList;
    static constexpr const char* heroesForHireTutorialId = tutorial_ids::kHeroesForHire;
    static constexpr const char* classTreeTutorialId = tutorial_ids::kClassTree;
    static constexpr const char* heroInformationTutorialId = tutorial_ids::kHeroInformation;
    static constexpr const char* battleTutorialId = tutorial_ids::kBattle;
    static constexpr const char* dungeonsTutorialId = tutorial_ids::kDungeons;
    static constexpr const char* enchantTutorialId = tutorial_ids::kEnchant;
    static constexpr const char* inventoryTutorialId = tutorial_ids::kInventory;
    // Drawn and hit above everything else on the screen, the popup included.
    static constexpr int kLiftedLayer = 15000;

    Image* maskImage = nullptr;
    Text* popupText = nullptr;
    Button* closeButton = nullptr;
    // The nodes lifted over the mask by the last offer.
    std::vector<Node*> tutorialCanvases;

    void HomePageTutorial(Node* highliteObject);
    void HeroesListTutorial(Node* highliteObject);
    void HeroesForHireTutorial();
    void ClassTreeTutorial();
    void HeroInformationTutorial();
    void BattleTutorial();
    void DungeonsTutorial();
    void EnchantTutorial();
    void InventoryTutorial();
    void HideTutorialPopup();

    // Offers the tutorial with that id; an unknown id shows nothing.
    void Offer(const std::string& tutorialId, Node* highlight = nullptr);
    // Every tutorial's id.
    static std::vector<std::string> AllIds();
    // The tutorial's text, or empty for an unknown id.
    static const std::string& TextOf(const std::string& tutorialId);

    // Forgets every tutorial shown, so that each shows again at its next occasion, and saves.
    // The settings' "reset tutorials" calls this.
    static void ResetTutorials();

    // The manager of the scene, made on its canvas ("Canvas") the first time it is needed.
    static TutorialManager* Of(Scene& scene);
    // Routes the screens' tutorial offers (ShellHooks) to the scene's manager.
    static void InstallHooks();

    void Update() override;
    void OnDestroy() override;

  private:
    void RemoveHighlights();
    void PlacePanel(const Node* highlight);
};

}  // namespace gh
