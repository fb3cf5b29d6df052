#pragma once

namespace gh {

class Behaviour;

// The hold-to-describe state of a spell button or a passive skill's icon: a press held for
// maxDurationForHold shows the description once, and letting go hides it. The owner shows
// and hides; this only keeps the time.
struct HoldToDescribe {
    static constexpr float kHoldSeconds = 0.25f;

    bool pointerDown = false;
    double pointerDownStart = 0.0;
    bool popupIsVisible = false;
    float maxDurationForHold = kHoldSeconds;

    void Down(const Behaviour& owner);
    void Up();
    // True on the frame the press has lasted long enough, and then not again until the next
    // press: the description counts as shown from then on.
    bool Due(const Behaviour& owner);
};

}  // namespace gh
