#pragma once

#include <cstddef>
#include <cstdint>

// The stream's codes as plain bytes, for the save codecs that read and write them directly.
namespace gh::nrbf::wire {

enum : uint8_t {
    kHeader = 0,
    kClassWithId = 1,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kObjectString = 6,
    kBinaryArray = 7,
    kMemberPrimitiveTyped = 8,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kLibraryRecord = 12,
    kNulls256 = 13,
    kNulls = 14,
    kArraySinglePrimitive = 15,
    kArraySingleObject = 16,
    kArraySingleString = 17,
};

// Member and element types.
enum : uint8_t {
    kPrimitiveType = 0,
    kStringType = 1,
    kObjectType = 2,
    kSystemClassType = 3,
    kClassType = 4,
    kStringArrayType = 6,
    kPrimitiveArrayType = 7,
};

// The primitives the save records use.
enum : uint8_t { kBoolean = 1, kChar = 3, kInt32 = 8, kDateTime = 13 };

// Whether the bytes are well-formed UTF-8 without overlong forms or surrogates.
bool ValidUtf8(const uint8_t* text, size_t size);

}  // namespace gh::nrbf::wire
