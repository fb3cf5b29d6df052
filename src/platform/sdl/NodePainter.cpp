/*
 * Turns a tree of nodes into one frame's list of drawing calls and owns the textures those calls
 * use. Record walks the tree, lifted nodes last, and passes alpha, clip and pixel mapping down to
 * the children; Draw then executes the list, and FinishFrame frees cached textures that have gone
 * unused. Pictures go through GetSprite and DrawFilled, which tries a prepared copy before the
 * general path; texts are sized first, then rendered once and reused. The caches stamp their
 * entries with frame_, which decides what is evicted. FinishFrame must follow the execution of the
 * list, since the recorded calls refer to textures it may destroy.
 */
#include "platform/sdl/NodePainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Utf8.h"

namespace gh {

namespace {

const Color kSecondaryText = Color::Hex("#a39a8a");
const Color kAccent = Color::Hex("#d9a441");
const Color kLightText = Color::Hex("#ece6d6");
// Multiplied into the alpha that a button's children inherit, so dimming adds up: a disabled
// button inside another disabled one is drawn at 0.4 × 0.4 = 0.16.
constexpr float kDisabledAlpha = 0.4f;
// Control states: lightness moved by this much when hovered (up) or pressed (down), a press
// sinks the control by this many canvas units, and a selected one wears a gold frame.
constexpr float kStateLightness = 0.08f;
constexpr float kPressedDrop = 2.0f;
constexpr float kSelectedFrame = 4.0f;

// Clamped before the cast, because a value past 1 would otherwise not fit a byte. Rounding is to
// the nearest step: 0.5 gives 127.5 and becomes 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The extra alpha scales only the alpha channel; red, green and blue are not premultiplied. A
// colour alpha of 0.1 drawn at 0.4 gives 0.04, which is 10 of 255.
SDL_Color ToSdl(Color c, float alpha) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

// No overlap gives a rectangle of four zeros, so a caller can tell an empty clip from its width
// and height alone.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out))
        return {0, 0, 0, 0};
    return out;
}

// Pixel coordinates as ints, safe for whatever a broken layout produced.
int PixelInt(float v) {
    // Casting a non-finite or far too large float to int is undefined in C++, so the first becomes
    // 0 and the second is clamped to a million either way. The cast cuts towards zero, hence
    // callers round or floor first where the fraction matters.
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::clamp(v, -1.0e6f, 1.0e6f));
}

// Rounds outwards, and takes the size from the rounded edges rather than rounding the width
// itself. With x 10.4 and width 5.2 the edges are 10 and 16, so the width is 6; rounding 5.2 alone
// would lose part of the last column.
SDL_Rect Enclosing(const SDL_FRect& r) {
    const int x0 = PixelInt(std::floor(r.x));
    const int y0 = PixelInt(std::floor(r.y));
    const int x1 = PixelInt(std::ceil(r.x + r.w));
    const int y1 = PixelInt(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Fits a w×h picture inside the rectangle, centred, keeping its proportions.
SDL_FRect Fitted(SDL_FRect dst, int w, int h) {
    if (w <= 0 || h <= 0 || dst.w <= 0 || dst.h <= 0)
        return dst;
    // The smaller of the two ratios, so neither side overflows. A 100×50 picture in a 200×200 box
    // gets min(2, 4) = 2, becomes 200×100 and starts 50 below the top.
    const float s = std::min(dst.w / static_cast<float>(w), dst.h / static_cast<float>(h));
    const float fw = static_cast<float>(w) * s;
    const float fh = static_cast<float>(h) * s;
    return {dst.x + (dst.w - fw) * 0.5f, dst.y + (dst.h - fh) * 0.5f, fw, fh};
}

// Names a texture by what it shows.
uint64_t Named(std::string_view what, std::initializer_list<int> numbers) {
    // Mixes the numbers in one at a time, so their order counts. The name depends on the content
    // and not on the texture's address, so a texture freed and made again keeps its name.
    // std::hash need only agree within one run: these values must not be stored.
    uint64_t h = std::hash<std::string_view>{}(what);
    for (int n : numbers) {
        h = (h ^ static_cast<uint32_t>(n)) * 0x9e3779b97f4a7c15ull;
        h ^= h >> 29;
    }
    return h;
}

// Answers false for a format it does not read, which costs speed but not correctness: the picture
// is then blended in the ordinary way.
bool FullyOpaque(SDL_Surface* s) {
    if (SDL_MUSTLOCK(s) || s->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // ARGB8888 holds alpha in the top byte, so a single pixel such as 0x80ffffff is enough
            // to need blending.
            if ((row[x] >> 24) != 0xff)
                return false;
        }
    }
    return true;
}

}  // namespace

