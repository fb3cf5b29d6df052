#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/BoardGeometry.h"
#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class BattleUnit;
class Buff;
class BuffIcon;
class Image;
class Node;
class Spell;
class SpellButton;
class Text;

// The card that shows one battle unit on the board: picture, name, health bar, buffs, spell
// buttons, and the frames that pick it out. It reads the unit and decides nothing; the battle
// screen selects, marks and slides it. The behaviour of the card's node; its parts are child
// nodes named by their fields.
class UnitCard : public Behaviour {
  public:
    static constexpr int32_t kHealthBarSize = 184;
    static constexpr int32_t kDoubleHealthBarSize = 395;
    static constexpr int32_t kHealthBarHeight = 14;
    static constexpr float kCardWidth = board::kCardWidth;
    static constexpr float kCardHeight = board::kCardHeight;
    static constexpr float kCardGap = board::kCardGap;
    // As tall as the others: the row has no room for twice the height (docs/battle-screen.md).
    static constexpr float kDoubleCardWidth = board::kDoubleCardWidth;
    // The slide runs at 5 scene units a second and snaps within 0.1 of its end; one scene
    // unit is 100 canvas units.
    static constexpr float kSlideSpeed = 500.0f;
    static constexpr float kSlideSnap = 10.0f;

    // The card's node tree; the screen copies it for every unit.
    static std::unique_ptr<Node> BuildTemplate();
    // A copy of the template under `container`, showing `unit` (already set up).
    static UnitCard* Create(Node& container, const Node& cardTemplate, BattleUnit& unit);

    // The unit shown; nullptr once it left the battle.
    BattleUnit* GetUnit() const { return unit_; }
    // The unit left the battle: the card shows nothing more of it and goes.
    void Forget();

    // The buttons of the unit's spells, in the same order.
    const std::vector<SpellButton*>& GetSpellButtons() const { return spellButtons; }
    SpellButton* GetSpellButton(const Spell* spell) const;
    const std::vector<Node*>& GetPassiveSkillObjects() const { return passiveSkillObjects; }
    // Dims the buttons of spells the unit cannot cast from where it stands.
    void UpdateSpellsAvailability();

    void SelectUnit();
    void UnselectUnit();
    void ShowPreview();
    void HidePreview();
    void ShowTargetIcon(bool friendly);
    void HideTargetIcon();
    // Marked as a target of the spell or move the player is choosing.
    bool IsAvailableTarget() const { return isAvailableTarget; }
    void EnableSpellTarget();
    void DisableSpellTarget();
    Node* GetSpellTarget() const { return spellTarget; }
    void SetTargetToMove(Vec2 point, int32_t sibling);
    void HasToMove() { move = true; }

    // Keeps the buff icons in step with the unit's buffs: new ones added, gone ones dropped,
    // all in the unit's order, turns shown as they are.
    void SyncBuffIcons();
    const std::vector<BuffIcon*>& GetBuffIcons() const { return buffIcons; }
    void ShowBuffPopup(const std::string& description);
    void HideBuffPopup();

    // Brings health, castable spells and buff icons up to the unit's state (each frame).
    void Refresh();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool isAvailableTarget = false;
    std::vector<SpellButton*> spellButtons;
    std::vector<Node*> passiveSkillObjects;
    Vec2 targetToMove{};
    bool move = false;
    int32_t newSibling = 0;
    int32_t healthBarSize = kHealthBarSize;
    Color greenColor = Color::Rgb(0, 195, 44);
    Color redColor = Color::Rgb(255, 37, 37);

    // View parts.
    Text* unitName = nullptr;
    Image* unitImage = nullptr;
    Node* selectedUniyBackground = nullptr;
    Node* unitPreviewFrame = nullptr;
    Image* targetIcon = nullptr;
    Node* spellTarget = nullptr;
    Node* healthBarFrame = nullptr;
    Image* healhtBar = nullptr;
    Node* buffsContainer1 = nullptr;
    Node* buffsContainer2 = nullptr;
    Node* buffsContainer3 = nullptr;
    Node* buffPopup = nullptr;
    // In the order of the unit's buffs.
    std::vector<BuffIcon*> buffIcons;
    Text* buffPopupText = nullptr;
    Node* spellsContainer = nullptr;
    Node* spellTemplate = nullptr;
    Node* deathIcon = nullptr;
    Node* regularFrame = nullptr;
    Node* bossFrame = nullptr;
    Node* emptyUnitShadow = nullptr;
    Node* passiveSkillObjectTemplate = nullptr;

  private:
    void Bind();
    // The look of the unit as set up: side, size, frame, picture, spells and skills.
    void ShowUnit();
    void ShowHealth();
    void PlaceBuffIcons(const std::vector<Buff*>& buffs);

    BattleUnit* unit_ = nullptr;
    int32_t shownLife_ = -1;
    int32_t shownMaxLife_ = -1;
};

}  // namespace gh
