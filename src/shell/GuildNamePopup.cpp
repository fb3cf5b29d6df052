/*
 * Sets up the shared name popup with the guild's texts and length limit, and links an accepted
 * name to the saved state and the home screen.
 */
#include "shell/GuildNamePopup.h"

#include "progression/GlobalData.h"
#include "shell/HomeManager.h"
#include "ui/NamePopup.h"

namespace gh {

NamePopup& BuildGuildNamePopup(Node& canvas, HomeManager& home) {
    NamePopup& popup =
        NamePopup::Build(canvas, {.name = "guildNamePopup",
                                  .title = "Name your Guild",
                                  .prompt = "Every guild needs a name. Choose yours:",
                                  .inputName = "guildName",
                                  .placeholder = "Guild name",
                                  .emptyError = "The guild needs a name.",
                                  .tooLongError = "The name is too long: 20 characters at most.",
                                  .maxLength = kMaxGuildNameLength});
    // The popup keeps a reference to home, so the HomeManager must live as long as the popup can
    // be accepted.
    popup.onAccept = [&home](const std::string& name) {
        GlobalData::guildName = name;
        GlobalData::SaveGlobalData();
        // ShowGuildName reads GlobalData::guildName back, so the name has to be stored before this
        // call.
        home.ShowGuildName();
        home.ShowTutorialPopup();
    };
    return popup;
}

}  // namespace gh
