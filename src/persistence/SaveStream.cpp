/*
 * Parses a binary serialization stream into the flat tables of a Stream: layouts, their members
 * and slots, objects and values that link to one another by index. Reader::Run checks the header
 * and takes records until the end marker, with ReadObject and ReadValue recursing into records
 * nested in place. References may point forward, so they are queued and filled in by Resolve once
 * the end marker is reached. Numbers and texts stay in the file's bytes and are kept as offsets.
 * Malformed input throws StreamFailure with the offset where it was noticed.
 */
#include "persistence/SaveStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "persistence/IdTable.h"
#include "persistence/SaveSchema.h"
#include "persistence/nrbf/Wire.h"

namespace gh::save {

using stream::Layout;
using stream::MemberType;
using stream::Object;
using stream::ObjectKind;
using stream::Role;
using stream::Value;
using stream::ValueKind;

// For a packed array `first` is a byte offset, so with first 100 element 3 is read at 112. The
// array must hold Int32 elements, type code 8, and `i` must be below its count, as neither is
// checked here.
int32_t Stream::PackedInt32(const Object& array, size_t i) const {
    return Int32({static_cast<uint32_t>(array.first + 4 * i), ValueKind::Primitive, 8});
}

namespace {

using namespace nrbf::wire;

// Bounds the recursion and with it the stack: a record between others has depth 0, each step into
// a value adds one, and 33 is refused.
constexpr int kMaxDepth = 32;  // records nested in place
constexpr size_t kMaxObjects = size_t{1} << 20;
// Counted by declared length, nulls included, because a run of nulls lets a few bytes stand for a
// great many elements.
constexpr size_t kMaxElements = size_t{1} << 20;  // array elements over the whole stream
constexpr size_t kMaxMembers = 1024;              // per class layout
// Stands in a Pending for "no one keeps this value": the reference is still checked, but nothing
// is stored.
constexpr uint32_t kNoHolder = std::numeric_limits<uint32_t>::max();
// Ids in the id table that are no objects kept: libraries, enumeration values in place.
constexpr uint32_t kLibraryMark = std::numeric_limits<uint32_t>::max();
// The two marks are the largest 32-bit numbers, far above an object number, which is at most
// kMaxObjects.
constexpr uint32_t kInPlaceMark = kLibraryMark - 1;

// Code 5, Decimal, passes here although its values cannot be read; Primitive refuses it later as
// "not supported", while 4 or 17 is reported as unknown.
bool ValidPrimitive(uint8_t p) {
    return p >= 1 && p <= 16 && p != 4;
}

// Bytes per value. 0 means there is no fixed size: Char takes one to three bytes, and the other
// codes that give 0 are not supported.
int PrimitiveSize(uint8_t p) {
    switch (p) {
        case 1:
        case 2:
        case 10:
            return 1;
        case 7:
        case 14:
            return 2;
        case 8:
        case 15:
        case 11:
            return 4;
        case 6:
        case 9:
        case 16:
        case 12:
        case 13:
            return 8;
        default:
            return 0;
    }
}

const char* PrimitiveName(uint8_t p) {
    static constexpr const char* kNames[] = {"?",       "Boolean", "Byte",     "Char",     "?",
                                             "Decimal", "Double",  "Int16",    "Int32",    "Int64",
                                             "SByte",   "Single",  "TimeSpan", "DateTime", "UInt16",
                                             "UInt32",  "UInt64",  "Null",     "String"};
    return p < std::size(kNames) ? kNames[p] : "?";
}

// Object ids to their index. Writers number objects 1, 2, 3 … (value types -1, -2 …), so ids
// up to what the file could hold are looked up directly; others go to a hash table.
class IdIndex {
  public:
    // `bound` limits the directly indexed ids. A file of 1000 bytes gives 201, so ids from -200 to
    // 200 except 0 are looked up directly and the others are hashed.
    explicit IdIndex(size_t bound) : bound_(bound) {}

