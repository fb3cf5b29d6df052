#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace gh {
namespace {

using namespace save;

std::string Digest(const Bytes& bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (const uint8_t b : bytes)
        h = (h ^ b) * 0x100000001b3ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Long null runs, a record listed twice, an empty item, a long text and repeated strings.
HeroesDataSave OddHeroes() {
    HeroesDataSave h = test::FullHeroes();
    for (int i = 0; i < 300; ++i)
        h.heroesData.push_back(nullptr);
    h.heroesData.push_back(test::FullHero(7));
    h.heroesData.push_back(h.heroesData[0]);
    h.heroesDataForHire = {nullptr, h.heroesData[1], nullptr, nullptr};
    return h;
}

InventoryDataSave OddInventory() {
    InventoryDataSave inventory = test::FullInventory();
    inventory.itemsData.push_back(inventory.itemsData[2]);
    inventory.itemsData.push_back(nullptr);
    inventory.itemsData.push_back(std::make_shared<ItemData>());
    auto big = test::FullItem(9);
    big->description = std::string(300, 'x');
    big->itemSkills.assign(17, "Same");
    inventory.itemsData.push_back(big);
    return inventory;
}

// The files the game wrote before its writer was rebuilt, as digests: a save written today
// must be the very same bytes, so files stay comparable and the platform reads them alike.
TEST(SaveBytes, TheWriterKeepsEveryByteOfTheFilesItWroteBefore) {
    const struct {
        const char* what;
        Bytes bytes;
        const char* digest;
    } cases[] = {
        {"full global", EncodeGlobal(test::FullGlobal()), "a16d386a38bdb911"},
        {"full heroes", EncodeHeroes(test::FullHeroes()), "2e08297a90015b12"},
        {"full inventory", EncodeInventory(test::FullInventory()), "d32eeec9646df7ab"},
        {"new global", EncodeGlobal({}), "9ea0d4559ee153d2"},
        {"no heroes", EncodeHeroes({}), "cc325e0635b67b1d"},
        {"no items", EncodeInventory({}), "b89c80ace0a2676c"},
        {"odd heroes", EncodeHeroes(OddHeroes()), "4d29405393f68906"},
        {"odd inventory", EncodeInventory(OddInventory()), "48e6add8f7206d5c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Digest(c.bytes), c.digest) << c.what;
        // The general stream writer lays the same graph out byte for byte alike.
        const auto graph = nrbf::Read(c.bytes);
        ASSERT_TRUE(graph) << c.what << ": " << graph.error.ToString();
        EXPECT_EQ(nrbf::Write(*graph.document), c.bytes) << c.what;
    }
}

}  // namespace
}  // namespace gh
