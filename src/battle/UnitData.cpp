/*
 * Turns a template, a level and a list of items into the final numbers of one unit. The
 * constructor works in a fixed order: names, then grown base values plus flat item bonuses, then
 * the resistance cap, then item percentages on top of the flat totals. The static helpers hold the
 * arithmetic and touch no member, so they give the same answer outside a constructor. Integer sums
 * go through the saturating functions. Buffs come later through AddBuff, which owns each one in a
 * store apart from the list of current buffs.
 */
#include "battle/UnitData.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "spells/Buff.h"

namespace gh {

namespace {
// The upper limit, in percent, that LimitResistance puts on a resistance when the unit is built.
constexpr int32_t kBaseResistanceCap = 75;
}

// Defined here because the header only forward-declares Buff, and destroying the unique_ptr store
// needs the complete type.
UnitData::~UnitData() = default;

Buff& UnitData::AddBuff() {
    // Each buff has its own heap allocation, so the pointer in `buffs` and the returned reference
    // stay valid when either vector grows.
    Buff& buff = *buffStore_.emplace_back(std::make_unique<Buff>());
    buffs.push_back(&buff);
    return buff;
}

int32_t UnitData::GetWithStatGrowth(int32_t stat, float growth, int32_t level) {
    const float grown = static_cast<float>(level) * growth;
    return Rounded(static_cast<float>(stat) + grown);
}

int32_t UnitData::GetAttributeFromItems(ItemAttribute attribute,
                                        const std::vector<ItemPtr>& items) {
    int32_t sum = 0;
    for (const auto& item : items) {
        // Null entries are skipped, so a list with empty places can be passed as it is.
        if (!item)
            continue;
        for (const auto& stat : item->attributes) {
            if (stat.attribute == attribute)
                sum = SaturatingAdd(sum, stat.value);
        }
        for (const auto& socket : item->socketsData) {
            // A socket without gem data adds nothing.
            if (socket.gemStatData && socket.gemStatData->attribute == attribute)
                sum = SaturatingAdd(sum, socket.gemStatData->value);
        }
    }
    return sum;
}

int32_t UnitData::GetAttributeFromItemsWithPercentage(int32_t stat, ItemAttribute attribute,
                                                      const std::vector<ItemPtr>& items) {
    for (const auto& item : items) {
        if (!item)
            continue;
        for (const auto& entry : item->attributes) {
            // Each match works on the result of the one before: 200 with two entries of 10 gives
            // 220, then 242, not 240. Multiplying before dividing matters in whole numbers, since
            // 10 / 100 alone would be 0. A stat of 15 with 10 gains 150 / 100 = 1.
            if (entry.attribute == attribute)
                stat = SaturatingAdd(stat, SaturatingMul(stat, entry.value) / 100);
        }
    }
    return stat;
}

// Caps only from above: 90 becomes 75, while -20 stays -20.
int32_t UnitData::LimitResistance(int32_t value) {
    return std::min(value, kBaseResistanceCap);
}

UnitData::UnitData(const UnitDataTemplate& t, int32_t level, const std::vector<ItemPtr>& items,
                   const std::string& heroCustomName) {
    const StatGrowth& g = t.statGrowth;
    auto flat = [&](ItemAttribute a) { return GetAttributeFromItems(a, items); };
    auto grown = [&](int32_t stat, float growth) { return GetWithStatGrowth(stat, growth, level); };

    unitRace = t.unitRace;
    unitClass = t.unitClass;
    // A template without a name gets its race and class joined by a space. A custom hero name then
    // replaces either form.
    unitName = t.unitName.empty() ? EnumName(t.unitRace) + " " + EnumName(t.unitClass) : t.unitName;
    if (!heroCustomName.empty())
        unitName = heroCustomName;
    spriteName = t.spriteName;
    thumbnailSpriteName = t.thumbnailSpriteName;

    maxLife = SaturatingAdd(grown(t.maxLife, g.maxLife), flat(ItemAttribute::Health));
    currentLife = maxLife;
    damage = SaturatingAdd(grown(t.damage, g.damage), flat(ItemAttribute::Damage));
    critChance =
        SaturatingAdd(grown(t.critChance, g.critChance), flat(ItemAttribute::CriticalChance));
    armor = SaturatingAdd(grown(t.armor, g.armor), flat(ItemAttribute::Armor));
    speed = SaturatingAdd(grown(t.speed, g.speed), flat(ItemAttribute::Speed));
    critDamage =
        SaturatingAdd(grown(t.critDamage, g.critDamage), flat(ItemAttribute::CriticalDamage));
    dodge = SaturatingAdd(grown(t.dodge, g.dodge), flat(ItemAttribute::Dodge));

    const int32_t all = flat(ItemAttribute::AllResistance);
    const int32_t elemental = flat(ItemAttribute::ElementalResistance);
    // The cap comes after every flat bonus has been added: 60 grown, 10 from all resistance and 10
    // from elemental make 80, which ends as 75. Chaos and holy pass false and so get no elemental
    // bonus.
    auto resistance = [&](int32_t base, float growth, ItemAttribute own, bool isElemental) {
        int32_t r = SaturatingAdd(grown(base, growth), flat(own));
        r = SaturatingAdd(r, all);
        if (isElemental)
            r = SaturatingAdd(r, elemental);
        return LimitResistance(r);
    };
    fireRes = resistance(t.fireRes, g.fireRes, ItemAttribute::FireResistance, true);
    coldRes = resistance(t.coldRes, g.coldRes, ItemAttribute::ColdResistance, true);
    natureRes = resistance(t.natureRes, g.natureRes, ItemAttribute::NatureResistance, true);
    chaosRes = resistance(t.chaosRes, g.chaosRes, ItemAttribute::ChaosResistance, false);
    holyRes = resistance(t.holyRes, g.holyRes, ItemAttribute::HolyResistance, false);

    // Percentages come after the flat bonuses and so raise those too: 100 grown plus 20 flat with
    // 10 percent gives 132, not 130.
    maxLife = GetAttributeFromItemsWithPercentage(maxLife, ItemAttribute::HealthPercentage, items);
    // Set again because maxLife may just have changed; without this the unit would not start at
    // exactly full life.
    currentLife = maxLife;
    damage = GetAttributeFromItemsWithPercentage(damage, ItemAttribute::DamagePercentage, items);
    armor = GetAttributeFromItemsWithPercentage(armor, ItemAttribute::ArmorPercentage, items);
    speed = GetAttributeFromItemsWithPercentage(speed, ItemAttribute::SpeedPercentage, items);

    spells = t.spells;
    passiveSkills = t.passiveSkills;
}

}  // namespace gh
