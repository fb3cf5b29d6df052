#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace gh {

// Characters are UTF-8 code points: continuation bytes (10xxxxxx) do not start one.
inline bool IsUtf8Start(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

inline size_t CountCharacters(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), IsUtf8Start));
}

// The first `count` characters of the text.
inline std::string TruncateCharacters(std::string_view s, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (IsUtf8Start(s[i])) {
            if (chars == count)
                return std::string(s.substr(0, i));
            ++chars;
        }
    }
    return std::string(s);
}

// At most `maxBytes` bytes of the text, never cutting a character in two.
inline std::string_view Utf8Prefix(std::string_view s, size_t maxBytes) {
    if (s.size() <= maxBytes)
        return s;
    size_t end = maxBytes;
    while (end > 0 && !IsUtf8Start(s[end]))
        --end;
    return s.substr(0, end);
}

}  // namespace gh
