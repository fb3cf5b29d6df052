/*
 * Supplies random draws from two sources: a seeded generator whose sequence depends only on its
 * state, and a scripted one that hands out queued values and throws when they run out or do not
 * fit the request. Both count calls to Range and RangeFloat in draws_, not the raw numbers a call
 * uses up.
 */
#include "platform/Random.h"

namespace gh {

namespace {
// Advances x in place, so successive calls on the same variable give different words.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must lie between 1 and 31, as a shift by 32 is undefined.
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
}  // namespace

SeededRandom::SeededRandom(uint64_t seed) {
    Reseed(seed);
}

// Stretches the 64-bit seed over the four state words and starts the draw count afresh.
void SeededRandom::Reseed(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x);
    const uint64_t b = SplitMix64(x);
    state_[0] = static_cast<uint32_t>(a);
    state_[1] = static_cast<uint32_t>(a >> 32);
    state_[2] = static_cast<uint32_t>(b);
    state_[3] = static_cast<uint32_t>(b >> 32);
    draws_ = 0;
}

void SeededRandom::SetState(const std::array<uint32_t, 4>& state) {
    // From an all-zero state the xor and rotate steps yield zeros forever, so it is replaced by
    // the state of seed 0.
    if (state == std::array<uint32_t, 4>{}) {
        Reseed(0);
        return;
    }
    for (size_t i = 0; i < state.size(); ++i)
        state_[i] = state[i];
}

// The xoshiro128** step. The result is taken from the old state, and the xors must keep their
// order because later ones use words already changed.
uint32_t SeededRandom::NextU32() {
    const uint32_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
}

// An empty range still counts as a draw but leaves the generator's state untouched.
int32_t SeededRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    ++draws_;
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Widened first because the difference can exceed int32: the full range gives 4294967295.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Lemire's multiply-and-reject: unbiased for every span.
    uint64_t m = static_cast<uint64_t>(NextU32()) * span;
    auto low = static_cast<uint32_t>(m);
    if (low < span) {
        // This is 2^32 mod span; for span 6 it is 4, so products whose low half is 0 to 3 are
        // redrawn. The test before it skips the division in the common case.
        const uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            m = static_cast<uint64_t>(NextU32()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    // The high half lies in 0 to span - 1.
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(m >> 32));
}

float SeededRandom::RangeFloat(float minInclusive, float maxInclusive) {
    ++draws_;
    // 24 random bits give every float step in [0, 1].
    const float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

// The value is taken off the queue before it is checked. An empty range uses up a value too, and
// that value must equal minInclusive.
int32_t ScriptedRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    ++draws_;
    if (ints_.empty()) {
        throw ScriptedRandomError("scripted random ran dry on a draw in [" +
                                  std::to_string(minInclusive) + ", " +
                                  std::to_string(maxExclusive) + ")");
    }
    const int32_t v = ints_.front();
    ints_.pop_front();
    const bool empty = maxExclusive <= minInclusive;
    if ((empty && v != minInclusive) || (!empty && (v < minInclusive || v >= maxExclusive))) {
        throw ScriptedRandomError("scripted draw " + std::to_string(v) + " is outside [" +
                                  std::to_string(minInclusive) + ", " +
                                  std::to_string(maxExclusive) + ")");
    }
    return v;
}

// Floats have their own queue, and both ends of the range are allowed.
float ScriptedRandom::RangeFloat(float minInclusive, float maxInclusive) {
    ++draws_;
    if (floats_.empty())
        throw ScriptedRandomError("scripted random ran dry on a float draw");
    const float v = floats_.front();
    floats_.pop_front();
    if (v < minInclusive || v > maxInclusive) {
        throw ScriptedRandomError("scripted float draw is outside its range");
    }
    return v;
}

}  // namespace gh
