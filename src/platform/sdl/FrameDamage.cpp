#include "platform/sdl/FrameDamage.h"

#include <algorithm>

namespace gh {

namespace {

// An unmatched call this far ahead of the last match is taken as new, so that one moved call
// cannot push the rest of the frame out of step.
constexpr int kMaxSkip = 256;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

double Area(const SDL_Rect& r) {
    return static_cast<double>(r.w) * static_cast<double>(r.h);
}

// Overlapping rectangles become their union, until none overlap.
void Merge(std::vector<SDL_Rect>& rects) {
    std::vector<SDL_Rect> out;
    out.reserve(rects.size());
    for (SDL_Rect r : rects) {
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < out.size(); ++i) {
                if (SDL_HasIntersection(&out[i], &r)) {
                    r = Union(r, out[i]);
                    out[i] = out.back();
                    out.pop_back();
                    grew = true;
                    break;
                }
            }
        }
        out.push_back(r);
    }
    rects.swap(out);
}

}  // namespace

void FrameDamage::Add(const SDL_Rect& r) {
    if (r.w > 0 && r.h > 0)
        rects_.push_back(r);
}

const std::vector<SDL_Rect>& FrameDamage::Compare(const DrawList& list, const SDL_Rect& whole) {
    const std::vector<DrawOp>& ops = list.Ops();
    rects_.clear();
    samePrefix_ = 0;
    if (!known_) {
        rects_.push_back(whole);
    } else {
        while (samePrefix_ < ops.size() && samePrefix_ < last_.size() &&
               ops[samePrefix_].key == last_[samePrefix_].key)
            ++samePrefix_;
        // The last frame's calls by key, equal keys chained in order. Walking this frame's
        // calls, each takes the first equal one after the last match: the matched calls keep
        // their order, so a pixel that only matched calls touch is drawn as before.
        head_.clear();
        next_.assign(last_.size(), -1);
        for (int i = static_cast<int>(last_.size()) - 1; i >= 0; --i) {
            auto [it, fresh] = head_.try_emplace(last_[static_cast<size_t>(i)].key, i);
            if (!fresh) {
                next_[static_cast<size_t>(i)] = it->second;
                it->second = i;
            }
        }
        matched_.assign(last_.size(), false);
        int cursor = 0;
        for (const DrawOp& op : ops) {
            auto it = head_.find(op.key);
            int i = it == head_.end() ? -1 : it->second;
            while (i >= 0 && i < cursor)
                i = next_[static_cast<size_t>(i)];
            if (it != head_.end())
                it->second = i;  // the ones passed can never match again
            if (i >= 0 && i - cursor <= kMaxSkip) {
                matched_[static_cast<size_t>(i)] = true;
                cursor = i + 1;
            } else {
                Add(op.bounds);
            }
        }
        for (size_t i = 0; i < last_.size(); ++i) {
            if (!matched_[i])
                Add(last_[i].bounds);
        }
    }
    last_.resize(ops.size());
    for (size_t i = 0; i < ops.size(); ++i)
        last_[i] = {ops[i].key, ops[i].bounds};
    known_ = true;
    Finish(list, whole);
    return rects_;
}

void FrameDamage::Finish(const DrawList& list, const SDL_Rect& whole) {
    if (rects_.empty())
        return;
    Merge(rects_);
    // A call drawn differently under a smaller clip is repainted whole or not at all.
    for (int pass = 0;; ++pass) {
        bool grew = false;
        for (const DrawOp& op : list.Ops()) {
            if (!op.clipSensitive)
                continue;
            for (SDL_Rect& r : rects_) {
                if (SDL_HasIntersection(&op.bounds, &r) && !Contains(r, op.bounds)) {
                    r = Union(r, op.bounds);
                    grew = true;
                }
            }
        }
        if (!grew)
            break;
        Merge(rects_);
        if (pass == 16) {
            rects_.assign(1, whole);
            return;
        }
    }
    double area = 0;
    for (SDL_Rect& r : rects_) {
        SDL_IntersectRect(&r, &whole, &r);
        area += Area(r);
    }
    if (rects_.size() > kMaxRects || area > kWholeShare * Area(whole))
        rects_.assign(1, whole);
}

}  // namespace gh
