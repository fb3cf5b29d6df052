/*
 * Builds a simple screen with a header and a note, and wraps it as a scene builder for a given
 * title.
 */
#include "shell/Placeholders.h"

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"

namespace gh {

Node& BuildPlaceholderScreen(Scene& scene, const std::string& title) {
    Image& canvas = ui::AddCanvas(scene);
    ScreenHeader::Build(canvas, title);

    Text& note = ui::AddText(canvas, "notBuilt", "This screen is not built yet.", ui::kBody,
                             TextAlign::Center);
    note.SetSize({1200, 60});
    note.color = ui::kSecondary;
    return canvas;
}

// The builder runs after this call has returned, so it owns its title; it can also run repeatedly
// with the same one.
SceneBuilder Placeholder(std::string title) {
    return [title = std::move(title)](Scene& scene) { BuildPlaceholderScreen(scene, title); };
}

}  // namespace gh
