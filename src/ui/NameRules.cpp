#include "ui/NameRules.h"

#include "platform/Utf8.h"

namespace gh::ui {

namespace {

// The byte length of a space at the start of `s`, or 0.
size_t LeadingSpace(std::string_view s) {
    if (s.empty())
        return 0;
    const char c = s.front();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
        return 1;
    for (std::string_view space : {"\u00A0", "\u3000", "\u2007", "\u202F"}) {
        if (s.starts_with(space))
            return space.size();
    }
    return 0;
}

size_t TrailingSpace(std::string_view s) {
    if (s.empty())
        return 0;
    const char c = s.back();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
        return 1;
    for (std::string_view space : {"\u00A0", "\u3000", "\u2007", "\u202F"}) {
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
