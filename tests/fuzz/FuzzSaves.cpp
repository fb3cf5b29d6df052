#include "FuzzSaves.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "persistence/SaveCodec.h"
#include "persistence/SaveDump.h"
#include "persistence/SaveSchema.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace {

[[noreturn]] void Lost(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

// A record the game accepted must write and load again as the very same record, and be a
// stream the general reader takes with the same class filter.
template <class Decode, class Encode>
void SaveRoundTrip(std::span<const uint8_t> bytes, Decode decode, Encode encode) {
    const auto first = decode(bytes);
    if (!first)
        return;
    gh::nrbf::ReadOptions options;
    options.allowClass = gh::save::IsKnownClass;
    if (const auto general = gh::nrbf::Read(bytes, options); !general)
        Lost("the save reader took a stream the general reader refuses", general.error.ToString());
    const auto written = encode(*first.record);
    const auto second = decode(written);
    if (!second)
        Lost("a loaded save does not load once written", second.error.ToString());
    if (encode(*second.record) != written)
        Lost("a loaded save changes when written twice", "");
}

std::string RootName(const gh::nrbf::Document& doc) {
    const gh::nrbf::Object& root = doc.Get(doc.root);
    return root.kind == gh::nrbf::Object::Kind::Class ? doc.LayoutOf(root).name : "";
}

}  // namespace

int FuzzSaveBytes(const uint8_t* data, size_t size) {
    using namespace gh;
    const std::span<const uint8_t> bytes(data, size);
    const auto result = nrbf::Read(bytes);
    // The save decoders read with a stricter filter, so they refuse whatever this refuses.
    if (!result)
        return 0;
    const auto again = nrbf::Read(nrbf::Write(*result.document));
    std::string difference;
    if (!again || !SameGraph(*result.document, *again.document, &difference))
        Lost("round trip lost the graph", again ? difference : again.error.ToString());
    // Each decoder refuses every root but its own; only the matching one can get further.
    const std::string root = RootName(*result.document);
    if (root == "GlobalDataSave")
        SaveRoundTrip(bytes, save::DecodeGlobal, save::EncodeGlobal);
    else if (root == "HeroesDataSave")
        SaveRoundTrip(bytes, save::DecodeHeroes, save::EncodeHeroes);
    else if (root == "InventoryDataSave")
        SaveRoundTrip(bytes, save::DecodeInventory, save::EncodeInventory);
    save::DecodeError error;
    save::DumpSave(bytes, error);
    return 0;
}
