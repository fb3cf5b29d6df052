#include "spells/CombatText.h"

#include "platform/Widgets.h"

namespace gh {

CombatText* CombatText::Create(Node& parent, Vec2 offset) {
    auto* root = parent.Add<Node>("combatText");
    root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    root->SetPosition(offset);
    root->SetSize({160, 50});
    root->SetDrawOrder(1000);
    auto* behaviour = root->AddBehaviour<CombatText>();
    auto* outline = root->Add<Image>("criticalIconOutline", "UI/CriticalIconOutline");
    outline->SetFrame(-34, 6, 38, 38);
    outline->pointerTarget = false;
    outline->SetActive(false);
    auto* icon = root->Add<Image>("criticalIcon", "UI/CriticalIcon");
    icon->SetFrame(-30, 10, 30, 30);
    icon->pointerTarget = false;
    icon->SetActive(false);
    auto* text = root->Add<Text>("text");
    text->Stretch();
    text->align = TextAlign::Center;
    text->font = FontFace::SansBold;
    text->fontSize = 40;
    behaviour->combatText = text;
    behaviour->criticalIcon = icon;
    behaviour->criticalIconOutline = outline;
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
}

void CombatText::ShowCriticalIcon() {
    criticalIcon->SetActive(true);
    criticalIconOutline->SetActive(true);
}

Routine CombatText::FadeAway() {
    co_await Wait(kLifetime);
    GetNode()->Destroy();
}

}  // namespace gh
