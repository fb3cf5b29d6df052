/*
 * Builds run-time descriptions of the save records and enumerations from the compile-time tables
 * and answers lookups by class name. Spec and MakeEnum erase the C++ types into RecordSpec and
 * EnumSpec, and Records() and Enums() keep one vector of each, in the order of the type lists.
 * Pointers returned by the Find functions point into those vectors, and the stream reader turns
 * them into indexes by subtraction. The layout functions go the other way, from a spec to the
 * class layout of the file format.
 */
#include "persistence/SaveSchema.h"

#include "battle/UnitEnums.h"
#include "content/EnumNames.h"
#include "items/ItemEnums.h"
#include "progression/DungeonKinds.h"
#include "progression/QuestsData.h"
#include "spells/SpellEnums.h"

namespace gh::save {

namespace {

constexpr std::string_view kString = "System.String";
constexpr std::string_view kInt32 = "System.Int32";

// The lambdas capture nothing and have E built in, so they convert to the plain function pointers
// of EnumSpec and one struct type serves every enumeration.
template <class E>
EnumSpec MakeEnum(std::string_view name) {
    return {name, [](int32_t v) { return IsKnownEnum(static_cast<E>(v)); },
            [](int32_t v) { return EnumName(static_cast<E>(v)); }};
}

// Appends the fields in table order, so a field's index here equals its place in the record's
// tuple. `type` is filled for enumerations, records and lists, and stays empty where the kind says
// enough.
template <class T>
RecordSpec Spec() {
    RecordSpec spec{Record<T>::name, {}};
    ForEachMember<T>([&](const auto& m) {
        using F = std::remove_cvref_t<decltype(std::declval<T>().*m.field)>;
        constexpr FieldKind kind = KindOf<F>();
        if constexpr (kind == FieldKind::Enum || kind == FieldKind::Record ||
                      kind == FieldKind::List)
            spec.fields.push_back({m.name, kind, ElementName<F>()});
        else
            spec.fields.push_back({m.name, kind, {}});
    });
    return spec;
}

}  // namespace

const std::vector<EnumSpec>& Enums() {
    // Built on the first call and not changed afterwards, so pointers into it stay valid for the
    // rest of the program.
    static const std::vector<EnumSpec> enums = ForEachType<SaveEnumTypes>([](auto... e) {
        return std::vector<EnumSpec>{
            MakeEnum<typename decltype(e)::type>(Enum<typename decltype(e)::type>::name)...};
    });
    return enums;
}

const std::vector<RecordSpec>& Records() {
    static const std::vector<RecordSpec> records = ForEachType<SaveRecordTypes>(
        [](auto... r) { return std::vector<RecordSpec>{Spec<typename decltype(r)::type>()...}; });
    return records;
}

// A linear search; names are compared exactly, including case.
int RecordSpec::Find(std::string_view field) const {
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].name == field)
            return static_cast<int>(i);
    }
    return -1;
}

const RecordSpec* FindRecord(std::string_view name) {
    for (const auto& r : Records()) {
        if (r.name == name)
            return &r;
    }
    return nullptr;
}

const EnumSpec* FindEnum(std::string_view name) {
    for (const auto& e : Enums()) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

nrbf::ListType ListOf(std::string_view element) {
    if (element == kString)
        return nrbf::ListType::Strings();
    if (element == kInt32)
        return nrbf::ListType::Int32s();
    // Whatever is neither string nor integer is taken for a class of the game's library; the name
    // is not looked up here.
    return nrbf::ListType::Classes(std::string(element), std::string(kLibrary));
}

nrbf::ClassLayout RecordLayout(const RecordSpec& spec) {
    using nrbf::PrimitiveType;
    using nrbf::TypeSpec;
    nrbf::ClassLayout layout{std::string(spec.name), std::string(kLibrary), {}};
    for (const auto& f : spec.fields) {
        TypeSpec t;
        switch (f.kind) {
            case FieldKind::Int32:
                t = TypeSpec::Primitive(PrimitiveType::Int32);
                break;
            case FieldKind::Bool:
                t = TypeSpec::Primitive(PrimitiveType::Boolean);
                break;
            case FieldKind::String:
                t = TypeSpec::String();
                break;
            case FieldKind::Date:
                t = TypeSpec::Primitive(PrimitiveType::DateTime);
                break;
            case FieldKind::Enum:
            case FieldKind::Record:
                t = TypeSpec::Class(std::string(f.type), std::string(kLibrary));
                break;
            case FieldKind::List:
                t = ListOf(f.type).ListSpec();
                break;
        }
        layout.members.push_back({std::string(f.name), std::move(t)});
    }
    return layout;
}

nrbf::ClassLayout EnumLayout(std::string_view name) {
    return {std::string(name),
            std::string(kLibrary),
            {{"value__", nrbf::TypeSpec::Primitive(nrbf::PrimitiveType::Int32)}}};
}

// Cuts the element out of the generic name: "System.Collections.Generic.List`1[[ItemData,
// Grimhollow, …]]" gives "ItemData", the text up to the first comma. The length test keeps the
// subtraction below from wrapping around.
std::string_view ListElement(std::string_view className) {
    constexpr std::string_view prefix = "System.Collections.Generic.List`1[[";
    if (className.substr(0, prefix.size()) != prefix || className.size() < prefix.size() + 2 ||
        className.substr(className.size() - 2) != "]]")
        return {};
    const std::string_view inner =
        className.substr(prefix.size(), className.size() - prefix.size() - 2);
    return inner.substr(0, inner.find(','));
}

bool IsKnownClass(std::string_view className, std::string_view library) {
    // An empty library marks a platform class, of which just lists pass. A name that is no list
    // gives an empty element, which matches no record.
    if (library.empty()) {
        const std::string_view element = ListElement(className);
        return element == kString || element == kInt32 || FindRecord(element) != nullptr;
    }
    return FindRecord(className) != nullptr || FindEnum(className) != nullptr;
}

}  // namespace gh::save
