/*
 * Builds one reward tile of a guild pass track and keeps its look in step with the claim state.
 * Build creates the widgets with icons, frames and marks hidden, SetupSlot then binds a track,
 * level and manager and fills in the reward, and ShowState switches the frames. A press on the
 * button goes through Claim, which redraws the tile and has the manager refresh its count of
 * waiting rewards. The claim state itself is asked from guild_pass and not stored here.
 */
#include "progression/ui/GuildPassSlot.h"

#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/ui/GuildPassManager.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kPicture = 128;
constexpr float kPictureTop = 24;

// All three icons share one place at the top centre and start hidden, so ShowReward only has to
// switch on the one it needs.
Image& AddRewardIcon(Node& slot, const char* name, const char* sprite) {
    Image& icon = ui::AddIcon(slot, name, sprite);
    icon.SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    icon.SetPosition({0, kPictureTop});
    icon.SetSize({kPicture, kPicture});
    icon.SetActive(false);
    return icon;
}

// A frame drawn over the slot's edge.
Image& AddFrame(Node& slot, const char* name, Color colour) {
    // The fill has zero alpha, so only the outline shows. The frame covers the whole slot, and
    // with pointerTarget off it does not take presses meant for the claim button.
    Image& frame = ui::AddPanel(slot, name, Color{0, 0, 0, 0});
    frame.Stretch();
    frame.outline = colour;
    frame.outlineWidth = 4;
    frame.pointerTarget = false;
    frame.SetActive(false);
    return frame;
}

}  // namespace

// Levels count from 1 while rewards are indexed from 0, so level 1 reads rewards[0]. The level
// must lie between 1 and the number of rewards, as nothing checks it here. The slot keeps the
// addresses of track and manager, so both must outlive it.
void GuildPassSlot::SetupSlot(const GuildPass& track_, int32_t level_, GuildPassManager& manager_) {
    track = &track_;
    level = level_;
    manager = &manager_;
    ShowReward(track->rewards[static_cast<size_t>(level - 1)]);
    ShowState();
}

// Expects a freshly built slot: it switches one picture on and hides none.
void GuildPassSlot::ShowReward(const GuildPassSlotReward& reward) {
    const std::string amount = std::to_string(reward.amount);
    switch (reward.rewardType) {
        case GuildPassSlotRewardType::Gold:
            goldIcon->SetActive(true);
            rewardText->text = "+" + amount;
            return;
        case GuildPassSlotRewardType::HeroSlots:
            heroSlotsIcon->SetActive(true);
            rewardText->text = "+" + amount + " hero slots";
            return;
        case GuildPassSlotRewardType::InventoryBag:
            inventoryBagIcon->SetActive(true);
            rewardText->text = "+" + amount + " inventory bag slot";
            return;
        default:
            break;
    }
    const auto authored = reward.RewardItem();
    if (!authored)
        return;
    // The quantity is set on a clone, so the item the track refers to keeps its own.
    auto shown = authored->GetClone();
    shown->quantity = reward.amount;
    Item& view = Item::Create(*itemContainer, shown);
    view.GetNode()->Stretch();
    rewardText->text = shown->itemName;
}

// A level that is neither claimed nor claimable counts as locked. This can run again at any time,
// as each widget is set either way.
void GuildPassSlot::ShowState() {
    const bool claimed = guild_pass::IsClaimed(track->guildPassType, level);
    const bool claimable = guild_pass::IsClaimable(track->guildPassType, level);
    claimedFrame->SetActive(claimed);
    checkMark->SetActive(claimed);
    unclaimedFrame->SetActive(claimable);
    lockedFrame->SetActive(!claimed && !claimable);
    claimButton->SetActive(claimable);
    claimButton->interactable = claimable;
    rewardText->color = claimable ? ui::kAccent : ui::kText;
}

void GuildPassSlot::Claim() {
    // The track is null until SetupSlot has run, and the manager is set along with it, so this one
    // check covers both.
    if (track == nullptr)
        return;
    guild_pass::Claim(*track, level);
    // The state is read afresh after the claim instead of being assumed.
    ShowState();
    manager->ShowWaiting();
}

GuildPassSlot& GuildPassSlot::Build(Node& container) {
    Image& slot = ui::AddPanel(container, "GuildPassSlot", ui::kRaised);
    slot.SetSize({kWidth, kHeight});
    slot.pointerTarget = false;
    auto* self = slot.AddBehaviour<GuildPassSlot>();
    self->backgroundFrameImage = &slot;

    self->goldIcon = &AddRewardIcon(slot, "goldIcon", "UI/gold");
    self->heroSlotsIcon = &AddRewardIcon(slot, "heroSlotsIcon", "UI/hero-slots");
    self->inventoryBagIcon = &AddRewardIcon(slot, "inventoryBagIcon", "UI/bag");
    auto* items = slot.Add<Node>("itemContainer");
    items->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    items->SetPosition({0, kPictureTop});
    items->SetSize({kPicture, kPicture});
    self->itemContainer = items;

    Text& text = ui::AddText(slot, "rewardText", "", ui::kSmall, TextAlign::Center);
    text.SetFrame(6, kPictureTop + kPicture + 8, kWidth - 12, 64);
    text.wrap = true;
    text.font = FontFace::SansBold;
    self->rewardText = &text;

    Button& claim = ui::AddTextButton(slot, "claimButton", "Claim", true);
    claim.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    // Anchored to the bottom edge with y growing downwards, so a negative offset moves the button
    // up into the slot.
    claim.SetPosition({0, -ui::kGap});
    claim.SetSize({kWidth - 2 * ui::kGap, ui::kButtonHeight});
    claim.AddListener([self] { self->Claim(); });
    self->claimButton = &claim;

    self->claimedFrame = &AddFrame(slot, "claimedFrame", ui::kGreen);
    self->unclaimedFrame = &AddFrame(slot, "unclaimedFrame", ui::kAccent);
    Image& check = ui::AddIcon(slot, "checkMark", "UI/check");
    check.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    check.SetPosition({0, -ui::kGap - 8});
    check.SetSize({80, 80});
    check.SetActive(false);
    self->checkMark = &check;

    // Locked: the reward shows through a veil, with the lock and the level that opens it.
    Image& locked = ui::AddPanel(slot, "lockedFrame", Color{0, 0, 0, 0.55f});
    locked.Stretch();
    locked.outlineWidth = 0;
    locked.pointerTarget = false;
    Image& lock = ui::AddIcon(locked, "lock", "UI/lock");
    lock.SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    lock.SetPosition({0, -ui::kGap - 8});
    lock.SetSize({72, 72});
    locked.SetActive(false);
    self->lockedFrame = &locked;
    return *self;
}

}  // namespace gh