// A null renderer leaves software_ false, which also turns off the scaled copies and the painter's
// own tinted blend. That blend is tested only on a software renderer, since it is meant to
// reproduce that renderer's results.
NodePainter::NodePainter(SDL_Renderer* renderer, const Resources* resources, FontLibrary& fonts)
    : renderer_(renderer), resources_(resources), fonts_(fonts) {
    SDL_RendererInfo info{};
    software_ = renderer_ != nullptr && SDL_GetRendererInfo(renderer_, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    ownTintedBlend_ = software_ && TintedBlendMatchesBlitter();
}

// Must run while the renderer still exists, because the textures belong to it.
NodePainter::~NodePainter() {
    ClearCaches();
}

// A list recorded before this call still refers to the destroyed textures, so Record must run
// again before anything is executed. Missing pictures all share one placeholder texture; it is
// skipped in the loop and destroyed once at the end.
void NodePainter::ClearCaches() {
    for (auto& [path, sprite] : sprites_) {
        if (sprite.texture != nullptr && !sprite.placeholder)
            SDL_DestroyTexture(sprite.texture);
        if (sprite.pixels != nullptr)
            SDL_FreeSurface(sprite.pixels);
    }
    sprites_.clear();
    ClearScaled();
    for (auto& [key, text] : texts_)
        FreeText(text);
    texts_.clear();
    fits_.clear();
    if (placeholder_ != nullptr)
        SDL_DestroyTexture(placeholder_);
    placeholder_ = nullptr;
}

// The pixel count must return to zero together with the map, or the budget in EvictScaled would
// count copies that are gone. Clearing the wishes too means that a copy at the new size must again
// be asked for in more than one frame.
void NodePainter::ClearScaled() {
    for (auto& [key, scaled] : scaled_)
        SDL_DestroyTexture(scaled.texture);
    scaled_.clear();
    wanted_.clear();
    scaledPixels_ = 0;
}

void NodePainter::Draw(const Node& root, const CanvasMapping& mapping) {
    Record(root, mapping);
    list_.Execute(renderer_, target_, 0, list_.Ops().size(), nullptr);
    FinishFrame();
}

void NodePainter::Record(const Node& root, const CanvasMapping& mapping) {
    // A new target size makes every prepared scaled copy the wrong size.
    if (mapping.scale != map_.scale || mapping.offsetX != map_.offsetX ||
        mapping.offsetY != map_.offsetY)
        ClearScaled();
    map_ = mapping;
    // Raised before any drawing, so that whatever this frame touches is stamped with the new
    // number.
    ++frame_;
    list_.Clear();
    overflows_.clear();
    drawBlend_ = SDL_BLENDMODE_BLEND;
    // Cleared on every record, so that no pointer to a node of an earlier frame is kept. They are
    // filled in only when the root belongs to the engine's current scene; a tree drawn for another
    // scene shows no hover or press.
    hovered_ = pressed_ = nullptr;
    if (const Scene* scene = root.GetScene();
        scene != nullptr && scene->GetEngine().CurrentScene() == scene) {
        const InputDispatcher& input = scene->GetEngine().Input();
        hovered_ = input.Hovered();
        pressed_ = input.Pressed();
    }
    const SDL_Rect canvas = map_.CanvasPixels();
    DrawNode(root, 1.0f, canvas);
    // Lifted nodes come last, lowest layer first, unclipped by the lists they sit in.
    const auto lifted = root.LiftedNodes();
    for (auto it = lifted.rbegin(); it != lifted.rend(); ++it) {
        // Drawing starts at the lifted node itself, and DrawNode tests only the node's own active
        // flag, so hidden ancestors must be checked here. For the same reason a lifted node starts
        // at full alpha and does not take over the dimming or the sinking of a button it sits in.
        if ((*it)->ActiveInHierarchy())
            DrawNode(**it, 1.0f, canvas, *it);
    }
}

void NodePainter::FinishFrame() {
    EvictTexts();
    // With room 0 nothing is about to be added, so even copies drawn in this frame may go if the
    // limits are exceeded. That is allowed only because the list has been executed by now.
    EvictScaled(0);
}

// The painter keeps its own copy because DrawPrepared and BlendFill test against it while
// recording. The two must change together, so clips are set through here.
void NodePainter::SetClip(const SDL_Rect& clip) {
    clip_ = clip;
    list_.SetClip(clip);
}

// Draws a node, then its children over it. Alpha and clip are passed by value, so a change reaches
// the subtree but not the siblings. The lifted argument names the lifted node whose subtree is
// being drawn, or is null in the ordinary walk.
void NodePainter::DrawNode(const Node& node, float alpha, const SDL_Rect& clip,
                           const Node* lifted) {
    if (!node.ActiveSelf() || node.IsDestroyed())
        return;
    // In the ordinary walk this leaves a lifted node and its subtree for later. While one lifted
    // node is drawn, another one inside it is skipped too and gets its own turn from Record.
    if (node.LiftedLayer() > 0 && &node != lifted)
        return;
    const Rect& world = node.WorldRect();
    // One test covers all four values: an infinity or a NaN in any of them makes the sum infinite
    // or NaN.
    if (!std::isfinite(world.x + world.y + world.w + world.h))
        return;  // a broken layout draws nothing rather than garbage
    SetClip(clip);
    const auto* button = dynamic_cast<const Button*>(&node);
    if (button != nullptr && !button->interactable)
        alpha *= kDisabledAlpha;
    // A pressed control and everything on it sink a little.
    const bool sunk = button != nullptr && button->interactable && &node == pressed_;
    // The mapping is a member, so the drop also reaches the children and the lock. The early
    // returns above come before it is changed; any return added below must restore it.
    const CanvasMapping kept = map_;
    // Rounded so that the control moves by whole pixels: at scale 1.5 the drop is 3 pixels. A
    // fraction would push its pictures and fills off the whole-pixel paths.
    if (sunk)
        map_.offsetY += std::round(kPressedDrop * map_.scale);
    SDL_Rect childClip = clip;
    DrawNodeSelf(node, alpha, clip, childClip);
    if (childClip.w > 0 && childClip.h > 0) {
        for (const Node* child : node.ChildrenInDrawOrder())
            DrawNode(*child, alpha, childClip, lifted);
    }
    if (button != nullptr && button->locked) {
        // The lock sits in the top left corner, over the control's own content.
        const SDL_FRect r = map_.ToPixels(node.WorldRect());
        // At most 48 units, and never more than 45 % of either side: a button of 60×200 pixels at
        // scale 1 gets min(48, 27, 90) = 27. The lock is drawn at full alpha, so it does not fade
        // with a disabled button.
        const float side = std::min({48.0f * map_.scale, r.w * 0.45f, r.h * 0.45f});
        // The children may have left a narrower clip of their own behind.
        SetClip(clip);
        DrawFilled("UI/lock", &GetSprite("UI/lock"),
                   {r.x + 4 * map_.scale, r.y + 4 * map_.scale, side, side}, Color{}, 1.0f, 1.0f,
                   FillMethod::Horizontal, false);
    }
    map_ = kept;
}

// The order of the tests matters. Sliders, input fields and buttons are Images as well, so they
// must be asked for before Image, or they would be drawn as bare pictures. Only a ScrollList
// narrows childClip; for other nodes it stays the clip they were drawn with.
void NodePainter::DrawNodeSelf(const Node& node, float alpha, const SDL_Rect& clip,
                               SDL_Rect& childClip) {
    if (const auto* slider = dynamic_cast<const Slider*>(&node)) {
        DrawSlider(*slider, alpha);
    } else if (const auto* field = dynamic_cast<const InputField*>(&node)) {
        DrawInputField(*field, alpha, clip);
    } else if (const auto* button = dynamic_cast<const Button*>(&node)) {
        DrawButton(*button, alpha);
    } else if (const auto* image = dynamic_cast<const Image*>(&node)) {
        DrawImage(*image, alpha);
        if (dynamic_cast<const ScrollList*>(&node) != nullptr)
            childClip = Intersect(clip, Enclosing(map_.ToPixels(node.WorldRect())));
    } else if (const auto* text = dynamic_cast<const Text*>(&node)) {
        DrawText(
            text->text,
            {text->font, text->fontSize, text->color, text->align, text->valign, text->wrap,
             std::min(text->fontSize, text->minFontSize), text->outlineWidth, text->outlineColor},
            map_.ToPixels(node.WorldRect()), alpha, text);
    }
}

// A press wins over a hover, and a disabled button shows neither. The image comes first, then the
// hover veil, then the gold frame, so that the frame is not covered.
void NodePainter::DrawButton(const Button& button, float alpha) {
    const bool live = button.interactable;
    const bool pressed = live && &button == pressed_;
    const bool hovered = live && !pressed && &button == hovered_;
    Color color = button.color;
    if (pressed || hovered) {
        const float delta = pressed ? -kStateLightness : kStateLightness;
        if (button.sprite.empty()) {
            color = color.Lightened(delta);
        } else if (pressed) {
            // A picture's tint is darkened by a tenth instead of by lightness; its alpha stays as
            // it was.
            color = {color.r * 0.9f, color.g * 0.9f, color.b * 0.9f, color.a};
        }
    }
    DrawImage(button, alpha, color);
    const SDL_FRect r = map_.ToPixels(button.WorldRect());
    // A tinted picture cannot get lighter: a faint veil of light stands for the hover.
    if (hovered && !button.sprite.empty())
        DrawRect(r, Color{1, 1, 1, 0.1f}, alpha);
    const auto* toggle = dynamic_cast<const Toggle*>(&button);
    if (button.selected || (toggle != nullptr && toggle->isOn))
        DrawOutline(r, kAccent, kSelectedFrame, alpha);
}
void NodePainter::DrawImage(const Image& image, float alpha) {
    DrawImage(image, alpha, image.color);
}

// The colour is a parameter so that a button can pass its hovered or pressed colour without
// changing the node. Shadow, fill, light and outline must be recorded in this order, because each
// lies over the one before.
void NodePainter::DrawImage(const Image& image, float alpha, Color color) {
    const SDL_FRect dst = map_.ToPixels(image.WorldRect());
    // Only a plain coloured panel is given depth: a picture has its own shape, and a fully
    // transparent panel would leave a shadow with nothing above it.
    const bool depth = image.raised && image.sprite.empty() && color.a > 0.0f;
    if (depth)
        DrawDepth(dst, alpha, true);
    if (color.a > 0.0f) {
        const Sprite* sprite = image.sprite.empty() ? nullptr : &GetSprite(image.sprite);
        SDL_FRect area = dst;
        // The placeholder is stretched over the whole box, so a missing picture marks all the
        // space it was to fill.
        if (sprite != nullptr && image.preserveAspect && !sprite->placeholder)
            area = Fitted(dst, sprite->w, sprite->h);
        DrawFilled(image.sprite, sprite, area, color, alpha, image.fillAmount, image.fillMethod,
                   image.mirrored);
    }
    if (depth)
        DrawDepth(dst, alpha, false);
    // Drawn round the node's whole box, not round the fitted picture, and even when the fill is
    // fully transparent.
    if (image.outline.a > 0.0f && image.outlineWidth > 0.0f)
        DrawOutline(dst, image.outline, image.outlineWidth, alpha);
}

// Before the fill, a soft shadow below the panel (8 units, 40 % black at its densest); after
// it, a faint light fading from the top edge down, so that the panel seems to stand out.
void NodePainter::DrawDepth(const SDL_FRect& r, float alpha, bool shadow) {
    if (shadow) {
        const float unit = map_.scale;
        // The four strips all start at the panel's bottom edge and reach 2, 4, 6 and 8 units down.
        // They overlap most next to the panel, and only the last reaches the far end, which gives
        // the soft edge.
        for (int i = 1; i <= 4; ++i) {
            const float dy = std::round(2.0f * static_cast<float>(i) * unit);
            DrawRect({r.x, r.y + r.h, r.w, dy}, Color{0, 0, 0, 0.1f}, alpha);
        }
        return;
    }
    constexpr int kBands = 6;
    // Whole-pixel bands leave no gaps or double lines between them. A panel 100 pixels high gets
    // bands of floor(50 / 6) = 8; below 12 pixels a band would be less than one pixel and the
    // light is left out.
    const float band = std::floor(r.h * 0.5f / kBands);
    if (band < 1.0f)
        return;
    for (int i = 0; i < kBands; ++i) {
        // Falls in equal steps from 0.05 in the top band to about 0.008 in the sixth.
        const float light = 0.05f * static_cast<float>(kBands - i) / kBands;
        DrawRect({r.x, r.y + band * static_cast<float>(i), r.w, band}, Color{1, 1, 1, light},
                 alpha);
    }
}

void NodePainter::DrawFilled(const std::string& path, const Sprite* sprite, SDL_FRect dst,
                             Color color, float alpha, float fill, FillMethod method,
                             bool mirrored) {
    // A NaN passes through std::clamp unchanged, so it is turned into 0 first and draws nothing.
    fill = std::clamp(std::isfinite(fill) ? fill : 0.0f, 0.0f, 1.0f);
    if (fill <= 0.0f || dst.w <= 0.0f || dst.h <= 0.0f)
        return;
    // The placeholder shows untinted so that it stands out whatever the image's colour.
    const SDL_Color c =
        sprite != nullptr && sprite->placeholder ? ToSdl(Color{}, alpha) : ToSdl(color, alpha);
    // A full radial fill is the whole rectangle, so it goes on to the cheaper path below.
    if (method == FillMethod::Radial && fill < 1.0f) {
        DrawRadial(sprite, dst, c, fill, mirrored);
        return;
    }
    // Horizontal fills grow from the left, vertical ones from the bottom.
    SDL_FRect part = dst;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (method == FillMethod::Horizontal) {
        part.w = dst.w * fill;
        u1 = fill;
    } else if (method == FillMethod::Vertical) {
        // The shown part and the picture part shrink together, so the picture is uncovered rather
        // than squeezed. At fill 0.25 a box 200 high shows 50 pixels from y + 150 down, taken from
        // the lowest quarter of the picture, v 0.75 to 1.
        part.h = dst.h * fill;
        part.y = dst.y + dst.h - part.h;
        v0 = 1.0f - fill;
    }
    if (sprite == nullptr) {
        FillRect(part, c);
        return;
    }
    if (mirrored) {
        // The shown left edge is the picture's right edge.
        const float m0 = 1.0f - u1;
        // The old u0 is needed here, so the new one waits in m0. A mirrored horizontal fill of
        // 0.25 turns 0 to 0.25 into 0.75 to 1: the bar still grows from the left but starts with
        // the picture's right edge.
        u1 = 1.0f - u0;
        u0 = m0;
    }
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(sprite->w))),
                       static_cast<int>(std::lround(v0 * static_cast<float>(sprite->h))),
                       static_cast<int>(std::lround((u1 - u0) * static_cast<float>(sprite->w))),
                       static_cast<int>(std::lround((v1 - v0) * static_cast<float>(sprite->h)))};
    // A small fill can round to no picture pixels at all: 0.04 of a picture 10 wide is 0.4, which
    // rounds to 0.
    if (src.w <= 0 || src.h <= 0)
        return;
    // A false answer means that nothing was recorded, so the general path can draw without
    // doubling the picture.
    if (DrawPrepared(path, *sprite, src, part, c, mirrored))
        return;
    list_.Copy(sprite->texture, sprite->content, src, part, c,
               mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

// The software renderer blends pixel by pixel and scales or mirrors through temporary surfaces
// on every draw. Where the result is known to be the same, this draws an opaque untinted
// picture with a plain copy and a scaled or mirrored one from a copy prepared once.
bool NodePainter::DrawPrepared(const std::string& path, const Sprite& sprite, const SDL_Rect& src,
                               const SDL_FRect& dst, SDL_Color c, bool mirrored) {
    // Returns false at the first doubt, before recording anything.
    if (!fastPaths_ || sprite.placeholder)
        return false;
    const SDL_Rect r{PixelInt(dst.x), PixelInt(dst.y), PixelInt(dst.w), PixelInt(dst.h)};
    // Fractional rectangles are rounded by the renderer in its own way: leave them to it.
    if (static_cast<float>(r.x) != dst.x || static_cast<float>(r.y) != dst.y ||
        static_cast<float>(r.w) != dst.w || static_cast<float>(r.h) != dst.h || r.w <= 0 ||
        r.h <= 0)
        return false;
    // Blending an opaque pixel at full alpha replaces the target pixel: a copy does the same.
    const bool opaque = sprite.opaque && c.a == 255;
    const bool white = c.r == 255 && c.g == 255 && c.b == 255;
    const bool reshaped = r.w != src.w || r.h != src.h || mirrored;
    SDL_Texture* texture = sprite.texture;
    uint64_t content = sprite.content;
    // Three cases go on from here. An opaque, unscaled, untinted picture is copied from its own
    // texture; a scaled or mirrored one needs a prepared copy; an opaque one that is only tinted
    // needs a copy too, with the tint baked in.
    if (reshaped || !white) {
        if (!reshaped && !opaque)
            return false;  // the general path is already a single unscaled blit
        // A clipped scaled draw samples the picture differently from a cropped scaled copy.
        SDL_Rect inside{};
        if (!software_ || sprite.pixels == nullptr || !SDL_IntersectRect(&r, &clip_, &inside) ||
            !SDL_RectEquals(&inside, &r))
            return false;
        // Opaque pictures get their tint baked in too; others are tinted as they blend.
        const SDL_Color tint = opaque ? c : SDL_Color{255, 255, 255, 255};
        const ScaledTexture* scaled = GetScaled(path, sprite, src, r.w, r.h, mirrored, tint);
        if (scaled == nullptr)
            return false;
        texture = scaled->texture;
        content = scaled->content;
    } else if (!opaque) {
        return false;
    }
    // A baked-in tint must not be applied a second time, so an opaque draw uses plain white.
    // Otherwise the copy is untinted, and colour and alpha are applied as it blends.
    const SDL_Color mod = opaque ? SDL_Color{255, 255, 255, 255} : c;
    // A prepared copy holds just the wanted part and is drawn whole; only the original texture
    // needs a source rectangle.
    const SDL_Rect* from = texture == sprite.texture ? &src : nullptr;
    list_.Exact(texture, content, from, r, mod, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return true;
}

// The picture part scaled the way the software renderer scales it, then mirrored and tinted.
// Made only for a draw repeated on the next frame, so that animated sizes or tints do not make
// a copy every frame.
const NodePainter::ScaledTexture* NodePainter::GetScaled(const std::string& path,
                                                         const Sprite& sprite, const SDL_Rect& src,
                                                         int w, int h, bool mirrored,
                                                         SDL_Color tint) {
    const Uint32 rgb = (Uint32{tint.r} << 16) | (Uint32{tint.g} << 8) | tint.b;
    // Everything that changes the copy's pixels is in the key. Alpha is left out: a tint that gets
    // here is fully opaque, and fading is applied when the copy is drawn.
    ScaledKey key{path, src.x, src.y, src.w, src.h, w, h, mirrored, rgb};
    if (auto it = scaled_.find(key); it != scaled_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    // A copy larger than the whole budget could not be kept, whatever was evicted for it.
    if (pixels > kScaledMaxPixels)
        return nullptr;
    auto [wantedAt, fresh] = wanted_.try_emplace(key, frame_);
    // Asked for in frame 10, a copy is only noted; asked for again in the same frame, it is still
    // refused; asked for in frame 11, it is made. The null sends the draw to the general path
    // meanwhile.
    if (fresh || wantedAt->second == frame_) {
        wantedAt->second = frame_;
        return nullptr;
    }
    // Removed before the attempt, so if making the copy fails below, it is not tried again at
    // every draw but has to be noted afresh first.
    wanted_.erase(wantedAt);
    EvictScaled(pixels);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out == nullptr)
        return nullptr;
    SDL_Rect from = src;
    SDL_Rect to{0, 0, w, h};
    int failed = 0;
    if (w == src.w && h == src.h) {
        // Blending off, so that the pixels are copied with their alpha. Blending translucent
        // pixels onto the empty surface would change them.
        SDL_SetSurfaceBlendMode(sprite.pixels, SDL_BLENDMODE_NONE);
        failed = SDL_BlitSurface(sprite.pixels, &from, out, &to);
    } else {
        failed = SDL_SoftStretchLinear(sprite.pixels, &from, out, &to);
    }
    if (failed == 0 && mirrored) {
        for (int y = 0; y < h; ++y) {
            auto* row =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
            // Reversed after scaling, row by row, so the copy is the exact mirror of the
            // unmirrored one.
            std::reverse(row, row + w);
        }
    }
    if (failed == 0 && rgb != 0xffffff) {
        // Tinted by the same blit that would tint it on every draw.
        SDL_Surface* tinted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceColorMod(out, tint.r, tint.g, tint.b);
        // Without a second surface this counts as failed, and out becomes null after its release;
        // that is why the release further down tests for null.
        failed = tinted == nullptr ? -1 : SDL_BlitSurface(out, nullptr, tinted, nullptr);
        SDL_FreeSurface(out);
        out = tinted;
    }
    SDL_Texture* texture = failed == 0 ? SDL_CreateTextureFromSurface(renderer_, out) : nullptr;
    if (out != nullptr)
        SDL_FreeSurface(out);
    if (texture == nullptr)
        return nullptr;
    const uint64_t content =
        Named(path, {src.x, src.y, src.w, src.h, w, h, mirrored ? 1 : 0, static_cast<int>(rgb)});
    // Must go with the insertion: EvictScaled subtracts the same number when it frees the copy.
    scaledPixels_ += pixels;
    return &scaled_.emplace(std::move(key), ScaledTexture{texture, pixels, frame_, content})
                .first->second;
}

// Frees copies not drawn for a while, then the least recently drawn until `room` more fits.
void NodePainter::EvictScaled(size_t room) {
    // A wish not repeated within a frame is dropped, so sizes that change all the time do not pile
    // up here.
    for (auto it = wanted_.begin(); it != wanted_.end();) {
        if (frame_ - it->second > 1)
            it = wanted_.erase(it);
        else
            ++it;
    }
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            scaledPixels_ -= it->second.pixels;
            SDL_DestroyTexture(it->second.texture);
            it = scaled_.erase(it);
        } else {
            ++it;
        }
    }
    // Room for a new copy means one more entry as well, so the count limit has to leave a place
    // for it.
    const size_t extra = room > 0 ? 1 : 0;
    while (!scaled_.empty() &&
           (scaled_.size() + extra > kScaledMaxCount || scaledPixels_ + room > kScaledMaxPixels)) {
        auto oldest = std::min_element(
            scaled_.begin(), scaled_.end(),
            [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        // Made room for mid-frame: this frame's calls may still hold its copies.
        if (room > 0 && oldest->second.lastUsed == frame_)
            break;
        // When only copies of this frame are left and room was asked for, the loop has stopped
        // before this point, and the limits may be passed for a while. FinishFrame's call with
        // room 0 brings the cache back within them.
        scaledPixels_ -= oldest->second.pixels;
        SDL_DestroyTexture(oldest->second.texture);
        scaled_.erase(oldest);
    }
}

void NodePainter::DrawRadial(const Sprite* sprite, SDL_FRect dst, SDL_Color color, float fill,
                             bool mirrored) {
    // A fan from the centre, clockwise from twelve o'clock, through the rectangle's corners.
    const float hw = dst.w * 0.5f, hh = dst.h * 0.5f;
    const float cx = dst.x + hw, cy = dst.y + hh;
    const float full = 2.0f * std::numbers::pi_v<float>;
    const float end = fill * full;
    std::vector<float> angles;
    constexpr int kSteps = 48;
    // A point every 7.5 degrees, as far as the fill reaches.
    for (int i = 0; i < kSteps; ++i) {
        const float a = full * static_cast<float>(i) / kSteps;
        if (a < end)
            angles.push_back(a);
    }
    // The angle from straight up to the top right corner: 45 degrees in a square, about 63 in a
    // box twice as wide as high. The other corners follow by symmetry. They need points of their
    // own, or a triangle's straight edge would cut them off; one that falls on a step merely adds
    // a triangle without area.
    const float corner = std::atan2(hw, hh);
    for (float a : {corner, full / 2 - corner, full / 2 + corner, full - corner}) {
        if (a < end)
            angles.push_back(a);
    }
    // The exact end is added too, so the edge moves smoothly with the fill instead of jumping from
    // step to step.
    angles.push_back(end);
    std::sort(angles.begin(), angles.end());

    std::vector<SDL_Vertex> vertices;
    vertices.reserve(angles.size() + 1);
    // Texture coordinates follow from the position in the box, so the picture stays still while
    // the fan uncovers it. Mirroring flips the picture but not the direction of the sweep.
    auto vertex = [&](float x, float y) {
        float u = (x - dst.x) / dst.w;
        const float v = (y - dst.y) / dst.h;
        if (mirrored)
            u = 1.0f - u;
        vertices.push_back({{x, y}, color, {u, v}});
    };
    vertex(cx, cy);
    for (float a : angles) {
        // Angle 0 points up; y grows downwards, hence the minus.
        const float dx = std::sin(a), dy = -std::cos(a);
        // The distance along the ray to the nearer edge of the box. The tests keep a nearly
        // vertical or horizontal ray from dividing by almost zero: at angle 0 only the second
        // applies, t is hh, and the point is the middle of the top edge.
        float t = std::numeric_limits<float>::max();
        if (std::fabs(dx) > 1e-6f)
            t = std::min(t, hw / std::fabs(dx));
        if (std::fabs(dy) > 1e-6f)
            t = std::min(t, hh / std::fabs(dy));
        vertex(cx + dx * t, cy + dy * t);
    }
    std::vector<int> indices;
    // Each triangle joins the centre, vertex 0, with two neighbouring points on the edge. The last
    // point is not joined to the first, since the fan stops short of a full turn.
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<int>(i));
        indices.push_back(static_cast<int>(i + 1));
    }
    if (indices.empty())
        return;
    SDL_Texture* texture = sprite != nullptr ? sprite->texture : nullptr;
    list_.Geometry(texture, sprite != nullptr ? sprite->content : 0, vertices, indices,
                   texture != nullptr ? SDL_BLENDMODE_BLEND : drawBlend_);
}

