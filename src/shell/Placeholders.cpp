/*
 * Builds a simple screen with a title, a short note and, if asked for, the top right bar;
 * Placeholder wraps this as a scene builder.
 */
#include "shell/Placeholders.h"

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "shell/TopRightBar.h"
#include "shell/Ui.h"

namespace gh {

Node& BuildPlaceholderScreen(Scene& scene, const std::string& title, bool homeButton) {
    Image& canvas = ui::AddCanvas(scene);
    Text& heading = ui::AddText(canvas, "title", title, ui::kTitle);
    heading.SetFrame(ui::kMargin, ui::kMargin, 1200, 96);
    heading.font = FontFace::SerifBold;

    Text& note = ui::AddText(canvas, "notBuilt", "This screen is not built yet.", ui::kBody,
                             TextAlign::Center);
    note.SetSize({1200, 60});
    note.color = ui::kSecondary;

    if (homeButton)
        TopRightBar::Build(canvas);
    return canvas;
}

// The closure owns its copy of the title, since the builder runs after this call has returned.
SceneBuilder Placeholder(std::string title) {
    return [title = std::move(title)](Scene& scene) { BuildPlaceholderScreen(scene, title); };
}

}  // namespace gh
