/*
 * Tests the translation between the save records and the bytes of the save files. Intact records
 * are encoded, decoded and compared, including which objects are shared and which are missing. For
 * the refusals, a record is turned into an nrbf document, changed there and written out again, so
 * the stream can still be read and the decoder's own checks have to find the fault. Each refusal
 * must come with a message that names the problem.
 */
#include <gtest/gtest.h>

#include "persistence/SaveCodec.h"
#include "persistence/SaveFixtures.h"
#include "persistence/SaveSchema.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace gh {
namespace {

using namespace save;

TEST(SaveCodec, EveryStoreRoundTripsWithEveryField) {
    const GlobalDataSave global = test::FullGlobal();
    const Bytes globalBytes = EncodeGlobal(global);
    const auto g = DecodeGlobal(globalBytes);
    ASSERT_TRUE(g) << g.error.ToString();
    // Written again, the decoded record gives the very same bytes: no field was lost.
    EXPECT_EQ(EncodeGlobal(*g.record), globalBytes);
    EXPECT_EQ(g.record->gold, 123456);
    // A letter outside ASCII shows that text survives the encoding.
    EXPECT_EQ(g.record->guildName, "Hollow \u00c6sir");
    EXPECT_EQ(g.record->nextMerchantUpdate, global.nextMerchantUpdate);
    // The kind is checked by itself, so the test does not depend on whether comparing two times
    // includes it.
    EXPECT_EQ(g.record->nextMerchantUpdate.kind, DateTimeKind::Local);
    EXPECT_EQ(g.record->questsData->dailyQuestsData[1].castQuestType, DamageType::Fire);
    // Compares the values behind the pointers, since decoding creates new objects.
    EXPECT_EQ(*g.record->merchantSlotsData[0].itemData, *global.merchantSlotsData[0].itemData);
    // An empty bag slot must come back as null and not as an empty item.
    EXPECT_FALSE(g.record->inventoryBags[0].bagItemData);

    const HeroesDataSave heroes = test::FullHeroes();
    const Bytes heroBytes = EncodeHeroes(heroes);
    const auto h = DecodeHeroes(heroBytes);
    ASSERT_TRUE(h) << h.error.ToString();
    EXPECT_EQ(EncodeHeroes(*h.record), heroBytes);
    EXPECT_EQ(*h.record->heroesData[1]->heroesTemplateData[2]->items[1],
              *heroes.heroesData[1]->heroesTemplateData[2]->items[1]);

    InventoryDataSave inventory;
    for (int i = 0; i < 5; ++i)
        inventory.itemsData.push_back(test::FullItem(i));
    const Bytes itemBytes = EncodeInventory(inventory);
    const auto inv = DecodeInventory(itemBytes);
    ASSERT_TRUE(inv) << inv.error.ToString();
    EXPECT_EQ(EncodeInventory(*inv.record), itemBytes);
    ASSERT_EQ(inv.record->itemsData.size(), 5u);
    EXPECT_EQ(*inv.record->itemsData[4], *inventory.itemsData[4]);
}

TEST(SaveCodec, ObjectsSharedWithinAFileStayShared) {
    HeroesDataSave heroes = test::FullHeroes();
    // One item listed twice in one class's equipment.
    heroes.heroesData[0]->heroesTemplateData[0]->items.push_back(
        heroes.heroesData[0]->heroesTemplateData[0]->items[0]);
    // Sharing only shows in pointers: a decoder that made a copy for every reference would still
    // pass a comparison of values.
    const auto h = DecodeHeroes(EncodeHeroes(heroes));
    ASSERT_TRUE(h) << h.error.ToString();
    for (const auto& hero : h.record->heroesData) {
        ASSERT_EQ(hero->activeTemplateData, hero->heroesTemplateData[1]);
        // A change made through the active record must show in the hero's list of classes. With
        // two separate copies, progress would reach only one of them.
        hero->activeTemplateData->level = 9;
        EXPECT_EQ(hero->heroesTemplateData[1]->level, 9);
    }
    const auto& items = h.record->heroesData[0]->heroesTemplateData[0]->items;
    EXPECT_EQ(items.front(), items.back());
    // The opposite mistake: different items must not be merged into one.
    EXPECT_NE(items[0], items[1]);
}

TEST(SaveCodec, MembersMissingFromAnOlderFileReadAsZero) {
    // Covers each shape of missing member: a record reads as null, a list as empty and a number as
    // 0. The guild XP, which is still in the file, must keep its value although its neighbours are
    // gone.
    const auto g = DecodeGlobal(
        test::GlobalWithout(test::FullGlobal(), {"questsData", "readNews", "gold", "gameVersion"}));
    ASSERT_TRUE(g) << g.error.ToString();
    EXPECT_FALSE(g.record->questsData);
    EXPECT_TRUE(g.record->readNews.empty());
    EXPECT_EQ(g.record->gold, 0);
    EXPECT_EQ(g.record->gameVersion, 0);
    EXPECT_EQ(g.record->guildXp, 4567);
}

// The inventory file of a single item, with one value of the graph replaced.
Bytes InventoryWith(const std::function<void(nrbf::Document&)>& change) {
    InventoryDataSave inventory;
    inventory.itemsData = {test::FullItem(1)};
    // Works on the document instead of the bytes, so a test can replace one value without having
    // to correct any lengths or references by hand.
    nrbf::Document doc = InventoryDocument(inventory);
    change(doc);
    return nrbf::Write(doc);
}

// Returns the first item in the document. The reference points into doc.objects, so it holds only
// while no object is added.
nrbf::Object& ItemObject(nrbf::Document& doc) {
    for (auto& o : doc.objects) {
        // The kind is tested first, so a layout is only asked for when the object is a class.
        if (o.kind == nrbf::Object::Kind::Class && doc.LayoutOf(o).name == "ItemData")
            return o;
    }
    throw std::logic_error("no item");
}

TEST(SaveCodec, RefusesFilesThatAreNotTheKnownRecords) {
    // The message is a fragment to be found within the error text, not the whole of it.
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"another file's root", EncodeGlobal(test::FullGlobal()),
         "a GlobalDataSave, not the expected InventoryDataSave"},
        {"unknown enumeration value", InventoryWith([](nrbf::Document& doc) {
             nrbf::Object& item = ItemObject(doc);
             // The quality is not stored in the item itself: value 5 refers to an object of its
             // own, whose single value holds the number.
             nrbf::Object& quality = doc.objects[item.values[5].object];
             quality.values[0] = nrbf::Value::Int32(42);
         }),
         "42 is not a known ItemQuality"},
        {"member of the wrong type", InventoryWith([](nrbf::Document& doc) {
             // The string is made before the item is looked up, so that adding it to the document
             // cannot invalidate the reference.
             const nrbf::Value three = doc.String("three");
             nrbf::Object& item = ItemObject(doc);
             // Declared type and value are changed together. The stream then agrees with itself,
             // and only the comparison with the expected record can fail.
             doc.layouts[item.layout].members[2].type = nrbf::TypeSpec::String();
             item.values[2] = three;
         }),
         "ItemData.quantity has the wrong type"},
        {"record where a list belongs", InventoryWith([](nrbf::Document& doc) {
             nrbf::Object& root = doc.objects[doc.root];
             doc.layouts[root.layout].members[0].type = nrbf::TypeSpec::Object();
             // Points the list member at the root itself, a record that exists but has the wrong
             // class.
             root.values[0] = nrbf::Value::Ref(doc.root);
         }),
         "InventoryDataSave.itemsData is an InventoryDataSave, not the expected list of ItemData"},
        {"count beyond the array", InventoryWith([](nrbf::Document& doc) {
             nrbf::Object& list = doc.objects[doc.objects[doc.root].values[0].object];
             // Value 1 of the list is its count. It now claims 9 items while the array behind it
             // has 4 places, so trusting it would read past the end.
             list.values[1] = nrbf::Value::Int32(9);
         }),
         "counts 9 items in an array of 4"},
        {"class outside the save records", InventoryWith([](nrbf::Document& doc) {
             doc.layouts[ItemObject(doc).layout].name = "System.Diagnostics.Process";
         }),
         "is not a known record"},
    };
    for (const auto& c : cases) {
        const auto result = DecodeInventory(c.bytes);
        EXPECT_FALSE(result) << c.what;
        // Checks the reason as well as the refusal, so a case cannot pass by failing on something
        // else.
        EXPECT_NE(result.error.message.find(c.message), std::string::npos)
            << c.what << ": " << result.error.ToString();
    }
}

TEST(SaveCodec, EmptyEntriesAreDroppedAndAHeroNeedsItsActiveClass) {
    InventoryDataSave inventory;
    inventory.itemsData = {test::FullItem(1), nullptr, test::FullItem(2)};
    const auto inv = DecodeInventory(EncodeInventory(inventory));
    ASSERT_TRUE(inv) << inv.error.ToString();
    // The null between the two items is left out on reading, so code that walks the loaded list
    // meets no gap.
    EXPECT_EQ(inv.record->itemsData.size(), 2u);

    HeroesDataSave heroes = test::FullHeroes();
    // One hero for hire without an active class is enough to refuse the whole file, unlike an
    // empty entry in a list, which is merely dropped.
    heroes.heroesDataForHire[0]->activeTemplateData = nullptr;
    const auto h = DecodeHeroes(EncodeHeroes(heroes));
    ASSERT_FALSE(h);
    EXPECT_NE(h.error.message.find("activeTemplateData is missing"), std::string::npos);
    // The error also carries a position within the file, not just the default of zero.
    EXPECT_GT(h.error.offset, 0u);
}

}  // namespace
}  // namespace gh
