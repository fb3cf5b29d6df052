#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "heroes/ClassTree.h"
#include "heroes/HeroData.h"
#include "items/ItemData.h"
#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class Button;
class HeroesListManager;
class Image;
class Node;
class Text;

// Where each class of a tree is drawn inside an area of that size: one cell per place of the
// tree's grid, as large as the area allows up to a comfortable size, the grid centred. Works
// for any number of columns and rows; places outside the grid's first quadrant count from 0.
std::vector<Rect> LayoutClassTree(const std::vector<ClassTreePlace>& places, Vec2 area);

// One class drawn in the tree: its picture, name and the hero's level in it.
class ClassTreeUnit : public Behaviour {
  public:
    Image* thumbnail = nullptr;
    Text* className = nullptr;
    Text* level = nullptr;
    Image* activeFrame = nullptr;
    Button* button = nullptr;

    void SetUnitName(std::string name) { unitName = std::move(name); }
    const std::string& GetUnitName() const { return unitName; }

  private:
    std::string unitName;
};

// The class tree of a hero on the heroes screen: in view mode every class with the hero's
// level in it, in evolve mode the classes the hero may evolve into, chosen and confirmed.
class ClassTreePanel : public Behaviour {
  public:
    static constexpr const char* kName = "Panel_ClassTree";
    static constexpr const char* kEvolveTitle = "Evolve Hero";

    HeroesListManager* manager = nullptr;
    Text* classTreeName = nullptr;
    Text* heroNameText = nullptr;
    Text* modeHint = nullptr;
    Node* classTreeContainer = nullptr;
    Button* backButton = nullptr;
    Button* evolveButton = nullptr;
    Node* classChangeConfirmPanel = nullptr;
    Text* confirmQuestion = nullptr;
    Text* noAvailableEvolutionsInfo = nullptr;
    Node* evolutionItem = nullptr;  // holds the tile of the item evolving costs
    Text* evolutionItemName = nullptr;
    std::vector<ClassTreeUnit*> classTreeUnits;

    // Opens the information panel on one class record of the hero; until that panel exists
    // a class of the view mode opens nothing.
    std::function<void(const HeroPtr& hero, const HeroTemplatePtr& record)> showClassInformation;

    // Draws the hero's tree in the mode and shows the panel in place of the lists.
    void Show(const HeroPtr& hero, bool evolve);
    void SetupClassTreeForView(const HeroPtr& hero);
    void SetupClassTreeForChange(const HeroPtr& hero);
    bool IsEvolutionAvailable() const { return availableEvolutions; }
    void ConfirmClassChange(const HeroPtr& hero, const UnitTemplatePtr& unit,
                            const ClassTreePtr& tree);
    void ChangeClass();
    void CancelChangeClass();
    void ShowAvailableEvolitionsInfo(bool show);
    // Back to the list the panel was opened from.
    void GoBack();

    // The panel in the screen's panel area; its confirmation goes on the canvas.
    static ClassTreePanel& Build(Node& panels, Node& canvas, HeroesListManager& manager);

  private:
    // Draws every class of the tree and the lines from each class to those growing out of it.
    void DrawTree(const HeroPtr& hero, bool evolve);
    ClassTreeUnit& AddUnit(const UnitDataTemplate& unit, const HeroData& hero, Rect place);
    std::shared_ptr<ItemData> EvolutionItemOf(const UnitDataTemplate& unit);

    HeroPtr heroData;
    UnitTemplatePtr unit;
    ClassTreePtr classTree;
    std::shared_ptr<ItemData> pendingItem;
    bool availableEvolutions = false;
    bool evolveMode = false;
    bool openedFromRecruits = false;
};

}  // namespace gh
