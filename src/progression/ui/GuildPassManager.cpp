/*
 * Builds and runs the guild pass screen: two reward tracks with a level slider and markers between
 * them, in one scrolling area. BuildGuildPassScene creates the widgets and stores pointers to them
 * in the manager, so it must finish before Start uses them. Start loads the progress and the
 * tracks, fills the rows and chooses where the list opens; Update applies that position two frames
 * later. Slots, markers and slider line up only because they share the pitch, padding and slot
 * width.
 */
#include "progression/ui/GuildPassManager.h"

#include <algorithm>

#include "dungeons/GameContent.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"
#include "progression/WarningHost.h"
#include "progression/ui/GuildPassSlot.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kLabelWidth = 240;
constexpr float kTop = 200;
constexpr float kSliderRow = 128;
constexpr float kMarker = 72;
constexpr float kSliderHeight = 24;
// Slot width plus this gap makes exactly one kPitch, which SlotCentre counts on.
constexpr float kSlotGap = GuildPassManager::kPitch - GuildPassSlot::kWidth;

// The centre of level a's slot in the tracks' content.
float SlotCentre(int32_t level) {
    return GuildPassManager::kPadding + static_cast<float>(level - 1) * GuildPassManager::kPitch +
           GuildPassSlot::kWidth / 2;
}

// All three rows take the same gap and left padding from here, so a level's two slots and its
// marker stand in one column.
LayoutGroup& AddRow(Node& parent, const char* name, float y, float height) {
    auto* row = parent.Add<LayoutGroup>(name, LayoutKind::Row);
    row->SetAnchors({0, 0}, {1, 0}, {0, 0});
    row->SetPosition({0, y});
    row->SetSize({0, height});
    row->spacing = kSlotGap;
    row->paddingLeft = GuildPassManager::kPadding;
    return *row;
}

}  // namespace

void GuildPassManager::Start() {
    // Comes first because the slots, markers, slider and opening position all depend on the saved
    // guild level and claimed lists.
    GlobalData::LoadGlobalData();
    try {
        tracks = LoadGuildPass(content.library.GetResources());
    } catch (const ContentError& e) {
        // Empty tracks add no slots, while the level markers, slider and texts below are still set
        // up, so the screen opens without rewards.
        tracks = {};
        GlobalData::ShowWarningPopup(std::string("The guild pass cannot be shown: ") + e.what());
    }
    AddSlots(tracks.freePass, *freePassContainer);
    AddSlots(tracks.guildPass, *guildPassContainer);
    AddLevelMarkers();
    guildLevelSlider->SetValue(guild_pass::SliderValue());
    guildLevelText->text = "Guild level " + std::to_string(GlobalData::guildLevel) + " of " +
                           std::to_string(GlobalSettings::maxGuildLevel);
    ShowWaiting();

    // Open at the first reward that waits, or else at the guild's level.
    int32_t first = GlobalData::guildLevel;
    // Goes up from level 1 and stops at the first hit, so the lowest waiting level wins, whichever
    // track it is on.
    for (int32_t level = 1; level <= GlobalSettings::maxGuildLevel; ++level) {
        if (guild_pass::IsClaimable(GuildPassType::FreePass, level) ||
            guild_pass::IsClaimable(GuildPassType::GuildPass, level)) {
            first = level;
            break;
        }
    }
    // Leaves one earlier level in view on the left: for level 5 the offset is 3 pitches, which
    // puts level 4 at the left edge. Levels 1 and 2 give 0, the start of the list.
    pendingScroll = static_cast<float>(std::max(0, first - 2)) * kPitch;
    pendingScrollFrames = 2;
}

// The counter goes from 2 to 1 on the first call and to 0 on the second, which sets the offset.
// After that the first test fails, so the player's own scrolling is left alone.
void GuildPassManager::Update() {
    // The list knows its extent only once it has been laid out.
    if (pendingScrollFrames > 0 && --pendingScrollFrames == 0)
        scroll->SetOffset(pendingScroll);
}

// The reward at index 0 belongs to level 1, hence i + 1. Start calls this for the free track
// first, so slots holds its entries ahead of the guild track's.
void GuildPassManager::AddSlots(const GuildPass& track, LayoutGroup& container) {
    for (size_t i = 0; i < track.rewards.size(); ++i) {
        GuildPassSlot& slot = GuildPassSlot::Build(container);
        slot.SetupSlot(track, static_cast<int32_t>(i + 1), *this);
        slots.push_back(&slot);
    }
}

void GuildPassManager::AddLevelMarkers() {
    for (int32_t level = 1; level <= GlobalSettings::maxGuildLevel; ++level) {
        auto* cell = guildPassSliderContainer->Add<Node>("marker");
        // As wide as a reward slot, although the disc is smaller, so the row's spacing puts each
        // disc on its level's slot centre.
        cell->SetSize({GuildPassSlot::kWidth, kSliderRow});
        // Read once while the screen is built; the markers do not follow a later change of the
        // guild's level.
        const bool reached = GlobalData::guildLevel >= level;
        Image& disc = ui::AddPanel(
            *cell, reached ? "guildPassSliderLevelTemplate" : "guildPassSliderLockTemplate",
            reached ? ui::kAccent : ui::kPanel);
        disc.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        disc.SetSize({kMarker, kMarker});
        disc.pointerTarget = false;
        if (reached) {
            Text& text =
                ui::AddText(disc, "levelText", std::to_string(level), ui::kBody, TextAlign::Center);
            text.Stretch();
            text.font = FontFace::SansBold;
            text.color = ui::kAccentText;
        } else {
            Image& lock = ui::AddIcon(disc, "lock", "UI/lock");
            lock.Stretch(14, 14, 14, 14);
        }
    }
}

