/*
 * Defines the races, classes and sides of units, and for each enumeration a table that pairs its
 * values with text. The EnumTable specialisations supply the names for generic code such as
 * EnumName, which UnitData uses to name a unit whose template has none.
 */
#pragma once

#include <cstdint>

#include "content/EnumNames.h"

namespace gh {

// The numbers are written out, so reordering the lines changes no value. A new race also needs a
// row in EnumTable<UnitRace> below.
enum class UnitRace : int32_t {
    None = 0,
    Elf = 1,
    Nord = 2,
    Dwarf = 3,
    Animal = 4,
    Demon = 5,
    Elemental = 6,
    Orc = 7,
    Undead = 8,
    Nightmare = 9,
};

// None is the value a template or unit holds until a class is set. A new class needs its row in
// the table too.
enum class UnitClass : int32_t {
    None = 0,
    Squire = 1,
    Hunter = 2,
    Assassin = 3,
    Priest = 4,
    Mage = 5,
    Paladin = 6,
    Battlemage = 7,
    Beastmaster = 8,
    Shaman = 9,
    Battlemaster = 10,
    Warrior = 11,
    Gunner = 12,
};

// Left: the player's heroes; Right: the enemies.
enum class UnitSide : int32_t { Left = 0, Right = 1 };

template <>
struct EnumTable<UnitRace> {
    static constexpr EnumEntry<UnitRace> entries[] = {
        {UnitRace::None, "None"},           {UnitRace::Elf, "Elf"},
        {UnitRace::Nord, "Nord"},           {UnitRace::Dwarf, "Dwarf"},
        {UnitRace::Animal, "Animal"},       {UnitRace::Demon, "Demon"},
        {UnitRace::Elemental, "Elemental"}, {UnitRace::Orc, "Orc"},
        {UnitRace::Undead, "Undead"},       {UnitRace::Nightmare, "Nightmare"},
    };
};

// The strings can reach the player through a built unit name, so changing one changes displayed
// text as well.
template <>
struct EnumTable<UnitClass> {
    static constexpr EnumEntry<UnitClass> entries[] = {
        {UnitClass::None, "None"},
        {UnitClass::Squire, "Squire"},
        {UnitClass::Hunter, "Hunter"},
        {UnitClass::Assassin, "Assassin"},
        {UnitClass::Priest, "Priest"},
        {UnitClass::Mage, "Mage"},
        {UnitClass::Paladin, "Paladin"},
        {UnitClass::Battlemage, "Battlemage"},
        {UnitClass::Beastmaster, "Beastmaster"},
        {UnitClass::Shaman, "Shaman"},
        {UnitClass::Battlemaster, "Battlemaster"},
        {UnitClass::Warrior, "Warrior"},
        {UnitClass::Gunner, "Gunner"},
    };
};

template <>
struct EnumTable<UnitSide> {
    static constexpr EnumEntry<UnitSide> entries[] = {
        {UnitSide::Left, "Left"},
        {UnitSide::Right, "Right"},
    };
};

}  // namespace gh
