/*
 * Builds and animates a short text with an optional critical mark. Create lays out the nodes, the
 * caller sets words and colour, and the first Update takes the position and colours it finds as
 * the starting point of the rise and fade. Update only moves and fades; a separate routine of the
 * same length destroys the node.
 */
#include "spells/CombatText.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/UserSettings.h"

namespace gh {

CombatText* CombatText::Create(Node& parent, Vec2 offset) {
    auto* root = parent.Add<Node>("combatText");
    root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    root->SetPosition(offset);
    root->SetSize({160, 50});
    root->SetDrawOrder(1000);
    auto* behaviour = root->AddBehaviour<CombatText>();
    auto* outline = root->Add<Image>("criticalIconOutline", "UI/CriticalIconOutline");
    outline->SetFrame(-40, 3, 44, 44);
    outline->pointerTarget = false;
    outline->SetActive(false);
    auto* icon = root->Add<Image>("criticalIcon", "UI/CriticalIcon");
    icon->SetFrame(-36, 7, 36, 36);
    icon->pointerTarget = false;
    icon->SetActive(false);
    auto* text = root->Add<Text>("text");
    text->Stretch();
    text->align = TextAlign::Center;
    text->font = FontFace::SansBold;
    text->fontSize = kFontSize;
    text->outlineWidth = 3.0f;  // readable on any backdrop
    behaviour->combatText = text;
    behaviour->criticalIcon = icon;
    behaviour->criticalIconOutline = outline;
    // Without a scene the routine is not started, so nothing here destroys the node.
    if (behaviour->GetScene() != nullptr)
        behaviour->StartRoutine(behaviour->FadeAway());
    return behaviour;
}

void CombatText::SetCombatText(const std::string& text) {
    combatText->text = text;
}

const std::string& CombatText::GetCombatText() const {
    return combatText->text;
}

void CombatText::SetTextColor(Color color) {
    combatText->color = color;
    criticalIcon->color = color;
    // Update computes each frame's alpha from these copies, so a colour set in mid-flight is kept
    // and still fades.
    textColor_ = color;
    iconColor_ = color;
}

void CombatText::ShowCriticalIcon() {
    criticalIcon->SetActive(true);
    criticalIconOutline->SetActive(true);
    // A critical hit reads larger.
    combatText->fontSize = kCriticalFontSize;
    GetNode()->Transform().size.y = kCriticalFontSize + 14;
}

void CombatText::Update() {
    const double now = GetEngine().Time();
    // A negative birth time marks the first frame; the clock starts here and not in Create.
    if (born_ < 0) {
        born_ = now;
        start_ = GetNode()->Transform().position;
        textColor_ = combatText->color;
        iconColor_ = criticalIcon->color;
    }
    // After 0.25 s t is 0.25: at a motion scale of 1 the text stands 20 higher and has three
    // quarters of its alpha.
    const float t = static_cast<float>(std::clamp((now - born_) / kLifetime, 0.0, 1.0));
    // Reduced motion: the text rises less and only fades.
    const float rise = kRise * user_settings::MotionScale(GetServices());
    GetNode()->SetPosition({start_.x, start_.y - rise * t});
    combatText->color.a = textColor_.a * (1 - t);
    criticalIcon->color.a = iconColor_.a * (1 - t);
    criticalIconOutline->color.a = 1 - t;
}

Routine CombatText::FadeAway() {
    co_await Wait(kLifetime);
    GetNode()->Destroy();
}

}  // namespace gh
