/*
 * Encodes a Document as an NRBF byte stream. Write builds an Encoder for one run; Run emits the
 * header, then drains queue_, and each record written may number and queue further objects.
 * Objects, in-place value types and libraries all draw their ids from next_, so the order of calls
 * decides the numbers in the output. Libraries and class layouts already written are remembered in
 * maps, and later records point back to them by id.
 */
#include "persistence/nrbf/Writer.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace gh::nrbf {

namespace {

// Good for one Run: the ids, the maps and out_ are not reset afterwards. It holds a reference to
// the document, which must outlive it.
class Encoder {
  public:
    explicit Encoder(const Document& doc) : doc_(doc), ids_(doc.objects.size(), 0) {}

    Bytes Run() {
        // This also refuses an empty document, since any index is then out of range.
        if (doc_.root >= doc_.objects.size())
            throw std::invalid_argument("nrbf: root is not an object of the document");
        // The root takes id 1 before anything is written, so a cycle leading back to it becomes a
        // reference instead of a second record.
        ids_[doc_.root] = next_++;
        U8(RecordType::SerializationHeader);
        I32(ids_[doc_.root]);
        I32(-1);
        I32(1);
        I32(0);
        queue_.push_back(doc_.root);
        // First in, first out gives the breadth-first order. An object is queued only when it gets
        // its id, so cyclic graphs come to an end too.
        while (!queue_.empty()) {
            const ObjectIndex index = queue_.front();
            queue_.pop_front();
            WriteRecord(index, ids_[index]);
        }
        U8(RecordType::MessageEnd);
        // The move is needed because out_ is a member and would otherwise be copied.
        return std::move(out_);
    }

