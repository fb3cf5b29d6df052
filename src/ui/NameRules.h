#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gh::ui {

// What is wrong with a name the player typed, if anything.
enum class NameProblem { None, Empty, TooLong };

// The name without the spaces around it (ASCII white space, no-break and ideographic spaces),
// as it is stored.
std::string TrimName(std::string_view name);
// Checks a trimmed name: at least one character, at most `maxLength` (UTF-8 code points).
NameProblem CheckName(std::string_view trimmed, size_t maxLength);

}  // namespace gh::ui
