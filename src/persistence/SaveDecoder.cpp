// The save records straight from a file's stream table, member by member as the member
// tables list them. Nothing is looked up by name while reading: each class layout is matched
// to its record once. Texts for errors are only made when something is wrong.
#include <new>

#include "content/EnumNames.h"
#include "persistence/IdTable.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveMembers.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveStream.h"
#include "persistence/nrbf/Wire.h"
#include "platform/Utf8.h"

namespace gh::save {

std::string DecodeError::ToString() const {
    return "offset " + std::to_string(offset) + ": " + message;
}

namespace {

using namespace nrbf::wire;

using stream::Object;
using stream::ObjectKind;
using stream::Value;
using stream::ValueKind;

// Every record and list element read counts; shared lists cannot multiply the work beyond it.
constexpr size_t kWorkBudget = size_t{1} << 22;
// The records built may take this many bytes per byte of the file, and some more. A file the
// game writes builds less than its own size (SaveLimitsTest); a crafted one whose records all
// lack their members would build some thirty times its size without it.
constexpr size_t kBuiltPerByte = 4;
constexpr size_t kBuiltBase = size_t{8} << 20;

// Where a value sits, for the error message alone: a member of a record, or a record.
struct Where {
    std::string_view record;
    std::string_view field;
    std::string Text() const {
        return field.empty() ? std::string(record) : std::string(record) + "." + std::string(field);
    }
};

template <class Tuple, class T>
constexpr uint16_t TypeIndex() {
    return ForEachType<Tuple>([](auto... r) {
        uint16_t index = 0;
        bool found = false;
        ((found = found || std::is_same_v<typename decltype(r)::type, T>, index += !found), ...);
        return index;
    });
}

template <class T>
constexpr uint16_t SpecIndex() {
    return TypeIndex<SaveRecordTypes, T>();
}

constexpr uint32_t kNoHolder = UINT32_MAX;

class Decoder {
  public:
    explicit Decoder(const Stream& s)
        : s_(s),
          built_(kBuiltPerByte * s.bytes.size() + kBuiltBase),
          checked_(s.layouts.size(), 0) {}

    template <class T>
    T Root() {
        const Object& root = s_.Get(s_.root);
        constexpr std::string_view name = Record<T>::name;
        if (root.kind != ObjectKind::Class)
            Fail(s_.root, "the root object is not a record");
        if (s_.LayoutOf(root).name != name)
            Fail(s_.root, "the root object is a " + std::string(s_.LayoutOf(root).name) +
                              ", not the expected " + std::string(name));
        T record;
        Read(Open<T>({s_.root, ValueKind::Object, 0}, {name, {}}), record);
        return record;
    }

  private:
    [[noreturn]] void Fail(uint32_t at, std::string message) const {
        throw StreamFailure{s_.Get(at).offset, std::move(message)};
    }

    // One step of work, building `bytes` of records.
    void Spend(size_t bytes = 0) {
        if (++work_ > kWorkBudget || bytes > built_)
            Fail(s_.root, "the file holds more than any save can");
        built_ -= bytes;
    }

    // Checked once per layout: every member the record knows has the record's type.
    void Check(uint32_t layoutIndex, uint32_t object) {
        if (checked_[layoutIndex])
            return;
        const stream::Layout& layout = s_.layouts[layoutIndex];
        const RecordSpec& spec = Records()[layout.spec];
        for (uint32_t i = 0; i < layout.count; ++i) {
            const stream::MemberType& t = s_.members[layout.members + i];
            if (t.field < 0)
                continue;
            const FieldSpec& field = spec.fields[static_cast<size_t>(t.field)];
            if (!Fits(field, t))
                Fail(object, std::string(spec.name) + "." + std::string(field.name) +
                                 " has the wrong type in the file");
        }
        checked_[layoutIndex] = 1;
    }

    static bool Fits(const FieldSpec& field, const stream::MemberType& t) {
        switch (field.kind) {
            case FieldKind::Int32:
                return t.binary == kPrimitiveType && t.primitive == kInt32;
            case FieldKind::Bool:
                return t.binary == kPrimitiveType && t.primitive == kBoolean;
            case FieldKind::Date:
                return t.binary == kPrimitiveType && t.primitive == kDateTime;
            case FieldKind::String:
                return t.binary == kStringType || t.binary == kObjectType;
            case FieldKind::Enum:
            case FieldKind::Record:
                return (t.binary == kClassType && t.className == field.type) ||
                       t.binary == kObjectType;
            case FieldKind::List:
                return (t.binary == kSystemClassType && ListElement(t.className) == field.type) ||
                       t.binary == kObjectType;
        }
        return false;
    }