  private:
    void U8(uint8_t v) { out_.push_back(v); }
    void U8(RecordType t) { out_.push_back(static_cast<uint8_t>(t)); }
    void U8(BinaryType t) { out_.push_back(static_cast<uint8_t>(t)); }
    void U8(PrimitiveType t) { out_.push_back(static_cast<uint8_t>(t)); }
    // Writes the low byte first whatever the host's byte order: Le(0x0102, 2) gives 02 01.
    void Le(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { Le(static_cast<uint32_t>(v), 4); }

    // The prefix counts bytes, not characters, in groups of seven bits, lowest first, with the
    // high bit set while more follow. A length of 300 gives AC 02; an empty text gives a single
    // 00.
    void Text(std::string_view s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            out_.push_back(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        out_.push_back(static_cast<uint8_t>(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // Char is taken out first because its encoded length varies. The other types write the low
    // bytes of their raw bits, and a type without a fixed size is refused.
    void Primitive(PrimitiveType type, uint64_t bits) {
        if (type == PrimitiveType::Char) {
            Utf8(static_cast<uint32_t>(bits));
            return;
        }
        const int size = PrimitiveSize(type);
        if (size == 0)
            throw std::invalid_argument("nrbf: cannot write primitive " +
                                        std::string(PrimitiveName(type)));
        Le(bits, size);
    }

    // Three bytes are enough for values up to 0xFFFF. For example, 0xE9 becomes C3 A9 and 0x20AC
    // becomes E2 82 AC.
    void Utf8(uint32_t c) {
        if (c < 0x80) {
            U8(static_cast<uint8_t>(c));
        } else if (c < 0x800) {
            U8(static_cast<uint8_t>(0xC0 | (c >> 6)));
            U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        } else {
            U8(static_cast<uint8_t>(0xE0 | ((c >> 12) & 0x0F)));
            U8(static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F)));
            U8(static_cast<uint8_t>(0x80 | (c & 0x3F)));
        }
    }

    // Writes a library record the first time a name is seen, so it must be called before the
    // record that uses the id has begun; otherwise the two would be interleaved.
    int32_t Library(const std::string& name) {
        if (auto it = libraries_.find(name); it != libraries_.end())
            return it->second;
        const int32_t id = next_++;
        U8(RecordType::BinaryLibrary);
        I32(id);
        Text(name);
        libraries_.emplace(name, id);
        return id;
    }

    // Runs ahead of the class record because TypeInfo and WriteClass look libraries up with at(),
    // which throws for a name not yet written.
    void EnsureLibraries(const ClassLayout& layout) {
        if (!layout.library.empty())
            Library(layout.library);
        for (const auto& m : layout.members) {
            if (m.type.binary == BinaryType::Class)
                Library(m.type.library);
        }
    }

    void TypeInfo(const TypeSpec& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(t.primitive);
                break;
            case BinaryType::SystemClass:
                Text(t.className);
                break;
            case BinaryType::Class:
                Text(t.className);
                I32(libraries_.at(t.library));
                break;
            default:
                break;
        }
    }

    // Handles the root and queued objects. The String case serves only a root string, as other
    // strings are written where they are first referenced.
    void WriteRecord(ObjectIndex index, int32_t id) {
        const Object& o = doc_.objects[index];
        switch (o.kind) {
            case Object::Kind::String:
                U8(RecordType::BinaryObjectString);
                I32(id);
                Text(o.text);
                break;
            case Object::Kind::Class:
                WriteClass(o, id);
                break;
            case Object::Kind::Array:
                WriteArray(o, id);
                break;
        }
    }

    void WriteClass(const Object& o, int32_t id) {
        const ClassLayout& layout = doc_.layouts.at(o.layout);
        // Keeps layout.members[i] in range in the value loop below, and fails before a byte of
        // this object is written.
        if (o.values.size() != layout.members.size())
            throw std::invalid_argument("nrbf: " + layout.name + " has " +
                                        std::to_string(o.values.size()) + " values for " +
                                        std::to_string(layout.members.size()) + " members");
        // The id of the first object written with a layout stands for that layout. If objects 2
        // and 5 share one, the second record holds 5, then 2, then its values.
        if (auto it = firstOfLayout_.find(o.layout); it != firstOfLayout_.end()) {
            U8(RecordType::ClassWithId);
            I32(id);
            I32(it->second);
        } else {
            EnsureLibraries(layout);
            // Entered before the values are written, so a value type of the same layout nested
            // inside already finds it.
            firstOfLayout_.emplace(o.layout, id);
            U8(layout.library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                      : RecordType::ClassWithMembersAndTypes);
            I32(id);
            Text(layout.name);
            I32(static_cast<int32_t>(layout.members.size()));
            // Three passes, because the format groups all names, then all type bytes, then the
            // extra type data, rather than going member by member.
            for (const auto& m : layout.members)
                Text(m.name);
            for (const auto& m : layout.members)
                U8(m.type.binary);
            for (const auto& m : layout.members)
                TypeInfo(m.type);
            if (!layout.library.empty())
                I32(libraries_.at(layout.library));
        }
        // Values carry no names; a reader matches them to the members by position.
        for (size_t i = 0; i < o.values.size(); ++i)
            WriteMember(layout.members[i].type, o.values[i], layout.name);
    }

    // A member declared primitive is written as bare bytes, since the layout already gave its
    // type. The type check keeps the byte count in step with that declaration.
    void WriteMember(const TypeSpec& type, const Value& v, const std::string& owner) {
        if (type.binary == BinaryType::Primitive) {
            if (!v.Is(type.primitive))
                throw std::invalid_argument("nrbf: " + owner + " has a value of the wrong type");
            Primitive(type.primitive, v.bits);
            return;
        }
        WriteObjectValue(v, type.binary == BinaryType::Object);
    }

    void WriteObjectValue(const Value& v, bool primitiveAllowed) {
        switch (v.kind) {
            case Value::Kind::Null:
                U8(RecordType::ObjectNull);
                return;
            case Value::Kind::Primitive:
                if (!primitiveAllowed)
                    throw std::invalid_argument("nrbf: a primitive where an object is declared");
                // A primitive in an Object slot carries its own type byte, because the declaration
                // does not tell a reader what follows.
                U8(RecordType::MemberPrimitiveTyped);
                U8(v.type);
                Primitive(v.type, v.bits);
                return;
            case Value::Kind::Object:
                break;
        }
        if (v.object >= doc_.objects.size())
            throw std::invalid_argument("nrbf: reference outside the document");
        const Object& o = doc_.objects[v.object];
        // A reference into ids_, so the assignment below is seen by later lookups. It stays valid
        // during recursion because ids_ is never resized.
        int32_t& id = ids_[v.object];
        // Value types have no identity: each occurrence is written in full under a fresh negative
        // id, even if the same object is referenced twice. The depth limit stops one that contains
        // itself from recursing without end.
        if (o.kind == Object::Kind::Class && o.valueType) {
            if (++inPlaceDepth_ > kMaxInPlaceDepth)
                throw std::invalid_argument("nrbf: value types nested too deeply");
            WriteClass(o, -(next_++));
            --inPlaceDepth_;
            return;
        }
        // A nonzero id means the object is already written or waiting in queue_, so a reference is
        // enough.
        if (id != 0) {
            U8(RecordType::MemberReference);
            I32(id);
            return;
        }
        id = next_++;
        if (o.kind == Object::Kind::String) {
            U8(RecordType::BinaryObjectString);
            I32(id);
            Text(o.text);
            return;
        }
        // The reference goes out now and the record follows later, which keeps long chains of
        // objects from deepening the call stack.
        queue_.push_back(v.object);
        U8(RecordType::MemberReference);
        I32(id);
    }

    void WriteArray(const Object& o, int32_t id) {
        const auto length = static_cast<int32_t>(o.values.size());
        switch (o.element.binary) {
            case BinaryType::Primitive:
                U8(RecordType::ArraySinglePrimitive);
                I32(id);
                I32(length);
                U8(o.element.primitive);
                // Elements follow without type bytes or null records, so each must match the type
                // given once in the header.
                for (const auto& v : o.values) {
                    if (!v.Is(o.element.primitive))
                        throw std::invalid_argument("nrbf: primitive array of mixed types");
                    Primitive(o.element.primitive, v.bits);
                }
                return;
            case BinaryType::String:
                U8(RecordType::ArraySingleString);
                I32(id);
                I32(length);
                break;
            case BinaryType::Object:
                U8(RecordType::ArraySingleObject);
                I32(id);
                I32(length);
                break;
            default:
                // The library record has to come before the array record starts, as TypeInfo needs
                // its id.
                if (o.element.binary == BinaryType::Class)
                    Library(o.element.library);
                U8(RecordType::BinaryArray);
                I32(id);
                U8(0);  // single-dimensional
                I32(1);
                I32(length);
                U8(o.element.binary);
                TypeInfo(o.element);
                break;
        }
        const bool primitiveAllowed = o.element.binary == BinaryType::Object;
        // Runs of nulls are folded into one record: 3 nulls take the form with a one-byte count,
        // 300 the one with a four-byte count. The index advances inside the body, by one or by a
        // whole run.
        for (size_t i = 0; i < o.values.size();) {
            if (!o.values[i].IsNull()) {
                WriteObjectValue(o.values[i++], primitiveAllowed);
                continue;
            }
            size_t run = 0;
            while (i < o.values.size() && o.values[i].IsNull()) {
                ++run;
                ++i;
            }
            if (run == 1) {
                U8(RecordType::ObjectNull);
            } else if (run < 256) {
                U8(RecordType::ObjectNullMultiple256);
                U8(static_cast<uint8_t>(run));
            } else {
                U8(RecordType::ObjectNullMultiple);
                I32(static_cast<int32_t>(run));
            }
        }
    }

    const Document& doc_;
    // By object index; 0 means no id yet, which is why next_ starts at 1.
    std::vector<int32_t> ids_;
    std::deque<ObjectIndex> queue_;
    std::map<std::string, int32_t> libraries_;
    std::map<uint32_t, int32_t> firstOfLayout_;
    int32_t next_ = 1;
    int inPlaceDepth_ = 0;
    // The 64th nested level still passes; the 65th throws.
    static constexpr int kMaxInPlaceDepth = 64;
    Bytes out_;
};

}  // namespace

Bytes Write(const Document& document) {
    return Encoder(document).Run();
}

}  // namespace gh::nrbf
