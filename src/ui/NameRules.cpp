#include "ui/NameRules.h"

#include "platform/Utf8.h"

namespace gh::ui {

namespace {

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// No-break, ideographic, figure and narrow no-break spaces.
constexpr std::string_view kWideSpaces[] = {"\u00A0", "\u3000", "\u2007", "\u202F"};

// The byte length of a space at the start of `s`, or 0.
size_t LeadingSpace(std::string_view s) {
    if (s.empty())
        return 0;
    if (IsAsciiSpace(s.front()))
        return 1;
    for (std::string_view space : kWideSpaces) {
        if (s.starts_with(space))
            return space.size();
    }
    return 0;
}

// The byte length of a space at the end of `s`, or 0.
size_t TrailingSpace(std::string_view s) {
    if (s.empty())
        return 0;
    if (IsAsciiSpace(s.back()))
        return 1;
    for (std::string_view space : kWideSpaces) {
        if (s.ends_with(space))
            return space.size();
    }
    return 0;
}

}  // namespace

std::string TrimName(std::string_view name) {
    while (size_t n = LeadingSpace(name))
        name.remove_prefix(n);
    while (size_t n = TrailingSpace(name))
        name.remove_suffix(n);
    return std::string(name);
}

NameProblem CheckName(std::string_view trimmed, size_t maxLength) {
    if (trimmed.empty())
        return NameProblem::Empty;
    if (CountCharacters(trimmed) > maxLength)
        return NameProblem::TooLong;
    return NameProblem::None;
}

}  // namespace gh::ui
