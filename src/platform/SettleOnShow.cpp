#include "platform/SettleOnShow.h"

#include "platform/Engine.h"

namespace gh {

void SettleOnShow::Update() {
    // Updates run only while the node is shown: a gap means it has just appeared.
    const int64_t frame = GetEngine().FrameCount();
    if (lastShownFrame_ != frame - 1)
        GetEngine().Input().HoldOff();
    lastShownFrame_ = frame;
}

}  // namespace gh
