/*
 * Builds and drives the small widgets round the battle: the turn-order icons, the wave bar and
 * title, the toggle for the order strip and a self-removing animation holder. The builders create
 * the nodes, attach the behaviour and store pointers to the children that later calls change.
 * Those nodes belong to the tree, so a behaviour's pointers are good only while its nodes live.
 * SetupStageInfo must run before SetStage, which divides the bar by the stage count stored there.
 */
#include "battle/BattleWidgets.h"

#include <algorithm>

#include "battle/BattleUnit.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace gh {

namespace {

// The fill is fully transparent, so only the outline shows, and the frame takes no pointer events,
// which leaves them to the button beneath.
Image* Frame(Node& parent, const char* name, const char* outline, bool active) {
    auto* frame = parent.Add<Image>(name);
    frame->Stretch();
    frame->color = Color{0, 0, 0, 0};
    frame->outline = Color::Hex(outline);
    frame->outlineWidth = 3;
    frame->pointerTarget = false;
    frame->SetActive(active);
    return frame;
}

}  // namespace

// Create finds these children by name in each copy, so a name changed here must change there too.
// Only the default frame starts active.
std::unique_ptr<Node> OrderIcon::BuildTemplate() {
    auto icon = std::make_unique<Button>("orderIcon");
    icon->SetSize({72, 72});
    icon->color = Color::Hex("#2b2620");
    auto* thumbnail = icon->Add<Image>("thumbnail");
    thumbnail->Stretch(4, 4, 4, 4);
    thumbnail->pointerTarget = false;
    thumbnail->preserveAspect = true;
    Frame(*icon, "defaultFrame", "#6b5b3e", true);
    Frame(*icon, "selectedFrame", "#f2c14e", false);
    Frame(*icon, "previewFrame", "#5dade2", false);
    return icon;
}

OrderIcon* OrderIcon::Create(Node& container, const Node& iconTemplate) {
    auto copy = iconTemplate.Clone();
    // The copy is switched on by itself, so the template may stay inactive.
    copy->SetActive(true);
    auto* icon = copy->AddBehaviour<OrderIcon>();
    Node* n = container.AddChild(std::move(copy));
    // The pointers are looked up in the copy, not the template, so each icon changes its own
    // frames.
    icon->thumbnail = n->FindAs<Image>("thumbnail");
    icon->defaultFrame = n->Find("defaultFrame");
    icon->selectedFrame = n->Find("selectedFrame");
    icon->previewFrame = n->Find("previewFrame");
    return icon;
}

void OrderIcon::SetupThumbnail(BattleUnit* card) {
    unitCard = card;
    // An empty slot has no unit data, so the sprite is left as it was; the mirroring still follows
    // the side.
    if (card->GetUnitData() != nullptr)
        thumbnail->sprite = card->GetUnitData()->thumbnailSpriteName;
    thumbnail->mirrored = card->GetSide() == UnitSide::Right;
}

void OrderIcon::SelectOrderIcon() {
    defaultFrame->SetActive(false);
    selectedFrame->SetActive(true);
}

bool OrderIcon::IsSelected() const {
    // The frame's own active state is the record of the selection; there is no separate flag to
    // keep in step.
    return selectedFrame->ActiveSelf();
}

void OrderIcon::ShowPreview() {
    defaultFrame->SetActive(false);
    previewFrame->SetActive(true);
}

void OrderIcon::HidePreview() {
    defaultFrame->SetActive(true);
    previewFrame->SetActive(false);
}

StageInfo* StageInfo::Build(Node& parent) {
    auto* root = parent.Add<Node>("stageInfo");
    root->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    root->SetPosition({0, 24});
    // The extra 60 units leave 30 on each side of the bar, and the end icons stand in the
    // right-hand part.
    root->SetSize({kMaxBarWidth + 60.0f, 40});
    auto* info = root->AddBehaviour<StageInfo>();
    auto* back = root->Add<Image>("stagesBackground");
    back->SetFrame(30, 13, kMaxBarWidth, kBarHeight);
    back->color = Color::Hex("#302a3a");
    back->outline = Color::Hex("#3a3445");
    back->outlineWidth = 2;
    back->pointerTarget = false;
    auto* fill = root->Add<Image>("stagesFillBar");
    // Starts at zero width on the same left edge as the background; SetStage widens it.
    fill->SetFrame(30, 13, 0, kBarHeight);
    fill->color = Color::Hex("#d9a441");
    fill->pointerTarget = false;
    info->stagesFillBar = fill;
    auto* markers = root->Add<LayoutGroup>("stagesContainer", LayoutKind::Row);
    markers->SetFrame(30, 8, kMaxBarWidth, 24);
    info->stagesContainer = markers;
    auto* pointer = root->Add<Image>("stagePrgPointerTemplate");
    pointer->SetSize({4, 24});
    pointer->color = Color::Hex("#ece6d6");
    // Stays hidden and serves only as the pattern that SetupStageInfo clones.
    pointer->SetActive(false);
    info->stagePrgPointerTemplate = pointer;
    auto* endDefault = root->Add<Image>("stagePrgEndDefault");
    endDefault->SetFrame(kMaxBarWidth + 34.0f, 10, 20, 20);
    endDefault->color = Color::Hex("#d9a441");
    info->stagePrgEndDefault = endDefault;
    // The bar says what it counts.
    auto* label = root->Add<Text>("stageLabel", "");
    label->SetFrame(0, 40, kMaxBarWidth + 60.0f, 32);
    label->align = TextAlign::Center;
    label->fontSize = 24;
    label->color = Color::Hex("#ece6d6");
    label->outlineWidth = 2.0f;
    info->stageLabel = label;
    auto* endBoss = root->Add<Image>("stagePrgEndBoss", "UI/BossSkull");
    endBoss->SetFrame(kMaxBarWidth + 30.0f, 2, 36, 36);
    endBoss->SetActive(false);
    info->stagePrgEndBoss = endBoss;
    return info;
}

