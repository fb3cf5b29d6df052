// The game's side of the interop checks: writes the files the platform's serialiser must read,
// and reads the files it wrote, comparing every value, the sharing of objects and the order
// of the records with what the game itself would write.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace {

using namespace gh;
using namespace gh::nrbf;

// Every layout and class type below names this same library, and the text is part of what gets
// written.
const std::string kLibrary = "Grimhollow, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Builds the graph that both sides must agree on. It is built afresh for writing, for the value
// comparison and for the record comparison, so it has to come out the same each time: no clock, no
// random values. Layouts are added before objects, because each object names its layout by index.
Document Sample() {
    Document doc;
    const auto i32 = TypeSpec::Primitive(PrimitiveType::Int32);
    // An enumeration is stored as a small class with the one field value__, which is how .NET lays
    // enumerations out.
    const auto kindLayout = doc.AddLayout({"Kind", kLibrary, {{"value__", i32}}});
    const auto leafLayout = doc.AddLayout(
        {"Leaf",
         kLibrary,
         {{"kind", TypeSpec::Class("Kind", kLibrary)}, {"n", i32}, {"label", TypeSpec::String()}}});
    const ListType leafList = ListType::Classes("Leaf", kLibrary);
    const ListType strings = ListType::Strings();
    const ListType ints = ListType::Int32s();
    const auto leaf = TypeSpec::Class("Leaf", kLibrary);
    const auto str = TypeSpec::String();
    const auto flag = TypeSpec::Primitive(PrimitiveType::Boolean);
    const auto date = TypeSpec::Primitive(PrimitiveType::DateTime);
    // The order of these fields is the order in which the root object's values must be given
    // below. The names tell which case each field covers: nulls, empty lists, shared objects,
    // integer limits, text outside ASCII and the three kinds of date.
    const auto boxLayout = doc.AddLayout({"Box",
                                          kLibrary,
                                          {{"leaves", leafList.ListSpec()},
                                           {"first", leaf},
                                           {"again", leaf},
                                           {"missing", leaf},
                                           {"names", strings.ListSpec()},
                                           {"numbers", ints.ListSpec()},
                                           {"noNumbers", ints.ListSpec()},
                                           {"noNames", strings.ListSpec()},
                                           {"sparse", leafList.ListSpec()},
                                           {"noLeaves", leafList.ListSpec()},
                                           {"empty", str},
                                           {"accented", str},
                                           {"cjk", str},
                                           {"emoji", str},
                                           {"yes", flag},
                                           {"no", flag},
                                           {"min", i32},
                                           {"max", i32},
                                           {"local", date},
                                           {"utc", date},
                                           {"unspecified", date}}});

    // Includes a number too large for one byte and a negative one, so the full signed width of the
    // enumeration is exercised.
    const int32_t kinds[] = {0, 1, 2, 1000, -3};
    std::vector<Value> leaves;
    // Makes five leaves with n running -3, 4, 11, 18, 25. Even ones carry the label "Sword" and
    // odd ones a null label, so repeated text and null strings both occur. Each leaf gets a kind
    // object of its own.
    for (int i = 0; i < 5; ++i) {
        const Value kind = Value::Ref(doc.AddClass(kindLayout, {Value::Int32(kinds[i])}, true));
        leaves.push_back(Value::Ref(doc.AddClass(
            leafLayout,
            {kind, Value::Int32(i * 7 - 3), i % 2 == 0 ? doc.String("Sword") : Value::Null()})));
    }
    // One leaf followed by 299 nulls. The format has a short form for a run of nulls whose count
    // is a single byte, at most 255, so this run needs the form with the wider count.
    std::vector<Value> sparse(300, Value::Null());
    // The same leaf also sits in the main list, so it is shared between two lists.
    sparse[0] = leaves[4];
    DateTime local = DateTime::FromCivil(2024, 2, 29, 23, 59, 58, DateTimeKind::Local);
    // FromCivil takes whole seconds; the extra ticks add a fraction that is lost if a side rounds
    // to seconds.
    local.ticks += 1234567;
    // This leaf is reached three times: from the list, from "first" and from "again". All three
    // must lead to one object after reading, not to equal copies.
    const Value first = leaves[2];
    const ObjectIndex leafListIndex = doc.AddList(leafList, leaves);
    // The root comes last because its references need the indexes of objects already added. Adding
    // a field to the layout means adding a value at the same place here.
    doc.root = doc.AddClass(
        boxLayout,
        {Value::Ref(leafListIndex),
         first,
         first,
         Value::Null(),
         Value::Ref(doc.AddList(strings, {doc.String("Sword"), Value::Null(), doc.String("")})),
         Value::Ref(doc.AddList(
             ints, {Value::Int32(INT32_MIN), Value::Int32(0), Value::Int32(INT32_MAX)})),
         Value::Ref(doc.AddList(ints, {})),
         Value::Ref(doc.AddList(strings, {})),
         Value::Ref(doc.AddList(leafList, sparse)),
         Value::Ref(doc.AddList(leafList, {})),
         doc.String(""),
         doc.String("Zo\u00eb \u00e0 l'\u00c9t\u00e9"),
         doc.String("\u65e5\u672c\u8a9e\u306e\u540d\u524d"),
         doc.String("Guild \U0001F409 of \U0001F5E1"),
         Value::Bool(true),
         Value::Bool(false),
         Value::Int32(INT32_MIN),
         Value::Int32(INT32_MAX),
         Value::Date(local),
         Value::Date(DateTime::FromCivil(1999, 12, 31, 12, 0, 0, DateTimeKind::Utc)),
         Value::Date(DateTime{0, DateTimeKind::Unspecified})});
    return doc;
}

