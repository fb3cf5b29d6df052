#pragma once

namespace gh {

struct Projectile;

// One effect of a spell, run on the landing's projectile in the order the spell lists them.
// The plain kind lets a buff-only spell be dodged.
class SpellComponent {
  public:
    virtual ~SpellComponent() = default;
    virtual void OnSpellCollision(Projectile& projectile);
    virtual void OnSpellCollisionEnd(Projectile& projectile);
};

}  // namespace gh
