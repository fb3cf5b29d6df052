#pragma once

#include <memory>
#include <string>

#include "platform/Behaviour.h"
#include "spells/SpellData.h"

namespace gh {

class BuffComponent;
class Image;
class Text;
class Node;
class SpellManager;
class UnitCard;
struct Projectile;

// A buff or debuff on a unit; the behaviour of its icon node, listed in its owner's buffs.
class Buff : public Behaviour {
  public:
    // A new icon node holding a buff, added to the given container.
    static Buff* CreateIcon(Node& container);

    // Fills a new buff from the landing that made it.
    void SetupBuff(Projectile& projectile);
    // The amount: flat, a share of the caster's damage with its bonuses, or a share of the
    // target's maximum life.
    void SetDamageFromProjectile(Projectile& projectile);

    bool PerformBuff();
    // Ends the buff: its component's removal, out of the owner's list, icon destroyed. A
    // second call does nothing.
    void RemoveBuff();
    void UpdateBuffTurns();
    std::string GetFormatedDescription() const;

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

    SpellManager* GetSpellManager() const { return spellManager; }
    const SpellDataPtr& GetSpellData() const { return spellData; }
    BuffComponent* GetBuffComponent() const { return buffComponent.get(); }
    UnitCard* GetCasterCard() const { return casterCard; }
    UnitCard* GetOwnerCard() const { return ownerCard; }
    int32_t GetStatChangeAmount() const { return statChangeAmount; }
    void SetStatChangeAmount(int32_t v) { statChangeAmount = v; }
    int32_t GetDamage() const { return damage; }
    void SetDamage(int32_t v) { damage = v; }
    int32_t GetTurns() const { return turns; }
    void SetTurns(int32_t v) { turns = v; }
    bool IsRemoved() const { return removed_; }

    // Whether the stat change is on the unit now, so that removal takes back exactly what
    // was added and nothing when nothing was.
    bool HasStatChange() const { return statChangeApplied_; }
    void SetHasStatChange(bool applied) { statChangeApplied_ = applied; }

    Image* buffImage = nullptr;
    Text* turnsText = nullptr;
    UnitCard* ownerCard = nullptr;
    UnitCard* casterCard = nullptr;
    std::shared_ptr<BuffComponent> buffComponent;
    SpellDataPtr spellData;
    int32_t statChangeAmount = 0;
    int32_t damage = 0;
    int32_t turns = 0;
    SpellManager* spellManager = nullptr;

  private:
    bool removed_ = false;
    bool statChangeApplied_ = false;
};

}  // namespace gh
