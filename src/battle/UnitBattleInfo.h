#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "battle/UnitStatTexts.h"
#include "items/ItemData.h"
#include "platform/Behaviour.h"

namespace gh {

class BattleManager;
class Button;
class Image;
class Node;
class PassiveSkill;
class Spell;
class SpellInfoPopup;
class Text;
class BattleUnit;

// The information panel of the unit being looked at, scene object "UnitBattleInfo": its
// numbers, its spell buttons and passive icons (lent by its card), its gear, and the pass and
// move controls while the player commands it.
class UnitBattleInfo : public Behaviour {
  public:
    static constexpr float kGearScale = 0.7692f;

    virtual void ShowUnitInfo(BattleUnit* unitCard);
    virtual void ShowSpellInfo(Spell& spell);
    virtual void ShowSpellInfo(PassiveSkill& passiveSkill, BattleUnit* unitCard);
    virtual void HideSpellInfo();
    static ItemPtr GetItemDataEquipedByType(const std::vector<ItemPtr>& items, ItemType itemType);

    // Gives every lent button back to its card.
    void ReturnSpells();
    // Whether the player may press the move control for the unit shown.
    bool MoveButtonClickable() const;
    // Pass and Move show while the player commands the unit shown, and only then (not for a
    // hero on auto battle).
    void ShowActionButtons();

    BattleManager* battleManager = nullptr;
    Node* spellsContainer = nullptr;
    SpellInfoPopup* spellInfoPopup = nullptr;
    Node* actionButtons = nullptr;
    Button* moveButton = nullptr;
    Text* unitName = nullptr;
    Image* unitImage = nullptr;
    UnitStatTexts stats;
    Node* weaponContainer = nullptr;
    Node* armorContainer = nullptr;
    Node* accessoryContainer = nullptr;
    Node* defaultGradeFrame = nullptr;

    BattleUnit* shownUnit = nullptr;
    Spell* shownSpell = nullptr;
    bool spellPopupVisible = false;

  private:
    void ShowNumbers(BattleUnit& unit);
    void ShowGear(BattleUnit& unit);
    void Lend(Node* button);
    bool PlayerCommandsActingUnit(const BattleUnit& unit) const;

    // Each lent button with the container it came from.
    std::vector<std::pair<Node*, Node*>> lent_;
};

}  // namespace gh
