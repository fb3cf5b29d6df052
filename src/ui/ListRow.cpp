/*
 * Lays out a list entry and returns pointers to its parts. The nodes belong to the tree under the
 * list, so the ListRow owns nothing and may be copied, but must not be used once they are gone.
 */
#include "ui/ListRow.h"

#include "ui/Ui.h"

namespace gh {

ListRow ListRow::Build(Node& list, const std::string& name, const std::string& title,
                       const std::string& detail, const std::string& sprite, float height) {
    ListRow row;
    Image& panel = ui::AddPanel(list, name, ui::kRaised);
    panel.SetSize({0, height});
    panel.pointerTarget = false;
    row.panel = &panel;

    // The left edge of the texts. At height 160 an icon is 128 square and moves it from 24 to 24 +
    // 128 + 24 = 176.
    float left = 24;
    if (!sprite.empty()) {
        const float side = height - 32;
        Image& icon = ui::AddIcon(panel, "icon", sprite);
        icon.SetFrame(left, 16, side, side);
        row.icon = &icon;
        left += side + 24;
    }
    const bool twoLines = !detail.empty();
    Text& heading = ui::AddText(panel, "title", title, ui::kHeading);
    heading.SetAnchors({0, 0}, {1, 0}, {0, 0});
    // A title alone takes the full row height; with a detail it covers 24 to 80, and the detail 88
    // to 136.
    heading.SetPosition({left, twoLines ? 24.0f : 0.0f});
    // The anchors span the panel's width, so a negative width is an inset: left on one side, 24 on
    // the other.
    heading.SetSize({-left - 24, twoLines ? 56.0f : height});
    heading.font = FontFace::SansBold;
    row.title = &heading;
    Text& line = ui::AddText(panel, "detail", detail, ui::kBody);
    line.SetAnchors({0, 0}, {1, 0}, {0, 0});
    line.SetPosition({left, 88});
    line.SetSize({-left - 24, 48});
    line.color = ui::kSecondary;
    // Hidden rather than left out, so row.detail is set in every row.
    line.SetActive(twoLines);
    row.detail = &line;

    auto* buttons = panel.Add<LayoutGroup>("buttons", LayoutKind::Row);
    buttons->SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    buttons->SetPosition({-24, 0});
    buttons->SetSize({0, ui::kButtonHeight});
    buttons->SetDrawOrder(1);
    row.buttons = buttons;
    return row;
}

Button& AddRowButton(ListRow& row, const std::string& name, const std::string& label, bool primary,
                     float width) {
    Button& button = ui::AddTextButton(*row.buttons, name, label, primary);
    button.SetSize({width, ui::kButtonHeight});
    // Build gives the group no width, so it is refitted once each new button has its size.
    ui::FitRow(*row.buttons);
    return button;
}

}  // namespace gh
