#pragma once

#include <optional>
#include <span>

#include <nlohmann/json.hpp>

#include "persistence/SaveCodec.h"

namespace gh::save {

// A save file of any of the three kinds as JSON: each record an object of its fields in
// their order, enumerations by name, date-times in ISO form, lists as arrays. The file must
// first pass the game's own loader; otherwise `error` says where and what was wrong.
std::optional<nlohmann::ordered_json> DumpSave(std::span<const uint8_t> bytes, DecodeError& error);

}  // namespace gh::save
