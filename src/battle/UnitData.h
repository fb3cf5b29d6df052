#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/UnitDataTemplate.h"
#include "items/ItemData.h"

namespace gh {

class Buff;

// A unit's numbers, built once from its template, level and items, then changed in place by
// buffs and by BattleUnit::UpdateHealth.
class UnitData {
  public:
    // `heroCustomName` is the hero record's custom name, when the unit is a hero.
    UnitData(const UnitDataTemplate& unitTemplate, int32_t level, const std::vector<ItemPtr>& items,
             const std::string& heroCustomName = {});
    UnitData(const UnitData&) = delete;
    UnitData& operator=(const UnitData&) = delete;
    ~UnitData();

    // stat + level × growth in single precision, rounded half to even.
    static int32_t GetWithStatGrowth(int32_t stat, float growth, int32_t level);
    // Flat sum over the items' properties and socketed gems.
    static int32_t GetAttributeFromItems(ItemAttribute attribute,
                                         const std::vector<ItemPtr>& items);
    // Compounds each matching property (gems not included) as a truncated percentage.
    static int32_t GetAttributeFromItemsWithPercentage(int32_t stat, ItemAttribute attribute,
                                                       const std::vector<ItemPtr>& items);
    static int32_t LimitResistance(int32_t value);

    // A new buff, last in `buffs`; the unit keeps it until the unit itself goes.
    Buff& AddBuff();

    UnitRace unitRace = UnitRace::None;
    UnitClass unitClass = UnitClass::None;
    std::string unitName;
    std::string spriteName;
    std::string thumbnailSpriteName;
    int32_t maxLife = 0;
    int32_t currentLife = 0;
    int32_t damage = 0;
    int32_t critChance = 0;
    int32_t armor = 0;
    int32_t speed = 0;
    int32_t critDamage = 0;
    int32_t dodge = 0;
    int32_t fireRes = 0;
    int32_t coldRes = 0;
    int32_t natureRes = 0;
    int32_t chaosRes = 0;
    int32_t holyRes = 0;
    std::vector<SpellDataPtr> spells;
    std::vector<std::string> passiveSkills;
    // The buffs on the unit now, in the order they came.
    std::vector<Buff*> buffs;

  private:
    // Every buff the unit ever got, removed ones too: rules hold a buff across its removal,
    // and no later buff may take its address.
    std::vector<std::unique_ptr<Buff>> buffStore_;
};

}  // namespace gh
