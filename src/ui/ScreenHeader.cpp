/*
 * Lays out the top of a screen on its canvas: an optional back button, the title beside it and the
 * top right bar, and hands back pointers to what it made.
 */
#include "ui/ScreenHeader.h"

#include "ui/TopRightBar.h"
#include "ui/Ui.h"

namespace gh {

ScreenHeader ScreenHeader::Build(Node& canvas, const std::string& title,
                                 const ScreenHeaderOptions& options) {
    ScreenHeader header;
    float left = ui::kMargin;
    if (options.onBack) {
        Button& back = ui::AddTextButton(canvas, "backButton", "Back");
        back.SetFrame(left, ui::kMargin, 160, 96);
        back.AddListener(options.onBack);
        header.backButton = &back;
        // Moves the title past the button: it then starts at 32 + 160 + 16 = 208 instead of 32.
        left += 160 + ui::kGap;
    }
    Text& heading = ui::AddText(canvas, "title", title, ui::kTitle);
    heading.SetFrame(left, ui::kMargin, options.titleWidth, 96);
    heading.font = FontFace::SerifBold;
    header.title = &heading;
    header.bar = &TopRightBar::Build(canvas, options.homeButton, options.settingsButton);
    return header;
}

}  // namespace gh