void NodePainter::DrawRect(const SDL_FRect& r, Color color, float alpha) {
    const SDL_Color c = ToSdl(color, alpha);
    // Tested after rounding to a byte, so a colour too faint to show records no call.
    if (c.a != 0)
        FillRect(r, c);
}

void NodePainter::FillRect(const SDL_FRect& r, SDL_Color c) {
    if (c.a != 255 && BlendFill(r, c))
        return;
    // Opaque fills skip blending, which the software renderer does pixel by pixel.
    drawBlend_ = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    list_.Fill(r, c, drawBlend_);
}

// The software renderer's own blend with the same integer rounding, written straight into its
// surface.
bool NodePainter::BlendFill(const SDL_FRect& r, SDL_Color c) {
    // False means that the caller must record an ordinary fill; true means the fill is dealt with,
    // also when none of it is visible.
    if (!fastPaths_ || target_ == nullptr || SDL_MUSTLOCK(target_) ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    const SDL_Rect whole{PixelInt(r.x), PixelInt(r.y), PixelInt(r.w), PixelInt(r.h)};
    if (static_cast<float>(whole.x) != r.x || static_cast<float>(whole.y) != r.y ||
        static_cast<float>(whole.w) != r.w || static_cast<float>(whole.h) != r.h)
        return false;
    const SDL_Rect bounds{0, 0, target_->w, target_->h};
    SDL_Rect area{};
    // The blend writes straight into the pixels, so the area must already be cut to the clip and
    // to the surface; otherwise it could write outside the surface's memory.
    if (!SDL_IntersectRect(&whole, &clip_, &area) || !SDL_IntersectRect(&area, &bounds, &area))
        return true;  // nothing visible
    list_.Blend(area, c);
    return true;
}

void NodePainter::DrawOutline(const SDL_FRect& r, Color color, float width, float alpha) {
    // At least one pixel, so a thin outline does not vanish at a small scale.
    const float w = std::max(1.0f, std::round(width * map_.scale));
    if (r.w <= 2 * w || r.h <= 2 * w) {
        DrawRect(r, color, alpha);
        return;
    }
    DrawRect({r.x, r.y, r.w, w}, color, alpha);
    DrawRect({r.x, r.y + r.h - w, r.w, w}, color, alpha);
    // The side strips leave out the corners, which the top and bottom strips cover; overlapping
    // there would blend a translucent colour twice. With width 4 on a 100×40 box the strips are
    // 100×4 above and below and 4×32 at the sides.
    DrawRect({r.x, r.y + w, w, r.h - 2 * w}, color, alpha);
    DrawRect({r.x + r.w - w, r.y + w, w, r.h - 2 * w}, color, alpha);
}

void NodePainter::DrawSlider(const Slider& slider, float alpha) {
    // Alpha is a copy, so this dims the background and the fill but not the slider's child nodes.
    if (!slider.interactable)
        alpha *= kDisabledAlpha;
    DrawImage(slider, alpha);
    const SDL_FRect r = map_.ToPixels(slider.WorldRect());
    const float t = std::clamp(slider.Normalized(), 0.0f, 1.0f);
    DrawRect({r.x, r.y, r.w * t, r.h}, slider.fillColor, alpha);
}

void NodePainter::DrawInputField(const InputField& field, float alpha, const SDL_Rect& clip) {
    if (!field.interactable)
        alpha *= kDisabledAlpha;
    DrawImage(field, alpha);
    const SDL_FRect r = map_.ToPixels(field.WorldRect());
    const float inset = 16.0f * map_.scale;
    const SDL_FRect area{r.x + inset, r.y, std::max(0.0f, r.w - 2 * inset), r.h};
    // Text that slides out to the left must not show outside the field. The last line of the
    // method restores the node's own clip.
    SetClip(Intersect(clip, Enclosing(r)));
    const bool empty = field.text.empty();
    const std::string& shown = empty ? field.placeholder : field.text;
    TextStyle style;
    style.color = empty ? kSecondaryText : kLightText;
    // A long entry is drawn smaller, down to the floor, leaving room for the caret; past that
    // its end stays in view.
    const float caretRoom = 8.0f * map_.scale;
    const SDL_FRect room{area.x, area.y, std::max(0.0f, area.w - caretRoom), area.h};
    int px = PixelInt(std::round(field.fontSize * map_.scale));
    if (!shown.empty() && px > 0) {
        style.minSize = std::min(field.fontSize, Text::kMinFontSize);
        // Only the size is taken from the fit. Its shortened text is not used, because someone
        // typing must see the real end of the entry and not an ellipsis.
        px = Fit(shown, style, px, room).pixelSize;
    }
    style.size = static_cast<float>(px) / map_.scale;
    const TextTexture* t = shown.empty() || px < 1 ? nullptr : GetText(shown, style, px, 0);
    float textX = area.x;
    if (t != nullptr) {
        // Still too wide at the smallest size: the right ends are lined up and the start is
        // clipped away. In a room of 300 pixels a text of 380 starts 80 to the left.
        if (static_cast<float>(t->w) > room.w)
            textX = room.x + room.w - static_cast<float>(t->w);
        const SDL_Rect dst{
            PixelInt(std::round(textX)),
            PixelInt(std::round(area.y + (area.h - static_cast<float>(t->h)) * 0.5f)), t->w, t->h};
        list_.Exact(t->texture, t->content, nullptr, dst, ToSdl(style.color, alpha),
                    SDL_BLENDMODE_BLEND, OwnBlend(t->pixels));
    }
    if (field.focused) {
        // In an empty field the caret stands at the start, in front of the placeholder text, not
        // after it.
        const float caretX = empty || t == nullptr ? area.x : textX + static_cast<float>(t->w);
        const float h = field.fontSize * map_.scale;
        DrawRect({caretX + 2, r.y + (r.h - h) * 0.5f, std::max(2.0f, 3 * map_.scale), h},
                 kLightText, alpha);
    }
    SetClip(clip);
}

// Gets a picture of the text at the preferred size, shrinks or shortens it if the style gives a
// floor, then places it in the area. The owner serves only the overflow report and may be null.
void NodePainter::DrawText(const std::string& text, const TextStyle& style, SDL_FRect area,
                           float alpha, const Node* owner) {
    if (text.empty() || style.color.a <= 0.0f)
        return;
    const std::string* shown = &text;
    const TextTexture* t = GetScaledText(text, style, area);
    if (t == nullptr)
        return;
    // Past its own size (the larger text setting gives way first), a text too long for its
    // box shrinks to its floor and then ends with an ellipsis.
    const bool fits = static_cast<float>(t->w) <= area.w + 0.5f &&
                      (!style.wrap || static_cast<float>(t->h) <= area.h + 0.5f);
    if (style.minSize > 0.0f && !fits) {
        const FittedText& fit =
            Fit(text, style, PixelInt(std::round(style.size * map_.scale)), area);
        // Points into the fits_ cache, whose entries stay until EvictTexts, so it remains valid
        // for the rest of this method.
        shown = &fit.shown;
        t = GetText(*shown, style, fit.pixelSize,
                    style.wrap ? std::max(1, static_cast<int>(area.w)) : 0);
        if (t == nullptr)
            return;
    }
    const float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    float x = area.x;
    // This places the whole picture. The lines within a wrapped text were already aligned against
    // each other when it was rendered.
    if (style.align == TextAlign::Center)
        x = area.x + (area.w - w) * 0.5f;
    else if (style.align == TextAlign::Right)
        x = area.x + area.w - w;
    float y = area.y;
    if (style.valign == TextVAlign::Middle)
        y = area.y + (area.h - h) * 0.5f;
    else if (style.valign == TextVAlign::Bottom)
        y = area.y + area.h - h;
    const SDL_Color c = ToSdl(style.color, alpha);
    // Whole pixels keep glyphs sharp.
    const SDL_Rect dst{PixelInt(std::round(x)), PixelInt(std::round(y)), t->w, t->h};
    if (style.outline > 0.0f && !style.wrap) {
        TextStyle ring = style;
        ring.ringPx = std::max(1, PixelInt(std::round(style.outline * map_.scale)));
        // Uses the size the glyphs were really drawn at, which may be smaller than the style's, so
        // that ring and glyphs match. t is used again after this call, so adding an entry to
        // texts_ must not move the others.
        const TextTexture* r = GetText(*shown, ring, t->pixelSize, 0);
        if (r != nullptr) {
            // The ring's picture is wider by the ring on each side: centred on the glyphs.
            const SDL_Rect around{dst.x - (r->w - t->w) / 2, dst.y - (r->h - t->h) / 2, r->w, r->h};
            SDL_Color ringColor = ToSdl(style.outlineColor, alpha);
            // The ring fades with the text: at a text alpha of 0.5 a ring alpha of 200 becomes
            // 100. It is recorded before the glyphs so that they lie on top.
            ringColor.a = static_cast<Uint8>(ringColor.a * style.color.a);
            list_.Exact(r->texture, r->content, nullptr, around, ringColor, SDL_BLENDMODE_BLEND,
                        OwnBlend(r->pixels));
        }
    }
    list_.Exact(t->texture, t->content, nullptr, dst, c, SDL_BLENDMODE_BLEND, OwnBlend(t->pixels));
    if (checkFit_ && owner != nullptr) {
        // A line's box needs its width; its height may hold the glyphs' line spacing loosely.
        const float slack = 1.0f + (style.wrap ? 0.0f : 0.25f * h);
        // Wrapped text may pass its box by one pixel either way. A single line may be taller by a
        // quarter of its own height as well: 40 pixels high, it may pass by 11.
        if (w > area.w + 1.0f || (style.wrap && h > area.h + 1.0f) || h > area.h + slack)
            overflows_.push_back(owner->Path() + ": " + *shown);
    }
}

bool NodePainter::FitsAt(const std::string& text, const TextStyle& style, int pixelSize,
                         const SDL_FRect& area) {
    // A text that cannot be measured counts as fitting. Otherwise Fit would go through every size
    // and then cut the text down to its ellipsis.
    if (fonts_.Get(style.face, pixelSize) == nullptr)
        return true;
    // The height of wrapped text is found by really rendering it, so each size tried stays in the
    // text cache for a while. Single lines are only measured.
    if (style.wrap) {
        const TextTexture* t =
            GetText(text, style, pixelSize, std::max(1, static_cast<int>(area.w)));
        // A word longer than the line does not break: it must fit across too.
        return t == nullptr || (static_cast<float>(t->h) <= area.h + 1.0f &&
                                static_cast<float>(t->w) <= area.w + 1.0f);
    }
    int w = 0, h = 0;
    if (!fonts_.MeasureLine(style.face, pixelSize, text, w, h))
        return true;
    return static_cast<float>(w) <= area.w + 0.5f;
}

// Smaller sizes first, down to the floor; then the longest start that fits with an ellipsis.
const NodePainter::FittedText& NodePainter::Fit(const std::string& text, const TextStyle& style,
                                                int pixelSize, const SDL_FRect& area) {
    // Kept between 1 and the starting size, so a floor above the starting size just means no
    // shrinking.
    const int floorPx =
        std::max(1, std::min(pixelSize, PixelInt(std::round(style.minSize * map_.scale))));
    const std::string limited(Utf8Prefix(text, kMaxTextBytes));
    // The box height counts only for wrapped text, since FitsAt ignores it for a single line.
    // Leaving it out lets boxes of different heights share one result.
    FitKey key{static_cast<int>(style.face),      pixelSize, floorPx, PixelInt(area.w),
               style.wrap ? PixelInt(area.h) : 0, limited};
    if (auto it = fits_.find(key); it != fits_.end()) {
        it->second.lastUsed = frame_;
        return it->second;
    }
    FittedText fit{pixelSize, limited, frame_};
    if (!FitsAt(limited, style, pixelSize, area)) {
        int px = pixelSize - 1;
        // The loop stops at the floor without testing it; the test below does that. From 20 with a
        // floor of 14 it tries 19 down to 15 and then takes 14. When the starting size is the
        // floor already, px begins one below it and the max lifts it back.
        while (px > floorPx && !FitsAt(limited, style, px, area))
            --px;
        fit.pixelSize = std::max(px, floorPx);
        if (!FitsAt(limited, style, fit.pixelSize, area)) {
            // Cut at whole characters: the longest start that still fits with the ellipsis.
            const size_t count = CountCharacters(limited);
            size_t lo = 0, hi = count;
            while (lo < hi) {
                // Rounded up, or lo 3 and hi 4 would give 3 for ever. With 10 characters of which
                // 6 fit, it tries 5, 8, 6 and 7 and ends with lo at 6.
                const size_t mid = (lo + hi + 1) / 2;
                if (FitsAt(TruncateCharacters(limited, mid) + "\u2026", style, fit.pixelSize, area))
                    lo = mid;
                else
                    hi = mid - 1;
            }
            std::string cut = TruncateCharacters(limited, lo);
            // Keeps a space from standing before the ellipsis. If no character fits, the ellipsis
            // alone is shown.
            while (!cut.empty() && cut.back() == ' ')
                cut.pop_back();
            fit.shown = cut + "\u2026";
        }
    }
    return fits_.emplace(std::move(key), std::move(fit)).first->second;
}

const NodePainter::TextTexture* NodePainter::GetScaledText(const std::string& text,
                                                           const TextStyle& style,
                                                           const SDL_FRect& area) {
    const int base = PixelInt(std::round(style.size * map_.scale));
    if (base < 1)
        return nullptr;
    const int wrapWidth = style.wrap ? std::max(1, static_cast<int>(area.w)) : 0;
    int px = PixelInt(std::round(style.size * textScale_ * map_.scale));
    // A larger size steps down in quarters of the gap until the text fits its box.
    const int step = std::max(1, (px - base) / 4);
    // With a base of 20 and a text scale of 1.4 this tries 28, 26, 24 and 22. A scale of 1 or less
    // skips the loop, so the setting cannot make text smaller than its base size.
    for (; px > base; px -= step) {
        const TextTexture* t = GetText(text, style, px, wrapWidth);
        if (t == nullptr)
            return nullptr;
        // Wrapped text is judged by its height and a single line by its width.
        const bool fits = wrapWidth > 0 ? static_cast<float>(t->h) <= area.h + 0.5f
                                        : static_cast<float>(t->w) <= area.w + 0.5f;
        if (fits)
            return t;
    }
    // Returned whether it fits or not; DrawText checks that and shrinks it further if the style
    // allows.
    return GetText(text, style, base, wrapWidth);
}

const NodePainter::TextTexture* NodePainter::GetText(const std::string& text,
                                                     const TextStyle& style, int pixelSize,
                                                     int wrapWidth) {
    // Alignment changes the picture only when there are several lines, so single lines with
    // different alignments share one entry. Colour is not in the key at all: the glyphs are white
    // and tinted when drawn.
    const int alignKey = wrapWidth > 0 ? static_cast<int>(style.align) : 0;
    // The font library recurses and allocates by the length of what it is handed: no text on a
    // screen needs more than a long description.
    const std::string shown(Utf8Prefix(text, kMaxTextBytes));
    // A ring is its own picture of the same text.
    const int face = static_cast<int>(style.face);
    TextKey key{face, style.ringPx, pixelSize, wrapWidth, alignKey, shown};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    if (fonts_.Get(style.face, pixelSize) == nullptr)
        return nullptr;
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        const int align = style.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                          : style.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_LEFT;
        surface = fonts_.RenderWrapped(style.face, pixelSize, shown, wrapWidth, align);
    } else {
        surface = fonts_.RenderLine(style.face, pixelSize, shown, style.ringPx);
    }
    if (surface == nullptr)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    TextTexture entry{texture, surface->w, surface->h, frame_,
                      Named(text, {face, style.ringPx, pixelSize, wrapWidth, alignKey})};
    entry.pixelSize = pixelSize;
    // The pixels are kept beside the texture only where the painter can do the tinted blend
    // itself; elsewhere they would take memory for nothing. The entry owns both, and FreeText
    // releases them.
    if (ownTintedBlend_ && texture != nullptr)
        entry.pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (texture == nullptr)
        return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return &texts_.emplace(std::move(key), entry).first->second;
}

