/*
 * Checks that the codec reads a reference stream as the expected object graph and writes graphs
 * back with the same records, values and sharing. SampleBoxReference supplies the bytes and
 * SampleBox the same graph built in code; SameGraph compares two documents and says where they
 * differ. Inside a document, objects refer to one another by id, and an object's values follow the
 * order of its layout's members.
 */
#include <gtest/gtest.h>

#include "persistence/NrbfSamples.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace gh {
namespace {

using namespace nrbf;

// Lists the records of a stream in order by type and name, collected by the reader's trace. A
// failed read is reported with EXPECT because ASSERT works only in functions returning void.
std::vector<std::pair<RecordType, std::string>> Layout(const Bytes& bytes) {
    std::vector<RecordTrace> trace;
    ReadOptions options;
    options.trace = &trace;
    EXPECT_TRUE(Read(bytes, options));
    std::vector<std::pair<RecordType, std::string>> out;
    for (auto& r : trace)
        out.emplace_back(r.type, r.name);
    return out;
}

TEST(NrbfCodec, ReadsThePlatformSerialisersStreamIntact) {
    const auto result = Read(test::SampleBoxReference());
    ASSERT_TRUE(result) << result.error.ToString();
    std::string difference;
    EXPECT_TRUE(SameGraph(*result.document, test::SampleBox(), &difference)) << difference;

    const Document& doc = *result.document;
    const Object& box = doc.Get(doc.root);
    const Value& when = box.values[doc.LayoutOf(box).Find("when")];
    EXPECT_EQ(when.AsDate().kind, DateTimeKind::Local);
    EXPECT_EQ(when.AsDate().ToIso(), "2024-02-29T23:59:58");
    // The list's first element and the member `first` are one object.
    const Object& list = doc.Get(box.values[0].object);
    // A list object holds its backing array in value 0 and its count in value 1.
    const Object& items = doc.Get(list.values[0].object);
    EXPECT_EQ(items.values.size(), 4u);
    EXPECT_EQ(items.values[0].object, box.values[2].object);
}

TEST(NrbfCodec, WritesTheSameRecordsInTheSameOrderAsThePlatform) {
    const Bytes ours = Write(test::SampleBox());
    EXPECT_EQ(Layout(ours), Layout(test::SampleBoxReference()));
    // Layout ignores the values, so the length is compared too.
    EXPECT_EQ(ours.size(), test::SampleBoxReference().size());
}

TEST(NrbfCodec, RoundTripKeepsValuesAndSharing) {
    Document doc = test::SampleBox();
    // Runs of nulls of every length class, empty and long strings, every primitive kind.
    std::vector<Value> many(300, Value::Null());
    // Entries 1 to 298 stay null, a run too long for a one-byte count. The 200-character string
    // needs two length bytes, since one carries only 7 bits.
    many[0] = doc.String("");
    many[299] = doc.String(std::string(200, 'w'));
    const auto layout =
        doc.AddLayout({"Extra",
                       std::string(test::kLibrary),
                       {{"names", {BinaryType::StringArray, PrimitiveType::None, {}, {}}},
                        {"i64", TypeSpec::Primitive(PrimitiveType::Int64)},
                        {"f", TypeSpec::Primitive(PrimitiveType::Single)},
                        {"d", TypeSpec::Primitive(PrimitiveType::Double)},
                        {"c", TypeSpec::Primitive(PrimitiveType::Char)},
                        {"any", TypeSpec::Object()},
                        {"utc", TypeSpec::Primitive(PrimitiveType::DateTime)}}});
    const auto extra = doc.AddClass(
        layout, {Value::Ref(doc.AddArray(TypeSpec::String(), many)), Value::Int64(-1234567890123),
                 Value::Single(1.5f), Value::Double(-0.25), Value::Raw(PrimitiveType::Char, 0x20AC),
                 Value::Int32(77),
                 Value::Date(DateTime::FromCivil(2001, 1, 1, 0, 0, 0, DateTimeKind::Utc))});
    Object& root = doc.objects[doc.root];
    ClassLayout& box = doc.layouts[root.layout];
    // Member and value are appended together, because a class object needs one value per member of
    // its layout.
    box.members.push_back({"extra", TypeSpec::Class("Extra", std::string(test::kLibrary))});
    root.values.push_back(Value::Ref(extra));

    const auto again = Read(Write(doc));
    ASSERT_TRUE(again) << again.error.ToString();
    std::string difference;
    EXPECT_TRUE(SameGraph(doc, *again.document, &difference)) << difference;
    // Written twice, the stream is byte for byte the same.
    EXPECT_EQ(Write(*again.document), Write(doc));
}

TEST(NrbfCodec, ListsGrowLikeThePlatformsAndShareTheEmptyArray) {
    Document doc;
    const ListType ints = ListType::Int32s();
    const auto empty1 = doc.AddList(ints, {});
    const auto empty2 = doc.AddList(ints, {});
    const auto five = doc.AddList(ints, std::vector<Value>(5, Value::Int32(1)));
    EXPECT_EQ(doc.Get(empty1).values[0].object, doc.Get(empty2).values[0].object);
    const Object& fiveItems = doc.Get(doc.Get(five).values[0].object);
    // Five items do not fit a capacity of 4, which doubles to 8. The three unused places hold 0,
    // and the count says 5.
    ASSERT_EQ(fiveItems.values.size(), 8u);
    EXPECT_EQ(fiveItems.values[7].AsInt32(), 0);
    EXPECT_EQ(doc.Get(five).values[1].AsInt32(), 5);
}

}  // namespace
}  // namespace gh
