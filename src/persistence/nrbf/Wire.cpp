/*
 * Checks bytes for well-formed UTF-8 by decoding one code point at a time, stopping at the first
 * bad sequence; empty input passes.
 */
#include "persistence/nrbf/Wire.h"

namespace gh::nrbf::wire {

bool ValidUtf8(const uint8_t* s, size_t size) {
    size_t i = 0;
    while (i < size) {
        const uint8_t c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t n = 0;
        uint32_t cp = 0;
        if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + n, so a sequence cut short fails before anything
        // past the end is read.
        if (i + n >= size)
            return false;
        for (size_t k = 1; k <= n; ++k) {
            const uint8_t cc = s[i + k];
            if ((cc & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Indexed by continuation count: C1 81 decodes to 0x41, below 0x80, and is refused as
        // overlong.
        static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

}  // namespace gh::nrbf::wire
