/*
 * Builds the widgets of a panel that ends a battle: the reward area with its hidden templates and
 * notes, and the buttons below. Nodes are found by name, so a panel may bring its own container,
 * way back or framed box. With a box, the leave button is placed from its top left corner and the
 * box may grow; without one it hangs from the panel's centre. The leave button must come before
 * the review and replay buttons, which copy its placement and are left out without it. The manager
 * gets plain pointers, valid only while the panel lives.
 */
#include "battle/ui/RewardWidgets.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleRewardsManager.h"
#include "battle/ui/BattleStyle.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"

namespace gh {

namespace {

using namespace battleui;

// Ten tiles a row: two amounts and up to twelve items fit in two rows.
constexpr int kColumns = 10;
constexpr float kGap = 16.0f;
constexpr float kRowsHeight = Item::kSize * 2 + kGap;

// A tile-sized widget: its mark on top (a picture, or a word where there is none), the amount
// below.
Node* AddAmountTemplate(Node& parent, const char* name, const char* picture, const char* word) {
    // The child names matter: Reward::Create finds the label by "amount". The mark ends at 8 + 64
    // = 72, so the amount at 76 clears it by 4.
    auto* tile = parent.Add<Image>(name);
    tile->SetSize({Item::kSize, Item::kSize});
    tile->color = kRaised;
    tile->outline = kBorder;
    tile->outlineWidth = 2;
    tile->pointerTarget = false;
    if (picture != nullptr) {
        auto* icon = tile->Add<Image>("icon", picture);
        icon->SetFrame(32, 8, 64, 64);
        icon->preserveAspect = true;
        icon->pointerTarget = false;
    } else {
        auto* mark = tile->Add<Text>("icon", word);
        mark->SetFrame(0, 8, Item::kSize, 64);
        mark->align = TextAlign::Center;
        mark->font = FontFace::SansBold;
        mark->fontSize = kHeading;
        mark->color = kAccent;
    }
    auto* amount = tile->Add<Text>("amount", "0");
    amount->SetFrame(4, 76, Item::kSize - 8, 44);
    amount->align = TextAlign::Center;
    amount->font = FontFace::SansBold;
    amount->fontSize = kBody;
    amount->color = kText;
    tile->SetActive(false);
    return tile;
}

// The framed box a panel may carry over its veil ("panel"), or none.
Node* PanelBox(Node& panel) {
    // Only direct children count; a "panel" nested deeper is not taken for the box.
    for (const auto& child : panel.Children()) {
        if (child->Name() == "panel")
            return child.get();
    }
    return nullptr;
}

// With both anchors at 0 and pivot.y at 0, position.y is the top edge and position.y + size.y the
// bottom one. pivot.x is left open because it moves nothing vertically.
bool PlacedFromTopLeft(const RectTransform& t) {
    return t.anchorMin.x == 0 && t.anchorMin.y == 0 && t.anchorMax.x == 0 && t.anchorMax.y == 0 &&
           t.pivot.y == 0;
}

// The lowest edge of the box's children placed from its top left corner.
float ContentBottom(const Node& box, const Node* except) {
    // Hidden children count too, so a note that shows up later already has its room. An empty box
    // gives 0.
    float bottom = 0;
    for (const auto& child : box.Children()) {
        const RectTransform& t = child->Transform();
        if (child.get() != except && PlacedFromTopLeft(t))
            bottom = std::max(bottom, t.position.y + t.size.y);
    }
    return bottom;
}

LayoutGroup* MakeContainer(Node& wonPanel) {
    auto* container = wonPanel.Add<LayoutGroup>("rewardsContainer", LayoutKind::Grid);
    // Ten tiles have nine gaps between them. The pivot at the top centre lets the container hang
    // down from 40 above the panel's centre.
    const float width = Item::kSize * kColumns + kGap * (kColumns - 1);
    container->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f});
    container->SetPosition({0, -40});
    container->SetSize({width, kRowsHeight});
    return container;
}

// The look the review buttons below a won or lost panel share: raised, outlined, one label.
void StyleReviewButton(Button& button, const char* label, std::function<void()> action) {
    button.color = kRaised;
    button.outline = kBorder;
    button.outlineWidth = 2;
    auto* text = button.Add<Text>("label", label);
    text->Stretch();
    text->align = TextAlign::Center;
    text->color = kText;
    button.AddListener(std::move(action));
}

}  // namespace

Reward* Reward::Create(Node& parent, const Node& widgetTemplate) {
    // The copy is moved into the parent, so the label is looked up through the node AddChild
    // returns. It must come from the copy, not the template, or the rewards would share one label.
    auto copy = widgetTemplate.Clone();
    copy->SetActive(true);
    auto* reward = copy->AddBehaviour<Reward>();
    Node* shown = parent.AddChild(std::move(copy));
    reward->amount = shown->FindAs<Text>("amount");
    return reward;
}

