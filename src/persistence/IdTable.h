#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace gh::save {

// Open-addressing table from a key to a non-zero number (the id or index it stands for).
// One allocation per growth, none per entry: the codecs look up every object this way.
template <class Key, class Number, class Hash>
class IdTable {
  public:
    // The number stored for `key`; 0 after storing `number` for it.
    Number FindOrAdd(const Key& key, Number number) {
        if ((size_ + 1) * 2 > slots_.size())
            Grow();
        size_t i = Hash{}(key) & (slots_.size() - 1);
        while (slots_[i].number != 0) {
            if (slots_[i].key == key)
                return slots_[i].number;
            i = (i + 1) & (slots_.size() - 1);
        }
        slots_[i] = {key, number};
        ++size_;
        return 0;
    }
    // Room for `n` keys without growing.
    void Reserve(size_t n) {
        size_t size = 64;
        while (size < 2 * n)
            size *= 2;
        if (size > slots_.size() && size_ == 0)
            slots_.assign(size, Slot{});
    }
    // The number stored for `key`, or 0.
    Number Find(const Key& key) const {
        if (slots_.empty())
            return 0;
        size_t i = Hash{}(key) & (slots_.size() - 1);
        while (slots_[i].number != 0) {
            if (slots_[i].key == key)
                return slots_[i].number;
            i = (i + 1) & (slots_.size() - 1);
        }
        return 0;
    }

  private:
    struct Slot {
        Key key{};
        Number number = 0;
    };
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        size_ = 0;
        for (const Slot& s : old) {
            if (s.number != 0)
                FindOrAdd(s.key, s.number);
        }
    }
    std::vector<Slot> slots_;
    size_t size_ = 0;
};

struct NumberHash {
    size_t operator()(uint64_t n) const {
        return static_cast<size_t>((n * 0x9E3779B97F4A7C15ull) >> 40);
    }
    size_t operator()(const void* p) const {
        return (*this)(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)));
    }
    size_t operator()(int32_t n) const {
        return (*this)(static_cast<uint64_t>(static_cast<uint32_t>(n)));
    }
};

struct TextHash {
    size_t operator()(std::string_view s) const {
        uint64_t h = 0xcbf29ce484222325ull;
        for (const char c : s)
            h = (h ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

}  // namespace gh::save