    // What a value that is not the expected one is, for the error message.
    std::string Found(const Value& v) const {
        if (!v.IsObject())
            return "a plain value";
        const Object& o = s_.Get(v.at);
        if (o.kind == ObjectKind::String)
            return "a string";
        if (o.kind == ObjectKind::Array)
            return "an array";
        const std::string_view name = s_.LayoutOf(o).name;
        return (name.find_first_of("AEIOU") == 0 ? "an " : "a ") + std::string(name);
    }
    // The value is placed at its own record, or at its holder's when it is none.
    [[noreturn]] void NotA(const Value& v, std::string_view expected, const Where& where,
                           uint32_t holder = kNoHolder) const {
        std::string message =
            where.Text() + " is " + Found(v) + ", not the expected " + std::string(expected);
        if (v.IsObject())
            Fail(v.at, std::move(message));
        if (holder != kNoHolder)
            Fail(holder, std::move(message));
        throw StreamFailure{0, std::move(message)};
    }

    template <class E>
    const Object& EnumObject(const Value& v, const Where& where) {
        if (!v.IsObject())
            NotA(v, Enum<E>::name, where);
        const Object& o = s_.Get(v.at);
        if (o.kind != ObjectKind::Class || s_.LayoutOf(o).role != stream::Role::Enum ||
            s_.LayoutOf(o).spec != TypeIndex<SaveEnumTypes, E>())
            NotA(v, Enum<E>::name, where);
        return o;
    }

    // A record of type T, its member types checked.
    template <class T>
    uint32_t Open(const Value& v, const Where& where) {
        constexpr std::string_view name = Record<T>::name;
        if (!v.IsObject())
            NotA(v, name, where);
        const Object& o = s_.Get(v.at);
        if (o.kind != ObjectKind::Class || s_.LayoutOf(o).role != stream::Role::Record ||
            s_.LayoutOf(o).spec != SpecIndex<T>())
            NotA(v, name, where);
        Check(o.layout, v.at);
        return v.at;
    }

    template <class T>
    void Read(uint32_t object, T& record) {
        Spend(sizeof(T));
        // Where each field's value is kept, looked up once for the record.
        const Object& o = s_.Get(object);
        const int16_t* slots = s_.slots.data() + s_.LayoutOf(o).wanted;
        const Value* values = s_.values.data() + o.first;
        static constexpr Value kMissing{};
        size_t field = 0;
        ForEachMember<T>([&](const auto& m) {
            const Where where{Record<T>::name, m.name};
            limit_ = m.limit;
            const int16_t slot = slots[field++];
            ReadField(slot < 0 ? kMissing : values[slot], object, where, record.*m.field);
            if constexpr (std::is_same_v<T, HeroData>) {
                // Everything that shows or fights with a hero goes through its active class.
                if (field == 2 && !record.activeTemplateData)
                    Fail(object, "HeroData.activeTemplateData is missing");
            }
        });
    }

