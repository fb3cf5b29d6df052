/*
 * Feeds the stream reader damaged, truncated, hostile and random input and checks that it refuses
 * with a fitting error or yields a graph that can be written again. Stream builds small inputs
 * record by record: a test chains Header, usually Library, then classes or raw bytes, and passes
 * the bytes in b to Read. The tests with larger input start from SampleBoxReference and cut,
 * extend or flip it.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>

#include "persistence/NrbfSamples.h"
#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

namespace gh {
namespace {

using namespace nrbf;

// Hand-made streams: bytes, little-endian integers and length-prefixed strings.
struct Stream {
    Bytes b;
    Stream& U8(std::initializer_list<int> v) {
        for (int x : v)
            b.push_back(static_cast<uint8_t>(x));
        return *this;
    }
    // Goes through uint32_t so that shifting a negative value is well defined: -1 becomes FF FF FF
    // FF and 258 becomes 02 01 00 00.
    Stream& I32(int32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& Str(std::string_view s) {
        // A single length byte works up to 127 characters; from 128 on the top bit would mean that
        // another length byte follows.
        b.push_back(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Stream& Header(int32_t root = 1) { return U8({0}).I32(root).I32(-1).I32(1).I32(0); }
    Stream& Library() { return U8({12}).I32(2).Str("Lib"); }
    // A class "C" of library 2 with one Int32 member "v" and the given value.
    Stream& IntClass(int32_t id, int32_t value) {
        // Record type 5 carries its own layout: type code 0 is primitive, 8 is Int32, and 2 is the
        // id that Library defines. Leaving out Library gives the undefined-library case.
        return U8({5}).I32(id).Str("C").I32(1).Str("v").U8({0, 8}).I32(2).I32(value);
    }
    // A class "S" with one string member "s", whose value follows.
    Stream& StringClass(int32_t id) {
        // Stops before the value, so the caller must add a record such as 6 for a string, 9 for a
        // reference or 8 for a typed primitive.
        return U8({5}).I32(id).Str("S").I32(1).Str("s").U8({1}).I32(2);
    }
};

TEST(NrbfReader, RefusesDamagedAndHostileStreams) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    // Lengths are judged against the bytes that follow. FF FF 7F decodes to 2097151 characters
    // while one byte is left, and 1 << 30 Int32 values have none behind them. An object array is
    // different, because one null record can fill it, so its size has a limit of its own. C3 28
    // lacks a continuation byte, and C0 AF is a two-byte form of the slash.
    const std::vector<Case> cases = {
        {"empty file", {}, "ends inside"},
        {"not a stream", Stream().U8({'P', 'K', 3, 4}).b, "not a serialization stream"},
        {"no end record", Stream().Header().Library().IntClass(1, 5).b, "ends inside"},
        {"unknown record type", Stream().Header().Library().U8({42}).b,
         "unexpected record type 42"},
        {"bad version", Stream().U8({0}).I32(1).I32(-1).I32(2).I32(0).b, "version"},
        {"root missing", Stream().Header(7).Library().IntClass(1, 5).U8({11}).b, "root object 7"},
        {"library not defined", Stream().Header().IntClass(1, 5).U8({11}).b, "library 2"},
        {"duplicate id", Stream().Header().Library().IntClass(1, 5).IntClass(1, 6).U8({11}).b,
         "defined twice"},
        {"layout used before definition",
         Stream().Header().Library().U8({1}).I32(1).I32(9).U8({11}).b, "used before it is defined"},
        {"dangling reference",
         Stream().Header().Library().StringClass(1).U8({9}).I32(40).U8({11}).b,
         "not in the stream"},
        {"reference to a non-string for a string",
         Stream().Header().Library().StringClass(1).U8({9}).I32(1).U8({11}).b,
         "where a string belongs"},
        {"invalid UTF-8",
         Stream().Header().Library().StringClass(1).U8({6}).I32(3).U8({2, 0xC3, 0x28, 11}).b,
         "UTF-8"},
        {"overlong UTF-8",
         Stream().Header().Library().StringClass(1).U8({6}).I32(3).U8({2, 0xC0, 0xAF, 11}).b,
         "UTF-8"},
        {"string longer than the file",
         Stream().Header().Library().StringClass(1).U8({6}).I32(3).U8({0xFF, 0xFF, 0x7F, 'a'}).b,
         "exceeds the stream"},
        {"string length of six bytes",
         Stream()
             .Header()
             .Library()
             .StringClass(1)
             .U8({6})
             .I32(3)
             .U8({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})
             .b,
         "length out of range"},
        {"negative member count", Stream().Header().Library().U8({5}).I32(1).Str("C").I32(-1).b,
         "negative member count"},
        {"huge member count", Stream().Header().Library().U8({5}).I32(1).Str("C").I32(0x7FFFFFFF).b,
         "exceeds the stream"},
        {"huge primitive array", Stream().Header().U8({15}).I32(1).I32(1 << 30).U8({8}).b,
         "exceeds the stream"},
        {"null run beyond the array", Stream().Header().U8({16}).I32(1).I32(2).U8({13, 3, 11}).b,
         "does not fit"},
        {"huge null run array", Stream().Header().U8({16}).I32(1).I32(0x7FFFFFFF).U8({14}).b,
         "too many array elements"},
        {"multi-dimensional array",
         Stream().Header().U8({7}).I32(1).U8({2}).I32(2).I32(1).I32(1).U8({1}).b,
         "single-dimensional"},
        {"unknown member type",
         Stream().Header().Library().U8({5}).I32(1).Str("C").I32(1).Str("v").U8({9}).b,
         "unknown member type"},
        {"unknown primitive",
         Stream().Header().Library().U8({5}).I32(1).Str("C").I32(1).Str("v").U8({0, 4}).b,
         "unknown primitive type 4"},
        {"decimal value",
         Stream().Header().Library().U8({5}).I32(1).Str("C").I32(1).Str("v").U8({0, 5}).I32(2).b,
         "not supported"},
        {"null record between objects", Stream().Header().Library().U8({10, 11}).b,
         "between objects"},
        {"typed primitive for a string",
         Stream().Header().Library().StringClass(1).U8({8, 8}).I32(1).U8({11}).b,
         "typed primitive"},
    };
    for (const auto& c : cases) {
        const auto result = Read(c.bytes);
        EXPECT_FALSE(result) << c.what;
        // Comparing the text makes sure that a case fails for its own reason and not from some
        // earlier slip in the bytes.
        EXPECT_NE(result.error.message.find(c.message), std::string::npos)
            << c.what << ": " << result.error.ToString();
    }
}

TEST(NrbfReader, BoundsNestingDepth) {
    // A value type whose only member is again a value type, far deeper than any save.
    Stream s;
    // Type code 4 makes the member an inline class "N" of library 2. The loop adds 198 records of
    // type 1, which reuse layout 1, each being the member value of the one before. The stream has
    // no end record, so the depth limit has to strike before the bytes run out.
    s.Header().Library().U8({5}).I32(1).Str("N").I32(1).Str("n").U8({4}).Str("N").I32(2).I32(2);
    for (int i = 2; i < 200; ++i)
        s.U8({1}).I32(-i).I32(1);
    const auto result = Read(s.b);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error.message.find("nested too deeply"), std::string::npos);
}

TEST(NrbfReader, RefusesClassesOutsideTheAllowedSet) {
    ReadOptions options;
    options.allowClass = [](std::string_view name, std::string_view) { return name != "Leaf"; };
    const auto result = Read(test::SampleBoxReference(), options);
    ASSERT_FALSE(result);
    EXPECT_NE(result.error.message.find("'Leaf' is not a known record"), std::string::npos);
}

TEST(NrbfReader, IgnoresBytesAfterTheEndRecord) {
    Bytes bytes = test::SampleBoxReference();
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF, 5, 1, 2});
    EXPECT_TRUE(Read(bytes));
}

TEST(NrbfReader, EveryTruncationFailsCleanly) {
    const Bytes whole = test::SampleBoxReference();
    for (size_t n = 0; n < whole.size(); ++n) {
        // The span hides the rest of the valid stream but does not remove it: a reader that
        // overran n would go on and succeed, and the test would fail.
        const auto result = Read(std::span(whole.data(), n));
        ASSERT_FALSE(result) << "prefix of " << n << " bytes";
        EXPECT_LE(result.error.offset, n);
    }
}

TEST(NrbfReader, SurvivesRandomDamage) {
    const Bytes whole = test::SampleBoxReference();
    std::mt19937 rng(20240229);
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes b = whole;
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int i = 0; i < flips; ++i)
            b[rng() % b.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
        const auto result = Read(b);
        // Damage may be harmless, such as a flipped bit in an integer's value, so acceptance is
        // allowed as long as the graph survives writing.
        if (result) {
            ++accepted;
            // Whatever was accepted must write and read back as the same graph.
            const auto again = Read(Write(*result.document));
            ASSERT_TRUE(again) << again.error.ToString();
            EXPECT_TRUE(SameGraph(*result.document, *again.document));
        }
    }
    EXPECT_LT(accepted, 3000);
}

}  // namespace
}  // namespace gh
