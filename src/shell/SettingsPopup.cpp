/*
 * Builds a two-column panel of controls and ties each one to a stored setting or an action. Open
 * lays everything out through a short-lived builder, which records the choice buttons and switches
 * in the popup; Start then fills the controls from the stored settings. A change by the player is
 * stored first and then read back, either to redraw the choices or to set a player's volume, so
 * the stored value is the single source for what is shown and heard. The delete confirmation is a
 * separate popup that shares this one's lifetime.
 */
#include "shell/SettingsPopup.h"

#include <cmath>
#include <string>

#include "content/RecordReader.h"
#include "heroes/HeroesData.h"
#include "items/InventoryData.h"
#include "persistence/DataPersistenceManager.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/ui/TutorialManager.h"
#include "shell/MusicManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/Ui.h"
#include "ui/UserSettings.h"

namespace gh {

namespace us = user_settings;

namespace {

constexpr Vec2 kPanel{1440, 880};
constexpr float kColumn = 640;
constexpr float kLeft = 48;
// 48 + 640 ends the left column at 688, a gap of 64 follows, and the right column ends at 1392,
// which leaves the same margin of 48 at the panel's edge.
constexpr float kRight = 752;
constexpr float kRow = 112;  // a control of 96 and a gap of 16
// Six rows fit below this: the last starts at 128 + 5 * 112 = 688 and ends at 784, inside the
// height of 880.
constexpr float kTop = 128;
constexpr float kLabelWidth = 232;
// Three buttons take 384 of the 408 left beside the label, so 24 remain for the gaps between them.
constexpr float kChoiceWidth = 128;
constexpr float kValueWidth = 112;

// Rounds to the nearest percent instead of cutting off: 0.756 becomes 75.6 and shows as "76 %".
std::string PercentOf(float share) {
    return std::to_string(static_cast<int>(std::lround(share * 100.0f))) + " %";
}

// Finds the text by the slider's name plus "Value", the name VolumeRow gives it. If the two names
// drift apart, the number silently stops updating.
void ShowValue(Slider& slider) {
    if (auto* value = slider.Parent()->FindAs<Text>(slider.Name() + "Value"))
        value->text = PercentOf(slider.value);
}

// Chosen by range, so a float need not match exactly: 1.15 is not below 1.1 but is below 1.2, and
// reads "115 %".
const char* Percent(float v) {
    return v < 1.1f ? "100 %" : v < 1.2f ? "115 %" : "130 %";
}

// By range as well: 2.0 falls between 1.5 and 3.0 and reads "2x", and anything from 3.0 up reads
// "4x".
const char* Speed(float v) {
    return v < 1.5f ? "1x" : v < 3.0f ? "2x" : "4x";
}

}  // namespace

// Builds the popup's rows; keeps SettingsPopup's own file to what the controls do.
struct SettingsPopupBuilder {
    SettingsPopup& self;
    Image& panel;

    Text& Label(float x, float y, const std::string& name, const std::string& text) {
        Text& label = ui::AddText(panel, name, text, ui::kBody);
        label.SetFrame(x, y, kLabelWidth, 96);
        return label;
    }

    Slider& VolumeRow(float y, const std::string& name, const std::string& label) {
        Label(kLeft, y, name + "Label", label);
        auto* slider = panel.Add<Slider>(name);
        // The slider gets 640 - 232 - 112 = 296 between label and number, and the offset of 24
        // centres its height of 48 in the row's 96.
        slider->SetFrame(kLeft + kLabelWidth, y + 24, kColumn - kLabelWidth - kValueWidth, 48);
        slider->color = ui::kBackground;
        slider->outline = ui::kBorder;
        slider->outlineWidth = 2.0f;
        Text& value = ui::AddText(panel, name + "Value", "", ui::kBody, TextAlign::Right);
        value.SetFrame(kLeft + kColumn - kValueWidth, y, kValueWidth, 96);
        return *slider;
    }

    template <size_t N>
    void ChoiceRow(float y, const std::string& name, const std::string& label, const char* key,
                   const std::array<float, N>& values, const char* (*caption)(float)) {
        Label(kLeft, y, name + "Label", label);
        auto* row = panel.Add<LayoutGroup>(name, LayoutKind::Row);
        row->SetFrame(kLeft + kLabelWidth, y, kColumn - kLabelWidth, 96);
        row->spacing = ui::kGap;
        for (float v : values) {
            Button& b = ui::AddTextButton(*row, "choice", caption(v));
            b.SetSize({kChoiceWidth, 96});
            // The listener captures the popup, not the builder, which is a local of Open and gone
            // by the time a button is pressed.
            SettingsPopup* s = &self;
            b.AddListener([s, key, v] { s->Choose(key, v); });
            // Keeps the key's pointer, not its text, because ShowChoices compares it by address.
            self.choices_.push_back({key, v, &b});
        }
    }

