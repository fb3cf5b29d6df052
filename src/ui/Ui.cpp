/*
 * Builds the common widgets of the screens and runs their popups. The Add functions create a node
 * under the given parent, style it from the shared palette and return a reference, leaving
 * placement mostly to the caller. AddPopup puts a Popup behaviour on a full-canvas root, with the
 * veil and the panel below it. AddCanvas attaches PopupKeys, which searches the canvas for the
 * topmost popup at each Escape or Return and calls its Close or Confirm.
 */
#include "ui/Ui.h"

#include <tuple>
#include <utility>

#include "platform/Scene.h"
#include "platform/SettleOnShow.h"

namespace gh {
namespace ui {

Image& AddCanvas(Scene& scene) {
    auto* canvas = scene.Root().Add<Image>("Canvas");
    canvas->Stretch();
    canvas->color = kBackground;
    canvas->pointerTarget = false;
    canvas->AddBehaviour<PopupKeys>();
    return *canvas;
}

Text& AddText(Node& parent, const std::string& name, const std::string& text, float size,
              TextAlign align) {
    auto* t = parent.Add<Text>(name, text);
    t->fontSize = size;
    t->align = align;
    t->color = kText;
    return *t;
}

Image& AddPanel(Node& parent, const std::string& name, Color color) {
    auto* panel = parent.Add<Image>(name);
    panel->color = color;
    panel->outline = kBorder;
    panel->outlineWidth = 2.0f;
    panel->raised = true;
    return *panel;
}

Button& AddTextButton(Node& parent, const std::string& name, const std::string& label,
                      bool primary) {
    auto* button = parent.Add<Button>(name);
    button->outline = kBorder;
    button->outlineWidth = 2.0f;
    button->raised = true;
    auto* text = button->Add<Text>("label", label);
    text->Stretch(8, 0, 8, 0);
    text->align = TextAlign::Center;
    text->fontSize = kBody;
    if (primary) {
        button->color = kAccent;
        text->color = kAccentText;
        text->font = FontFace::SansBold;
    }
    return *button;
}

Button& AddIconButton(Node& parent, const std::string& name, const std::string& sprite) {
    auto* button = parent.Add<Button>(name);
    button->outline = kBorder;
    button->outlineWidth = 2.0f;
    button->raised = true;
    auto* icon = button->Add<Image>("icon", sprite);
    icon->Stretch(12, 12, 12, 12);
    icon->preserveAspect = true;
    // The icon covers most of the button, so it must not be a pointer target itself.
    icon->pointerTarget = false;
    return *button;
}

Image& AddIcon(Node& parent, const std::string& name, const std::string& sprite) {
    auto* icon = parent.Add<Image>(name, sprite);
    icon->preserveAspect = true;
    icon->pointerTarget = false;
    return *icon;
}

Image& AddBadge(Node& parent, const std::string& markerName, const std::string& countName) {
    auto* marker = parent.Add<Image>(markerName);
    marker->color = Color{0, 0, 0, 0};
    marker->pointerTarget = false;
    // The badge is centred on a point 12 units left of and 12 below the parent's top right corner.
    marker->SetAnchors({1, 0}, {1, 0}, {0.5f, 0.5f});
    marker->SetPosition({-12, 12});
    marker->SetSize({64, 64});
    // A round badge from the font's disc, ringed in the text colour.
    for (auto [name, size, colour] :
         {std::tuple{"ring", 84.0f, kText}, std::tuple{"disc", 72.0f, kRed}}) {
        // The ring is drawn first and larger (84 against 72), so its edge shows around the disc.
        auto& disc = AddText(*marker, name, "\u25CF", size, TextAlign::Center);
        disc.Stretch(-16, -16, -16, -16);
        disc.color = colour;
    }
    auto& count = AddText(*marker, countName, "", kSmall, TextAlign::Center);
    count.Stretch(0, 6, 0, -6);  // digits sit on the disc's centre, not the line's
    count.font = FontFace::SansBold;
    count.color = Color::Hex("#ffffff");
    return *marker;
}

// Sums the widths of the shown children, the gaps between them and the side padding; the height
// stays. Children of 320, 96 and 96 with a spacing of 16 and no padding give 320 + 112 + 112 =
// 544. Call it again after showing or hiding a child.
void FitRow(LayoutGroup& row) {
    float width = row.paddingLeft + row.paddingRight;
    bool first = true;
    for (const auto& child : row.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed())
            continue;
        width += child->Transform().size.x + (first ? 0 : row.spacing);
        first = false;
    }
    row.SetSize({width, row.Transform().size.y});
}

void ClearChildren(Node& parent) {
    for (const auto& child : parent.Children()) {
        // Hidden first, so that FitRow and the popup search, which skip inactive nodes, pass over
        // it at once.
        child->SetActive(false);
        child->Destroy();
    }
}

ScrollList& AddScrollList(Node& parent, const std::string& name, float spacing) {
    auto* list = parent.Add<ScrollList>(name);
    list->Content()->spacing = spacing;
    return *list;
}

}  // namespace ui

