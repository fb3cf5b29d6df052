#pragma once

#include <array>
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"
#include "spells/HoldToDescribe.h"
#include "spells/SpellData.h"

namespace gh {

class Button;
class Image;
class Node;
class Spell;
class Text;
class UnitBattleInfo;

// The button of one spell: picture, caster and target squares, links, cooldown overlay and
// selected frame. It shows its spell's state and decides nothing; holding it shows the
// spell's description.
class SpellButton : public Behaviour {
  public:
    static constexpr float kDimmedAlpha = 0.2f;

    // The button's node tree, named by the view fields.
    static std::unique_ptr<Node> BuildTemplate();
    // A copy of the template under `container`, carrying a new button.
    static SpellButton* Create(Node& container, const Node& spellTemplate);

    ~SpellButton() override;

    // The button of a unit's spell, kept in step with its cooldown.
    void SetupSpell(Spell& spell, bool clickable);
    // A picture of spell data with no unit behind it.
    void SetupSpellForUnitInfo(SpellDataPtr spellData);
    // Lets go of the spell (its unit is going away).
    void ForgetSpell();

    void Select();
    void Unselect();
    bool IsSelected() const;
    // Full picture when the owner may cast from where it stands, dimmed otherwise.
    void ShowCastable(bool castable);
    bool IsDimmed() const;
    void ShowCooldown();

    Spell* GetSpell() const { return spell; }
    const SpellDataPtr& GetSpellData() const { return spellData; }
    bool PopupIsVisible() const { return hold.popupIsVisible; }
    Button* GetButton() const;

    bool HandlesPointer() const override { return clickable; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void Update() override;

    Spell* spell = nullptr;
    SpellDataPtr spellData;
    bool clickable = false;
    static constexpr std::array<int32_t, 3> connectionsReverseMap{2, 1, 0};
    HoldToDescribe hold;
    UnitBattleInfo* unitBattleInfo = nullptr;
    Color greenColor = Color::Rgb(0, 195, 44);
    Color redColor = Color::Rgb(255, 37, 37);
    Color greyColor = Color::Rgb(65, 65, 65);

    Image* spellImage = nullptr;
    std::array<Image*, 4> unitLocations{};
    std::array<Image*, 4> targetLocations{};
    std::array<Image*, 3> connections{};
    Node* defaultFrame = nullptr;
    Node* selectedFrame = nullptr;
    Node* targetPossitionsContainer = nullptr;
    Node* selfTargetContainer = nullptr;
    Image* cooldownImage = nullptr;
    Text* cooldownText = nullptr;

  private:
    void Bind();
    void DrawSquares(bool mirrored);
};

}  // namespace gh
