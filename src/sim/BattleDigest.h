#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace gh {

struct UnitTally;

// One 64-bit hash of everything a battle shows (its log lines, its outcome, every unit's
// tally), so that thousands of battles can be kept as fixtures and any change found. FNV-1a:
// the same value on every platform and compiler.
class BattleDigest {
  public:
    void AddLine(std::string_view line);
    void AddTally(const UnitTally& tally);
    uint64_t Value() const { return hash_; }
    // Sixteen lower-case hexadecimal digits.
    static std::string Hex(uint64_t value);

  private:
    void AddBytes(std::string_view bytes);

    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace gh