    uint32_t Find(int32_t id) const {
        if (InRange(id)) {
            const std::vector<uint32_t>& side = id > 0 ? up_ : down_;
            const size_t at = Distance(id);
            // The vectors grow on demand, so a position past the end simply was not stored yet. 0
            // means absent, which is why stored numbers must not be 0.
            return at < side.size() ? side[at] : 0;
        }
        return rest_.Find(id);
    }
    // The number stored for `id`; 0 after storing `number` for it.
    uint32_t FindOrAdd(int32_t id, uint32_t number) {
        if (!InRange(id))
            return rest_.FindOrAdd(id, number);
        std::vector<uint32_t>& side = id > 0 ? up_ : down_;
        const size_t at = Distance(id);
        // At least doubling keeps ascending ids cheap to add: storing ids 1, 2, 3, 4 gives sizes
        // 2, 4, 4, 8. The new places are zero and so count as absent.
        if (at >= side.size())
            side.resize(std::max(at + 1, 2 * side.size()));
        // An existing number is returned and left as it was, which lets callers detect a duplicate
        // with a single lookup.
        if (side[at] != 0)
            return side[at];
        side[at] = number;
        return 0;
    }

  private:
    bool InRange(int32_t id) const { return id != 0 && Distance(id) < bound_; }
    static size_t Distance(int32_t id) {
        // Widened to 64 bits before the sign is changed, because the smallest 32-bit integer has
        // no positive counterpart.
        return id > 0 ? static_cast<size_t>(id) : static_cast<size_t>(-static_cast<int64_t>(id));
    }

    size_t bound_;
    std::vector<uint32_t> up_;
    std::vector<uint32_t> down_;
    IdTable<int32_t, uint32_t, NumberHash> rest_;
};

// A reference met before (or after) its target was read, resolved at the end of the stream.
struct Pending {
    // Index of the object whose value is to be filled in, an index rather than a pointer because
    // the tables may still grow.
    uint32_t holder;  // kNoHolder for a value nothing keeps
    // Position among the holder's kept values, relative to its `first`, which for an array is not
    // yet known when the reference is queued.
    uint32_t slot;
    int32_t id;
    uint32_t offset;
    bool mustBeString;
};

// Holds the state of one pass over the bytes: a cursor, the growing Stream and the id tables. Run
// moves the Stream out at the end, so a Reader serves for a single run.
class Reader {
  public:
    // Every object takes at least five bytes of the file.
    explicit Reader(std::span<const uint8_t> bytes) : ids_(bytes.size() / 5 + 1) {
        s_.bytes = bytes;
        // What a save the game writes needs about, so that most files never grow the tables;
        // a file of a few long texts is not given tables many times its size.
        s_.objects.reserve(bytes.size() / 20);
        s_.values.reserve(bytes.size() / 6);
    }

    Stream Run() {
        if (U8() != kHeader)
            Fail(0, "not a serialization stream (no header record)");
        const int32_t rootId = I32();
        I32();  // header id, unused by readers
        const int32_t major = I32();
        const int32_t minor = I32();
        if (major != 1 || minor != 0)
            Fail(pos_ - 8, "unsupported format version " + std::to_string(major) + "." +
                               std::to_string(minor));
        for (;;) {
            const size_t at = pos_;
            const uint8_t type = U8();
            switch (type) {
                case kMessageEnd:
                    // Only now are all ids known, so references are resolved here, before the
                    // Stream is moved out.
                    Resolve();
                    if (const uint32_t root = ObjectNumber(rootId); root != 0) {
                        s_.root = root - 1;
                        return std::move(s_);
                    }
                    Fail(at, "the root object " + std::to_string(rootId) + " is not in the stream");
                case kLibraryRecord:
                    ReadLibrary();
                    break;
                case kClassWithId:
                case kSystemClassWithMembersAndTypes:
                case kClassWithMembersAndTypes:
                case kObjectString:
                case kBinaryArray:
                case kArraySinglePrimitive:
                case kArraySingleObject:
                case kArraySingleString:
                    // Depth 0 and not in place: objects read here are the class objects a
                    // reference may point at.
                    ReadObject(type, at, 0, false);
                    break;
                default:
                    Fail(at, "unexpected record type " + std::to_string(type) + " between objects");
            }
        }
    }

  private:
    [[noreturn]] static void Fail(size_t at, std::string message) {
        throw StreamFailure{at, std::move(message)};
    }