// Fails when the file cannot be opened. An empty file loads as zero bytes and is left for the
// decoder to judge. Binary mode keeps newline translation from altering the bytes on Windows.
bool Load(const char* file, Bytes& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Reads the bytes again just for the list of records met on the way. The result of the read is
// dropped, so callers decode the bytes first and report errors from there.
std::vector<RecordTrace> Trace(const Bytes& bytes) {
    std::vector<RecordTrace> trace;
    ReadOptions options;
    options.trace = &trace;
    Read(bytes, options);
    return trace;
}

// The platform numbers its objects with gaps of its own; what must agree is the sequence of
// records and the classes they hold.
bool SameRecords(const Bytes& theirs, const Bytes& ours) {
    const auto a = Trace(theirs);
    const auto b = Trace(ours);
    // Runs to the longer of the two lists, so that a record missing or added at the end counts as
    // a difference too.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        // The size tests come first in the condition; they keep the comparisons after them from
        // indexing past the shorter list.
        if (i >= a.size() || i >= b.size() || a[i].type != b[i].type || a[i].name != b[i].name) {
            // A side that has already ended shows as type -1 with an empty name.
            std::fprintf(
                stderr, "record %zu differs: theirs at offset %zu is type %d '%s', ours %d '%s'\n",
                i, i < a.size() ? a[i].offset : 0, i < a.size() ? static_cast<int>(a[i].type) : -1,
                i < a.size() ? a[i].name.c_str() : "",
                i < b.size() ? static_cast<int>(b[i].type) : -1,
                i < b.size() ? b[i].name.c_str() : "");
            return false;
        }
    }
    return true;
}

// Returns an exit code: 0 when values, sharing and record order all match, 1 at the first stage
// that fails. Each stage relies on the one before, since a graph can be compared only once the
// bytes have parsed.
int CheckSample(const char* file) {
    Bytes bytes;
    if (!Load(file, bytes)) {
        std::fprintf(stderr, "%s: cannot read\n", file);
        return 1;
    }
    const auto result = Read(bytes);
    if (!result) {
        std::fprintf(stderr, "%s: %s\n", file, result.error.ToString().c_str());
        return 1;
    }
    std::string difference;
    if (!SameGraph(*result.document, Sample(), &difference)) {
        std::fprintf(stderr, "%s: %s\n", file, difference.c_str());
        return 1;
    }
    // Equal graphs can still be written in a different record order, so order is checked
    // separately. SameRecords prints its own message.
    if (!SameRecords(bytes, Write(Sample())))
        return 1;
    std::printf("%s: every value intact, records in the platform's order\n", file);
    return 0;
}

int WriteFile(const std::string& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through the write, so this one test covers both
    // opening and writing.
    return out ? 0 : 1;
}

// One save file against the record the game would write: decoded through the game's own
// loader, then every value and the sharing compared, and the records' order.
template <class Record, class Decode, class ToDocument, class Encode>
bool CheckSave(const std::string& file, const Record& want, Decode decode, ToDocument toDocument,
               Encode encode) {
    Bytes bytes;
    if (!Load(file.c_str(), bytes)) {
        std::fprintf(stderr, "%s: cannot read\n", file.c_str());
        return false;
    }
    const auto got = decode(bytes);
    if (!got) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), got.error.ToString().c_str());
        return false;
    }
    std::string difference;
    // Both records go through the same conversion, so one graph comparison serves every kind of
    // save and also sees whether objects are shared alike.
    if (!SameGraph(toDocument(*got.record), toDocument(want), &difference)) {
        std::fprintf(stderr, "%s: %s\n", file.c_str(), difference.c_str());
        return false;
    }
    if (!SameRecords(bytes, encode(want)))
        return false;
    std::printf("%s: every value intact, records in the platform's order\n", file.c_str());
    return true;
}

int CheckSaves(const std::string& dir) {
    bool ok = CheckSave(dir + "/global.dat", test::FullGlobal(), save::DecodeGlobal,
                        save::GlobalDocument, save::EncodeGlobal);
    // The call stands before "&& ok" on purpose. With the operands swapped, an earlier failure
    // would skip the call and later files would go unreported.
    ok = CheckSave(dir + "/heroes.dat", test::FullHeroes(), save::DecodeHeroes,
                   save::HeroesDocument, save::EncodeHeroes) &&
         ok;
    ok = CheckSave(dir + "/items.dat", test::FullInventory(), save::DecodeInventory,
                   save::InventoryDocument, save::EncodeInventory) &&
         ok;
    return ok ? 0 : 1;
}

int WriteSaves(const std::string& dir) {
    std::filesystem::create_directories(dir);
    // The single bar evaluates all three calls, so one failed write does not stop the others; the
    // result is 1 if at least one failed. With a double bar the first failure would end the chain.
    return WriteFile(dir + "/global.dat", save::EncodeGlobal(test::FullGlobal())) |
           WriteFile(dir + "/heroes.dat", save::EncodeHeroes(test::FullHeroes())) |
           WriteFile(dir + "/items.dat", save::EncodeInventory(test::FullInventory()));
}

}  // namespace

// Exit code 0 means success, 1 a failed check or write, and 2 a wrong command line. The sample
// commands take a file, the save commands a directory holding three files of fixed names.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(
            stderr,
            "usage: interop_driver write-sample|check-sample FILE, write-saves|check-saves DIR\n");
        return 2;
    }
    const std::string command = argv[1];
    if (command == "write-sample")
        return WriteFile(argv[2], Write(Sample()));
    if (command == "check-sample")
        return CheckSample(argv[2]);
    if (command == "write-saves")
        return WriteSaves(argv[2]);
    if (command == "check-saves")
        return CheckSaves(argv[2]);
    std::fprintf(stderr, "unknown command %s\n", argv[1]);
    return 2;
}
