#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace gh {

// Parses an authored JSON text. A fault, including a number too large for any type, throws
// ContentError naming the file and, where there is one, the field the fault lies in.
nlohmann::json ParseJsonText(const std::string& text, const std::string& shownName);

}  // namespace gh
