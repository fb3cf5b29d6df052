#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Node.h"

namespace gh {

enum class FontFace { Sans, SansBold, SerifBold };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class Text : public Node {
  public:
    explicit Text(std::string name = "Text", std::string text = {});
    const char* Kind() const override { return "Text"; }

    std::string text;
    float fontSize = 30.0f;
    Color color = Color::Hex("#ece6d6");
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Middle;
    FontFace font = FontFace::Sans;
    bool wrap = false;
    // A text too long for its box is drawn smaller, down to this size (or its own size when
    // that is smaller), and past that cut short with an ellipsis.
    float minFontSize = kMinFontSize;
    static constexpr float kMinFontSize = 24.0f;
    // A dark ring around the glyphs, in canvas units, readable on any background.
    float outlineWidth = 0.0f;
    Color outlineColor = Color::Hex("#0b0a0e");

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
};

enum class FillMethod { Horizontal, Vertical, Radial };

// A sprite by resource path; no sprite draws a flat rectangle of its colour.
class Image : public Node {
  public:
    explicit Image(std::string name = "Image", std::string sprite = {});
    const char* Kind() const override { return "Image"; }
    bool IsPointerTarget() const override { return pointerTarget; }

    std::string sprite;
    Color color;
    // 0..1; bars and cooldown overlays draw only that part.
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Mirrored about the vertical axis (units facing the other way).
    bool mirrored = false;
    // Keeps the picture's proportions inside the rectangle.
    bool preserveAspect = false;
    bool pointerTarget = true;
    // A one-unit-per-pixel border drawn in this colour when its alpha is above 0.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.0f;
    // A flat panel drawn with depth: a soft shadow below and a faint light at its top.
    bool raised = false;

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
    void CopyImageTo(Image& target) const;
};

// A clickable image. Listeners run on click while the button is interactable and shown.
class Button : public Image {
  public:
    explicit Button(std::string name = "Button", std::string sprite = {});
    const char* Kind() const override { return "Button"; }

    bool interactable = true;
    // The chosen one of a set (gold frame), and locked until something is reached (lock icon).
    bool selected = false;
    bool locked = false;
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void ClearListeners() { listeners_.clear(); }
    // A click as the player makes it; false when the button refused it.
    virtual bool Click();

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
    std::vector<std::function<void()>> listeners_;
};

class Toggle : public Button {
  public:
    explicit Toggle(std::string name = "Toggle");
    const char* Kind() const override { return "Toggle"; }
    bool isOn = false;
    void SetIsOn(bool on);
    std::function<void(bool)> onValueChanged;
    bool Click() override;

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
};

// A horizontal value between minValue and maxValue; draws its fill in fillColor.
class Slider : public Image {
  public:
    explicit Slider(std::string name = "Slider");
    const char* Kind() const override { return "Slider"; }
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    bool interactable = true;
    Color fillColor = Color::Hex("#d9a441");
    std::function<void(float)> onValueChanged;
    void SetValue(float v);
    // 0..1 share of the range.
    float Normalized() const;
    // Sets the value from a pointer position on the canvas.
    void DragTo(Vec2 position);

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
};

// Text entry with a limit counted in characters (UTF-8 code points), not bytes.
class InputField : public Image {
  public:
    explicit InputField(std::string name = "InputField");
    const char* Kind() const override { return "InputField"; }
    std::string text;
    std::string placeholder;
    int characterLimit = 0;  // 0 = no limit
    bool interactable = true;
    bool focused = false;
    float fontSize = 30.0f;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    // Replaces the text, cut to the limit.
    void SetText(const std::string& value);
    // Typed text at the end, cut to the limit.
    void Insert(const std::string& typed);
    void Backspace();
    static size_t CountCharacters(const std::string& utf8);
    static std::string TruncateCharacters(const std::string& utf8, size_t count);

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
};

enum class LayoutKind { Row, Column, Grid };

// Places its active children one after another; the children's own rectangles are ignored
// except for their sizes (or the grid's cell size).
class LayoutGroup : public Node {
  public:
    explicit LayoutGroup(std::string name = "Layout", LayoutKind kind = LayoutKind::Column);
    const char* Kind() const override { return "LayoutGroup"; }
    LayoutKind kind;
    float spacing = 16.0f;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    Vec2 cellSize{128, 128};
    // For grids: cells per row; 0 fits as many as the width allows.
    int columns = 0;
    // Rows and columns: stretch children across the other axis.
    bool expandCross = false;
    // The extent the children need along the main axis (for scroll lists).
    Vec2 ContentSize() const { return contentSize_; }

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
    void LayoutChildren() override;

  private:
    Vec2 contentSize_{};
};

// A clipped viewport over its content node, scrolled by dragging or the wheel.
class ScrollList : public Image {
  public:
    explicit ScrollList(std::string name = "ScrollList", bool vertical = true);
    const char* Kind() const override { return "ScrollList"; }
    bool vertical;
    float wheelStep = 120.0f;
    // The node whose children are the list entries (a layout group).
    LayoutGroup* Content() const;
    float Offset() const { return offset_; }
    void SetOffset(float offset);
    float MaxOffset() const;
    void Wheel(float notches);
    void DragBy(Vec2 delta);

  protected:
    std::unique_ptr<Node> CloneSelf() const override;
    void LayoutChildren() override;

  private:
    struct NoContent {};
    ScrollList(std::string name, bool vertical, NoContent);
    float offset_ = 0.0f;
};

}  // namespace gh