// Drops fitting results and text pictures that have gone unused for more than kTextKeepFrames
// frames. Both lookups renew the stamp, so whatever is on screen stays.
void NodePainter::EvictTexts() {
    for (auto it = fits_.begin(); it != fits_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames)
            it = fits_.erase(it);
        else
            ++it;
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextKeepFrames) {
            FreeText(it->second);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Leaves the pointers as they are, so the caller must remove the entry right afterwards.
void NodePainter::FreeText(TextTexture& text) {
    SDL_DestroyTexture(text.texture);
    if (text.pixels != nullptr)
        SDL_FreeSurface(text.pixels);
}

// Hands out the kept pixels only when the target can be written directly: ARGB8888 and no locking
// needed. The conditions match those of BlendFill apart from the renderer test made in the
// constructor.
const SDL_Surface* NodePainter::OwnBlend(SDL_Surface* pixels) const {
    return fastPaths_ && ownTintedBlend_ && target_ != nullptr &&
                   target_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target_)
               ? pixels
               : nullptr;
}

// Made at the first missing picture, then shared by all of them until ClearCaches. Null if it
// cannot be created.
SDL_Texture* NodePainter::Placeholder() {
    if (placeholder_ != nullptr)
        return placeholder_;
    // Magenta and black squares: impossible to mistake for a finished picture.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr)
        return nullptr;
    const Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
    for (int y = 0; y < 16; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        // Squares of 4×4 pixels, four along each side: x 0 to 3 in the first row is magenta, x 4
        // gives an odd sum and is black.
        for (int x = 0; x < 16; ++x)
            row[x] = ((x / 4 + y / 4) % 2 == 0) ? magenta : black;
    }
    placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (placeholder_ != nullptr)
        SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
    return placeholder_;
}

