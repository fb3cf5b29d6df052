// The save records straight to file bytes, laid out as the platform's serialiser lays them:
// the root, then every object breadth-first in the order it was first referenced, each written
// once; strings and enumerations in place; every class layout in full once and through its
// first object's id afterwards; equal strings and the empty arrays of one element type shared.
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "persistence/IdTable.h"
#include "persistence/SaveCodec.h"
#include "persistence/SaveMembers.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Wire.h"

namespace gh::save {

namespace {

using namespace nrbf::wire;

constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// One tag per class layout and per element type of the empty arrays.
template <class T>
struct Tag {
    // The addresses are the keys, not the values: each T has its own static members, whose
    // addresses identify the type in layouts_ and emptyArrays_ without comparing names.
    static constexpr char layout = 0;
    static constexpr char emptyArray = 0;
};

// Giving an object its id and writing it are separate steps: Fresh takes the next id and queues
// the object, the holder writes the reference, and Run works through the queue in order. The queue
// and the tables keep pointers and views into the record, so it must not change during the run.
// Run moves the buffer out, so one Writer serves one record.
class Writer {
  public:
    template <class Root>
    Bytes Run(const Root& root) {
        // Room for a full heroes file without growing; the pages stay untouched until used.
        out_.reserve(size_t{1} << 18);
        out_.resize(size_t{1} << 12);
        queue_.reserve(4096);
        U8(kHeader);
        // Root id 1, header id -1, then format version 1.0, in the order the reader takes them. Id
        // 1 is thereby spent and the counter goes on at 2.
        I32(1);
        I32(-1);
        I32(1);
        I32(0);
        next_ = 2;
        WriteRecord<Root>(*this, &root, 1);
        while (head_ < queue_.size()) {
            // Copied before the call: writing an object may push to queue_ and move its storage.
            const Pending p = queue_[head_++];
            p.write(*this, p.object, p.id);
        }
        U8(kMessageEnd);
        out_.resize(size_);
        return std::move(out_);
    }

  private:
    using WriteFn = void (*)(Writer&, const void*, int32_t);
    struct Pending {
        const void* object;
        WriteFn write;
        int32_t id;
    };