    // pos_ does not pass the end, so this cannot wrap. Need compares against it instead of adding
    // to pos_, which avoids overflow for a large n.
    size_t Left() const { return s_.bytes.size() - pos_; }
    void Need(size_t n) {
        if (n > Left())
            Fail(pos_, "the stream ends inside a record");
    }
    uint8_t U8() {
        Need(1);
        return s_.bytes[pos_++];
    }
    int32_t I32() {
        Need(4);
        const uint8_t* p = s_.bytes.data() + pos_;
        pos_ += 4;
        // Assembled byte by byte, lowest first, so the result does not depend on the machine's
        // byte order; the shifts are done unsigned to stay clear of the sign bit.
        return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                    static_cast<uint32_t>(p[2]) << 16 |
                                    static_cast<uint32_t>(p[3]) << 24);
    }

    // A count or length: not negative, and within what the remaining bytes can hold.
    size_t Count(const char* what, size_t bytesEach) {
        const size_t at = pos_;
        const int32_t n = I32();
        if (n < 0)
            Fail(at, std::string("negative ") + what);
        // Dividing avoids an overflowing product: with 11 bytes left and 2 per entry, at most 5
        // entries are accepted. A bytesEach of 0 skips the test for counts that the file's size
        // does not bound.
        if (bytesEach > 0 && static_cast<size_t>(n) > Left() / bytesEach)
            Fail(at, std::string(what) + " " + std::to_string(n) + " exceeds the stream");
        return static_cast<size_t>(n);
    }