    void ReadField(const Value& v, uint32_t, const Where&, int32_t& out) {
        out = v.IsNull() ? 0 : s_.Int32(v);
    }
    void ReadField(const Value& v, uint32_t, const Where&, bool& out) {
        out = !v.IsNull() && s_.bytes[v.at] != 0;
    }
    void ReadField(const Value& v, uint32_t holder, const Where& where, DateTime& out) {
        if (v.IsNull()) {
            out = {0, DateTimeKind::Unspecified};
            return;
        }
        const uint64_t bits = s_.Bits64(v);
        out.ticks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
        out.kind = static_cast<DateTimeKind>(bits >> 62);
        if (out.ticks > DateTime::kMaxTicks)
            Fail(holder, where.Text() + " is a date out of range");
        // The platform marks local times that fall into a repeated hour with both kind bits.
        if (static_cast<int>(out.kind) == 3)
            out.kind = DateTimeKind::Local;
    }
    void ReadField(const Value& v, uint32_t holder, const Where& where, std::string& out) {
        if (v.IsNull()) {
            out.clear();
            return;
        }
        if (!v.IsObject() || s_.Get(v.at).kind != ObjectKind::String)
            NotA(v, "string", where, holder);
        const std::string_view text = s_.Text(s_.Get(v.at));
        // Longer texts than any screen shows are cut, never handed on whole.
        if (text.size() > limit_)
            out = TruncateCharacters(text, limit_);
        else
            out = text;
        Spend(out.capacity() > std::string().capacity() ? out.capacity() : 0);
    }
    template <class E>
    requires std::is_enum_v<E>
    void ReadField(const Value& v, uint32_t, const Where& where, E& out) {
        if (v.IsNull()) {
            out = static_cast<E>(0);
            return;
        }
        // A value written in place is placed at its own bytes, an object at its record.
        const bool inPlace = v.kind == ValueKind::Enum;
        auto fail = [&](std::string message) {
            if (inPlace)
                throw StreamFailure{v.at, std::move(message)};
            Fail(v.at, std::move(message));
        };
        int32_t n = 0;
        if (inPlace) {
            if (v.primitive != TypeIndex<SaveEnumTypes, E>())
                fail(where.Text() + " is a " + std::string(Enums()[v.primitive].name) +
                     ", not the expected " + std::string(Enum<E>::name));
            n = s_.Int32(v);
        } else {
            const Object& o = EnumObject<E>(v, where);
            const Value& value = s_.ValueOf(o, 0);
            if (!value.Is(kInt32))
                fail(where.Text() + " holds no enumeration value");
            n = s_.Int32(value);
        }
        if (!IsKnownEnum(static_cast<E>(n)))
            fail(where.Text() + ": " + std::to_string(n) + " is not a known " +
                 std::string(Enum<E>::name));
        out = static_cast<E>(n);
    }
    template <class T>
    void ReadField(const Value& v, uint32_t, const Where& where, std::shared_ptr<T>& out) {
        out = Shared<T>(v, where);
    }
    template <class T>
    void ReadField(const Value& v, uint32_t, const Where& where, std::optional<T>& out) {
        out.reset();
        if (v.IsNull())
            return;
        T record;
        Read(Open<T>(v, where), record);
        out = std::move(record);
    }
    template <class X>
    void ReadField(const Value& v, uint32_t holder, const Where& where, std::vector<X>& out) {
        out.clear();
        constexpr std::string_view element = ElementName<std::vector<X>>();
        constexpr uint16_t id = std::is_same_v<X, std::string> ? stream::Layout::kStrings
                                : std::is_same_v<X, int32_t>   ? stream::Layout::kInt32s
                                                               : SpecIndex<Target<X>>();
        // Room for the whole count at once, charged as built: a run of empty entries is a few
        // bytes of file for any count.
        auto reserve = [&](uint32_t n) {
            Spend(size_t{n} * sizeof(X));
            out.reserve(n);
        };
        ForEachItem(v, holder, where, element, id, reserve, [&](const Value& item) {
            if constexpr (std::is_same_v<X, int32_t>) {
                out.push_back(s_.Int32(item));
            } else if constexpr (std::is_same_v<X, std::string>) {
                ReadField(item, holder, where, out.emplace_back());
            } else if constexpr (std::is_same_v<X, std::shared_ptr<Target<X>>>) {
                out.push_back(Shared<Target<X>>(item, where));
            } else {
                X record;
                Read(Open<X>(item, where), record);
                out.push_back(std::move(record));
            }
        });
    }

    // The elements of a list, up to its count, empty entries left out.
    template <class R, class F>
    void ForEachItem(const Value& v, uint32_t holder, const Where& where, std::string_view element,
                     uint16_t id, R reserve, F each) {
        if (v.IsNull())
            return;
        const Object* list = v.IsObject() ? &s_.Get(v.at) : nullptr;
        if (!list || list->kind != ObjectKind::Class ||
            s_.LayoutOf(*list).role != stream::Role::List || s_.LayoutOf(*list).spec != id)
            NotA(v, "list of " + std::string(element), where, holder);
        const Value& items = s_.ValueOf(*list, 0);
        const Value& count = s_.ValueOf(*list, 1);
        if (items.kind == ValueKind::Missing || count.kind == ValueKind::Missing ||
            !count.Is(kInt32))
            Fail(v.at, where.Text() + " is a list without its items or count");
        const int32_t size = s_.Int32(count);
        if (items.IsNull())
            return;
        if (!items.IsObject() || s_.Get(items.at).kind != ObjectKind::Array)
            Fail(v.at, where.Text() + " has no array of items");
        const Object& array = s_.Get(items.at);
        if (size < 0 || static_cast<uint32_t>(size) > array.count)
            Fail(v.at, where.Text() + " counts " + std::to_string(size) + " items in an array of " +
                           std::to_string(array.count));
        const bool ints = id == stream::Layout::kInt32s;
        if (ints != (array.elementBinary == kPrimitiveType && array.elementPrimitive == kInt32))
            Fail(items.at, where.Text() + " holds items of the wrong type");
        const auto n = static_cast<uint32_t>(size);
        reserve(n);
        if (array.packed) {
            for (uint32_t i = 0; i < n; ++i) {
                Spend();
                each(Value{array.first + 4 * i, ValueKind::Primitive, array.elementPrimitive});
            }
            return;
        }
        uint32_t i = 0;
        for (uint32_t k = 0; k < array.kept && i < n; ++k) {
            const Value& item = s_.values[array.first + k];
            if (item.kind == ValueKind::Nulls) {
                for (uint32_t r = 0; r < item.at && i < n; ++r, ++i)
                    Spend();
                continue;
            }
            Spend();
            ++i;
            if (!item.IsNull())
                each(item);
        }
    }