    // The pointer holds until the next Grow, which may move the buffer. With 4096 bytes open and
    // 4090 used, a request for 10 opens 8192.
    uint8_t* Grow(size_t n) {
        if (size_ + n > out_.size())
            out_.resize(std::max(out_.size() * 2, size_ + n));  // within the reserve: no copy
        uint8_t* at = out_.data() + size_;
        size_ += n;
        return at;
    }
    void U8(uint8_t v) { *Grow(1) = v; }
    void I32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        uint8_t* p = Grow(4);
        p[0] = static_cast<uint8_t>(u);
        p[1] = static_cast<uint8_t>(u >> 8);
        p[2] = static_cast<uint8_t>(u >> 16);
        p[3] = static_cast<uint8_t>(u >> 24);
    }
    void U64(uint64_t v) {
        uint8_t* p = Grow(8);
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    void Text(std::string_view s) {
        auto n = static_cast<uint32_t>(s.size());
        // The length goes first, seven bits to a byte, lowest first, with the high bit set while
        // more follow. Five bytes are set aside for it and the unused ones given back: 200 is
        // written as C8 01, so used is 2 and size_ drops by 3.
        uint8_t* p = Grow(5 + s.size());
        size_t used = 0;
        while (n >= 0x80) {
            p[used++] = static_cast<uint8_t>(n | 0x80);
            n >>= 7;
        }
        p[used++] = static_cast<uint8_t>(n);
        if (!s.empty())
            std::memcpy(p + used, s.data(), s.size());
        size_ -= 5 - used;
    }

    int32_t Fresh(const void* object, WriteFn write) {
        const int32_t id = next_++;
        queue_.push_back({object, write, id});
        return id;
    }
    void Reference(int32_t id) {
        U8(kMemberReference);
        I32(id);
    }
    void Library() {
        if (library_ != 0)
            return;
        library_ = next_++;
        U8(kLibraryRecord);
        I32(library_);
        Text(kLibrary);
    }
    // True when the layout was written in full just now; otherwise the record refers to it.
    bool Layout(const void* tag, int32_t id) {
        // Zero means the tag is new and id is now the one later objects of this class point to, so
        // the caller must write the full layout under it. The library record has to come before
        // that layout, which names it by id.
        if (const int32_t first = layouts_.FindOrAdd(tag, id)) {
            U8(kClassWithId);
            I32(id);
            I32(first);
            return false;
        }
        Library();
        return true;
    }

    void String(const std::string& s) {
        // next_ is only looked at here and advanced once the text proves new, so a repeated string
        // uses up no id.
        const int32_t id = next_;
        if (const int32_t seen = strings_.FindOrAdd(s, id)) {
            Reference(seen);
            return;
        }
        ++next_;
        U8(kObjectString);
        I32(id);
        Text(s);
    }

    // Objects held by shared pointer are told apart by address, so two holders of one object refer
    // to one id. The id is entered before the object is written, which lets a cycle of pointers
    // end in a reference.
    template <class T>
    void Shared(const T* p) {
        if (!p) {
            U8(kObjectNull);
            return;
        }
        if (const int32_t seen = shared_.FindOrAdd(p, next_)) {
            Reference(seen);
            return;
        }
        Reference(Fresh(p, &WriteRecord<T>));
    }

    // An enumeration is written inside its holder under a negative id whose number still comes
    // from the common counter: with next_ at 7 it gets -7 and the next object 8. The first of its
    // type spells out a class with the one member value__, later ones name that first id.
    template <class E>
    void EnumValue(E value) {
        const int32_t id = -(next_++);
        if (Layout(&Tag<E>::layout, id)) {
            U8(kClassWithMembersAndTypes);
            I32(id);
            Text(Enum<E>::name);
            I32(1);
            Text("value__");
            U8(kPrimitiveType);
            U8(kInt32);
            I32(library_);
        }
        I32(static_cast<int32_t>(value));
    }

    // The branch taken must agree with what MemberType and MemberInfo declared for the same F. A
    // date packs its kind into the two bits above 62 bits of ticks: kind 1 with 5 ticks gives
    // 0x4000000000000005. An empty optional becomes a null; a list or a record held by value is
    // queued as an object of its own.
    template <class F>
    void Value(const F& v) {
        constexpr FieldKind kind = KindOf<F>();
        if constexpr (kind == FieldKind::Int32)
            I32(v);
        else if constexpr (kind == FieldKind::Bool)
            U8(v ? 1 : 0);
        else if constexpr (kind == FieldKind::Date)
            U64((static_cast<uint64_t>(v.ticks) & ((uint64_t{1} << 62) - 1)) |
                (static_cast<uint64_t>(v.kind) << 62));
        else if constexpr (kind == FieldKind::String)
            String(v);
        else if constexpr (kind == FieldKind::Enum)
            EnumValue(v);
        else if constexpr (kind == FieldKind::List)
            Reference(Fresh(&v, &WriteList<F>));
        else if constexpr (std::is_same_v<F, std::shared_ptr<Target<F>>>)
            Shared(v.get());
        else if constexpr (std::is_same_v<F, std::optional<Target<F>>>)
            v ? Reference(Fresh(&*v, &WriteRecord<Target<F>>)) : U8(kObjectNull);
        else
            Reference(Fresh(&v, &WriteRecord<F>));
    }

    template <class F>
    void MemberType() {
        constexpr FieldKind kind = KindOf<F>();
        if constexpr (kind == FieldKind::String)
            U8(kStringType);
        else if constexpr (kind == FieldKind::Enum || kind == FieldKind::Record)
            U8(kClassType);
        else if constexpr (kind == FieldKind::List)
            U8(kSystemClassType);
        else
            U8(kPrimitiveType);
    }
    template <class F>
    void MemberInfo() {
        constexpr FieldKind kind = KindOf<F>();
        if constexpr (kind == FieldKind::Int32)
            U8(kInt32);
        else if constexpr (kind == FieldKind::Bool)
            U8(kBoolean);
        else if constexpr (kind == FieldKind::Date)
            U8(kDateTime);
        else if constexpr (kind == FieldKind::Enum || kind == FieldKind::Record) {
            Text(TypeName<F>());
            I32(library_);
        } else if constexpr (kind == FieldKind::List) {
            Text(ListClassName<F>());
        }
    }

    template <class T>
    static void WriteRecord(Writer& w, const void* object, int32_t id) {
        const T& record = *static_cast<const T*>(object);
        if (w.Layout(&Tag<T>::layout, id)) {
            w.U8(kClassWithMembersAndTypes);
            w.I32(id);
            w.Text(Record<T>::name);
            w.I32(static_cast<int32_t>(MemberCount<T>()));
            // Names, type bytes and type details go out as three runs over the members, since the
            // reader takes them that way. The values below carry no names and are matched by
            // position, so ForEachMember must keep one order throughout.
            ForEachMember<T>([&](const auto& m) { w.Text(m.name); });
            ForEachMember<T>([&](const auto& m) {
                w.MemberType<std::remove_cvref_t<decltype(record.*m.field)>>();
            });
            ForEachMember<T>([&](const auto& m) {
                w.MemberInfo<std::remove_cvref_t<decltype(record.*m.field)>>();
            });
            w.I32(w.library_);
        }
        ForEachMember<T>([&](const auto& m) { w.Value(record.*m.field); });
    }

    template <class L>
    static const std::string& ListClassName() {
        using E = typename IsVector<L>::Element;
        constexpr bool platform = std::is_same_v<E, std::string> || std::is_same_v<E, int32_t>;
        static const std::string name = "System.Collections.Generic.List`1[[" +
                                        std::string(ElementName<L>()) + ", " +
                                        std::string(platform ? kCoreLibrary : kLibrary) + "]]";
        return name;
    }

    template <class L>
    static void WriteList(Writer& w, const void* object, int32_t id) {
        using E = typename IsVector<L>::Element;
        const L& list = *static_cast<const L*>(object);
        if (w.Layout(&Tag<L>::layout, id)) {
            w.U8(kSystemClassWithMembersAndTypes);
            w.I32(id);
            w.Text(ListClassName<L>());
            w.I32(3);
            w.Text("_items");
            w.Text("_size");
            w.Text("_version");
            // Three type bytes come first, then the details: that of the array type, if it has
            // one, followed by a kInt32 each for _size and _version. A string array has no detail.
            if constexpr (std::is_same_v<E, std::string>) {
                w.U8(kStringArrayType);
                w.U8(kPrimitiveType);
                w.U8(kPrimitiveType);
            } else if constexpr (std::is_same_v<E, int32_t>) {
                w.U8(kPrimitiveArrayType);
                w.U8(kPrimitiveType);
                w.U8(kPrimitiveType);
                w.U8(kInt32);
            } else {
                w.U8(kClassType);
                w.U8(kPrimitiveType);
                w.U8(kPrimitiveType);
                static const std::string arrayName = std::string(ElementName<L>()) + "[]";
                w.Text(arrayName);
                w.I32(w.library_);
            }
            w.U8(kInt32);
            w.U8(kInt32);
        }
        if (list.empty()) {
            // EmptyArray enters next_ for a new type and returns 0; Fresh then takes that very
            // number, so nothing may draw an id between the two.
            const int32_t seen = w.EmptyArray(&Tag<L>::emptyArray);
            w.Reference(seen ? seen : w.Fresh(&list, &WriteArray<L>));
        } else {
            w.Reference(w.Fresh(&list, &WriteArray<L>));
        }
        const auto size = static_cast<int32_t>(list.size());
        w.I32(size);
        w.I32(size);
    }

    int32_t EmptyArray(const void* tag) { return emptyArrays_.FindOrAdd(tag, next_); }

    void Nulls(size_t run) {
        if (run == 1) {
            U8(kObjectNull);
        } else if (run > 1 && run < 256) {
            U8(kNulls256);
            U8(static_cast<uint8_t>(run));
        } else if (run >= 256) {
            U8(kNulls);
            I32(static_cast<int32_t>(run));
        }
    }

    // The list's array at the capacity a list grown by adding has: 0, 4, 8, 16 …
    template <class L>
    static void WriteArray(Writer& w, const void* object, int32_t id) {
        using E = typename IsVector<L>::Element;
        const L& list = *static_cast<const L*>(object);
        // 3 entries give 4, 5 give 8 and 8 stay 8. The capacity is thus at least the size, and the
        // subtractions below cannot wrap.
        const size_t capacity = list.empty() ? 0 : std::max<size_t>(4, std::bit_ceil(list.size()));
        const auto length = static_cast<int32_t>(capacity);
        if constexpr (std::is_same_v<E, int32_t>) {
            w.U8(kArraySinglePrimitive);
            w.I32(id);
            w.I32(length);
            w.U8(kInt32);
            for (const int32_t v : list)
                w.I32(v);
            std::memset(w.Grow(4 * (capacity - list.size())), 0, 4 * (capacity - list.size()));
            return;
        } else if constexpr (std::is_same_v<E, std::string>) {
            w.U8(kArraySingleString);
            w.I32(id);
            w.I32(length);
            for (const std::string& s : list)
                w.String(s);
            w.Nulls(capacity - list.size());
        } else {
            w.U8(kBinaryArray);
            w.I32(id);
            w.U8(0);
            w.I32(1);
            w.I32(length);
            w.U8(kClassType);
            w.Text(ElementName<L>());
            w.I32(w.library_);
            // Counts null entries not yet written. They go out before the next reference, and
            // those at the end join the spare capacity: 5 entries with the last one null have
            // capacity 8 and end in one run of 1 + 8 - 5 = 4.
            size_t run = 0;
            for (const E& e : list) {
                if constexpr (std::is_same_v<E, std::shared_ptr<Target<E>>>) {
                    if (!e) {
                        ++run;
                        continue;
                    }
                    w.Nulls(std::exchange(run, 0));
                    w.Shared(e.get());
                } else {
                    w.Reference(w.Fresh(&e, &WriteRecord<E>));
                }
            }
            w.Nulls(run + capacity - list.size());
        }
    }

    Bytes out_;
    size_t size_ = 0;
    // One counter for objects, strings, enumerations and the library, so no two of them share a
    // number.
    int32_t next_ = 1;
    int32_t library_ = 0;
    std::vector<Pending> queue_;
    size_t head_ = 0;
    IdTable<const void*, int32_t, NumberHash> layouts_;
    IdTable<const void*, int32_t, NumberHash> emptyArrays_;
    IdTable<const void*, int32_t, NumberHash> shared_;
    IdTable<std::string_view, int32_t, TextHash> strings_;
};

}  // namespace

Bytes EncodeGlobal(const GlobalDataSave& record) {
    return Writer().Run(record);
}
Bytes EncodeHeroes(const HeroesDataSave& record) {
    return Writer().Run(record);
}
Bytes EncodeInventory(const InventoryDataSave& record) {
    return Writer().Run(record);
}

// Encodes the record and reads the bytes back, so the graph shows what a file would hold and no
// separate walk over the record has to be kept in step with the Writer.
nrbf::Document GlobalDocument(const GlobalDataSave& record) {
    return *nrbf::Read(EncodeGlobal(record)).document;
}
nrbf::Document HeroesDocument(const HeroesDataSave& record) {
    return *nrbf::Read(EncodeHeroes(record)).document;
}
nrbf::Document InventoryDocument(const InventoryDataSave& record) {
    return *nrbf::Read(EncodeInventory(record)).document;
}

}  // namespace gh::save