// A set onClose replaces the hiding, so such a callback has to put the popup away itself.
void Popup::Close() {
    if (onClose)
        onClose();
    else
        GetNode()->SetActive(false);
}

void Popup::Confirm() {
    if (onConfirm)
        onConfirm();
}

Image& AddPopup(Node& canvas, const std::string& name, Vec2 panelSize, const std::string& title,
                bool shown) {
    auto* root = canvas.Add<Node>(name);
    root->Stretch();
    root->SetActive(shown);
    // Above the top right bar, which draws at 50.
    root->SetDrawOrder(100);
    auto* popup = root->AddBehaviour<Popup>();
    root->AddBehaviour<SettleOnShow>();
    auto* veil = root->Add<Image>("veil");
    veil->Stretch();
    veil->color = Color{0, 0, 0, 0.6f};

    Image& panel = ui::AddPanel(*root, "panel");
    panel.SetSize(panelSize);
    auto& heading = ui::AddText(panel, "title", title, ui::kHeading, TextAlign::Center);
    heading.SetAnchors({0, 0}, {1, 0}, {0.5f, 0});
    heading.SetPosition({0, ui::kMargin});
    // The heading spans the panel's width less 112 on each side, the room of the close button (96
    // + 16): a 1000 wide panel leaves it 776.
    heading.SetSize({-2 * 112, 64});
    heading.font = FontFace::SerifBold;
    // A gold rule under the title, brightest in its middle.
    for (auto [width, alpha] : {std::pair{360.0f, 0.35f}, std::pair{200.0f, 1.0f}}) {
        auto* rule = panel.Add<Image>("titleOrnament");
        rule->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
        rule->SetPosition({0, ui::kMargin + 70});
        rule->SetSize({width, 3});
        rule->color = ui::kAccent;
        rule->color.a = alpha;
        rule->pointerTarget = false;
    }
    auto& close = ui::AddIconButton(panel, "ClosePopup", "UI/close");
    close.SetAnchors({1, 0}, {1, 0}, {1, 0});
    close.SetPosition({-ui::kGap, ui::kGap});
    close.SetSize({96, 96});
    // Goes through Close at the time of the click, so an onClose set after the popup was built
    // still counts.
    close.AddListener([popup] { popup->Close(); });
    return panel;
}

// Takes the panel AddPopup returned: the behaviour sits on its direct parent, and the result is
// dereferenced unchecked.
Popup& PopupOf(Node& panel) {
    return *panel.Parent()->Get<Popup>();
}

// Returns true when a popup took the key, even if it has no onConfirm to run; other keys, or no
// shown popup, give false.
bool PopupKeys::OnKey(const std::string& key) {
    if (key != "Escape" && key != "Return")
        return false;
    Popup* top = nullptr;
    auto visit = [&](auto&& self, Node& n) -> void {
        if (!n.ActiveSelf() || n.IsDestroyed())
            return;
        // Nodes are visited in draw order and a later find replaces an earlier one, so the popup
        // drawn last wins. A hidden node ends the walk for its whole subtree.
        if (auto* p = n.Get<Popup>())
            top = p;
        for (Node* child : n.ChildrenInDrawOrder())
            self(self, *child);
    };
    visit(visit, *GetNode());
    if (top == nullptr)
        return false;
    if (key == "Escape")
        top->Close();
    else
        top->Confirm();
    return true;
}

}  // namespace gh
