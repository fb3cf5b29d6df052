#include "support/HeapMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace gh::test {

namespace {

// Plain counters: operator new may run before any constructor and after every destructor.
std::atomic<bool> gOn{false};
std::atomic<long long> gLive{0};
std::atomic<long long> gPeak{0};
std::atomic<size_t> gCount{0};
std::atomic<size_t> gBytes{0};

void* Take(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    if (gOn.load(std::memory_order_relaxed)) {
        const long long live = gLive.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                               static_cast<long long>(malloc_usable_size(p));
        long long peak = gPeak.load(std::memory_order_relaxed);
        while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
        }
        gCount.fetch_add(1, std::memory_order_relaxed);
        gBytes.fetch_add(size, std::memory_order_relaxed);
    }
    return p;
}

void Give(void* p) {
    if (!p)
        return;
    // Blocks from before the start make the live count dip below zero; the peak is taken
    // over what was added since, which is what a meter asks.
    if (gOn.load(std::memory_order_relaxed))
        gLive.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
    std::free(p);
}

}  // namespace

HeapMeter::HeapMeter() {
    gLive = 0;
    gPeak = 0;
    gCount = 0;
    gBytes = 0;
    gOn = true;
}

HeapMeter::~HeapMeter() {
    gOn = false;
}

size_t HeapMeter::PeakBytes() const {
    return static_cast<size_t>(gPeak.load());
}

size_t HeapMeter::Allocations() const {
    return gCount.load();
}

size_t HeapMeter::AllocatedBytes() const {
    return gBytes.load();
}

}  // namespace gh::test

void* operator new(size_t size) {
    return gh::test::Take(size);
}
void* operator new[](size_t size) {
    return gh::test::Take(size);
}
void operator delete(void* p) noexcept {
    gh::test::Give(p);
}
void operator delete[](void* p) noexcept {
    gh::test::Give(p);
}
void operator delete(void* p, size_t) noexcept {
    gh::test::Give(p);
}
void operator delete[](void* p, size_t) noexcept {
    gh::test::Give(p);
}
