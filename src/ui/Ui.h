#pragma once

#include <functional>
#include <string>

#include "platform/Behaviour.h"
#include "platform/Geometry.h"
#include "platform/Widgets.h"

namespace gh {

class Scene;

// The look shared by every screen: palette, type sizes and the few widgets each screen builds
// from. Layout numbers are canvas units of the 1920×1080 reference canvas.
namespace ui {

inline const Color kBackground = Color::Hex("#17151d");
inline const Color kPanel = Color::Hex("#25212d");
inline const Color kBorder = Color::Hex("#3a3445");
inline const Color kRaised = Color::Hex("#302a3a");
inline const Color kText = Color::Hex("#ece6d6");
inline const Color kSecondary = Color::Hex("#a39a8a");
inline const Color kAccent = Color::Hex("#d9a441");
inline const Color kAccentText = Color::Hex("#17151d");
inline const Color kRed = Color::Rgb(210, 42, 56);
// Red for texts (errors, missing costs, losses): the damage red is too dark to read small on
// the panels, this one keeps 4.5 : 1 on every panel colour.
inline const Color kRedText = Color::Hex("#ff7070");
inline const Color kGreen = Color::Rgb(140, 199, 64);

inline constexpr float kMargin = 32;
inline constexpr float kGap = 16;
inline constexpr float kTitle = 64;
inline constexpr float kHeading = 40;
inline constexpr float kBody = 30;
inline constexpr float kSmall = 24;
inline constexpr float kButtonHeight = 96;

// The screen's main canvas, the scene object "Canvas": background colour, Escape and Return
// sent to the topmost popup.
Image& AddCanvas(Scene& scene);
Text& AddText(Node& parent, const std::string& name, const std::string& text, float size = kBody,
              TextAlign align = TextAlign::Left);
Image& AddPanel(Node& parent, const std::string& name, Color color = kPanel);
// A text button; primary ones are gold with dark text.
Button& AddTextButton(Node& parent, const std::string& name, const std::string& label,
                      bool primary = false);
Button& AddIconButton(Node& parent, const std::string& name, const std::string& sprite);
Image& AddIcon(Node& parent, const std::string& name, const std::string& sprite);
// A red badge circle with a white count, for the corner of a button.
Image& AddBadge(Node& parent, const std::string& markerName, const std::string& countName);
// Makes a row layout exactly as wide as its shown children, so that a row anchored to the
// right keeps them against the right edge.
void FitRow(LayoutGroup& row);
// Hides and destroys every child (the rows of a list that is redrawn).
void ClearChildren(Node& parent);
// A vertical scroll list whose content stacks rows with the given gap.
ScrollList& AddScrollList(Node& parent, const std::string& name, float spacing = kGap);

}  // namespace ui

// A popup: a centred panel over a veil. Escape closes the topmost one, Return confirms it.
class Popup : public Behaviour {
  public:
    std::function<void()> onClose;    // default: hide the popup
    std::function<void()> onConfirm;  // optional
    void Close();
    void Confirm();
};

// Builds a popup named `name` on the canvas, hidden unless `shown`: veil, panel of the given
// size with a title and a close button ("ClosePopup"). Returns the panel, whose parent is the
// popup's root node.
Image& AddPopup(Node& canvas, const std::string& name, Vec2 panelSize, const std::string& title,
                bool shown = false);
Popup& PopupOf(Node& panel);

// Sends Escape and Return to the topmost shown popup of the canvas.
class PopupKeys : public Behaviour {
  public:
    bool OnKey(const std::string& key) override;
};

}  // namespace gh
