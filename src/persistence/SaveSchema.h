#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/nrbf/Document.h"

// The save records as the files lay them out: every record's members in declaration order
// with their types. The writer builds its layouts from here and the reader checks files
// against it, so the two can never disagree.
namespace gh::save {

// The library name the files carry for the game's own records.
inline constexpr std::string_view kLibrary =
    "Grimhollow, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

enum class FieldKind : uint8_t { Int32, Bool, String, Date, Enum, Record, List };

struct FieldSpec {
    std::string_view name;
    FieldKind kind;
    std::string_view type;  // Enum and Record: the class; List: the element ("System.String" …)
};

struct RecordSpec {
    std::string_view name;
    std::vector<FieldSpec> fields;

    // Index of the field, or -1.
    int Find(std::string_view field) const;
};

struct EnumSpec {
    std::string_view name;
    bool (*known)(int32_t);
    std::string (*text)(int32_t);
};

// Every save record and enumeration; nullptr when the name is not one.
const RecordSpec* FindRecord(std::string_view name);
const EnumSpec* FindEnum(std::string_view name);
const std::vector<RecordSpec>& Records();

// The layout the writer gives a record, an enumeration and a list.
nrbf::ClassLayout RecordLayout(const RecordSpec& spec);
nrbf::ClassLayout EnumLayout(std::string_view name);
nrbf::ListType ListOf(std::string_view element);

// The element type's name when `className` is the platform list of it, else empty.
std::string_view ListElement(std::string_view className);

// The reader's class filter: save records, their enumerations and lists of what they hold.
bool IsKnownClass(std::string_view className, std::string_view library);

}  // namespace gh::save
