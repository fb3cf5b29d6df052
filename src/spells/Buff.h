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

// A buff or debuff on a unit; the behaviour of its icon node, listed in its owner's buffs.
class Buff : public Behaviour {
  public:
    // A new icon node holding a buff, added to the given container.
    static Buff* CreateIcon(Node& container);

    bool PerformBuff();
    void RemoveBuff();
    void UpdateBuffTurns();
    std::string GetFormatedDescription() const;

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
};

}  // namespace gh
