#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/UnitStatTexts.h"
#include "heroes/HeroData.h"
#include "items/ItemEnums.h"
#include "platform/Behaviour.h"

namespace gh {

class Button;
class HeroesListManager;
class Image;
class InventoryManager;
class LayoutGroup;
class Node;
class ScrollList;
class SkillLibrary;
class Slider;
class SpellManager;
class Text;
class BattleUnit;
struct GameContent;

// The hero panel of the heroes and team screens: one class record's numbers, level and
// experience, its equipment, and either its spells and passive skills (information page) or
// the items it could wear (equipment page).
class UnitInformation : public Behaviour {
  public:
    explicit UnitInformation(GameContent& content);
    ~UnitInformation() override;

    GameContent& content;
    Text* unitName = nullptr;
    Image* unitImage = nullptr;
    UnitStatTexts stats;
    Text* level = nullptr;
    Text* expValue = nullptr;
    Slider* expSlider = nullptr;
    ScrollList* spellsContainer = nullptr;
    Node* inventoryContainer = nullptr;
    Node* weaponContainer = nullptr;
    Node* armorContainer = nullptr;
    Node* accessoryContainer = nullptr;
    Button* backButton = nullptr;
    InventoryManager* inventoryManager = nullptr;
    HeroTemplatePtr heroTemplateData;
    HeroPtr heroData;
    float spellRowWidth = 0;  // the width of one spell or passive-skill row
    // Where the back button leads; the opener sets it.
    std::function<void()> onBack;

    void SetupInformationPanel(const HeroTemplatePtr& record, const HeroPtr& hero);
    void SetupEquipmentPanel(const HeroTemplatePtr& record, const HeroPtr& hero);
    void SetBasicInfo(const HeroPtr& hero);
    void UpdateEquipment();
    void UpdateEquipedItem(ItemType itemType, Node* container);
    void GoBack();

    // The slider's value for a record: its share of the way through its level, in percent.
    static float ExperienceShare(const HeroTemplateData& record);

    // The panel, hidden, over `area`; it registers itself with the screen's hero lists so
    // that their equipment and information buttons open it.
    static UnitInformation& Build(Node& area, GameContent& content, HeroesListManager& lists);

  private:
    // Shows the panel with the record's numbers on its spells page or its equipment page.
    void ShowPage(const HeroTemplatePtr& record, const HeroPtr& hero, bool spells);
    BattleUnit* SetupCard();

    // The hero as a battle unit, whose numbers the descriptions show.
    std::unique_ptr<BattleUnit> unit_;
    std::unique_ptr<SkillLibrary> skills_;
    std::unique_ptr<SpellManager> spellManager_;
};

}  // namespace gh
