#pragma once

#include "content/KindRegistry.h"
#include "spells/SpellComponent.h"

namespace gh {

// The eleven kinds a spell lists in its components. None carries data of its own.

class DamageSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

// Damage, then the caster heals flatDamage percent of it.
class DamageAndHealSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

// Damage, and a quarter of it to each living neighbour of the target.
class SplashDamageSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class HealSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

// flatDamage percent of the target's maximum life, which brings a dead unit back.
class ResurectSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

// Removes one debuff, drawn at random.
class DispellSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class DispellAllSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class MoveBackSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class MoveForwardSpell : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class MoveBackSelf : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class MoveForwardSelf : public SpellComponent {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

void RegisterSpellComponentKinds(KindRegistry<SpellComponent>& kinds);

}  // namespace gh
