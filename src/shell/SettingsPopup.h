#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace gh {

class ConfirmPopup;
class Node;
class Resources;
class Button;
class Slider;
class Text;
class Toggle;

// The settings, opened from the top bar on the screen's canvas ("SettingsPopup"): the music
// and sound volumes, the text size, the battle speed, full screen, reduced motion, auto
// battle, the game's version, resetting the tutorials, the chat group and deleting the save.
// Every value is stored in the stored settings the moment it changes.
class SettingsPopup : public Behaviour {
  public:
    Text* versionText = nullptr;
    Slider* musicSlider = nullptr;
    Slider* soundSlider = nullptr;
    ConfirmPopup* deleteConfirm = nullptr;
    std::string discordLink;

    void Start() override;
    void ClosePopup();
    // Asks first; DeleteSaveFiles is what the confirmation runs.
    void AskDeleteSaveFiles();
    void DeleteSaveFiles();
    void ResetTutorial();
    void OpenDiscord();
    void MusicSliderChange();
    void SoundSliderChaneg();
    void SetMusicVolume();
    void SetSoundVolume();

    // Opens a new popup on the canvas.
    static SettingsPopup& Open(Node& canvas);
    // The chat group's invite link, as authored ("Managers/SettingsPopup"); empty when the
    // record is missing or broken.
    static std::string LoadDiscordLink(const Resources* resources);
    static constexpr const char* kRecord = "Managers/SettingsPopup";

  private:
    friend struct SettingsPopupBuilder;
    struct Choice {
        const char* key;
        float value;
        Button* button;
    };
    struct Switch {
        const char* key;
        Toggle* toggle;
        Text* state;
    };
    void Choose(const char* key, float value);
    void Flip(const char* key, bool on);
    void ShowChoices();
    std::vector<Choice> choices_;
    std::vector<Switch> switches_;
};

}  // namespace gh