// Loads a picture on its first use and remembers failures as well, so a missing file is looked for
// and logged once, not in every frame, until ClearCaches.
const NodePainter::Sprite& NodePainter::GetSprite(const std::string& path) {
    if (auto it = sprites_.find(path); it != sprites_.end())
        return it->second;
    Sprite sprite;
    std::string why = "no such picture";
    if (resources_ != nullptr) {
        if (const auto file = resources_->Resolve(path, ".png")) {
            if (SDL_Surface* loaded = IMG_Load(file->c_str())) {
                // Once in the target's format, so that no draw converts it again.
                SDL_Surface* surface =
                    SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(loaded);
                if (surface != nullptr) {
                    sprite.texture = SDL_CreateTextureFromSurface(renderer_, surface);
                    sprite.w = surface->w;
                    sprite.h = surface->h;
                    sprite.opaque = FullyOpaque(surface);
                    sprite.content = Named(path, {});
                    // GetScaled makes its copies from these pixels, and only for the software
                    // renderer. The sprite owns the surface from here on; otherwise it is freed at
                    // once.
                    if (software_ && sprite.texture != nullptr)
                        sprite.pixels = surface;
                    else
                        SDL_FreeSurface(surface);
                } else {
                    why = SDL_GetError();
                }
                if (sprite.texture != nullptr) {
                    SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeLinear);
                }
            } else {
                why = IMG_GetError();
            }
        }
    }
    // Every kind of failure ends here: no resources, no file, an unreadable one or no texture. The
    // entry then borrows the shared placeholder, and its flag keeps ClearCaches from destroying
    // that texture once for each sprite.
    if (sprite.texture == nullptr) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "picture \"%s\" not drawn: %s", path.c_str(),
                    why.c_str());
        missing_.insert(path);
        sprite.texture = Placeholder();
        sprite.w = sprite.h = 16;
        sprite.placeholder = true;
        // All missing pictures look alike, so they share one content name.
        sprite.content = Named("placeholder", {});
    }
    return sprites_.emplace(path, sprite).first->second;
}

}  // namespace gh
