/*
 * Shows with four squares how many of a class's spells can be cast from each battle position.
 * Build lays out the cells once with markers of size zero; Setup then turns the shares from Scales
 * into marker sizes and can be called again for another class.
 */
#include "heroes/ui/PreferredPosition.h"

#include "battle/UnitDataTemplate.h"
#include "ui/Ui.h"

namespace gh {

std::array<float, 4> PreferredPosition::Scales(const UnitDataTemplate& unitTemplate) {
    std::array<float, 4> s{0, 0, 0, 0};
    // The share follows the length of the list, null entries included: three spells and a null one
    // count 0.25 each and reach 0.75 at most.
    const float share = unitTemplate.spells.size() == 4 ? 0.25f : 0.333333f;
    for (const auto& spell : unitTemplate.spells) {
        if (!spell)
            continue;
        for (size_t i = 0; i < 4; ++i) {
            if (spell->unitLocation[i] == 1)
                s[i] += share;
        }
    }
    return s;
}

void PreferredPosition::Setup(const UnitDataTemplate& unitTemplate) {
    scale = Scales(unitTemplate);
    for (size_t i = 0; i < 4; ++i) {
        // Two of four spells give 0.5 and a side of 22; five spells usable from one place sum to
        // about 1.67 and are capped at the full 44.
        const float side = kMarkerSize * std::min(scale[i], 1.0f);
        positions[i]->SetSize({side, side});
        activeFrames[i]->SetActive(false);
    }
}

PreferredPosition& PreferredPosition::Build(Node& parent) {
    auto* widget = parent.Add<Node>("preferredPosition");
    widget->SetSize({4 * kMarkerSize + 3 * 8, kMarkerSize});
    auto* self = widget->AddBehaviour<PreferredPosition>();
    for (size_t i = 0; i < 4; ++i) {
        Image& cell = ui::AddPanel(*widget, "cell", ui::kBackground);
        cell.SetFrame(static_cast<float>(i) * (kMarkerSize + 8), 0, kMarkerSize, kMarkerSize);
        cell.pointerTarget = false;
        auto* marker = cell.Add<Image>("position");
        marker->color = ui::kAccent;
        marker->pointerTarget = false;
        marker->SetSize({0, 0});
        self->positions[i] = marker;
        auto* frame = cell.Add<Image>("activeFrame");
        frame->Stretch();
        frame->color = Color{0, 0, 0, 0};
        frame->outline = ui::kText;
        frame->outlineWidth = 3;
        frame->pointerTarget = false;
        frame->SetActive(false);
        self->activeFrames[i] = frame;
    }
    return *self;
}

}  // namespace gh
