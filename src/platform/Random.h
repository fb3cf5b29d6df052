#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

namespace gh {

// Uniform random draws. Integer draws are from half-open ranges [a, b).
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A uniform integer in [minInclusive, maxExclusive); gives minInclusive when the range
    // is empty.
    virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;
    // A uniform float in [minInclusive, maxInclusive].
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
    // A percent roll: an integer 0 to 99.
    int32_t Percent() { return Range(0, 100); }
    // How many draws were taken so far (tests use it to prove that a preview draws nothing).
    virtual uint64_t DrawCount() const = 0;
};

// A seeded generator with the same sequence on every platform (xoshiro128**, seeded
// through splitmix64, with unbiased range reduction).
class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(uint64_t seed = 0x9E3779B97F4A7C15ull);
    void Reseed(uint64_t seed);
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    uint64_t DrawCount() const override { return draws_; }
    uint32_t NextU32();
    // The generator's whole state, to fight a battle again from where it began.
    std::array<uint32_t, 4> State() const { return {state_[0], state_[1], state_[2], state_[3]}; }
    // An all-zero state (which would draw zeros forever) reseeds with 0 instead.
    void SetState(const std::array<uint32_t, 4>& state);

  private:
    uint32_t state_[4] = {};
    uint64_t draws_ = 0;
};

// Returns queued draws in order, for tests that script every roll. A draw that is not in the
// asked range, or a draw when the queue is empty, throws ScriptedRandomError so the test fails.
class ScriptedRandom final : public RandomSource {
  public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<int32_t> draws) : ints_(draws) {}
    void Push(int32_t value) { ints_.push_back(value); }
    void PushFloat(float value) { floats_.push_back(value); }
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    uint64_t DrawCount() const override { return draws_; }
    size_t Remaining() const { return ints_.size() + floats_.size(); }

  private:
    std::deque<int32_t> ints_;
    std::deque<float> floats_;
    uint64_t draws_ = 0;
};

struct ScriptedRandomError : std::exception {
    explicit ScriptedRandomError(std::string m) : message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
    std::string message;
};

}  // namespace gh
