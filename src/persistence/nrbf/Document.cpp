/*
 * Builds and compares object graphs in the platform's binary serialization format. A document
 * keeps its objects in one table, and values refer to other objects by their index there, so
 * shared and circular references need no pointers. The Add methods append and return the new
 * index, except that equal strings, layouts of the same name and the backing arrays of empty lists
 * are reused. SameGraph then walks two documents from their roots in parallel and checks that they
 * have the same content and the same sharing, however their tables are numbered.
 */
#include "persistence/nrbf/Document.h"

#include <algorithm>
#include <bit>

namespace gh::nrbf {

// Zero means that the type has no fixed width, not that it takes no space. Char and Decimal end up
// there because the format stores them as text of varying length, so a caller cannot skip them by
// size.
int PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

std::string_view PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
        default:
            return "?";
    }
}

// Values lie in member order, so the index found here also picks the member's value in an object
// of this layout.
int ClassLayout::Find(std::string_view member) const {
    for (size_t i = 0; i < members.size(); ++i) {
        if (members[i].name == member)
            return static_cast<int>(i);
    }
    return -1;
}

// The bit pattern is stored, not a converted number, so negative zero and NaN payloads survive a
// round trip. The 32 bits sit in the low half of the 64-bit field, where AsSingle takes them from.
Value Value::Single(float v) {
    return Raw(PrimitiveType::Single, std::bit_cast<uint32_t>(v));
}

Value Value::Double(double v) {
    return Raw(PrimitiveType::Double, std::bit_cast<uint64_t>(v));
}

// Ticks fill the low 62 bits and the kind the top two. Kind 1 with 5 ticks gives
// 0x4000000000000005. The mask keeps the upper bits of a negative tick count from overwriting the
// kind.
Value Value::Date(const DateTime& v) {
    const uint64_t ticks = static_cast<uint64_t>(v.ticks) & ((uint64_t{1} << 62) - 1);
    return Raw(PrimitiveType::DateTime, ticks | (static_cast<uint64_t>(v.kind) << 62));
}

float Value::AsSingle() const {
    return std::bit_cast<float>(static_cast<uint32_t>(bits));
}

double Value::AsDouble() const {
    return std::bit_cast<double>(bits);
}

// Undoes Date by splitting the same two parts. The ticks come back as a number from 0 up to 2^62 -
// 1, so they are never negative.
DateTime Value::AsDate() const {
    DateTime d;
    d.ticks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
    d.kind = static_cast<DateTimeKind>(bits >> 62);
    return d;
}

ListType ListType::Strings() {
    return {TypeSpec::String(), "System.String", std::string(kCoreLibrary)};
}

ListType ListType::Int32s() {
    return {TypeSpec::Primitive(PrimitiveType::Int32), "System.Int32", std::string(kCoreLibrary)};
}

// Name and library are each needed twice, for the element's type and for the list's class name, so
// they are copied and not moved.
ListType ListType::Classes(std::string name, std::string library) {
    ListType t{TypeSpec::Class(name, library), name, library};
    return t;
}

// This text is both the class name written for the list and the key under which AddList shares
// empty arrays, so it has to be unique for each element type.
std::string ListType::ListClassName() const {
    return "System.Collections.Generic.List`1[[" + elementName + ", " + elementLibrary + "]]";
}

// Gives the type of the list's _items field. Strings, primitives and plain objects have array
// types of their own in the format; a class is instead named by its array class, so ItemData
// becomes "ItemData[]" in the same library.
TypeSpec ListType::ArraySpec() const {
    switch (element.binary) {
        case BinaryType::String:
            return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
        case BinaryType::Primitive:
            return TypeSpec::PrimitiveArray(element.primitive);
        case BinaryType::Object:
            return {BinaryType::ObjectArray, PrimitiveType::None, {}, {}};
        default:
            return TypeSpec::Class(element.className + "[]", element.library);
    }
}

