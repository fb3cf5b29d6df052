#pragma once

#include <cstdint>
#include <optional>

#include "platform/Behaviour.h"

namespace gh {

class Buff;
class Image;
class Node;
class Text;
class UnitCard;

// A buff's icon on its card: the spell's picture with the turns left. Holding it shows the
// buff's description over the card. It only shows the buff; the card adds, moves and drops
// icons as the unit's buffs change (UnitCard::SyncBuffIcons).
class BuffIcon : public Behaviour {
  public:
    static constexpr float kIconSize = 44.0f;

    // A new icon node for the buff, last in `container`.
    static BuffIcon* Create(Node& container, const Buff& buff, UnitCard& card);

    // Shows the buff's turns as they are now.
    void Refresh();

    const Buff& GetBuff() const { return *buff_; }
    uint64_t BuffId() const { return buffId_; }
    Image* GetImage() const { return image_; }
    Text* GetTurnsText() const { return turnsText_; }

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;

  private:
    // The unit owns the buff and outlives its card's icons.
    const Buff* buff_ = nullptr;
    uint64_t buffId_ = 0;
    UnitCard* card_ = nullptr;
    Image* image_ = nullptr;
    Text* turnsText_ = nullptr;
    std::optional<int32_t> shown_;
};

}  // namespace gh
