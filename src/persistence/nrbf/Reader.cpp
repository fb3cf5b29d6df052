/*
 * Decodes a serialization stream into a Document in one forward pass and reports a malformed one
 * as an offset with a message. Run takes the records between header and end marker; ReadObject
 * sorts them, and ReadClass and ReadArray get their index from Define before reading their
 * contents through ReadValue, which may lead back into ReadObject. References are noted in
 * pending_ and joined to their targets by Resolve once the end marker is reached. Lengths and
 * counts are held against the remaining bytes or the limits, and errors travel as a thrown Failure
 * that Read catches.
 */
#include "persistence/nrbf/Reader.h"

#include <algorithm>
#include <exception>
#include <new>
#include <unordered_map>

#include "persistence/nrbf/Wire.h"

namespace gh::nrbf {

std::string ReadError::ToString() const {
    return "offset " + std::to_string(offset) + ": " + message;
}

namespace {

struct Failure {
    size_t offset;
    std::string message;
};

// A reference met before (or after) its target was read, resolved at the end of the stream.
struct Pending {
    // An index and a slot rather than a pointer to the Value, because the object table moves as it
    // grows and the holder's values are not in place until it has been read to the end.
    ObjectIndex holder;
    uint32_t slot;
    int32_t id;
    bool mustBeString;
    size_t offset;
};

bool ValidPrimitive(uint8_t p) {
    // 4 has no primitive type, and Null (17) and String (18) cannot be values here. Passing this
    // test does not make a type readable: Char aside, Primitive still refuses those without a
    // fixed size.
    return p >= 1 && p <= 16 && p != 4;
}

class Decoder {
  public:
    // Neither the bytes nor the options are copied, so both must outlive Run. Run moves the
    // document out, so a Decoder serves one stream.
    Decoder(std::span<const uint8_t> bytes, const ReadOptions& options)
        : bytes_(bytes), options_(options), limits_(options.limits) {}

    Document Run() {
        if (U8() != static_cast<uint8_t>(RecordType::SerializationHeader))
            Fail(0, "not a serialization stream (no header record)");
        const int32_t rootId = I32();
        I32();  // header id, unused by readers
        const int32_t major = I32();
        const int32_t minor = I32();
        // The version is the last 8 of the 17 header bytes, so pos_ - 8 is 9, the offset of the
        // major number.
        if (major != 1 || minor != 0)
            Fail(pos_ - 8, "unsupported format version " + std::to_string(major) + "." +
                               std::to_string(minor));
        for (;;) {
            const size_t at = pos_;
            const auto type = static_cast<RecordType>(U8());
            Trace(at, type, {});
            switch (type) {
                case RecordType::MessageEnd:
                    // References can point forward, so they are resolved here, when no further
                    // object can come. Bytes after the end marker are not looked at.
                    Resolve();
                    if (auto it = ids_.find(rootId); it != ids_.end() && rootId != 0) {
                        doc_.root = it->second;
                        return std::move(doc_);
                    }
                    Fail(at, "the root object " + std::to_string(rootId) + " is not in the stream");
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    // Depth 0 and not in place: a class at this level can be the target of
                    // references.
                    ReadObject(type, at, 0, false);
                    break;
                default:
                    Fail(at, "unexpected record type " + std::to_string(static_cast<int>(type)) +
                                 " between objects");
            }
        }
    }

  private:
    [[noreturn]] void Fail(size_t at, std::string message) {
        throw Failure{at, std::move(message)};
    }

    size_t Left() const { return bytes_.size() - pos_; }
    // Compared with what is left instead of adding n to pos_, so a huge n cannot overflow.
    void Need(size_t n) {
        if (n > Left())
            Fail(pos_, "the stream ends inside a record");
    }
    uint8_t U8() {
        Need(1);
        return bytes_[pos_++];
    }
    uint64_t Le(int n) {
        Need(static_cast<size_t>(n));
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(bytes_[pos_ + static_cast<size_t>(i)]) << (8 * i);
        pos_ += static_cast<size_t>(n);
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Le(4))); }

