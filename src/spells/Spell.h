#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"
#include "spells/SpellData.h"

namespace gh {

class Button;
class Image;
class Node;
class Text;
class UnitBattleInfo;
class UnitCard;

// The castable instance of one spell on a unit card, and its button: picture, caster and
// target squares, links, cooldown overlay and selected frame. Holding the button shows the
// spell's description.
class Spell : public Behaviour {
  public:
    static constexpr float kDimmedAlpha = 0.2f;
    static constexpr float kHoldSeconds = 0.25f;

    // The button's node tree, named by the view fields.
    static std::unique_ptr<Node> BuildTemplate();
    // A copy of the template under `container`, carrying a new Spell.
    static Spell* Create(Node& container, const Node& spellTemplate);

    void SetupSpell(SpellDataPtr spellData, UnitCard* unitCard, bool clickable);
    void SetupSpellForUnitInfo(SpellDataPtr spellData);

    bool OwnerCanCastSpell(const std::vector<int32_t>& positions) const;
    bool TargetAvailableForPosition(const std::vector<int32_t>& positions) const;
    bool TargetAvailableByHealth(int32_t health) const;
    bool IsSpellSingleTarget() const;
    bool IsSpellRandomTarget() const;
    bool SelectSpell();
    void UnselectSpell();
    void DisableSpell();
    void EnableSpell();
    bool IsOnCooldown() const { return cooldown > 0; }
    void AddCooldown();
    void LowerCooldown();
    // Turns left before the spell may be cast again (a sandbox battle's start).
    void SetCooldown(int32_t turns);
    void UpdateCooldown();

    const SpellDataPtr& GetSpellData() const { return spellData; }
    void SetSpellData(SpellDataPtr data) { spellData = std::move(data); }
    UnitCard* GetUnitCard() const { return unitCard; }
    int32_t GetCooldown() const { return cooldown; }
    bool IsSelected() const;
    bool IsDimmed() const;
    bool PopupIsVisible() const { return popupIsVisible; }
    Button* GetButton() const;

    bool HandlesPointer() const override { return clickable; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void Update() override;

    SpellDataPtr spellData;
    UnitCard* unitCard = nullptr;
    int32_t cooldown = 0;
    bool clickable = false;
    static constexpr std::array<int32_t, 4> reverseMap{3, 2, 1, 0};
    static constexpr std::array<int32_t, 3> connectionsReverseMap{2, 1, 0};
    bool pointerDown = false;
    double pointerDownStart = 0.0;
    bool popupIsVisible = false;
    float maxDurationForHold = kHoldSeconds;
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
    double Now() const;
};

// Whether a position mask allows position p; positions off the board never count.
inline bool MaskAllows(const std::vector<int32_t>& mask, int32_t p) {
    return p >= 0 && p < static_cast<int32_t>(mask.size()) && mask[static_cast<size_t>(p)] == 1;
}
inline bool MaskAllows(const std::array<int32_t, 4>& mask, int32_t p) {
    return p >= 0 && p < 4 && mask[static_cast<size_t>(p)] == 1;
}

}  // namespace gh
