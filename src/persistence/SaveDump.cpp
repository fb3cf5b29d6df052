/*
 * Shows a save file as JSON. DumpSave parses the bytes into a Document, chooses a loader by the
 * root's class name and runs it purely as a check; only if that succeeds does a Dumper walk the
 * Document along the schema. The output therefore shows what the file holds, not the loaded
 * record: absent members are left out and null ones appear as null. A walk that exceeds the value
 * budget ends in an error.
 */
#include "persistence/SaveDump.h"

#include "persistence/SaveSchema.h"
#include "persistence/nrbf/Reader.h"

namespace gh::save {

namespace {

using nlohmann::ordered_json;
using nrbf::Object;
using nrbf::Value;

// Only UTC dates get a suffix; the other kinds keep the text ToIso returns.
std::string DateText(const DateTime& d) {
    const std::string iso = d.ToIso();
    return d.kind == DateTimeKind::Utc ? iso + "Z" : iso;
}

// A shared record is shown in full wherever it is reached, so a crafted file of a few
// kilobytes could reference its way to billions of values; no real save comes near this.
constexpr size_t kValueBudget = size_t{1} << 20;

struct TooLarge {};

// Walks what the loader has already accepted, so every type is known to be right; only the
// fields the game reads are shown, which also keeps the walk to the records' own tree.
class Dumper {
  public:
    explicit Dumper(const nrbf::Document& doc) : doc_(doc) {}

    // Members come out in the schema's order, which ordered_json preserves, whatever their order
    // in the file.
    ordered_json Record(const Value& v, std::string_view name) {
        Spend();
        if (!v.IsObject())
            return nullptr;
        const Object& o = doc_.Get(v.object);
        const nrbf::ClassLayout& layout = doc_.LayoutOf(o);
        ordered_json out = ordered_json::object();
        for (const FieldSpec& f : FindRecord(name)->fields) {
            const int m = layout.Find(f.name);
            if (m >= 0)
                out[std::string(f.name)] = Field(f, o.values[static_cast<size_t>(m)]);
        }
        return out;
    }

  private:
    // Records, fields and list elements cost one unit each. A TeamPreset in a list takes four: one
    // as element, one as record and two for its members.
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
                return v.AsInt32();
            case FieldKind::Bool:
                return v.AsBool();
            case FieldKind::Date:
                return DateText(v.AsDate());
            case FieldKind::String:
                return doc_.Get(v.object).text;
            case FieldKind::Enum: {
                const Object& e = doc_.Get(v.object);
                const int32_t n =
                    e.values[static_cast<size_t>(doc_.LayoutOf(e).Find("value__"))].AsInt32();
                return FindEnum(f.type)->text(n);
            }
            case FieldKind::Record:
                return Record(v, f.type);
            case FieldKind::List:
                return List(f, v);
        }
        return nullptr;
    }

    // Reads the first _size slots, as the loader does, but keeps empty ones: {a, null, b} shows
    // three entries where the loaded list has two.
    ordered_json List(const FieldSpec& f, const Value& v) {
        const Object& list = doc_.Get(v.object);
        const nrbf::ClassLayout& layout = doc_.LayoutOf(list);
        ordered_json out = ordered_json::array();
        const Value& items = list.values[static_cast<size_t>(layout.Find("_items"))];
        if (items.IsNull())
            return out;
        const int32_t size = list.values[static_cast<size_t>(layout.Find("_size"))].AsInt32();
        const Object& array = doc_.Get(items.object);
        for (int32_t i = 0; i < size; ++i) {
            Spend();
            const Value& x = array.values[static_cast<size_t>(i)];
            if (x.IsNull())
                out.push_back(nullptr);
            else if (f.type == "System.Int32")
                out.push_back(x.AsInt32());
            else if (f.type == "System.String")
                out.push_back(doc_.Get(x.object).text);
            else
                out.push_back(Record(x, f.type));
        }
        return out;
    }

    const nrbf::Document& doc_;
    size_t spent_ = 0;
};

}  // namespace

std::optional<ordered_json> DumpSave(std::span<const uint8_t> bytes, DecodeError& error) {
    nrbf::ReadOptions options;
    options.allowClass = IsKnownClass;
    const auto stream = nrbf::Read(bytes, options);
    if (!stream) {
        error = {stream.error.offset, stream.error.message};
        return std::nullopt;
    }
    const nrbf::Document& doc = *stream.document;
    const Object& root = doc.Get(doc.root);
    const std::string rootName = root.kind == Object::Kind::Class ? doc.LayoutOf(root).name : "";
    bool ok = false;
    if (rootName == "GlobalDataSave") {
        // The loader parses the bytes again by itself. Its record is discarded; what counts is
        // whether there is one, and the error if not.
        const auto d = DecodeGlobal(bytes);
        ok = d.record.has_value();
        error = d.error;
    } else if (rootName == "HeroesDataSave") {
        const auto d = DecodeHeroes(bytes);
        ok = d.record.has_value();
        error = d.error;
    } else {
        // Anything else is judged, and refused, as an inventory file.
        const auto d = DecodeInventory(bytes);
        ok = d.record.has_value();
        error = d.error;
    }
    if (!ok)
        return std::nullopt;
    ordered_json out = ordered_json::object();
    try {
        out[rootName] = Dumper(doc).Record(Value::Ref(doc.root), rootName);
    } catch (const TooLarge&) {
        // The JSON built so far is given up, so a caller does not get a dump that was cut short.
        error = {doc.OffsetOf(doc.root), "the file repeats its records more often than any save"};
        return std::nullopt;
    }
    return out;
}

}  // namespace gh::save
