#pragma once

#include <array>

namespace gh {

class Text;
class UnitData;

// The twelve numbers a unit's panel shows: the battle's information panel and the hero panel
// of the heroes and team screens.
struct UnitStatTexts {
    Text* life = nullptr;
    Text* damage = nullptr;
    Text* armor = nullptr;
    Text* speed = nullptr;
    Text* critChance = nullptr;
    Text* critDamage = nullptr;
    Text* dodge = nullptr;
    Text* fireRes = nullptr;
    Text* coldRes = nullptr;
    Text* natureRes = nullptr;
    Text* chaosRes = nullptr;
    Text* holyRes = nullptr;

    // Every number but life, whose form each panel chooses; a text the panel lacks is skipped.
    void ShowNumbers(const UnitData& data) const;
};

// One number's text name and label, in the order both panels lay them out: two columns of six.
struct UnitStatLine {
    const char* field;
    const char* label;
    Text* UnitStatTexts::*text;
};

inline constexpr std::array<UnitStatLine, 12> kUnitStatLines{{
    {"life", "Life", &UnitStatTexts::life},
    {"damage", "Damage", &UnitStatTexts::damage},
    {"armor", "Armor", &UnitStatTexts::armor},
    {"speed", "Speed", &UnitStatTexts::speed},
    {"critChance", "Crit chance", &UnitStatTexts::critChance},
    {"critDamage", "Crit damage", &UnitStatTexts::critDamage},
    {"dodge", "Dodge", &UnitStatTexts::dodge},
    {"fireRes", "Fire res.", &UnitStatTexts::fireRes},
    {"coldRes", "Cold res.", &UnitStatTexts::coldRes},
    {"natureRes", "Nature res.", &UnitStatTexts::natureRes},
    {"chaosRes", "Chaos res.", &UnitStatTexts::chaosRes},
    {"holyRes", "Holy res.", &UnitStatTexts::holyRes},
}};

}  // namespace gh
