#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"

namespace gh {

class BattleManager;
class Image;
class Node;
class Spell;
class SpellManager;
class Text;
class BattleUnit;

// What one projectile of a spell would do to a target, worked out before it is cast.
struct HitPreview {
    enum class Kind { None, Damage, Healing };
    Kind kind = Kind::None;
    int32_t amount = 0;          // without a critical hit
    int32_t criticalAmount = 0;  // with one
    int32_t hitChance = 100;     // percent
    int32_t critChance = 0;      // percent
    int32_t projectiles = 1;
    bool lethal = false;  // even the smaller amount kills

    // Asks the battle's own hit and chance rules on the present state: nothing is drawn and
    // nothing changes (barriers and freezes stay as they are).
    static HitPreview Compute(const Spell& spell, BattleUnit& target, SpellManager* spells);
};

// The box that shows a HitPreview over the marked target under the pointer, held down, or
// picked with Tab, while the acting hero has a spell chosen. Scene object "TargetPreview",
// its box "targetPreview".
class TargetPreview : public Behaviour {
  public:
    // A press on a marked target at least this long is a look, not a cast.
    static constexpr double kHoldSeconds = 0.35;

    static constexpr float kMargin = 16.0f;
    static constexpr float kPointerHeight = 9.0f;

    static TargetPreview* Build(Node& parent, BattleManager& battle);
    // Where the box of this size goes for a card (both in canvas units; barBottom is the
    // lower edge of the card's health bar): clear of its name, picture and bar.
    static Rect BoxFor(const Rect& card, float barBottom, Vec2 canvas, Vec2 size);

    void Update() override;
    // Tab: the next marked target in placement order.
    void CycleTarget();
    BattleUnit* Shown() const { return shownTarget_; }
    // Whether a release on the card ends a look rather than casting.
    bool ReleaseIsLook(const BattleUnit& card) const;

    BattleManager* battleManager = nullptr;
    Node* panel = nullptr;
    Text* previewTitle = nullptr;
    Text* previewAmount = nullptr;
    Text* previewCritAmount = nullptr;
    Text* previewHitChance = nullptr;
    Text* previewCritChance = nullptr;
    Text* previewLethal = nullptr;
    std::array<Node*, 3> pointer{};

  private:
    BattleUnit* Candidate() const;
    BattleUnit* CardAt(Node* node) const;
    void Show(const Spell& spell, BattleUnit& target);
    void Hide();

    BattleUnit* cycled_ = nullptr;
    const Spell* cycledFor_ = nullptr;
    BattleUnit* shownTarget_ = nullptr;
    const Spell* shownSpell_ = nullptr;
};

}  // namespace gh