    void SwitchRow(float y, const std::string& name, const std::string& label, const char* key) {
        auto* toggle = panel.Add<Toggle>(name);
        toggle->SetFrame(kRight, y, kColumn, 96);
        toggle->color = ui::kRaised;
        toggle->outline = ui::kBorder;
        toggle->outlineWidth = 2.0f;
        Text& text = ui::AddText(*toggle, "label", label, ui::kBody);
        text.Stretch(24, 0, 160, 0);
        Text& state = ui::AddText(*toggle, "state", "Off", ui::kBody, TextAlign::Right);
        state.Stretch(kColumn - 160, 0, 24, 0);
        state.font = FontFace::SansBold;
        SettingsPopup* s = &self;
        toggle->onValueChanged = [s, key](bool on) { s->Flip(key, on); };
        // ShowChoices goes through this list to set the toggle and its On/Off text together.
        self.switches_.push_back({key, toggle, &state});
    }

    Button& Action(float y, const std::string& name, const std::string& label,
                   void (SettingsPopup::*action)()) {
        Button& b = ui::AddTextButton(panel, name, label);
        b.SetFrame(kRight, y, kColumn, 96);
        SettingsPopup* s = &self;
        b.AddListener([s, action] { (s->*action)(); });
        return b;
    }
};

SettingsPopup& SettingsPopup::Open(Node& canvas) {
    Image& panel = AddPopup(canvas, "SettingsPopup", kPanel, "Settings", true);
    // The behaviour sits on the panel's parent, so ClosePopup destroys that node and not just the
    // panel.
    auto* self = panel.Parent()->AddBehaviour<SettingsPopup>();
    PopupOf(panel).onClose = [self] { self->ClosePopup(); };
    SettingsPopupBuilder b{*self, panel};

    self->musicSlider = &b.VolumeRow(kTop, "musicSlider", "Music");
    self->musicSlider->onValueChanged = [self](float) {
        ShowValue(*self->musicSlider);
        self->MusicSliderChange();
    };
    self->soundSlider = &b.VolumeRow(kTop + kRow, "soundSlider", "Sound");
    self->soundSlider->onValueChanged = [self](float) {
        ShowValue(*self->soundSlider);
        self->SoundSliderChaneg();
    };
    b.ChoiceRow(kTop + 2 * kRow, "textSize", "Text size", us::kTextSize, us::kTextSizes, Percent);
    b.ChoiceRow(kTop + 3 * kRow, "battleSpeed", "Battle speed", us::kBattleSpeed, us::kBattleSpeeds,
                Speed);
    Text& version = ui::AddText(panel, "versionText", "", ui::kSmall);
    version.SetFrame(kLeft, kTop + 5 * kRow + 24, kColumn, 64);
    version.color = ui::kSecondary;
    self->versionText = &version;

    b.SwitchRow(kTop, "fullScreen", "Full screen", us::kFullScreen);
    b.SwitchRow(kTop + kRow, "reducedMotion", "Reduced motion", us::kReducedMotion);
    b.SwitchRow(kTop + 2 * kRow, "autoBattle", "Auto battle", us::kAutoBattle);
    b.Action(kTop + 3 * kRow, "ResetTutorial", "Reset tutorials", &SettingsPopup::ResetTutorial);
    b.Action(kTop + 4 * kRow, "OpenDiscord", "Join us on Discord", &SettingsPopup::OpenDiscord);
    Button& del = b.Action(kTop + 5 * kRow, "DeleteSaveFiles", "Delete save",
                           &SettingsPopup::AskDeleteSaveFiles);
    del.color = ui::kRed;

    self->deleteConfirm =
        &ConfirmPopup::Build(canvas, "deleteSaveConfirm", "Delete save", "Delete", "Keep");
    // Above the settings, which stay open behind it.
    self->deleteConfirm->GetNode()->SetDrawOrder(150);
    return *self;
}

void SettingsPopup::Start() {
    const Services& services = GetServices();
    versionText->text = "Version: " + services.version;
    // Set without storing: a slider moved from its start value writes, not its opening.
    musicSlider->value = us::MusicVolume(services.settings);
    soundSlider->value = us::SoundVolume(services.settings);
    // The number texts otherwise change only in the sliders' onValueChanged, so they are filled by
    // hand here.
    ShowValue(*musicSlider);
    ShowValue(*soundSlider);
    ShowChoices();
    discordLink = LoadDiscordLink(services.resources);
}

void SettingsPopup::ShowChoices() {
    const Settings* settings = GetServices().settings;
    for (const Choice& c : choices_) {
        // Compares addresses, which works because ChoiceRow was handed this same constant. Any
        // other key is taken for the battle speed, so a third kind of choice needs a case of its
        // own here.
        const float now =
            c.key == us::kTextSize ? us::TextSize(settings) : us::BattleSpeed(settings);
        // An exact match: a stored value that equals none of the offered ones leaves the whole row
        // without a highlight.
        const bool chosen = now == c.value;
        c.button->outline = chosen ? ui::kAccent : ui::kBorder;
        c.button->outlineWidth = chosen ? 4.0f : 2.0f;
    }
    for (const Switch& s : switches_) {
        // Flip stores 1 or 0, and half way divides them. Without settings, or with nothing stored
        // under the key, the switch shows as off.
        const bool on = settings != nullptr && settings->GetFloat(s.key, 0.0f) >= 0.5f;
        // Shown without storing again: isOn is set directly.
        s.toggle->isOn = on;
        s.state->text = on ? "On" : "Off";
        s.state->color = on ? ui::kAccent : ui::kSecondary;
    }
}

void SettingsPopup::Choose(const char* key, float value) {
    // Stored before the redraw, since ShowChoices reads the settings again to find the button to
    // highlight.
    us::Store(GetServices().settings, key, value);
    ShowChoices();
}

void SettingsPopup::Flip(const char* key, bool on) {
    us::Store(GetServices().settings, key, on ? 1.0f : 0.0f);
    ShowChoices();
}

void SettingsPopup::ClosePopup() {
    // The confirmation was built on the canvas, not in the panel, so it needs its own Destroy. Its
    // callback also holds this popup's pointer and must not outlive it.
    deleteConfirm->GetNode()->Destroy();
    GetNode()->Destroy();
}

void SettingsPopup::MusicSliderChange() {
    // Must come before SetMusicVolume, which takes the volume from the settings; the other way
    // round the player would get the previous value.
    us::Store(GetServices().settings, us::kMusicVolume, musicSlider->value);
    SetMusicVolume();
}

void SettingsPopup::SoundSliderChaneg() {
    // The same order as for the music: store, then apply what is stored.
    us::Store(GetServices().settings, us::kSoundVolume, soundSlider->value);
    SetSoundVolume();
}

void SettingsPopup::SetMusicVolume() {
    if (MusicManager* music = MusicManager::Find(GetEngine()))
        music->SetVolume(us::MusicVolume(GetServices().settings));
}

void SettingsPopup::SetSoundVolume() {
    if (SoundManager* sound = SoundManager::Find(GetEngine()))
        sound->SetVolume(us::SoundVolume(GetServices().settings));
}

void SettingsPopup::ResetTutorial() {
    TutorialManager::ResetTutorials();
}

void SettingsPopup::OpenDiscord() {
    if (System* system = GetServices().system)
        system->OpenLink(discordLink);
}

void SettingsPopup::AskDeleteSaveFiles() {
    deleteConfirm->Show(
        "Delete your guild, its heroes and every item? This cannot be undone. The game closes "
        "and starts with a new guild.",
        [this] { DeleteSaveFiles(); });
}

void SettingsPopup::DeleteSaveFiles() {
    DataPersistenceManager::DeleteSave();
    // Nothing of the old guild may be written back before the game closes.
    const CalendarClock* clock = GetServices().calendar;
    // The stores are reset in memory as well, because SaveOnPause writes whatever they hold. The
    // system clock stands in when there is no calendar service.
    GlobalData::Reset(clock != nullptr ? clock->Now() : SystemCalendarClock().Now());
    HeroesData::Reset();
    InventoryData::Reset();
    if (System* system = GetServices().system)
        system->Quit();
}

std::string SettingsPopup::LoadDiscordLink(const Resources* resources) {
    if (resources == nullptr || !resources->HasJson(kRecord))
        return {};
    // Only ContentError ends in an empty link; any other exception passes on to Start.
    try {
        nlohmann::json storage;
        RecordReader r = OpenRecord(*resources, kRecord, storage);
        std::string link = r.String("discordLink");
        r.Finish();
        return link;
    } catch (const ContentError&) {
        return {};
    }
}

}  // namespace gh