void StageInfo::SetupStageInfo(int32_t stages, bool isBossLevel) {
    // One marker at each step between waves.
    if (auto* row = dynamic_cast<LayoutGroup*>(stagesContainer); row != nullptr && stages > 0) {
        // The division is between integers: with 4 stages the step is 330 / 4 = 82. Markers 4 wide
        // then get a left padding of 80 and a spacing of 78, which puts their centres at 82, 164
        // and 246. The check for stages above 0 also guards this division.
        const float step = static_cast<float>(maxBarWidth / stages);
        const float width = stagePrgPointerTemplate->Transform().size.x;
        row->paddingLeft = step - width / 2;
        row->spacing = step - width;
    }
    // There is one marker fewer than there are stages, as the bar's end has its own icon; with one
    // stage or none the loop adds nothing.
    for (int32_t i = 0; i + 1 < stages; ++i) {
        auto marker = stagePrgPointerTemplate->Clone();
        marker->SetActive(true);
        marker->SetName("stagePrgPointer");
        stagesContainer->AddChild(std::move(marker));
    }
    totalStages = stages;
    stagePrgEndBoss->SetActive(isBossLevel);
    stagePrgEndDefault->SetActive(!isBossLevel);
}

std::string StageInfo::Caption(int32_t wave, int32_t waves) {
    return "Wave " + std::to_string(wave) + " of " + std::to_string(waves);
}

void StageInfo::SetStage(int32_t currentStage) {
    // Uses the same truncated step as the markers, so the fill ends on a marker's centre.
    // currentStage counts from 0: with 4 stages, SetStage(1) fills 2 * 82 = 164 units and the
    // label reads "Wave 2 of 4". The floor of 1 avoids a division by zero.
    const int32_t step = maxBarWidth / std::max(totalStages, 1);
    stagesFillBar->SetSize(
        {static_cast<float>((currentStage + 1) * step), static_cast<float>(kBarHeight)});
    if (stageLabel != nullptr)
        stageLabel->text = Caption(currentStage + 1, std::max(totalStages, 1));
}

StageTitle* StageTitle::Build(Node& parent) {
    auto* root = parent.Add<Image>("stageTitle");
    root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    root->SetSize({720, 140});
    root->color = Color::Hex("#25212df0");
    root->outline = Color::Hex("#d9a441");
    root->outlineWidth = 2;
    root->pointerTarget = false;
    // Built hidden; SetStageTitle changes only the text, so showing the title is up to the caller.
    root->SetActive(false);
    auto* title = root->AddBehaviour<StageTitle>();
    auto* text = root->Add<Text>("stageText");
    text->Stretch();
    text->align = TextAlign::Center;
    text->font = FontFace::SerifBold;
    text->fontSize = 72;
    title->stageText = text;
    return title;
}

void StageTitle::SetStageTitle(const std::string& text) {
    stageText->text = text;
}

void ShowHideUnitsOrder::Start() {
    // The log and statistics buttons belong to their own managers; they are met by name.
    if (battleLogButton == nullptr)
        battleLogButton = GetEngine().FindObject("battleLogButton");
    if (battleStatsButton == nullptr)
        battleStatsButton = GetEngine().FindObject("battleStatsButton");
}

void ShowHideUnitsOrder::ShowHideUnitsOrderContainer() {
    // The strip's own active state decides the direction, so the toggle stays right even if other
    // code has shown or hidden the strip. The container must be set, while the buttons may be
    // null.
    const bool show = !unitsOrderContainer->ActiveSelf();
    unitsOrderContainer->SetActive(show);
    for (Node* button : {battleLogButton, battleStatsButton}) {
        if (button != nullptr)
            button->SetActive(show);
    }
    if (showUnits != nullptr)
        showUnits->SetActive(!show);
    if (hideUnits != nullptr)
        hideUnits->SetActive(show);
}

void DestroyOnAnimationEnd::DestroyParent() {
    // A parent with no parent of its own is left alone, so the root of a tree is not destroyed.
    // Destroying the parent takes this behaviour's node with it, so nothing may follow the call.
    if (Node* parent = GetNode()->Parent(); parent != nullptr && parent->Parent() != nullptr)
        parent->Destroy();
}

}  // namespace gh
