#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/SaveCodec.h"

// A save file's stream as one flat table: objects, their values and class layouts, with texts
// pointing into the file's bytes. Only what the save records read is kept: the values of the
// members they know, the items and count of lists, the value of enumerations. Every other
// value is read, checked and dropped. Used by the save reader and the dump, never kept.
namespace gh::save {

static_assert(std::endian::native == std::endian::little);

struct StreamFailure {
    size_t offset;
    std::string message;
};

namespace stream {

// Enum: an enumeration's value written in place, kept as its 32-bit value (`at`) with the
// enumeration's index into Enums() in `primitive`; no object is kept for it.
enum class ValueKind : uint8_t { Missing, Null, Primitive, Object, Nulls, Enum };
enum class ObjectKind : uint8_t { String, Class, Array };

// A member value or array element. Primitives are where their bytes lie in the file.
struct Value {
    uint32_t at = 0;  // Primitive: offset of the bytes; Object: index; Nulls: the run's length
    ValueKind kind = ValueKind::Missing;
    uint8_t primitive = 0;

    bool IsNull() const { return kind == ValueKind::Null || kind == ValueKind::Missing; }
    bool IsObject() const { return kind == ValueKind::Object; }
    bool Is(uint8_t p) const { return kind == ValueKind::Primitive && primitive == p; }
};

// What the save records make of a class.
enum class Role : uint8_t { Record, List, Enum };

struct Layout {
    std::string_view name;
    Role role = Role::Record;
    uint16_t spec = 0;  // Record, Enum: index into Records(), Enums(); List: its element's
    static constexpr uint16_t kStrings = 0xFFFE;
    static constexpr uint16_t kInt32s = 0xFFFD;
    uint32_t members = 0;    // first of its members in Stream::members
    uint32_t count = 0;      // members in the file
    uint32_t slots = 0;      // values kept per object: the wanted members the file has
    uint32_t wanted = 0;     // first of its wanted members' slots in Stream::slots
    uint8_t checked = 0;     // Record: 1 once its member types were found right
    bool plainEnum = false;  // Enum: its value is a 32-bit integer, so in place it is a Value
};

struct MemberType {
    std::string_view name;
    std::string_view className;  // SystemClass and Class
    uint8_t binary = 0;
    uint8_t primitive = 0;
    int16_t slot = -1;   // where its value is kept, or -1
    int16_t field = -1;  // which wanted member it is (a record's field), or -1
};

struct Object {
    uint32_t offset = 0;  // of its record in the file
    uint32_t first = 0;   // Class, object arrays: first value; String, primitive arrays: bytes
    uint32_t count = 0;   // Class: values kept; String: bytes; Array: length
    uint32_t kept = 0;    // object arrays: values kept (a run of nulls is one)
    uint32_t layout = 0;  // Class
    ObjectKind kind = ObjectKind::Class;
    bool valueType = false;     // Class: written in place
    uint8_t elementBinary = 0;  // Array
    uint8_t elementPrimitive = 0;
    bool packed = false;  // Array: primitives left in the file, `first` their offset
};

}  // namespace stream

struct Stream {
    std::span<const uint8_t> bytes;
    std::vector<stream::Object> objects;
    std::vector<stream::Value> values;
    std::vector<stream::Layout> layouts;
    std::vector<stream::MemberType> members;
    // Per layout, per member its role wants (a record's fields, a list's items and size, an
    // enumeration's value): the slot of its value, or -1 when the file lacks it.
    std::vector<int16_t> slots;
    uint32_t root = 0;

    const stream::Object& Get(uint32_t index) const { return objects[index]; }
    std::string_view Text(const stream::Object& o) const {
        return {reinterpret_cast<const char*>(bytes.data() + o.first), o.count};
    }
    const stream::Layout& LayoutOf(const stream::Object& o) const { return layouts[o.layout]; }
    // The value of a class's wanted member (a record's field by its number, a list's items
    // 0 and size 1, an enumeration's value 0); Missing when the file's class lacks it.
    const stream::Value& ValueOf(const stream::Object& o, size_t wanted) const {
        static constexpr stream::Value kMissing{};
        const int16_t slot = slots[LayoutOf(o).wanted + wanted];
        return slot < 0 ? kMissing : values[o.first + static_cast<uint32_t>(slot)];
    }
    // The eight bytes of a 64-bit primitive, and a 32-bit integer; the file is little-endian
    // as the machines the game runs on.
    uint64_t Bits64(const stream::Value& v) const {
        uint64_t bits = 0;
        std::memcpy(&bits, bytes.data() + v.at, sizeof bits);
        return bits;
    }
    int32_t Int32(const stream::Value& v) const {
        int32_t n = 0;
        std::memcpy(&n, bytes.data() + v.at, sizeof n);
        return n;
    }
    // Element i of a packed array of 32-bit integers.
    int32_t PackedInt32(const stream::Object& array, size_t i) const;
};

// Reads the stream of a save file: header, libraries, the known classes only, every length
// bounded by the bytes left, every reference resolved. Throws StreamFailure.
Stream ReadStream(std::span<const uint8_t> bytes);

// The save decoders over a stream already read.
Decoded<GlobalDataSave> DecodeGlobal(const Stream& stream);
Decoded<HeroesDataSave> DecodeHeroes(const Stream& stream);
Decoded<InventoryDataSave> DecodeInventory(const Stream& stream);

}  // namespace gh::save
