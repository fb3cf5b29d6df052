/*
 * Shows one buff as a small icon with its remaining turns, and its description in the card's popup
 * while the icon is pressed. The icon keeps pointers to the buff and the card instead of copies,
 * so it must be gone, or no longer refreshed or pressed, once either is destroyed.
 */
#include "battle/BuffIcon.h"

#include <string>

#include "battle/UnitCard.h"
#include "platform/Widgets.h"
#include "spells/Buff.h"

namespace gh {

BuffIcon* BuffIcon::Create(Node& container, const Buff& buff, UnitCard& card) {
    auto* image = container.Add<Image>("buff");
    image->SetSize({kIconSize, kIconSize});
    if (buff.GetSpellData())
        image->sprite = buff.GetSpellData()->spriteName;
    auto* turns = image->Add<Text>("turnsText");
    turns->Stretch();
    turns->fontSize = 20.0f;
    turns->align = TextAlign::Right;
    turns->valign = TextVAlign::Bottom;
    auto* icon = image->AddBehaviour<BuffIcon>();
    icon->buff_ = &buff;
    icon->buffId_ = buff.Id();
    icon->card_ = &card;
    icon->image_ = image;
    icon->turnsText_ = turns;
    // Writes the first number at once, so the icon does not wait a frame with empty text.
    icon->Refresh();
    return icon;
}

void BuffIcon::Refresh() {
    // Called every frame: the text is only rebuilt when the number changed.
    if (shown_ && *shown_ == buff_->GetTurns())
        return;
    shown_ = buff_->GetTurns();
    turnsText_->text = std::to_string(*shown_);
}

void BuffIcon::OnPointerDown(Vec2) {
    card_->ShowBuffPopup(buff_->GetFormatedDescription());
}

void BuffIcon::OnPointerUp(Vec2) {
    card_->HideBuffPopup();
}

}  // namespace gh
