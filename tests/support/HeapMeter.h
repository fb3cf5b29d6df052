#pragma once

#include <cstddef>

// Counts what operator new hands out while a meter runs: the bytes live at the worst moment
// and the number of allocations. Linked into the binaries that measure memory; the rest of
// the program allocates as usual.
namespace gh::test {

class HeapMeter {
  public:
    HeapMeter();   // starts counting from now: live bytes before it are not counted
    ~HeapMeter();  // stops counting
    HeapMeter(const HeapMeter&) = delete;
    HeapMeter& operator=(const HeapMeter&) = delete;

    size_t PeakBytes() const;       // the most bytes live at once since the start
    size_t Allocations() const;     // operator new calls since the start
    size_t AllocatedBytes() const;  // the bytes they asked for
};

}  // namespace gh::test