    // Records whose identity the game relies on come back as one object per file object.
    template <class T>
    std::shared_ptr<T> Shared(const Value& v, const Where& where) {
        if (v.IsNull())
            return nullptr;
        constexpr uint16_t spec = SpecIndex<T>();
        if (v.IsObject()) {
            if (const uint32_t seen = seenAt_.Find(v.at); seen != 0 && seen_[seen - 1].spec == spec)
                return std::static_pointer_cast<T>(seen_[seen - 1].record);
        }
        const uint32_t object = Open<T>(v, where);
        Spend(2 * sizeof(void*) + 8 + sizeof(Seen));  // the shared pointer's block, the entry
        auto record = std::make_shared<T>();
        Read(object, *record);
        // A file object read as two records (of different types) is refused by Open.
        if (seenAt_.FindOrAdd(object, static_cast<uint32_t>(seen_.size() + 1)) == 0)
            seen_.push_back({record, spec});
        return record;
    }

    struct Seen {
        std::shared_ptr<void> record;
        uint16_t spec = 0;
    };

    const Stream& s_;
    size_t work_ = 0;
    size_t built_;                    // bytes of records still allowed
    size_t limit_ = kNameCharacters;  // of the texts of the member being read
    std::vector<uint8_t> checked_;
    // The shared records built so far, by their object in the file.
    IdTable<uint64_t, uint32_t, NumberHash> seenAt_;
    std::vector<Seen> seen_;
};

template <class T>
Decoded<T> DecodeStream(const Stream& s) {
    Decoded<T> out;
    try {
        out.record = Decoder(s).Root<T>();
    } catch (const StreamFailure& f) {
        out.error = {f.offset, f.message};
    } catch (const std::bad_alloc&) {
        out.error = {0, "the file needs more memory than is available"};
    }
    return out;
}

template <class T>
Decoded<T> DecodeBytes(std::span<const uint8_t> bytes) {
    if (bytes.size() > kMaxSaveBytes)
        return {std::nullopt, FileTooLarge(bytes.size())};
    std::optional<Stream> s;
    try {
        s = ReadStream(bytes);
    } catch (const StreamFailure& f) {
        return {std::nullopt, {f.offset, f.message}};
    } catch (const std::bad_alloc&) {
        return {std::nullopt, {0, "the stream needs more memory than is available"}};
    }
    return DecodeStream<T>(*s);
}

}  // namespace

DecodeError FileTooLarge(uint64_t size) {
    return {0, "the file is larger than any save (" + std::to_string(size) + " bytes, at most " +
                   std::to_string(kMaxSaveBytes) + ")"};
}

Decoded<GlobalDataSave> DecodeGlobal(const Stream& s) {
    return DecodeStream<GlobalDataSave>(s);
}
Decoded<HeroesDataSave> DecodeHeroes(const Stream& s) {
    return DecodeStream<HeroesDataSave>(s);
}
Decoded<InventoryDataSave> DecodeInventory(const Stream& s) {
    return DecodeStream<InventoryDataSave>(s);
}

Decoded<GlobalDataSave> DecodeGlobal(std::span<const uint8_t> bytes) {
    return DecodeBytes<GlobalDataSave>(bytes);
}
Decoded<HeroesDataSave> DecodeHeroes(std::span<const uint8_t> bytes) {
    return DecodeBytes<HeroesDataSave>(bytes);
}
Decoded<InventoryDataSave> DecodeInventory(std::span<const uint8_t> bytes) {
    return DecodeBytes<InventoryDataSave>(bytes);
}

}  // namespace gh::save