// Lays a list out as the platform's List does: a backing array with spare room, the count in use
// and a change counter. Three items with a negative version give an array of 4, _size 3 and
// _version 3, as if each item had been added singly.
ObjectIndex Document::AddList(const ListType& type, std::vector<Value> items, int32_t version) {
    // Taken before the padding below, which would otherwise be counted as items.
    const auto size = static_cast<int32_t>(items.size());
    ObjectIndex array = 0;
    // Empty lists of one element type all point to a single zero-length array, as the platform's
    // own do. The first such list creates it and later ones find it by class name.
    if (items.empty()) {
        const std::string key = type.ListClassName();
        auto it = emptyArrays_.find(key);
        if (it == emptyArrays_.end())
            it = emptyArrays_.emplace(key, AddArray(type.element, {})).first;
        array = it->second;
    } else {
        // Follows a list that starts at 4 and doubles when full: 3 items give 4, 5 give 8 and 9
        // give 16.
        const size_t capacity = std::max<size_t>(4, std::bit_ceil(items.size()));
        // Unused slots must still hold values of the array's kind, so primitives are padded with
        // zero and everything else with null.
        const Value filler = type.element.binary == BinaryType::Primitive
                                 ? Value::Raw(type.element.primitive, 0)
                                 : Value::Null();
        items.resize(capacity, filler);
        array = AddArray(type.element, std::move(items));
    }
    ClassLayout layout{type.ListClassName(),
                       {},
                       {{"_items", type.ArraySpec()},
                        {"_size", TypeSpec::Primitive(PrimitiveType::Int32)},
                        {"_version", TypeSpec::Primitive(PrimitiveType::Int32)}}};
    return AddClass(AddLayout(std::move(layout)), {Value::Ref(array), Value::Int32(size),
                                                   Value::Int32(version < 0 ? size : version)});
}

// The first layout stored under a name and library is the one kept, and the members of later ones
// are not compared. Callers must therefore describe a class the same way each time.
uint32_t Document::AddLayout(ClassLayout layout) {
    // The zero character keeps the two parts apart; without it "AB" with "C" and "A" with "BC"
    // would share a key.
    std::string key = layout.name + '\0' + layout.library;
    if (auto it = layoutByName_.find(key); it != layoutByName_.end())
        return it->second;
    const auto index = static_cast<uint32_t>(layouts.size());
    layouts.push_back(std::move(layout));
    layoutByName_.emplace(std::move(key), index);
    return index;
}

// Each distinct text added here gets one object, so repeated strings become references to the same
// index.
ObjectIndex Document::AddString(std::string_view text) {
    if (auto it = stringIndex_.find(text); it != stringIndex_.end())
        return it->second;
    const auto index = static_cast<ObjectIndex>(objects.size());
    Object o;
    o.kind = Object::Kind::String;
    o.text = std::string(text);
    objects.push_back(std::move(o));
    stringIndex_.emplace(std::string(text), index);
    return index;
}

// Every call makes a new object, even for equal values, because identity is part of the graph. The
// values must follow the layout's member order, one for each member; this is not checked here.
ObjectIndex Document::AddClass(uint32_t layout, std::vector<Value> values, bool valueType) {
    const auto index = static_cast<ObjectIndex>(objects.size());
    Object o;
    o.kind = Object::Kind::Class;
    o.layout = layout;
    o.valueType = valueType;
    o.values = std::move(values);
    objects.push_back(std::move(o));
    return index;
}

// The type passed in is that of one element, not of the array as a whole.
ObjectIndex Document::AddArray(TypeSpec element, std::vector<Value> values) {
    const auto index = static_cast<ObjectIndex>(objects.size());
    Object o;
    o.kind = Object::Kind::Array;
    o.element = std::move(element);
    o.values = std::move(values);
    objects.push_back(std::move(o));
    return index;
}

}  // namespace gh::nrbf

namespace gh::nrbf {

namespace {

// Serves a single comparison, since the pairings and the failure text it gathers are not reset.
class GraphComparer {
  public:
    GraphComparer(const Document& a, const Document& b) : a_(a), b_(b) {}

