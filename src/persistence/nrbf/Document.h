#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateTime.h"

// The object graph of one MS-NRBF stream, independent of the game's records: class layouts,
// objects in a table (references are indices, so a hostile cycle can never leak or recurse),
// and values that are nulls, primitives or references into that table.
namespace gh::nrbf {

enum class RecordType : uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Bytes of a primitive on the wire; 0 for those that are not fixed-size values.
int PrimitiveSize(PrimitiveType type);
std::string_view PrimitiveName(PrimitiveType type);

// The declared type of a member or of an array's elements.
struct TypeSpec {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    std::string library;                            // Class: the library's name

    static TypeSpec Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeSpec String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeSpec Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static TypeSpec SystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static TypeSpec Class(std::string name, std::string library) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), std::move(library)};
    }
    static TypeSpec PrimitiveArray(PrimitiveType p) {
        return {BinaryType::PrimitiveArray, p, {}, {}};
    }
    friend bool operator==(const TypeSpec&, const TypeSpec&) = default;
};

struct Member {
    std::string name;
    TypeSpec type;
    friend bool operator==(const Member&, const Member&) = default;
};

// One class as a stream describes it. An empty library means the platform's own library
// (written as a system class record).
struct ClassLayout {
    std::string name;
    std::string library;
    std::vector<Member> members;

    // Index of the member of that name, or -1.
    int Find(std::string_view member) const;
};

using ObjectIndex = uint32_t;

struct Value {
    enum class Kind : uint8_t { Null, Primitive, Object };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;
    uint64_t bits = 0;       // the primitive's raw little-endian value, zero-extended
    ObjectIndex object = 0;  // Object: index into Document::objects

    static Value Null() { return {}; }
    static Value Ref(ObjectIndex index) { return {Kind::Object, PrimitiveType::None, 0, index}; }
    static Value Raw(PrimitiveType type, uint64_t bits) { return {Kind::Primitive, type, bits, 0}; }
    static Value Bool(bool v) { return Raw(PrimitiveType::Boolean, v ? 1 : 0); }
    static Value Int32(int32_t v) { return Raw(PrimitiveType::Int32, static_cast<uint32_t>(v)); }
    static Value Int64(int64_t v) { return Raw(PrimitiveType::Int64, static_cast<uint64_t>(v)); }
    static Value Single(float v);
    static Value Double(double v);
    static Value Date(const DateTime& v);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsObject() const { return kind == Kind::Object; }
    bool Is(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    bool AsBool() const { return bits != 0; }
    float AsSingle() const;
    double AsDouble() const;
    DateTime AsDate() const;
};

struct Object {
    enum class Kind : uint8_t { String, Class, Array };
    Kind kind = Kind::Class;
    std::string text;           // String
    uint32_t layout = 0;        // Class: index into Document::layouts
    bool valueType = false;     // Class: written in place at every use (enumerations, structs)
    TypeSpec element;           // Array: type of the elements
    std::vector<Value> values;  // Class: one per member; Array: the elements
};

// The platform library, home of strings, integers and the generic list.
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// What a generic list holds: the element type as the array declares it and the type's name
// as the list's own type name spells it.
struct ListType {
    TypeSpec element;
    std::string elementName;
    std::string elementLibrary;

    static ListType Strings();
    static ListType Int32s();
    static ListType Classes(std::string name, std::string library);
    std::string ListClassName() const;
    TypeSpec ListSpec() const { return TypeSpec::SystemClass(ListClassName()); }
    TypeSpec ArraySpec() const;
};

class Document {
  public:
    std::vector<ClassLayout> layouts;
    std::vector<Object> objects;
    std::vector<size_t> offsets;  // where each object's record starts, when read from bytes
    ObjectIndex root = 0;

    const Object& Get(ObjectIndex index) const { return objects.at(index); }
    const ClassLayout& LayoutOf(const Object& object) const { return layouts.at(object.layout); }
    size_t OffsetOf(ObjectIndex index) const { return index < offsets.size() ? offsets[index] : 0; }

    // Building a graph to write. Layouts are shared by name; equal strings are one object.
    uint32_t AddLayout(ClassLayout layout);
    ObjectIndex AddString(std::string_view text);
    ObjectIndex AddClass(uint32_t layout, std::vector<Value> values, bool valueType = false);
    ObjectIndex AddArray(TypeSpec element, std::vector<Value> values);
    Value String(std::string_view text) { return Value::Ref(AddString(text)); }
    // A generic list as the platform's list serialises: an array of the capacity a list grown
    // by adding would have (0, 4, 8, 16 …), nulls or zeros beyond the count, and the change
    // counter. Empty lists share one empty array per element type, as the platform's do.
    ObjectIndex AddList(const ListType& type, std::vector<Value> items, int32_t version = -1);

  private:
    std::map<std::string, ObjectIndex, std::less<>> emptyArrays_;
    std::map<std::string, uint32_t, std::less<>> layoutByName_;
    std::map<std::string, ObjectIndex, std::less<>> stringIndex_;
};

// Whether two graphs hold the same values with the same sharing of objects, whatever their
// ids or the order of their tables. Strings compare by text. On a difference, says where.
bool SameGraph(const Document& a, const Document& b, std::string* difference = nullptr);

}  // namespace gh::nrbf
