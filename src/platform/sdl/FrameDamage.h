#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/DrawList.h"

namespace gh {

// Which parts of a frame differ from the frame before, found from the two frames' drawing
// calls alone: a pixel that no added, removed or changed call touches keeps its colour. The
// screens need not say what they changed.
class FrameDamage {
  public:
    // The rectangles to draw again (the whole target on the first frame or after Forget), and
    // what this frame leaves to compare the next one with. Every call whose pixels depend on
    // the clip lies wholly inside each rectangle it meets.
    const std::vector<SDL_Rect>& Compare(const DrawList& list, const SDL_Rect& whole);
    void Forget() { last_.clear(), known_ = false; }
    // How many leading calls were the same as the last frame's.
    size_t SamePrefix() const { return samePrefix_; }

    // Beyond this many rectangles, or this share of the target, the whole target is cheaper.
    static constexpr size_t kMaxRects = 48;
    static constexpr double kWholeShare = 0.6;

  private:
    struct Kept {
        uint64_t key = 0;
        SDL_Rect bounds{};
    };
    void Add(const SDL_Rect& r);
    void Finish(const DrawList& list, const SDL_Rect& whole);

    std::vector<Kept> last_;
    std::vector<SDL_Rect> rects_;
    std::unordered_map<uint64_t, int> head_;
    std::vector<int> next_;
    std::vector<bool> matched_;
    size_t samePrefix_ = 0;
    bool known_ = false;
};

}  // namespace gh
