#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/UnitData.h"

namespace gh {

class Buff;
class ItemSkill;
class PassiveSkill;
struct Projectile;
class Spell;
class SpellManager;

// One battle slot by the rules: a hero, an enemy or an empty place, with its numbers, buffs,
// spells and skills and where it stands. Nothing of the screen: the battle screen shows it
// through a card (UnitCard).
class BattleUnit {
  public:
    static constexpr float kHeroRotation = 0.0f;
    static constexpr float kEnemyRotation = 190.0f;

    BattleUnit();
    ~BattleUnit();
    BattleUnit(const BattleUnit&) = delete;
    BattleUnit& operator=(const BattleUnit&) = delete;

    // `rotation` tells the side (kEnemyRotation: the enemies').
    void SetupCard(const UnitDataTemplate* unitTemplate, int32_t level, int32_t position,
                   float rotation, bool isBoss, const std::vector<ItemPtr>& items,
                   const std::string& heroCustomName = {});
    void UpdateHealth(BattleUnit* casterCard, int32_t amount, DamageType damageType);
    bool IsAlive() const { return unitData_ && unitData_->currentLife > 0; }

    bool IsEmpty() const { return isEmpty; }
    bool IsDoubleSizeUnit() const { return isDoubleSize; }
    bool IsBoss() const { return isBoss; }
    UnitSide GetSide() const { return unitSide; }
    UnitData* GetUnitData() const { return unitData_.get(); }
    const std::vector<ItemPtr>& GetItems() const { return items; }
    const std::vector<Spell*>& GetSpells() const { return spells; }
    const std::vector<int32_t>& GetPositions() const { return positions; }
    void SetPositions(std::vector<int32_t> list) { positions = std::move(list); }
    int32_t GetSinglePosition() const { return positions.empty() ? -1 : positions.front(); }
    void SetSinglePosition(int32_t p) { positions = {p}; }
    const std::vector<int32_t>& GetStartingPositions() const { return startingPositions; }
    int32_t GetStartingSinglePositions() const {
        return startingPositions.empty() ? -1 : startingPositions.front();
    }
    void SetSpellManager(SpellManager* manager) { spellManager = manager; }
    SpellManager* GetSpellManager() const { return spellManager; }
    // The unit's display name, or empty for an empty place.
    const std::string& DisplayName() const;

    // --- buffs and statuses ---
    bool IsStunned() const;
    bool IsFeared() const;
    bool IsRooted() const;
    bool IsFrozen() const;
    bool IsChilled() const;
    bool HasBuffOfCategory(BuffCategory category) const;
    void RemoveBuffs();
    void AddBuffStatChange(Buff* buff);
    void RemoveBuffStatChange(Buff* buff);
    // Adds or takes back the buff's change of one of the unit's numbers.
    void StatChange(Buff* buff, bool remove);
    // Buffs may raise a resistance up to 90.
    static int32_t LimitResistance(int32_t value);
    // The unit leaves the battle: effects in flight from or to it never land, and the buffs it
    // cast on others lose their caster.
    void Leave();
    void ForgetAsCaster();

    // --- skills ---
    const std::vector<std::unique_ptr<ItemSkill>>& GetItemSkills() const { return itemSkills; }
    std::vector<PassiveSkill*> GetPassiveSkills() const;
    bool IsItemSkillEquiped(std::string_view requestedItemSkillName) const;
    bool IsPassiveSkillEquiped(std::string_view requestedPassiveSkillId) const;
    int32_t GetPassiveSkillValue(std::string_view requestedPassiveSkillId) const;
    int32_t GetPassiveSkillSecondValue(std::string_view requestedPassiveSkillId) const;
    bool HasPassiveSkill(std::string_view requestedPassiveSkillName) const;
    void TriggerStartTurnActions(SpellManager* manager);
    void TriggerEndTurnActions(SpellManager* manager);
    void TriggerOnDeathActions();
    void TriggerStartBattleActions();
    void TriggerStartWaveActions();
    // The damage hooks after a damage spell lands on this unit, hit or dodged.
    void OnDamageSpellCollisionEndActions(Projectile& projectile);
    // Item skills in list order, then passive skills in template order.
    std::vector<ItemSkill*> SkillsInOrder() const;
    // Calls `fn(ItemSkill&)` for each skill in that order, walking the lists in place.
    template <class Fn>
    void ForEachSkill(Fn&& fn) const {
        for (const auto& skill : itemSkills)
            fn(*skill);
        for (const auto& skill : passiveSkills)
            fn(*skill);
    }

    // State.
    std::vector<int32_t> positions;
    std::vector<int32_t> startingPositions;
    // How far into its side's row the unit stands (canvas units); spells fly from and to it.
    float boardX = 0.0f;
    UnitSide unitSide = UnitSide::Left;
    std::vector<std::unique_ptr<Spell>> ownedSpells;
    std::vector<Spell*> spells;
    std::vector<std::unique_ptr<ItemSkill>> itemSkills;
    std::vector<std::unique_ptr<PassiveSkill>> passiveSkills;
    std::vector<ItemPtr> items;
    bool isEmpty = false;
    bool isDoubleSize = false;
    bool isBoss = false;
    // Left the battle with its wave: it acts and is acted on no more.
    bool gone = false;
    SpellManager* spellManager = nullptr;

  private:
    void RunDeathSteps(BattleUnit* casterCard);

    std::unique_ptr<UnitData> unitData_;
};

}  // namespace gh
