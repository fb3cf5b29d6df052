/*
 * Turns the safe area into panel anchors: Start and ManualRun apply it unconditionally, Update
 * when it differs from the last one applied.
 */
#include "ui/CanvasSafeArea.h"

#include "platform/Node.h"
#include "platform/Services.h"
#include "platform/System.h"

namespace gh {

namespace {

Rect PlatformSafeArea(const Services& services) {
    return services.system != nullptr ? services.system->SafeArea()
                                      : Rect{0, 0, kCanvasWidth, kCanvasHeight};
}

}  // namespace

void CanvasSafeArea::Start() {
    ManualRun();
}

void CanvasSafeArea::Update() {
    const Rect area = PlatformSafeArea(GetServices());
    if (!(area == lastSafeArea))
        Apply(area);
}

void CanvasSafeArea::ManualRun() {
    Apply(PlatformSafeArea(GetServices()));
}

void CanvasSafeArea::Apply(const Rect& area) {
    safeArea = area;
    Node* panel = GetNode();
    // Only a panel under the canvas has something to fit into.
    if (panel->Parent() == nullptr)
        return;
    RectTransform& t = panel->Transform();
    // Anchors are fractions of the canvas: an area starting a tenth of the width in gives
    // anchorMin.x = 0.1.
    t.anchorMin = {area.x / kCanvasWidth, area.y / kCanvasHeight};
    t.anchorMax = {(area.x + area.w) / kCanvasWidth, (area.y + area.h) / kCanvasHeight};
    t.pivot = {0.5f, 0.5f};
    // With no offset and no extra size, the panel's edges lie exactly on the anchors.
    t.position = {0, 0};
    t.size = {0, 0};
    // Not reached without a parent, so Update retries later.
    lastSafeArea = area;
}

}  // namespace gh
