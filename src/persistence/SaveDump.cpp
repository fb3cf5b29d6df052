/*
 * Turns the bytes of a save into JSON in three stages: ReadStream parses them, a Decode function
 * chosen by the root's class name judges the result, and Dumper walks the parsed Stream rather
 * than the decoded record. Dumper recurses from Record through Field, List and Item, picking
 * conversions from the schema's FieldSpec, while one shared counter bounds how much it puts out.
 * The walk relies on types and positions being right, so it has to follow a successful decode. A
 * refusal comes back as nullopt with `error` filled in.
 */
#include "persistence/SaveDump.h"

#include <new>

#include "persistence/SaveSchema.h"
#include "persistence/SaveStream.h"

namespace gh::save {

namespace {

using nlohmann::ordered_json;
using stream::Object;
using stream::Value;
using stream::ValueKind;

std::string DateText(const DateTime& d) {
    const std::string iso = d.ToIso();
    return d.kind == DateTimeKind::Utc ? iso + "Z" : iso;
}

// A shared record is shown in full wherever it is reached, so a crafted file of a few
// kilobytes could reference its way to billions of values; no real save comes near this.
constexpr size_t kValueBudget = size_t{1} << 20;

// Thrown by Spend to leave the whole recursion at once. It carries nothing, because the catch in
// DumpSave supplies the offset and message.
struct TooLarge {};

// Walks what the loader has already accepted, so every type is known to be right; only the
// fields the game reads are shown, which also keeps the walk to the records' own tree.
class Dumper {
  public:
    explicit Dumper(const Stream& s) : s_(s) {}

    ordered_json Record(const Value& v, std::string_view name) {
        Spend();
        if (!v.IsObject())
            return nullptr;
        const Object& o = s_.Get(v.at);
        // The result is dereferenced at once, so `name` must be a save record: here it is the
        // accepted root's name or a type taken from the schema.
        const RecordSpec& spec = *FindRecord(name);
        ordered_json out = ordered_json::object();
        for (size_t f = 0; f < spec.fields.size(); ++f) {
            const Value& x = s_.ValueOf(o, f);
            // A field the file lacks is left out of the object, whereas one stored as null appears
            // as null.
            if (x.kind != ValueKind::Missing)
                out[std::string(spec.fields[f].name)] = Field(spec.fields[f], x);
        }
        return out;
    }

  private:
    void Spend() {
        if (++spent_ > kValueBudget)
            throw TooLarge{};
    }

    ordered_json Field(const FieldSpec& f, const Value& v) {
        Spend();
        if (v.IsNull())
            return nullptr;
        switch (f.kind) {
            case FieldKind::Int32:
                return s_.Int32(v);
            case FieldKind::Bool:
                return s_.bytes[v.at] != 0;
            case FieldKind::Date: {
                // One 64-bit word holds both parts: the low 62 bits are the ticks and the top two
                // the kind, so a word of 2^62 + 5 gives 5 ticks and kind 1.
                const uint64_t bits = s_.Bits64(v);
                DateTime d;
                d.ticks = static_cast<int64_t>(bits & ((uint64_t{1} << 62) - 1));
                d.kind = static_cast<DateTimeKind>(bits >> 62);
                return DateText(d);
            }
            case FieldKind::String:
                return s_.Text(s_.Get(v.at));
            // An enumeration comes in two shapes: a plain value whose `at` already points at the
            // number, or an object whose slot 0 holds it.
            case FieldKind::Enum:
                return FindEnum(f.type)->text(
                    s_.Int32(v.kind == ValueKind::Enum ? v : s_.ValueOf(s_.Get(v.at), 0)));
            case FieldKind::Record:
                return Record(v, f.type);
            case FieldKind::List:
                return List(f, v);
        }
        return nullptr;
    }

    ordered_json Item(const FieldSpec& f, const Value& x) {
        if (x.IsNull())
            return nullptr;
        if (f.type == "System.Int32")
            return s_.Int32(x);
        if (f.type == "System.String")
            return s_.Text(s_.Get(x.at));
        return Record(x, f.type);
    }

    ordered_json List(const FieldSpec& f, const Value& v) {
        const Object& list = s_.Get(v.at);
        ordered_json out = ordered_json::array();
        const Value& items = s_.ValueOf(list, 0);
        if (items.IsNull())
            return out;
        // The list's own count decides the length, not the array behind it, which may have spare
        // elements at its end.
        const auto size = static_cast<uint32_t>(s_.Int32(s_.ValueOf(list, 1)));
        const Object& array = s_.Get(items.at);
        if (array.packed) {
            for (uint32_t i = 0; i < size; ++i) {
                Spend();
                out.push_back(s_.PackedInt32(array, i));
            }
            return out;
        }
        // `i` counts list elements and `k` kept values, which differ because a run of nulls is one
        // value with its length in `at`. With size 3, the kept values A and a run of 4 give A,
        // null, null.
        uint32_t i = 0;
        for (uint32_t k = 0; k < array.kept && i < size; ++k) {
            const Value& x = s_.values[array.first + k];
            const uint32_t run = x.kind == ValueKind::Nulls ? x.at : 1;
            for (uint32_t r = 0; r < run && i < size; ++r, ++i) {
                Spend();
                out.push_back(
                    Item(f, x.kind == ValueKind::Nulls ? Value{0, ValueKind::Null, 0} : x));
            }
        }
        return out;
    }

    const Stream& s_;
    size_t spent_ = 0;
};

}  // namespace

std::optional<ordered_json> DumpSave(std::span<const uint8_t> bytes, DecodeError& error) {
    if (bytes.size() > kMaxSaveBytes) {
        error = FileTooLarge(bytes.size());
        return std::nullopt;
    }
    std::optional<Stream> read;
    try {
        read = ReadStream(bytes);
    } catch (const StreamFailure& f) {
        error = {f.offset, f.message};
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        error = {0, "the stream needs more memory than is available"};
        return std::nullopt;
    }
    const Stream& s = *read;
    const Object& root = s.Get(s.root);
    // Only a class object has a layout to ask for a name; a string or array as root gets the empty
    // name and takes the last branch below.
    const std::string_view rootName =
        root.kind == stream::ObjectKind::Class ? s.LayoutOf(root).name : "";
    bool ok = false;
    if (rootName == "GlobalDataSave") {
        const auto d = DecodeGlobal(s);
        ok = d.record.has_value();
        error = d.error;
    } else if (rootName == "HeroesDataSave") {
        const auto d = DecodeHeroes(s);
        ok = d.record.has_value();
        error = d.error;
    } else {
        // Anything else is judged, and refused, as an inventory file.
        const auto d = DecodeInventory(s);
        ok = d.record.has_value();
        error = d.error;
    }
    if (!ok)
        return std::nullopt;
    ordered_json out = ordered_json::object();
    try {
        out[std::string(rootName)] = Dumper(s).Record({s.root, ValueKind::Object, 0}, rootName);
    } catch (const TooLarge&) {
        error = {root.offset, "the file repeats its records more often than any save"};
        return std::nullopt;
    }
    return out;
}

}  // namespace gh::save