    // A count or length: not negative, and within what the remaining bytes can hold.
    size_t Count(const char* what, size_t bytesEach) {
        const size_t at = pos_;
        const int32_t n = I32();
        if (n < 0)
            Fail(at, std::string("negative ") + what);
        // Dividing keeps the test free of overflow: with 100 bytes left and 2 bytes each, 50
        // passes and 51 fails. Arrays that may contain null runs pass 0, as a few bytes can then
        // stand for many elements, and CountElements limits those instead.
        if (bytesEach > 0 && static_cast<size_t>(n) > Left() / bytesEach)
            Fail(at, std::string(what) + " " + std::to_string(n) + " exceeds the stream");
        return static_cast<size_t>(n);
    }

    void Trace(size_t at, RecordType type, std::string name) {
        if (options_.trace)
            options_.trace->push_back({at, type, std::move(name)});
    }
    // Names the latest trace entry, so it has to be called before a nested record is traced.
    void TraceName(std::string name) {
        if (options_.trace)
            options_.trace->back().name = std::move(name);
    }

    std::string Text() {
        const size_t at = pos_;
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            const uint8_t b = U8();
            // Four bytes give 28 bits, so the fifth may add three and must be the last: the length
            // stays below 2^31. The bytes C8 01 give 72 + 128 = 200.
            if (i == 4 && (b & 0xF8) != 0)
                Fail(at, "string length out of range");
            length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
            if ((b & 0x80) == 0)
                break;
        }
        if (length > Left())
            Fail(at, "string length " + std::to_string(length) + " exceeds the stream");
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!ValidUtf8(s))
            Fail(pos_, "string is not valid UTF-8");
        pos_ += length;
        return s;
    }

    static bool ValidUtf8(std::string_view s) {
        return wire::ValidUtf8(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    }

    uint64_t Primitive(PrimitiveType type) {
        if (type == PrimitiveType::Char)
            return Char();
        const int size = PrimitiveSize(type);
        if (size == 0)
            Fail(pos_, "values of type " + std::string(PrimitiveName(type)) + " are not supported");
        return Le(size);
    }

    // Reads one character of one to three UTF-8 bytes; longer forms and stray continuation bytes
    // come out as n = 9 and fail, as a character here is one 16-bit unit. E2 82 AC has n = 2 and
    // gives 0x20AC.
    uint64_t Char() {
        const size_t at = pos_;
        const uint8_t c = U8();
        size_t n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 9;
        if (n == 9)
            Fail(at, "character is not valid UTF-8");
        Need(n);
        std::string_view s(reinterpret_cast<const char*>(bytes_.data() + at), n + 1);
        if (!ValidUtf8(s))
            Fail(at, "character is not valid UTF-8");
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : (c & 0x0F);
        for (size_t k = 0; k < n; ++k)
            cp = (cp << 6) | (bytes_[pos_ + k] & 0x3F);
        pos_ += n;
        return cp;
    }

    void ReadLibrary() {
        const size_t at = pos_;
        const int32_t id = I32();
        std::string name = Text();
        TraceName(name);
        // Libraries and objects draw ids from one number space, so a clash is looked for in both
        // tables, here and in Define.
        if (!libraries_.emplace(id, name).second || ids_.count(id))
            Fail(at, "library id " + std::to_string(id) + " is defined twice");
    }

    const std::string& LibraryName(size_t at, int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            Fail(at, "library " + std::to_string(id) + " is used before it is defined");
        return it->second;
    }

    TypeSpec ReadTypeInfo(BinaryType binary) {
        TypeSpec t;
        t.binary = binary;
        const size_t at = pos_;
        switch (binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                const uint8_t p = U8();
                if (!ValidPrimitive(p))
                    Fail(at, "unknown primitive type " + std::to_string(p));
                t.primitive = static_cast<PrimitiveType>(p);
                break;
            }
            case BinaryType::SystemClass:
                t.className = Text();
                break;
            case BinaryType::Class: {
                t.className = Text();
                // Noted before I32 moves pos_, so that the error points at the id.
                const size_t libAt = pos_;
                t.library = LibraryName(libAt, I32());
                break;
            }
            default:
                break;
        }
        return t;
    }

    BinaryType ReadBinaryType() {
        const size_t at = pos_;
        const uint8_t b = U8();
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail(at, "unknown member type " + std::to_string(b));
        return static_cast<BinaryType>(b);
    }

    // Registers an object under its stream id and returns its index.
    ObjectIndex Define(size_t at, int32_t id, Object object) {
        if (id == 0)
            Fail(at, "object id 0");
        if (doc_.objects.size() >= limits_.maxObjects)
            Fail(at, "too many objects");
        const auto index = static_cast<ObjectIndex>(doc_.objects.size());
        if (!ids_.emplace(id, index).second || libraries_.count(id))
            Fail(at, "object id " + std::to_string(id) + " is defined twice");
        // Both tables grow in step, so an index into one is valid in the other, as OffsetOf
        // expects.
        doc_.objects.push_back(std::move(object));
        doc_.offsets.push_back(at);
        return index;
    }

    void CountElements(size_t at, size_t n) {
        // The total covers the whole stream, since null runs would otherwise let many short arrays
        // claim much memory. elements_ stays within the limit, so the subtraction cannot wrap: at
        // 900 of 1000, 100 more pass and 101 fail.
        if (n > limits_.maxElements - elements_)
            Fail(at, "too many array elements");
        elements_ += n;
    }

    ObjectIndex ReadObject(RecordType type, size_t at, int depth, bool inPlace) {
        // Each nested object adds one to depth, which bounds the recursion through ReadClass,
        // ReadArray and ReadValue on the call stack.
        if (depth > limits_.maxDepth)
            Fail(at, "records nested too deeply");
        switch (type) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return ReadClass(type, at, depth, inPlace);
            case RecordType::BinaryObjectString: {
                const int32_t id = I32();
                Object o;
                o.kind = Object::Kind::String;
                o.text = Text();
                return Define(at, id, std::move(o));
            }
            default:
                return ReadArray(type, at, depth);
        }
    }

    ObjectIndex ReadClass(RecordType type, size_t at, int depth, bool inPlace) {
        const int32_t id = I32();
        Object o;
        o.kind = Object::Kind::Class;
        // Set for a class met as a member or element rather than between objects; Resolve refuses
        // references to it.
        o.valueType = inPlace;
        if (type == RecordType::ClassWithId) {
            const size_t metaAt = pos_;
            const int32_t metadataId = I32();
            auto it = ids_.find(metadataId);
            // The id may belong to any class object defined so far, even one whose members are
            // still being read, since it carries its layout from Define on.
            if (it == ids_.end() || doc_.objects[it->second].kind != Object::Kind::Class)
                Fail(metaAt, "class layout " + std::to_string(metadataId) +
                                 " is used before it is defined");
            o.layout = doc_.objects[it->second].layout;
            TraceName(doc_.layouts[o.layout].name);
        } else {
            ClassLayout layout;
            layout.name = Text();
            TraceName(layout.name);
            const size_t countAt = pos_;
            // A member takes at least two bytes, one for the length of its name and one for its
            // type.
            const size_t count = Count("member count", 2);
            if (count > limits_.maxMembers)
                Fail(countAt, "too many members");
            layout.members.resize(count);
            for (auto& m : layout.members)
                m.name = Text();
            // The stream lists the type bytes of the members first and their details after that,
            // so the two cannot be read in one loop.
            std::vector<BinaryType> binaries(count);
            for (auto& b : binaries)
                b = ReadBinaryType();
            for (size_t i = 0; i < count; ++i)
                layout.members[i].type = ReadTypeInfo(binaries[i]);
            if (type == RecordType::ClassWithMembersAndTypes) {
                const size_t libAt = pos_;
                layout.library = LibraryName(libAt, I32());
                if (layout.library.empty())
                    Fail(libAt, "library without a name");
            }
            // Asked once per full layout, before an object uses it; records that refer to an
            // earlier layout inherit the answer. A system class is asked about with an empty
            // library.
            if (options_.allowClass && !options_.allowClass(layout.name, layout.library))
                Fail(at, "class '" + layout.name + "' is not a known record");
            o.layout = static_cast<uint32_t>(doc_.layouts.size());
            doc_.layouts.push_back(std::move(layout));
        }
        const uint32_t layoutIndex = o.layout;
        // Defined before the members are read, so they can name this object as holder and records
        // inside can refer to its layout. The values are gathered apart and moved in at the end,
        // because nested objects grow doc_.objects and a reference into it would dangle.
        const ObjectIndex index = Define(at, id, std::move(o));
        const size_t count = doc_.layouts[layoutIndex].members.size();
        std::vector<Value> values;
        values.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            // Copied: reading nested layouts may grow the layout table.
            const TypeSpec memberType = doc_.layouts[layoutIndex].members[i].type;
            values.push_back(ReadValue(memberType, index, static_cast<uint32_t>(i), depth));
        }
        doc_.objects[index].values = std::move(values);
        return index;
    }

    // A member value or array element of the given declared type.
    Value ReadValue(const TypeSpec& type, ObjectIndex holder, uint32_t slot, int depth) {
        // Primitives of a declared type stand bare, with no record byte before them.
        if (type.binary == BinaryType::Primitive)
            return Value::Raw(type.primitive, Primitive(type.primitive));
        const bool isString = type.binary == BinaryType::String;
        // Repeats for library records alone, which may come before the record that holds the
        // value.
        for (;;) {
            const size_t at = pos_;
            const auto rt = static_cast<RecordType>(U8());
            Trace(at, rt, {});
            switch (rt) {
                case RecordType::BinaryLibrary:
                    ReadLibrary();
                    continue;
                case RecordType::ObjectNull:
                    return Value::Null();
                case RecordType::MemberReference: {
                    const int32_t id = I32();
                    // The target may not have been read yet; index 0 is overwritten by Resolve.
                    pending_.push_back({holder, slot, id, isString, at});
                    return Value::Ref(0);
                }
                case RecordType::BinaryObjectString:
                    return Value::Ref(ReadObject(rt, at, depth + 1, true));
                case RecordType::MemberPrimitiveTyped: {
                    if (type.binary != BinaryType::Object)
                        Fail(at, "a typed primitive where an object of a known type belongs");
                    const uint8_t p = U8();
                    if (!ValidPrimitive(p))
                        Fail(at + 1, "unknown primitive type " + std::to_string(p));
                    const auto pt = static_cast<PrimitiveType>(p);
                    return Value::Raw(pt, Primitive(pt));
                }
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    if (isString)
                        Fail(at, "an object where a string belongs");
                    return Value::Ref(ReadObject(rt, at, depth + 1, true));
                default:
                    Fail(at, "unexpected record type " + std::to_string(static_cast<int>(rt)) +
                                 " for a value");
            }
        }
    }

    ObjectIndex ReadArray(RecordType type, size_t at, int depth) {
        const int32_t id = I32();
        Object o;
        o.kind = Object::Kind::Array;
        size_t length = 0;
        if (type == RecordType::ArraySinglePrimitive) {
            const size_t lengthAt = pos_;
            const int32_t n = I32();
            const uint8_t p = U8();
            if (!ValidPrimitive(p))
                Fail(lengthAt + 4, "unknown primitive type " + std::to_string(p));
            o.element = TypeSpec::Primitive(static_cast<PrimitiveType>(p));
            const int size = PrimitiveSize(o.element.primitive);
            // Checked after the type code, since the bound depends on the element size: 40 bytes
            // left hold at most 10 Int32. A size of 0 is taken as 1 to keep the division valid.
            if (n < 0 || static_cast<size_t>(n) > Left() / static_cast<size_t>(size ? size : 1))
                Fail(lengthAt, "array length " + std::to_string(n) + " exceeds the stream");
            length = static_cast<size_t>(n);
        } else if (type == RecordType::BinaryArray) {
            const size_t shapeAt = pos_;
            const uint8_t shape = U8();
            const int32_t rank = I32();
            if (shape != 0 || rank != 1)
                Fail(shapeAt, "only single-dimensional arrays are supported");
            length = Count("array length", 0);
            o.element = ReadTypeInfo(ReadBinaryType());
        } else {
            length = Count("array length", 0);
            o.element =
                type == RecordType::ArraySingleString ? TypeSpec::String() : TypeSpec::Object();
        }
        CountElements(at, length);
        const ObjectIndex index = Define(at, id, std::move(o));
        const TypeSpec element = doc_.objects[index].element;
        std::vector<Value> values;
        // Null runs can make length far greater than the bytes left, so the room reserved at first
        // follows the bytes.
        values.reserve(std::min(length, Left()));
        while (values.size() < length) {
            if (element.binary == BinaryType::Primitive) {
                values.push_back(Value::Raw(element.primitive, Primitive(element.primitive)));
                continue;
            }
            const size_t runAt = pos_;
            const uint8_t next = U8();
            if (next == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
                next == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                Trace(runAt, static_cast<RecordType>(next), {});
                const size_t run = next == static_cast<uint8_t>(RecordType::ObjectNullMultiple)
                                       ? Count("null count", 0)
                                       : U8();
                // A run must fill at least one slot and stay inside the array: with 5 of 8
                // elements read, it may be 1 to 3. resize then adds default Values, which are
                // null.
                if (run == 0 || run > length - values.size())
                    Fail(runAt, "null run of " + std::to_string(run) + " does not fit the array");
                values.resize(values.size() + run);
                continue;
            }
            // Not a null run, so the byte is handed back for ReadValue to read and trace itself.
            --pos_;
            values.push_back(
                ReadValue(element, index, static_cast<uint32_t>(values.size()), depth));
        }
        doc_.objects[index].values = std::move(values);
        return index;
    }

    void Resolve() {
        // Runs after the last object is complete, so the holder's slot exists. The kind was set to
        // Object when the reference was read, and just the index is still to be filled in.
        for (const auto& p : pending_) {
            auto it = ids_.find(p.id);
            if (it == ids_.end())
                Fail(p.offset, "reference to object " + std::to_string(p.id) +
                                   ", which is not in the stream");
            const Object& target = doc_.objects[it->second];
            if (p.mustBeString && target.kind != Object::Kind::String)
                Fail(p.offset, "a reference to an object where a string belongs");
            // Values written in place belong to their holder alone; a reference to one could
            // also close a cycle that nothing else would catch.
            if (target.kind == Object::Kind::Class && target.valueType)
                Fail(p.offset, "a reference to a value written in place");
            doc_.objects[p.holder].values[p.slot].object = it->second;
        }
    }

    std::span<const uint8_t> bytes_;
    const ReadOptions& options_;
    const ReadLimits limits_;
    size_t pos_ = 0;
    size_t elements_ = 0;
    Document doc_;
    // From the id in the stream to the index in doc_.objects; ids may be negative, indices count
    // up from 0.
    std::unordered_map<int32_t, ObjectIndex> ids_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::vector<Pending> pending_;
};

}  // namespace

ReadResult Read(std::span<const uint8_t> bytes, const ReadOptions& options) {
    ReadResult result;
    try {
        // The document is assigned only when Run returns, so a failed read hands out no half-built
        // graph.
        result.document = Decoder(bytes, options).Run();
    } catch (const Failure& f) {
        result.error = {f.offset, f.message};
    } catch (const std::bad_alloc&) {
        result.error = {0, "the stream needs more memory than is available"};
    }
    return result;
}

}  // namespace gh::nrbf