void Reward::SetAmount(int32_t n) {
    if (amount != nullptr)
        amount->text = std::to_string(n);
}

// The tile must already hang under the panel, because the search for the note climbs from its
// parent. Call it once for a tile: each call adds another veil.
void MarkLeftBehind(Node& tile) {
    auto* veil = tile.Add<Image>("leftBehind");
    veil->Stretch();
    veil->color = Color{0.0f, 0.0f, 0.0f, 0.65f};
    veil->pointerTarget = false;
    auto* word = veil->Add<Text>("leftBehindText", "No room");
    word->Stretch(4, 4, 4, 4);
    word->align = TextAlign::Center;
    word->font = FontFace::SansBold;
    word->fontSize = kSmall;
    word->color = ui::kRedText;
    // The panel's note sits under the tiles, found by its name.
    for (Node* n = tile.Parent(); n != nullptr; n = n->Parent()) {
        if (Node* note = n->Find("inventoryFullText")) {
            note->SetActive(true);
            break;
        }
    }
}

void FitRewardsContainer(Node& container) {
    const auto shown = static_cast<int>(container.ActiveChildCount());
    // Three tiles give three widths and two gaps, fourteen stay at ten across. The lower bound of
    // 1 keeps an empty container from getting a negative gap. The height stays at two rows.
    const int across = std::clamp(shown, 1, kColumns);
    container.SetSize(
        {Item::kSize * static_cast<float>(across) + kGap * static_cast<float>(across - 1),
         kRowsHeight});
}

void BuildRewardWidgets(Node& wonPanel, BattleRewardsManager& manager) {
    // A node of this name that is not a LayoutGroup gives null here as well, and a new container
    // is made.
    auto* container = dynamic_cast<LayoutGroup*>(wonPanel.Find("rewardsContainer"));
    const bool made = container == nullptr;
    if (made) {
        container = MakeContainer(wonPanel);
        container->cellSize = {Item::kSize, Item::kSize};
        container->columns = kColumns;
        container->spacing = kGap;
    }
    // A container the panel brings keeps its frame; one made here narrows to centre its tiles.
    manager.fitRewardsContainer = made;
    manager.rewardsContainer = container;

    // The templates live outside the container, so they take no grid cell and FitRewardsContainer
    // does not count them.
    auto* templates = wonPanel.Add<Node>("rewardTemplates");
    templates->SetActive(false);
    manager.rewardXp = AddAmountTemplate(*templates, "rewardXp", nullptr, "XP");
    manager.rewardGold = AddAmountTemplate(*templates, "rewardGold", "UI/gold", nullptr);

    // A container made here stands on the panel itself, so the notes go there too, in the same
    // coordinates. The box is used only with a container the panel brought.
    Node* box = made ? nullptr : PanelBox(wonPanel);
    Node& holder = box != nullptr ? *box : wonPanel;
    auto* note = holder.Add<Text>("inventoryFullText",
                                  "Not enough inventory space: the dimmed rewards were lost");
    note->align = TextAlign::Center;
    note->fontSize = kSmall;
    note->color = ui::kRedText;
    // The manager gets no pointer to this note; MarkLeftBehind finds it by name and shows it.
    note->SetActive(false);
    // Two lines hold four heroes with the longest names.
    auto* levelUp = holder.Add<Text>("levelUpText", "");
    levelUp->align = TextAlign::Center;
    levelUp->fontSize = kSmall;
    levelUp->font = FontFace::SansBold;
    levelUp->color = kAccent;
    levelUp->wrap = true;
    levelUp->SetActive(false);
    manager.levelUpText = levelUp;
    constexpr float kNote = 36, kLevelUp = 64;
    if (box != nullptr) {
        const RectTransform& t = container->Transform();
        const float width = box->Transform().size.x - 64;
        note->SetFrame(32, t.position.y + t.size.y + 8, width, kNote);
        levelUp->SetFrame(32, t.position.y + t.size.y + 8 + kNote + 4, width, kLevelUp);
    } else {
        for (Text* line : {note, levelUp})
            line->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f});
        note->SetPosition({0, -40 + kRowsHeight + 8});
        note->SetSize({1400, kNote});
        levelUp->SetPosition({0, -40 + kRowsHeight + 8 + kNote + 4});
        levelUp->SetSize({1400, kLevelUp});
    }
    // Must follow the placing of both lines, since with a box the button goes below the lowest
    // content. Without one, the lines end 8 + 36 + 4 + 64 = 112 below the container and the button
    // starts at 156.
    AddLeaveButton(wonPanel, manager, -40 + kRowsHeight + 56 + kNote + kLevelUp);
}