    // Reads a length in groups of seven bits, lowest first, then the text: the bytes AC 02 mean 44
    // + 2 * 128 = 300. The returned view points into the file's bytes, so nothing is copied.
    std::string_view Text() {
        const size_t at = pos_;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = U8();
            // A fifth byte may add just three bits, 31 in all. The mask also covers the
            // continuation bit, so the loop ends here at the latest.
            if (i == 4 && (b & 0xF8) != 0)
                Fail(at, "string length out of range");
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0)
                break;
        }
        if (length > Left())
            Fail(at, "string length " + std::to_string(length) + " exceeds the stream");
        const uint8_t* text = s_.bytes.data() + pos_;
        if (!ValidUtf8(text, length))
            Fail(pos_, "string is not valid UTF-8");
        pos_ += length;
        return {reinterpret_cast<const char*>(text), length};
    }

    // Notes where the value lies and steps over it without decoding. The type code travels along
    // in the Value, so a later read knows what is stored there.
    Value Primitive(uint8_t type) {
        const auto at = static_cast<uint32_t>(pos_);
        if (type == kChar) {
            Char();
        } else {
            const int size = PrimitiveSize(type);
            if (size == 0)
                Fail(pos_,
                     std::string("values of type ") + PrimitiveName(type) + " are not supported");
            Need(static_cast<size_t>(size));
            pos_ += static_cast<size_t>(size);
        }
        return {at, ValueKind::Primitive, type};
    }

    void Char() {
        const size_t at = pos_;
        const uint8_t c = U8();
        // `n` is the number of bytes after the first, with 9 for a byte that cannot start a
        // character here. Four-byte forms are refused as well, since a Char is one UTF-16 unit.
        const size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 9;
        if (n == 9)
            Fail(at, "character is not valid UTF-8");
        Need(n);
        if (!ValidUtf8(s_.bytes.data() + at, n + 1))
            Fail(at, "character is not valid UTF-8");
        pos_ += n;
    }

    void ReadLibrary() {
        const size_t at = pos_;
        const int32_t id = I32();
        const std::string_view name = Text();
        // Libraries share the objects' ids: marked in the same table, an object taking a
        // library's id (or the other way round) is found defined twice.
        if (ids_.FindOrAdd(id, kLibraryMark) != 0 ||
            libraries_.FindOrAdd(id, static_cast<uint32_t>(libraryNames_.size() + 1)) != 0)
            Fail(at, "library id " + std::to_string(id) + " is defined twice");
        // The number stored above was the size before this push plus one, so LibraryName finds the
        // name at number - 1.
        libraryNames_.push_back(name);
    }

    std::string_view LibraryName(size_t at, int32_t id) {
        const uint32_t library = libraries_.Find(id);
        if (library == 0)
            Fail(at, "library " + std::to_string(id) + " is used before it is defined");
        return libraryNames_[library - 1];
    }

    // Reads the extra data that follows some member types. The cases differ in length, so every
    // type code must consume exactly its own part or the cursor is wrong for what comes next.
    void ReadTypeInfo(MemberType& m) {
        const size_t at = pos_;
        switch (m.binary) {
            case kPrimitiveType:
            case kPrimitiveArrayType: {
                const uint8_t p = U8();
                if (!ValidPrimitive(p))
                    Fail(at, "unknown primitive type " + std::to_string(p));
                m.primitive = p;
                break;
            }
            case kSystemClassType:
                m.className = Text();
                break;
            case kClassType: {
                m.className = Text();
                // Taken before I32 moves the cursor, so that a failure points at the library id.
                // The call is made for its check alone; the name it returns is not kept.
                const size_t libAt = pos_;
                LibraryName(libAt, I32());
                break;
            }
            default:
                break;
        }
    }

    uint8_t ReadBinaryType() {
        const size_t at = pos_;
        const uint8_t b = U8();
        if (b > kPrimitiveArrayType)
            Fail(at, "unknown member type " + std::to_string(b));
        return b;
    }

    // Takes a record's stream id, marking it in the id table: id 0 and an id already taken
    // are refused.
    void Claim(size_t at, int32_t id, uint32_t mark) {
        if (id == 0)
            Fail(at, "object id 0");
        if (ids_.FindOrAdd(id, mark) != 0)
            Fail(at, "object id " + std::to_string(id) + " is defined twice");
    }

    // Registers an object under its stream id and returns its index. Refused in this order:
    // id 0, a full table, an id already taken.
    uint32_t Define(size_t at, int32_t id, const Object& object) {
        // The limit is tested for nonzero ids only, so that an id of 0 gets its own message from
        // Claim.
        if (id != 0 && s_.objects.size() >= kMaxObjects)
            Fail(at, "too many objects");
        const auto index = static_cast<uint32_t>(s_.objects.size());
        // Stored as index + 1, because 0 means absent in the id table. Claim runs before the push,
        // so a refused id adds no object.
        Claim(at, id, index + 1);
        s_.objects.push_back(object);
        s_.objects.back().offset = static_cast<uint32_t>(at);
        return index;
    }

    // The object's index + 1, or 0 when no object has the id.
    uint32_t ObjectNumber(int32_t id) const {
        // Ids of libraries and of plain enumeration values are taken but name no object, so a
        // reference to one is reported as not in the stream.
        const uint32_t n = ids_.Find(id);
        return n == kLibraryMark || n == kInPlaceMark ? 0 : n;
    }

    // Where `plain` is given, an enumeration written in place with a plain value defines no
    // object: the value goes to `plain` instead.
    uint32_t ReadObject(uint8_t type, size_t at, int depth, bool inPlace, Value* plain = nullptr) {
        if (depth > kMaxDepth)
            Fail(at, "records nested too deeply");
        switch (type) {
            case kClassWithId:
            case kSystemClassWithMembersAndTypes:
            case kClassWithMembersAndTypes:
                return ReadClass(type, at, depth, inPlace, plain);
            case kObjectString: {
                const int32_t id = I32();
                const std::string_view text = Text();
                Object o;
                o.kind = ObjectKind::String;
                // The object keeps the byte offset and length of its text, not a copy.
                o.first = static_cast<uint32_t>(reinterpret_cast<const uint8_t*>(text.data()) -
                                                s_.bytes.data());
                o.count = static_cast<uint32_t>(text.size());
                return Define(at, id, o);
            }
            default:
                return ReadArray(type, at, depth);
        }
    }

    // Which save record the class is, and where each of its members' values is kept: only
    // the members its record wants and the file has take a place in every object.
    void Classify(Layout& layout, bool system, size_t at) {
        // Start of this layout's run in s_.slots, one entry per wanted field in schema order. If a
        // record wants attribute, value, isRerolled and the file has value, extra, attribute, the
        // entries are 0, 1, -1 and `extra` gets no slot.
        layout.wanted = static_cast<uint32_t>(s_.slots.size());
        auto keep = [&](std::string_view name, int16_t field) {
            int16_t slot = -1;
            for (uint32_t i = 0; i < layout.count; ++i) {
                MemberType& m = s_.members[layout.members + i];
                if (m.name == name) {
                    slot = static_cast<int16_t>(layout.slots++);
                    m.slot = slot;
                    m.field = field;
                    break;
                }
            }
            // Pushed for an absent field too, as -1; otherwise the entries after it would no
            // longer line up with the field indexes.
            s_.slots.push_back(slot);
        };
        if (system) {
            // The element is empty when the class is no platform list, and then nothing below
            // matches and the class is refused.
            const std::string_view element = ListElement(layout.name);
            const RecordSpec* record = FindRecord(element);
            if (element == "System.String")
                layout.spec = Layout::kStrings;
            else if (element == "System.Int32")
                layout.spec = Layout::kInt32s;
            else if (record)
                layout.spec = static_cast<uint16_t>(record - Records().data());
            else
                Fail(at, "class '" + std::string(layout.name) + "' is not a known record");
            layout.role = Role::List;
            // The order fixes the field numbers that readers of a list use: 0 for the items, 1 for
            // the size.
            keep("_items", 0);
            keep("_size", 1);
            return;
        }
        const auto& records = Records();
        for (size_t r = 0; r < records.size(); ++r) {
            if (records[r].name != layout.name)
                continue;
            layout.role = Role::Record;
            layout.spec = static_cast<uint16_t>(r);
            for (size_t f = 0; f < records[r].fields.size(); ++f)
                keep(records[r].fields[f].name, static_cast<int16_t>(f));
            return;
        }
        const EnumSpec* known = FindEnum(layout.name);
        if (!known)
            Fail(at, "class '" + std::string(layout.name) + "' is not a known record");
        layout.role = Role::Enum;
        layout.spec = static_cast<uint16_t>(known - Enums().data());
        keep("value__", 0);
        const int16_t slot = s_.slots.back();
        // A plain enumeration can be kept as one Value instead of an object. That needs the number
        // to be present as an Int32, which the loop checks, and the index in Enums() to fit the
        // Value's one-byte type.
        layout.plainEnum = slot >= 0 && layout.spec <= 0xFF;
        for (uint32_t i = 0; i < layout.count && layout.plainEnum; ++i) {
            const MemberType& m = s_.members[layout.members + i];
            if (m.slot == slot)
                layout.plainEnum = m.binary == kPrimitiveType && m.primitive == kInt32;
        }
    }

    // Finds or reads the class layout, reserves the object's kept values, registers its id and
    // then reads the members in file order. With `plain` given, a simple enumeration goes to
    // ReadPlainEnum and no object is made.
    uint32_t ReadClass(uint8_t type, size_t at, int depth, bool inPlace, Value* plain = nullptr) {
        const int32_t id = I32();
        Object o;
        o.kind = ObjectKind::Class;
        o.valueType = inPlace;
        if (type == kClassWithId) {
            const size_t metaAt = pos_;
            const int32_t metadataId = I32();
            // Writers name the object that brought the layout: a short table holds those.
            if (const uint32_t layout = layoutOf_.Find(metadataId)) {
                o.layout = layout - 1;
            } else {
                // Any earlier class object can lend its layout, not just the one that introduced
                // it. Strings and arrays are refused because their layout field means nothing.
                const uint32_t meta = ObjectNumber(metadataId);
                if (meta == 0 || s_.objects[meta - 1].kind != ObjectKind::Class)
                    Fail(metaAt, "class layout " + std::to_string(metadataId) +
                                     " is used before it is defined");
                o.layout = s_.objects[meta - 1].layout;
            }
        } else {
            Layout layout;
            layout.name = Text();
            const size_t countAt = pos_;
            // A member takes at least two bytes, one for the length of its name and one for its
            // type code.
            const size_t count = Count("member count", 2);
            if (count > kMaxMembers)
                Fail(countAt, "too many members");
            layout.members = static_cast<uint32_t>(s_.members.size());
            layout.count = static_cast<uint32_t>(count);
            s_.members.resize(s_.members.size() + count);
            // Valid until s_.members grows again. The three loops below may use it because none of
            // the calls in them adds members.
            MemberType* members = s_.members.data() + layout.members;
            // The stream stores all the names first, then all type codes, then the extra type
            // data, hence three separate loops.
            for (size_t i = 0; i < count; ++i)
                members[i].name = Text();
            for (size_t i = 0; i < count; ++i)
                members[i].binary = ReadBinaryType();
            for (size_t i = 0; i < count; ++i)
                ReadTypeInfo(members[i]);
            if (type == kClassWithMembersAndTypes) {
                const size_t libAt = pos_;
                if (LibraryName(libAt, I32()).empty())
                    Fail(libAt, "library without a name");
            }
            // Needs the member types read above for its enumeration test, and must come before the
            // push, because it completes `layout` and the table receives a copy.
            Classify(layout, type == kSystemClassWithMembersAndTypes, at);
            o.layout = static_cast<uint32_t>(s_.layouts.size());
            s_.layouts.push_back(layout);
            // An id defined twice is refused by Define below, so the table cannot mislead.
            layoutOf_.FindOrAdd(id, o.layout + 1);
        }
        if (plain && s_.layouts[o.layout].plainEnum)
            return ReadPlainEnum(at, id, o.layout, depth, *plain);
        // Copied: reading nested layouts may grow the tables.
        const Layout& ref = s_.layouts[o.layout];
        const uint32_t firstMember = ref.members;
        const uint32_t memberCount = ref.count;
        // The values are reserved as one block before any member is read, so that values of nested
        // records land behind it and the block stays contiguous.
        o.first = static_cast<uint32_t>(s_.values.size());
        o.count = ref.slots;
        s_.values.resize(s_.values.size() + o.count);
        // Registered before the members, so that they can name this object as holder and its id is
        // taken while nested records are read.
        const uint32_t index = Define(at, id, o);
        for (uint32_t i = 0; i < memberCount; ++i) {
            const MemberType& m = s_.members[firstMember + i];
            const uint8_t binary = m.binary;
            const uint8_t primitive = m.primitive;
            // A member the record does not want still has to be read, to move the cursor and check
            // its contents, but its value is dropped.
            const uint32_t slot = m.slot < 0 ? kNoHolder : static_cast<uint32_t>(m.slot);
            const Value v =
                binary == kPrimitiveType
                    ? Primitive(primitive)
                    : ReadValue(binary, slot == kNoHolder ? kNoHolder : index, slot, depth);
            // Goes through the index again, because reading the value may have moved the table.
            // For a reference this stores a placeholder that Resolve completes.
            if (slot != kNoHolder)
                s_.values[o.first + slot] = v;
        }
        return index;
    }

    // Its id is taken, so no other object can have it, and nothing can refer to it: values
    // written in place belong to their holder alone.
    uint32_t ReadPlainEnum(size_t at, int32_t id, uint32_t layoutIndex, int depth, Value& plain) {
        Claim(at, id, kInPlaceMark);
        // A copy, since another member of the enumeration may bring in new layouts and move the
        // table.
        const Layout layout = s_.layouts[layoutIndex];
        plain = {0, ValueKind::Enum, static_cast<uint8_t>(layout.spec)};
        for (uint32_t i = 0; i < layout.count; ++i) {
            const MemberType& m = s_.members[layout.members + i];
            const uint8_t binary = m.binary;
            const uint8_t primitive = m.primitive;
            const bool value = m.slot >= 0;
            if (binary == kPrimitiveType) {
                const Value v = Primitive(primitive);
                // The value's `at` becomes the byte offset of the number itself, so it can be read
                // like a primitive.
                if (value)
                    plain.at = v.at;
            } else {
                ReadValue(binary, kNoHolder, kNoHolder, depth);
            }
        }
        // Not an object number: the caller recognises this case by the kind of `plain` and ignores
        // the result.
        return 0;
    }

    // A member value or array element of the given declared type.
    Value ReadValue(uint8_t binary, uint32_t holder, uint32_t slot, int depth) {
        const bool isString = binary == kStringType;
        for (;;) {
            const size_t at = pos_;
            const uint8_t rt = U8();
            switch (rt) {
                case kLibraryRecord:
                    ReadLibrary();
                    continue;
                case kObjectNull:
                    return {0, ValueKind::Null, 0};
                case kMemberReference: {
                    const int32_t id = I32();
                    // The target may not have been read yet, so the value is returned as an Object
                    // with index 0 and Resolve puts in the real index.
                    pending_.push_back({holder, slot, id, static_cast<uint32_t>(at), isString});
                    return {0, ValueKind::Object, 0};
                }
                case kObjectString:
                    // The in-place flag has no effect on strings, so unlike a class written in
                    // place, such a string may be referred to from elsewhere.
                    return {ReadObject(rt, at, depth + 1, true), ValueKind::Object, 0};
                case kMemberPrimitiveTyped: {
                    if (binary != kObjectType)
                        Fail(at, "a typed primitive where an object of a known type belongs");
                    const uint8_t p = U8();
                    if (!ValidPrimitive(p))
                        Fail(at + 1, "unknown primitive type " + std::to_string(p));
                    return Primitive(p);
                }
                case kClassWithId:
                case kSystemClassWithMembersAndTypes:
                case kClassWithMembersAndTypes:
                case kBinaryArray:
                case kArraySinglePrimitive:
                case kArraySingleObject:
                case kArraySingleString: {
                    if (isString)
                        Fail(at, "an object where a string belongs");
                    // An enumeration's plain value becomes the value itself, anything else
                    // an object.
                    Value plain;
                    const uint32_t index = ReadObject(rt, at, depth + 1, true, &plain);
                    return plain.kind == ValueKind::Enum ? plain
                                                         : Value{index, ValueKind::Object, 0};
                }
                default:
                    Fail(at, "unexpected record type " + std::to_string(rt) + " for a value");
            }
        }
    }

    void CountElements(size_t at, size_t n) {
        // Compares with what is left rather than adding first, so the sum cannot overflow;
        // elements_ stays at or below the limit.
        if (n > kMaxElements - elements_)
            Fail(at, "too many array elements");
        elements_ += n;
    }

    // Reads the length and element type in the form the record type dictates, registers the array,
    // then keeps its elements either as one place in the file or as separate values.
    uint32_t ReadArray(uint8_t type, size_t at, int depth) {
        const int32_t id = I32();
        Object o;
        o.kind = ObjectKind::Array;
        size_t length = 0;
        if (type == kArraySinglePrimitive) {
            const size_t lengthAt = pos_;
            const int32_t n = I32();
            const uint8_t p = U8();
            if (!ValidPrimitive(p))
                Fail(lengthAt + 4, "unknown primitive type " + std::to_string(p));
            o.elementBinary = kPrimitiveType;
            o.elementPrimitive = p;
            const int size = PrimitiveSize(p);
            // Types without a fixed size count as one byte each, the least a Char can take, which
            // also avoids dividing by zero.
            if (n < 0 || static_cast<size_t>(n) > Left() / static_cast<size_t>(size ? size : 1))
                Fail(lengthAt, "array length " + std::to_string(n) + " exceeds the stream");
            length = static_cast<size_t>(n);
        } else if (type == kBinaryArray) {
            const size_t shapeAt = pos_;
            const uint8_t shape = U8();
            const int32_t rank = I32();
            if (shape != 0 || rank != 1)
                Fail(shapeAt, "only single-dimensional arrays are supported");
            // Not compared with the bytes left, because a short null record can cover many
            // elements; CountElements sets the limit instead.
            length = Count("array length", 0);
            MemberType element;
            element.binary = ReadBinaryType();
            ReadTypeInfo(element);
            o.elementBinary = element.binary;
            o.elementPrimitive = element.primitive;
        } else {
            length = Count("array length", 0);
            o.elementBinary = type == kArraySingleString ? kStringType : kObjectType;
        }
        CountElements(at, length);
        o.count = static_cast<uint32_t>(length);
        const uint32_t index = Define(at, id, o);
        if (o.elementBinary == kPrimitiveType) {
            ReadPacked(index, length);
            return index;
        }
        // Elements go to a scratch stack first: records written in place inside the array
        // add their own values meanwhile.
        const size_t base = scratch_.size();
        size_t filled = 0;
        while (filled < length) {
            const size_t runAt = pos_;
            const uint8_t next = U8();
            if (next == kNulls256 || next == kNulls) {
                const size_t run = next == kNulls ? Count("null count", 0) : U8();
                // A run must cover at least one element and may not reach past the declared
                // length: with 10 elements and 8 filled, a run of 3 is refused.
                if (run == 0 || run > length - filled)
                    Fail(runAt, "null run of " + std::to_string(run) + " does not fit the array");
                // The whole run becomes one value with its length in `at`, so long stretches of
                // nulls cost no memory per element.
                scratch_.push_back({static_cast<uint32_t>(run), ValueKind::Nulls, 0});
                filled += run;
                continue;
            }
            // Steps back over the byte just looked at, because ReadValue reads the record type
            // itself.
            --pos_;
            // Counts kept values, not elements: after A and a run of 3 nulls, a reference in
            // element 4 has slot 2. Resolve adds it to the array's `first`.
            const auto slot = static_cast<uint32_t>(scratch_.size() - base);
            scratch_.push_back(ReadValue(o.elementBinary, index, slot, depth));
            ++filled;
        }
        // Looked up only now, because objects defined inside the elements may have moved the
        // table.
        Object& array = s_.objects[index];
        array.first = static_cast<uint32_t>(s_.values.size());
        array.kept = static_cast<uint32_t>(scratch_.size() - base);
        s_.values.insert(s_.values.end(), scratch_.begin() + static_cast<ptrdiff_t>(base),
                         scratch_.end());
        // Drops this array's part only; arrays nested in one another share the stack, and an outer
        // one still has its elements below `base`.
        scratch_.resize(base);
        return index;
    }

    // Primitive elements stay in the file: only their place is kept.
    void ReadPacked(uint32_t index, size_t length) {
        Object& array = s_.objects[index];
        array.packed = true;
        array.first = static_cast<uint32_t>(pos_);
        const uint8_t p = array.elementPrimitive;
        const int size = PrimitiveSize(p);
        // Char values vary in length, so they are walked one by one. An unsupported type fails at
        // its first element, while an empty array of it passes.
        if (p == kChar || size == 0) {
            for (size_t i = 0; i < length; ++i)
                Primitive(p);
            return;
        }
        const auto each = static_cast<size_t>(size);
        if (length > Left() / each) {
            // Moves to the end of the last complete element, so the error names the one cut short:
            // with 10 bytes left and 4 each, the offset advances by 8.
            pos_ += Left() / each * each;
            Fail(pos_, "the stream ends inside a record");
        }
        pos_ += length * each;
    }

    // Runs after the last record, when every object's `first` is final. Each queued reference is
    // checked, kept or not, and then the target's index replaces the placeholder in the holder's
    // value.
    void Resolve() {
        for (const Pending& p : pending_) {
            const uint32_t target = ObjectNumber(p.id);
            if (target == 0)
                Fail(p.offset, "reference to object " + std::to_string(p.id) +
                                   ", which is not in the stream");
            const Object& o = s_.objects[target - 1];
            if (p.mustBeString && o.kind != ObjectKind::String)
                Fail(p.offset, "a reference to an object where a string belongs");
            // Values written in place belong to their holder alone; a reference to one could
            // also close a cycle that nothing else would catch.
            if (o.kind == ObjectKind::Class && o.valueType)
                Fail(p.offset, "a reference to a value written in place");
            if (p.holder != kNoHolder)
                s_.values[s_.objects[p.holder].first + p.slot].at = target - 1;
        }
    }

    Stream s_;
    size_t pos_ = 0;
    // Array elements declared so far over the whole stream, which CountElements holds to
    // kMaxElements.
    size_t elements_ = 0;
    IdIndex ids_;
    IdTable<int32_t, uint32_t, NumberHash> layoutOf_;  // first object of a layout: the layout
    IdTable<int32_t, uint32_t, NumberHash> libraries_;
    std::vector<std::string_view> libraryNames_;
    std::vector<Pending> pending_;
    // Used as a stack by nested calls of ReadArray, which each remove what they pushed.
    std::vector<Value> scratch_;
};

}  // namespace

// Throws StreamFailure for malformed input; a std::bad_alloc from the growing tables also passes
// through, and DumpSave catches both.
Stream ReadStream(std::span<const uint8_t> bytes) {
    return Reader(bytes).Run();
}

}  // namespace gh::save
