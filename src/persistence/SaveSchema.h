#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveMembers.h"
#include "persistence/nrbf/Document.h"

// The save records' member tables by name, for what looks at a file without knowing its
// record in advance (the dump, the class filter, tests building hostile files).
namespace gh::save {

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
// In the order of SaveEnumTypes.
const std::vector<EnumSpec>& Enums();

// The layout the writer gives a record, an enumeration and a list.
nrbf::ClassLayout RecordLayout(const RecordSpec& spec);
nrbf::ClassLayout EnumLayout(std::string_view name);
nrbf::ListType ListOf(std::string_view element);

// The element type's name when `className` is the platform list of it, else empty.
std::string_view ListElement(std::string_view className);

// The reader's class filter: save records, their enumerations and lists of what they hold.
bool IsKnownClass(std::string_view className, std::string_view library);

}  // namespace gh::save