void AddLeaveButton(Node& panel, BattleRewardsManager& manager, float y, const char* label) {
    // A button the panel already has keeps its place, label and action.
    if (panel.Find("GoToDungeonsListScene") != nullptr)
        return;
    constexpr float kWidth = 360, kHeight = 96, kSpace = 24;
    Node* box = PanelBox(panel);
    Node& holder = box != nullptr ? *box : panel;
    auto* back = holder.Add<Button>("GoToDungeonsListScene");
    if (box != nullptr) {
        // Under the panel's own controls; the panel grows when they leave no room.
        const float top = ContentBottom(*box, back) + kSpace;
        Vec2 size = box->Transform().size;
        size.y = std::max(size.y, top + kHeight + 2 * kSpace);
        box->SetSize(size);
        back->SetFrame((size.x - kWidth) / 2, top, kWidth, kHeight);
    } else {
        back->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f});
        back->SetPosition({0, y});
        back->SetSize({kWidth, kHeight});
    }
    back->color = kAccent;
    auto* text = back->Add<Text>("label", label);
    text->Stretch();
    text->align = TextAlign::Center;
    text->font = FontFace::SansBold;
    text->color = kAccentText;
    // The manager is held by reference and must outlive the button.
    back->AddListener([&manager] { manager.GoToDungeonsListScene(); });
}

void AddReviewButtons(Node& panel, std::function<void()> showLog, std::function<void()> showStats) {
    Node* back = panel.Find("GoToDungeonsListScene");
    if (back == nullptr || back->Parent() == nullptr)
        return;
    constexpr float kWidth = 200, kSpace = 24;
    const RectTransform& t = back->Transform();
    // Turns the pivot position into edges. A button 360 wide at 0 with pivot 0.5 spans -180 to
    // 180, so "Log" starts at -180 - 24 - 200 = -404 and its position is -404 + 100 = -304.
    const float backLeft = t.position.x - t.size.x * t.pivot.x;
    const float backRight = backLeft + t.size.x;
    auto add = [&](const char* name, const char* label, float left, std::function<void()> action) {
        auto* button = back->Parent()->Add<Button>(name);
        RectTransform& r = button->Transform();
        // Copying the whole transform keeps anchors, pivot, height and row equal to the leave
        // button's; only width and x differ.
        r = t;
        r.size.x = kWidth;
        r.position.x = left + kWidth * t.pivot.x;
        StyleReviewButton(*button, label, std::move(action));
    };
    add("DisplayBattleLogPopup", "Log", backLeft - kSpace - kWidth, std::move(showLog));
    add("DisplayBattleStatsPopup", "Stats", backRight + kSpace, std::move(showStats));
}

Button* AddReplayButton(Node& panel, std::function<void()> play) {
    Node* back = panel.Find("GoToDungeonsListScene");
    if (back == nullptr || back->Parent() == nullptr)
        return nullptr;
    constexpr float kSpace = 24;
    const RectTransform& t = back->Transform();
    Node* box = back->Parent();
    auto* button = box->Add<Button>("ReplayBattle");
    RectTransform& r = button->Transform();
    r = t;
    r.position.y += t.size.y + kSpace;
    // The panel grows to hold it.
    Vec2 size = box->Transform().size;
    // A leave button at 524, 96 high with pivot 0, puts this one at 644, and its bottom with the
    // space is 764, so a box of 668 grows to 764. When the button hangs on the panel itself,
    // nothing is resized.
    const float bottom = r.position.y + r.size.y * (1.0f - r.pivot.y) + kSpace;
    if (box != &panel && bottom > size.y) {
        size.y = bottom;
        box->SetSize(size);
    }
    button->interactable = false;
    StyleReviewButton(*button, "Replay", std::move(play));
    return button;
}

void HideRestartButton(Node& panel) {
    constexpr float kSpace = 24;
    Node* box = PanelBox(panel);
    Node* restart = box != nullptr ? box->Find("RestartGame") : nullptr;
    // The geometry below is in the box's coordinates, so the button must be its direct child. One
    // already hidden is passed over, so a second call does not shrink the box again.
    if (restart == nullptr || restart->Parent() != box || !restart->ActiveSelf())
        return;
    restart->SetActive(false);
    const RectTransform gone = restart->Transform();
    if (!PlacedFromTopLeft(gone))
        return;
    std::vector<Node*> below;
    for (const auto& child : box->Children()) {
        RectTransform& t = child->Transform();
        if (child.get() == restart || !child->ActiveSelf() || !PlacedFromTopLeft(t))
            continue;
        // A neighbour in the same row keeps that row in use, so it is centred and nothing moves
        // up. This is why the controls below are only collected in the loop and moved after it.
        if (t.position.y == gone.position.y) {
            t.position.x = (box->Transform().size.x - t.size.x) / 2 + t.size.x * t.pivot.x;
            return;
        }
        if (t.position.y > gone.position.y)
            below.push_back(child.get());
    }
    // The row's height plus one space: a button 96 high lifts the controls below by 120, and the
    // box loses the same 120.
    const float rise = gone.size.y + kSpace;
    for (Node* node : below)
        node->Transform().position.y -= rise;
    Vec2 size = box->Transform().size;
    size.y -= rise;
    box->SetSize(size);
}

}  // namespace gh
