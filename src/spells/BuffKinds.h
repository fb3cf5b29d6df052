#pragma once

#include "content/KindRegistry.h"
#include "spells/BuffComponent.h"

namespace gh {

// The eleven buff kinds. The kind decides which immune units it spares and what its tick and
// its end do; the spell's buffCategory decides how damage and the status queries see it.

class BarrierBuff : public BuffKind<BarrierBuff> {};

class RegenBuff : public BuffKind<RegenBuff> {
  public:
    bool PerformBuff() override;
};

class DotBuff : public BuffKind<DotBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
    bool PerformBuff() override;
};

class ChillBuff : public BuffKind<ChillBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class FreezeBuff : public BuffKind<FreezeBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class RootBuff : public BuffKind<RootBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class StunBuff : public BuffKind<StunBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class GeneralBuff : public BuffKind<GeneralBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

class FearBuff : public BuffKind<FearBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
    void OnBuffRemove() override;
};

class StatChangeBuff : public BuffKind<StatChangeBuff> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
    void OnBuffRemove() override;
};

class ReplaceChillWithFreeze : public BuffKind<ReplaceChillWithFreeze> {
  public:
    void OnSpellCollision(Projectile& projectile) override;
};

void RegisterBuffKinds(KindRegistry<BuffComponent>& kinds);

}  // namespace gh