// Counts afresh from the claimed lists instead of keeping a number, so it has to be called again
// after a claim to update the text.
void GuildPassManager::ShowWaiting() {
    const int32_t waiting = guild_pass::CountClaimable();
    waitingText->text = waiting == 0 ? "Every reward reached is claimed."
                                     : std::to_string(waiting) + " rewards wait to be claimed.";
}

void GuildPassManager::GoToHomeScene() {
    GetEngine().LoadScene("HomeScene");
}

void BuildGuildPassScene(Scene& scene, GameContent& content) {
    Image& canvas = ui::AddCanvas(scene);
    // Needed for Start's loading error to be seen: without a warning hook ShowWarningPopup shows
    // nothing.
    canvas.AddBehaviour<WarningHost>();
    ScreenHeader::Build(canvas, "Guild Pass", {.titleWidth = 800});

    auto* controller = canvas.Add<Node>(GuildPassManager::kName);
    controller->SetSize({0, 0});
    // The manager begins without its widgets; the rest of this function fills in the pointers
    // Start and Update use.
    auto* manager = controller->AddBehaviour<GuildPassManager>(content);

    Text& level = ui::AddText(canvas, "guildLevelText", "", ui::kHeading);
    level.SetFrame(ui::kMargin, 136, 640, 56);
    manager->guildLevelText = &level;
    Text& waiting = ui::AddText(canvas, "waitingText", "", ui::kBody);
    waiting.SetFrame(ui::kMargin + 660, 136, 900, 56);
    waiting.color = ui::kSecondary;
    manager->waitingText = &waiting;

    // Heights are measured from the top of the scrolling area. The rows use them as they are,
    // while the labels sit on the canvas and add areaTop, which keeps each label level with its
    // row.
    const float freeTop = 0;
    const float sliderTop = GuildPassSlot::kHeight + ui::kGap;
    const float guildTop = sliderTop + kSliderRow + ui::kGap;
    const float height = guildTop + GuildPassSlot::kHeight;
    const float areaTop = kTop + ui::kGap;

    // The track names stay in place while the tracks scroll beside them.
    auto label = [&](const char* name, const char* text, float y, float h) {
        Text& t = ui::AddText(canvas, name, text, ui::kHeading);
        t.SetFrame(ui::kMargin, areaTop + y, kLabelWidth - ui::kGap, h);
        t.font = FontFace::SerifBold;
        t.wrap = true;
        return &t;
    };
    label("freePassLabel", "Free Pass", freeTop, GuildPassSlot::kHeight);
    label("guildPassLabel", "Guild Pass", guildTop, GuildPassSlot::kHeight);
    Text* levels = label("levelsLabel", "Level", sliderTop, kSliderRow);
    levels->color = ui::kSecondary;

    // Starts where the label column ends and takes what is left of a 1920 wide canvas between the
    // margins.
    auto* list = canvas.Add<ScrollList>("guildPassScroll", false);
    list->SetFrame(ui::kMargin + kLabelWidth, areaTop, 1920 - 2 * ui::kMargin - kLabelWidth,
                   height);
    list->color = Color{0, 0, 0, 0};
    manager->scroll = list;

    const int32_t levelsShown = GlobalSettings::maxGuildLevel;
    // The slider's 0.013 and 0.973 stand on the first and the last level's slot.
    const float first = SlotCentre(1), last = SlotCentre(levelsShown);
    // Solves for the slider frame that puts 0.013 on first and 0.973 on last, a span of 0.96. With
    // centres at 100 and 1060 the width is 960 / 0.96 = 1000 and the left edge 100 - 13 = 87; then
    // 87 + 973 = 1060.
    const float sliderWidth = (last - first) / 0.96f;
    const float sliderLeft = first - 0.013f * sliderWidth;
    // The slider runs past the last centre by 0.027 of its width, which may be more or less than
    // half a slot, so the content takes whichever reaches further.
    const float width = std::max(sliderLeft + sliderWidth, last + GuildPassSlot::kWidth / 2) +
                        GuildPassManager::kPadding;
    auto* tracks = list->Content()->Add<Node>("tracks");
    tracks->SetSize({width, height});

    manager->freePassContainer =
        &AddRow(*tracks, "freePassContainer", freeTop, GuildPassSlot::kHeight);
    auto* slider = tracks->Add<Slider>("guildLevelSlider");
    // Centred in its row: (128 - 24) / 2 puts it 52 below the row's top, level with the centres of
    // the markers.
    slider->SetFrame(sliderLeft, sliderTop + (kSliderRow - kSliderHeight) / 2, sliderWidth,
                     kSliderHeight);
    slider->pointerTarget = false;  // shown, not set by the player
    slider->color = ui::kBackground;
    slider->outline = ui::kBorder;
    slider->outlineWidth = 2.0f;
    manager->guildLevelSlider = slider;
    manager->guildPassSliderContainer =
        &AddRow(*tracks, "guildPassSliderContainer", sliderTop, kSliderRow);
    manager->guildPassContainer =
        &AddRow(*tracks, "guildPassContainer", guildTop, GuildPassSlot::kHeight);
}

}  // namespace gh
