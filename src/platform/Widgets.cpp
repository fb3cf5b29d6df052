/*
 * Implements the UI widgets as scene nodes that hold their own state, take pointer or text input,
 * and place their children. Slider, InputField and Toggle funnel input through one setter that
 * limits the value where needed, stores it, and calls the change callback only when it differs.
 * LayoutGroup positions its children and records the extent they need; ScrollList reads that
 * extent to bound its offset, so scrolling depends on a layout having run first. Cloning copies
 * look and state field by field but leaves listeners and callbacks unset.
 */
#include "platform/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/Utf8.h"

namespace gh {

// ---- Text ----
Text::Text(std::string name, std::string t) : Node(std::move(name)), text(std::move(t)) {}

// Fields are copied by hand, so a new public field of Text must be added here or clones fall back
// to its default.
std::unique_ptr<Node> Text::CloneSelf() const {
    auto c = std::make_unique<Text>(Name(), text);
    CopyBaseTo(*c);
    c->fontSize = fontSize;
    c->color = color;
    c->align = align;
    c->valign = valign;
    c->font = font;
    c->wrap = wrap;
    c->minFontSize = minFontSize;
    c->outlineWidth = outlineWidth;
    c->outlineColor = outlineColor;
    return c;
}

// ---- Image ----
Image::Image(std::string name, std::string s) : Node(std::move(name)), sprite(std::move(s)) {}

// Shared by the CloneSelf of Image and its subclasses. Those build the copy from the name alone,
// so the sprite is set here, and the color replaces the one a subclass constructor chose.
void Image::CopyImageTo(Image& c) const {
    CopyBaseTo(c);
    c.sprite = sprite;
    c.color = color;
    c.fillAmount = fillAmount;
    c.fillMethod = fillMethod;
    c.mirrored = mirrored;
    c.preserveAspect = preserveAspect;
    c.pointerTarget = pointerTarget;
    c.outline = outline;
    c.outlineWidth = outlineWidth;
    c.raised = raised;
}

std::unique_ptr<Node> Image::CloneSelf() const {
    auto c = std::make_unique<Image>(Name());
    CopyImageTo(*c);
    return c;
}

// ---- Button ----
Button::Button(std::string name, std::string s) : Image(std::move(name), std::move(s)) {
    color = Color::Hex("#302a3a");
}

bool Button::Click() {
    if (!interactable || !ActiveInHierarchy())
        return false;
    // Listeners may change the list (a click that rebuilds the screen): run a copy.
    const auto listeners = listeners_;
    // The loop touches only the local copy, so a listener added during a click first runs on the
    // next one, and one cleared during it still runs this time.
    for (const auto& l : listeners)
        l();
    return true;
}

std::unique_ptr<Node> Button::CloneSelf() const {
    auto c = std::make_unique<Button>(Name());
    CopyImageTo(*c);
    c->interactable = interactable;
    c->selected = selected;
    c->locked = locked;
    // Listeners capture the original's collaborators; copies are wired by their builder.
    return c;
}

// ---- Toggle ----
Toggle::Toggle(std::string name) : Button(std::move(name)) {}

// isOn changes before the callback runs, so a handler that reads the toggle sees the new state,
// and setting the same state again from inside it ends there.
void Toggle::SetIsOn(bool on) {
    if (isOn == on)
        return;
    isOn = on;
    if (onValueChanged)
        onValueChanged(isOn);
}

// Checked before flipping, so a refused click leaves isOn alone. The value callback runs before
// the click listeners, and Button::Click repeats the check, so a callback that disables the toggle
// keeps the listeners from running.
bool Toggle::Click() {
    if (!interactable || !ActiveInHierarchy())
        return false;
    SetIsOn(!isOn);
    return Button::Click();
}

std::unique_ptr<Node> Toggle::CloneSelf() const {
    auto c = std::make_unique<Toggle>(Name());
    CopyImageTo(*c);
    c->interactable = interactable;
    c->selected = selected;
    c->locked = locked;
    c->isOn = isOn;
    return c;
}

// ---- Slider ----
Slider::Slider(std::string name) : Image(std::move(name)) {
    color = Color::Hex("#3a3445");
}

void Slider::SetValue(float v) {
    if (!(v >= minValue))
        v = minValue;  // also catches NaN
    if (v > maxValue)
        v = maxValue;
    if (v == value)
        return;
    value = v;
    if (onValueChanged)
        onValueChanged(value);
}

// With a range of 10 to 20, a value of 15 gives 0.5. An empty range gives 0 instead of dividing by
// zero.
float Slider::Normalized() const {
    const float span = maxValue - minValue;
    return span > 0.0f ? (value - minValue) / span : 0.0f;
}

void Slider::DragTo(Vec2 position) {
    if (!interactable)
        return;
    const Rect& r = WorldRect();
    if (r.w <= 0.0f)
        return;
    // A pointer past either edge gives that end of the range. With x = 100 and w = 200, a pointer
    // at 150 gives t = 0.25, which is 2.5 on a range of 0 to 10.
    const float t = std::clamp((position.x - r.x) / r.w, 0.0f, 1.0f);
    SetValue(minValue + t * (maxValue - minValue));
}

std::unique_ptr<Node> Slider::CloneSelf() const {
    auto c = std::make_unique<Slider>(Name());
    CopyImageTo(*c);
    c->minValue = minValue;
    c->maxValue = maxValue;
    c->value = value;
    c->interactable = interactable;
    c->fillColor = fillColor;
    return c;
}

// ---- InputField ----
InputField::InputField(std::string name) : Image(std::move(name)) {
    color = Color::Hex("#25212d");
}

size_t InputField::CountCharacters(const std::string& s) {
    // The gh:: is needed: unqualified, the name would find this member and recurse without end.
    return gh::CountCharacters(s);
}

std::string InputField::TruncateCharacters(const std::string& s, size_t count) {
    return gh::TruncateCharacters(s, count);
}

void InputField::SetText(const std::string& value) {
    std::string v =
        characterLimit > 0 ? TruncateCharacters(value, static_cast<size_t>(characterLimit)) : value;
    // Compared after the cut, so typing into a full field notifies nobody: with a limit of 3,
    // "abc" plus "d" is cut back to "abc".
    if (v == text)
        return;
    text = std::move(v);
    if (onValueChanged)
        onValueChanged(text);
}

void InputField::Insert(const std::string& typed) {
    if (interactable)
        SetText(text + typed);
}

void InputField::Backspace() {
    if (!interactable || text.empty())
        return;
    // Steps back over continuation bytes to the start of the last character. In "aé" (61 C3 A9) i
    // goes from 2 to 1, leaving "a".
    size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    SetText(text.substr(0, i));
}

std::unique_ptr<Node> InputField::CloneSelf() const {
    auto c = std::make_unique<InputField>(Name());
    CopyImageTo(*c);
    c->text = text;
    c->placeholder = placeholder;
    c->characterLimit = characterLimit;
    c->interactable = interactable;
    c->fontSize = fontSize;
    return c;
}

// ---- LayoutGroup ----
LayoutGroup::LayoutGroup(std::string name, LayoutKind k) : Node(std::move(name)), kind(k) {}

std::unique_ptr<Node> LayoutGroup::CloneSelf() const {
    auto c = std::make_unique<LayoutGroup>(Name(), kind);
    CopyBaseTo(*c);
    c->spacing = spacing;
    c->paddingLeft = paddingLeft;
    c->paddingTop = paddingTop;
    c->paddingRight = paddingRight;
    c->paddingBottom = paddingBottom;
    c->cellSize = cellSize;
    c->columns = columns;
    c->expandCross = expandCross;
    return c;
}

void LayoutGroup::LayoutChildren() {
    const Rect& r = WorldRect();
    const float innerW = r.w - paddingLeft - paddingRight;
    const float innerH = r.h - paddingTop - paddingBottom;
    float x = r.x + paddingLeft;
    float y = r.y + paddingTop;
    int perRow = columns;
    if (kind == LayoutKind::Grid && perRow <= 0) {
        // n cells need n widths but only n - 1 gaps, hence the extra spacing on top: an inner
        // width of 560 with cells of 128 and spacing 16 gives 576 / 144 = 4. At least 1, because
        // the index is divided by it below.
        perRow = std::max(1, static_cast<int>((innerW + spacing) / (cellSize.x + spacing)));
    }
    int index = 0;
    float extentX = 0, extentY = 0;
    for (const auto& child : Children()) {
        // Skipped children take no slot and leave no gap, since neither the position nor index
        // advances.
        if (!child->ActiveSelf() || child->IsDestroyed())
            continue;
        const Vec2 size = child->Transform().size;
        Rect placed;
        switch (kind) {
            case LayoutKind::Row:
                placed = {x, y, size.x, expandCross ? innerH : size.y};
                x += size.x + spacing;
                // x already includes the gap after this child, so it is taken off again. Widths
                // 100 and 50 with spacing 16 and no padding give 166. Measuring from r.x keeps the
                // extent independent of where the group sits.
                extentX = x - spacing - r.x + paddingRight;
                extentY = std::max(extentY, placed.h + paddingTop + paddingBottom);
                break;
            case LayoutKind::Column:
                placed = {x, y, expandCross ? innerW : size.x, size.y};
                y += size.y + spacing;
                extentY = y - spacing - r.y + paddingBottom;
                extentX = std::max(extentX, placed.w + paddingLeft + paddingRight);
                break;
            case LayoutKind::Grid: {
                // With 4 per row, index 5 lands in column 1, row 1.
                const int col = index % perRow;
                const int row = index / perRow;
                placed = {r.x + paddingLeft + static_cast<float>(col) * (cellSize.x + spacing),
                          r.y + paddingTop + static_cast<float>(row) * (cellSize.y + spacing),
                          cellSize.x, cellSize.y};
                extentX = std::max(extentX, placed.x + placed.w - r.x + paddingRight);
                extentY = std::max(extentY, placed.y + placed.h - r.y + paddingBottom);
                break;
            }
        }
        child->PlaceAt(placed);
        ++index;
    }
    contentSize_ = {extentX, extentY};
}

// ---- ScrollList ----
ScrollList::ScrollList(std::string name, bool v) : Image(std::move(name)), vertical(v) {
    color = Color{0, 0, 0, 0};
    auto* content = Add<LayoutGroup>("Content", vertical ? LayoutKind::Column : LayoutKind::Row);
    content->Stretch();
    content->expandCross = true;
}

ScrollList::ScrollList(std::string name, bool v, NoContent) : Image(std::move(name)), vertical(v) {}

// Found by name and type on each call, so renaming the group makes the list lose its content and
// stop scrolling.
LayoutGroup* ScrollList::Content() const {
    for (const auto& c : Children()) {
        if (c->Name() == "Content") {
            if (auto* g = dynamic_cast<LayoutGroup*>(c.get()))
                return g;
        }
    }
    return nullptr;
}

// Uses the extent from the last layout; before the first one it is zero, so SetOffset clamps to 0.
// Content 900 tall in a 600 viewport can scroll by 300.
float ScrollList::MaxOffset() const {
    const LayoutGroup* content = Content();
    if (content == nullptr)
        return 0.0f;
    const Vec2 size = content->ContentSize();
    const float extra = vertical ? size.y - WorldRect().h : size.x - WorldRect().w;
    return std::max(0.0f, extra);
}

void ScrollList::SetOffset(float offset) {
    offset_ = std::clamp(offset, 0.0f, MaxOffset());
}

void ScrollList::Wheel(float notches) {
    SetOffset(offset_ - notches * wheelStep);
}

// The offset moves against the pointer, so the content follows it: dragging up by 50 raises the
// offset by 50.
void ScrollList::DragBy(Vec2 delta) {
    SetOffset(offset_ - (vertical ? delta.y : delta.x));
}

void ScrollList::LayoutChildren() {
    LayoutGroup* content = Content();
    const Rect& r = WorldRect();
    for (const auto& c : Children()) {
        // Other children are laid out in the viewport itself and do not scroll.
        if (c.get() == content || !c->ActiveSelf())
            continue;
        c->Layout(r);
    }
    if (content == nullptr)
        return;
    // Lay out once to learn the content's extent, then shift by the clamped offset.
    Rect area = r;
    content->PlaceAt(area);
    // Clamped again because the content may have shrunk or the viewport grown since the offset was
    // set.
    offset_ = std::clamp(offset_, 0.0f, MaxOffset());
    const Vec2 size = content->ContentSize();
    if (vertical) {
        // With r.y = 100, a height of 600, content of 900 and an offset of 300, the content starts
        // at -200 and is 900 tall. Short content still fills the viewport.
        area = {r.x, r.y - offset_, r.w, std::max(r.h, size.y)};
    } else {
        area = {r.x - offset_, r.y, std::max(r.w, size.x), r.h};
    }
    content->PlaceAt(area);
}

std::unique_ptr<Node> ScrollList::CloneSelf() const {
    // The public constructor would add an empty Content group, and Content() takes the first
    // match, so it could hide a copied one.
    auto c = std::unique_ptr<ScrollList>(new ScrollList(Name(), vertical, NoContent{}));
    CopyImageTo(*c);
    c->wheelStep = wheelStep;
    // Set directly, because SetOffset would clamp it to 0 while the copy has no content.
    c->offset_ = offset_;
    return c;
}

}  // namespace gh
