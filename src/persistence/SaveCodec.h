#pragma once

#include <optional>
#include <span>
#include <string>

#include "persistence/SaveRecords.h"
#include "persistence/nrbf/Document.h"
#include "platform/DataFolder.h"

namespace gh::save {

// The save records as file bytes. Within one file an object reached twice (a hero's active
// class record, an item) is written once and comes back as one object.
Bytes EncodeGlobal(const GlobalDataSave& record);
Bytes EncodeHeroes(const HeroesDataSave& record);
Bytes EncodeInventory(const InventoryDataSave& record);
// The same files as object graphs, for tests and tools that take a file apart.
nrbf::Document GlobalDocument(const GlobalDataSave& record);
nrbf::Document HeroesDocument(const HeroesDataSave& record);
nrbf::Document InventoryDocument(const InventoryDataSave& record);

struct DecodeError {
    size_t offset = 0;
    std::string message;
    std::string ToString() const;
};

// The largest file the game reads; a larger one is refused as damaged before it is read.
// The largest state the rules allow is far below it (SaveLimitsTest measures it).
inline constexpr size_t kMaxSaveBytes = size_t{16} << 20;
// The refusal of a file over kMaxSaveBytes.
DecodeError FileTooLarge(uint64_t size);

template <class T>
struct Decoded {
    std::optional<T> record;
    DecodeError error;
    explicit operator bool() const { return record.has_value(); }
};

// Reads a save file, building nothing but the known records. A file that is not a stream, not
// the expected root record, or holds a value of the wrong type, an unknown enumeration value
// or a date out of range is refused with the offset of the record at fault. Empty entries of
// lists are dropped and missing strings read as empty texts; a hero must have its active
// class record.
Decoded<GlobalDataSave> DecodeGlobal(std::span<const uint8_t> bytes);
Decoded<HeroesDataSave> DecodeHeroes(std::span<const uint8_t> bytes);
Decoded<InventoryDataSave> DecodeInventory(std::span<const uint8_t> bytes);

}  // namespace gh::save