    // Uses its own stack in place of recursion, so long reference chains cannot exhaust the call
    // stack. Both vectors are pushed and popped together: each pair of objects has its path at the
    // same position.
    bool Run(std::string* difference) {
        std::vector<std::pair<ObjectIndex, ObjectIndex>> work{{a_.root, b_.root}};
        std::vector<std::string> where{"root"};
        while (!work.empty()) {
            auto [ia, ib] = work.back();
            work.pop_back();
            std::string path = std::move(where.back());
            where.pop_back();
            if (!Pair(ia, ib, path, work, where)) {
                // failPath_ is set only when a single value differs and then names that member, as
                // in "root.gold: values differ". Other failures report the path of the object
                // itself.
                if (difference)
                    *difference = (failPath_.empty() ? path : failPath_) + ": " + why_;
                return false;
            }
        }
        return true;
    }

  private:
    bool Fail(std::string why) {
        why_ = std::move(why);
        return false;
    }

    bool Pair(ObjectIndex ia, ObjectIndex ib, const std::string& path,
              std::vector<std::pair<ObjectIndex, ObjectIndex>>& work,
              std::vector<std::string>& where) {
        // This has to come before the lookups below, which index the tables unchecked.
        if (ia >= a_.objects.size() || ib >= b_.objects.size())
            return Fail("reference outside the table");
        const Object& oa = a_.objects[ia];
        const Object& ob = b_.objects[ib];
        if (oa.kind != ob.kind)
            return Fail("different kinds of object");
        // Strings are compared by text and return before the pairing, so it makes no difference
        // whether equal strings are shared or repeated.
        if (oa.kind == Object::Kind::String)
            return oa.text == ob.text || Fail("'" + oa.text + "' against '" + ob.text + "'");
        // Each object may be paired with only one partner, in both directions. If object 5 was
        // paired with 5 and now meets 6, emplace keeps the old entry and the mismatch shows. The
        // second map catches two objects on the left meeting one on the right. Value types are
        // left out because they have no identity.
        if (!oa.valueType) {
            auto [ita, newA] = aToB_.emplace(ia, ib);
            auto [itb, newB] = bToA_.emplace(ib, ia);
            if (ita->second != ib || itb->second != ia)
                return Fail("objects shared differently");
            // A pair met before is already checked or under way. Stopping here is what ends the
            // walk on circular references.
            if (!newA)
                return true;
        }
        if (oa.valueType != ob.valueType)
            return Fail("value type against reference type");
        std::vector<std::string> names;
        if (oa.kind == Object::Kind::Class) {
            const ClassLayout& la = a_.LayoutOf(oa);
            const ClassLayout& lb = b_.LayoutOf(ob);
            // Layouts are compared by content because their indices may differ between the
            // documents.
            if (la.name != lb.name || la.library != lb.library || la.members != lb.members)
                return Fail("class " + la.name + " against " + lb.name);
            for (const auto& m : la.members)
                names.push_back(path + "." + m.name);
        } else {
            if (!(oa.element == ob.element))
                return Fail("arrays of different element types");
            for (size_t i = 0; i < oa.values.size(); ++i)
                names.push_back(path + "[" + std::to_string(i) + "]");
        }
        if (oa.values.size() != ob.values.size())
            return Fail("different number of values");
        for (size_t i = 0; i < oa.values.size(); ++i) {
            const Value& va = oa.values[i];
            const Value& vb = ob.values[i];
            // Floating-point values are compared as bits, so equal NaNs match while 0.0 and -0.0
            // differ. Object indices are not compared, as numbering may differ; the objects they
            // refer to are queued below.
            if (va.kind != vb.kind || va.type != vb.type || va.bits != vb.bits) {
                failPath_ = names[i];
                return Fail("values differ");
            }
            if (va.IsObject()) {
                work.emplace_back(va.object, vb.object);
                where.push_back(names[i]);
            }
        }
        return true;
    }

    const Document& a_;
    const Document& b_;
    std::map<ObjectIndex, ObjectIndex> aToB_;
    std::map<ObjectIndex, ObjectIndex> bToA_;
    std::string why_;
    std::string failPath_;
};

}  // namespace

// Objects that cannot be reached from the root have no effect on the result. The difference
// pointer may be null, and its text is left alone when the graphs match.
bool SameGraph(const Document& a, const Document& b, std::string* difference) {
    return GraphComparer(a, b).Run(difference);
}

}  // namespace gh::nrbf
