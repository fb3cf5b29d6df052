/*
 * Builds the battle statistics and battle log popups, hidden, and hands their parts to the two
 * managers. Both start from AddPopupPanel, which makes the veil, the titled box and the close
 * button, and both add an EscapeCloses to the canvas with the same close call. Each manager
 * receives the popup root to show and hide, a content container to fill, and inactive templates
 * for the entries. Column widths and cell sizes are shared between headings, templates and
 * containers, so a change to one constant moves them together.
 */
#include "battle/ui/BattlePopups.h"

#include <array>

#include "battle/BattleLogManager.h"
#include "battle/BattleStatsManager.h"
#include "battle/ui/BattleStyle.h"
#include "platform/Behaviour.h"
#include "platform/SettleOnShow.h"
#include "platform/Widgets.h"

namespace gh {

namespace {

using namespace battleui;

constexpr float kPortraitColumn = 150.0f;
constexpr float kCountColumn = 190.0f;
constexpr float kStatsRowHeight = 112.0f;
// Eight target lines fit across an entry beside the turn, caster and spell.
constexpr float kTargetCell = 156.0f;

// `title` is the heading on screen, while `node` becomes the name of the matching text in the row
// template. Both loops walk the table in one order, which keeps heading and number in the same
// column.
struct Column {
    const char* node;
    const char* title;
};
constexpr std::array<Column, 7> kColumns{{{"killText", "Kills"},
                                          {"assistText", "Assists"},
                                          {"deathText", "Deaths"},
                                          {"damageDealtText", "Damage dealt"},
                                          {"damageRecievedText", "Damage taken"},
                                          {"healingDoneText", "Healing done"},
                                          {"healingRecievedText", "Healing received"}}};

Text* AddText(Node& parent, const char* name, const std::string& text, float x, float y, float w,
              float h, float size, TextAlign align = TextAlign::Left) {
    auto* t = parent.Add<Text>(name, text);
    t->SetFrame(x, y, w, h);
    t->fontSize = size;
    t->align = align;
    return t;
}

Image* AddImage(Node& parent, const char* name, float x, float y, float w, float h) {
    auto* image = parent.Add<Image>(name);
    image->SetFrame(x, y, w, h);
    image->preserveAspect = true;
    image->pointerTarget = false;
    return image;
}

// A template kept hidden under the popup; the managers copy it.
template <class T>
T* AddTemplate(Node& parent, const char* name) {
    auto* node = parent.Add<T>(name);
    node->SetActive(false);
    return node;
}

// Escape closes the popup while it is shown. It sits on the canvas, which the keys reach
// before the battle's own shortcuts, so that Escape does not also open the pause panel.
class EscapeCloses : public Behaviour {
  public:
    EscapeCloses(Node* popup, std::function<void()> close)
        : popup_(popup), close_(std::move(close)) {}
    // Returning true marks the key as handled. A hidden popup returns false and lets the key go
    // on, so the two popups' handlers on the same canvas do not get in each other's way.
    bool OnKey(const std::string& key) override {
        if (key != "Escape" || popup_ == nullptr || !popup_->ActiveSelf())
            return false;
        // Runs the manager's close call, as the close button does, instead of just hiding the
        // node, so both ways of closing have the same effect.
        close_();
        return true;
    }

  private:
    Node* popup_;
    std::function<void()> close_;
};

}  // namespace

namespace battleui {

// Returns the inner panel for the caller to fill; the root that is shown and hidden is its
// Parent(). The callback is wired to the close button alone, so each caller adds Escape itself.
Image& AddPopupPanel(Node& canvas, const std::string& name, Vec2 size, const std::string& title,
                     const std::string& closeName, std::function<void()> onClose) {
    auto* root = canvas.Add<Node>(name);
    root->Stretch();
    root->SetActive(false);
    root->SetDrawOrder(kPopupDrawOrder);
    root->AddBehaviour<SettleOnShow>();
    auto* veil = root->Add<Image>("veil");
    veil->Stretch();
    veil->color = kVeil;
    auto* panel = root->Add<Image>("panel");
    panel->SetSize(size);
    panel->color = kPanel;
    panel->outline = kBorder;
    panel->outlineWidth = 2;
    auto* heading =
        AddText(*panel, "title", title, 112, 24, size.x - 224, 64, kHeading, TextAlign::Center);
    heading->font = FontFace::SerifBold;
    auto* close = panel->Add<Button>(closeName, "UI/close");
    close->SetFrame(size.x - 112, 16, 96, 96);
    close->color = Color{1, 1, 1, 1};
    close->AddListener(std::move(onClose));
    return *panel;
}

}  // namespace battleui

void BuildBattleStatsPopup(Node& canvas, BattleStatsManager& manager) {
    // 150 for the portrait plus seven columns of 190 make 1480, and the popup adds 48 on each side
    // for a width of 1576.
    const float tableWidth = kPortraitColumn + kCountColumn * kColumns.size();
    const Vec2 size{tableWidth + 96, 760};
    Image& panel =
        AddPopupPanel(canvas, "battleStatsPopup", size, "Battle statistics",
                      "CloseBattleStatsPopup", [&manager] { manager.CloseBattleStatsPopup(); });
    manager.battleStatsPopup = panel.Parent();
    canvas.AddBehaviour<EscapeCloses>(panel.Parent(),
                                      [&manager] { manager.CloseBattleStatsPopup(); });

    auto* header = panel.Add<Node>("battleStatsHeader");
    header->SetFrame(48, 120, tableWidth, 72);
    for (size_t i = 0; i < kColumns.size(); ++i) {
        auto* title = AddText(*header, "columnTitle", kColumns[i].title,
                              kPortraitColumn + kCountColumn * static_cast<float>(i) + 8, 0,
                              kCountColumn - 16, 72, kSmall, TextAlign::Right);
        title->wrap = true;
        title->color = kSecondary;
    }

    auto* content = panel.Add<LayoutGroup>("battleStatsContent", LayoutKind::Column);
    // Height 520, enough for four rows of 112 with gaps of 8 (472 units).
    content->SetFrame(48, 200, tableWidth, size.y - 240);
    content->spacing = 8;
    manager.battleStatsContent = content;

    auto* row = AddTemplate<Image>(panel, "battleStatsItem");
    row->SetSize({tableWidth, kStatsRowHeight});
    row->color = kRaised;
    row->pointerTarget = false;
    AddImage(*row, "unitImage", 16, 8, 96, 96);
    for (size_t i = 0; i < kColumns.size(); ++i) {
        // The text starts as "0", so a copied row reads as zero until a number is written.
        AddText(*row, kColumns[i].node, "0",
                kPortraitColumn + kCountColumn * static_cast<float>(i) + 8, 0, kCountColumn - 16,
                kStatsRowHeight, kBody, TextAlign::Right);
    }
    manager.battleStatsItemTemplate = row;
}

void BuildBattleLogPopup(Node& canvas, BattleLogManager& manager) {
    const Vec2 size{BattleLogManager::kEntryWidth + 80, 1000};
    Image& panel =
        AddPopupPanel(canvas, "battleLogPopup", size, "Battle log", "CloseBattleLogPopup",
                      [&manager] { manager.CloseBattleLogPopup(); });
    manager.battleLogPopup = panel.Parent();
    canvas.AddBehaviour<EscapeCloses>(panel.Parent(),
                                      [&manager] { manager.CloseBattleLogPopup(); });

    auto* list = panel.Add<ScrollList>("battleLogList");
    // The list ends at 128 + 840 = 968, which leaves 32 units below it.
    list->SetFrame(40, 128, BattleLogManager::kEntryWidth, size.y - 160);
    list->Content()->spacing = 12;
    list->Content()->expandCross = false;
    // The manager gets the list's content group, not the list itself, so entries added there
    // become part of what scrolls.
    manager.battleLogContent = list->Content();

    auto* entry = AddTemplate<Image>(panel, "battleLogEntry");
    entry->SetSize({BattleLogManager::kEntryWidth, BattleLogManager::kEntryHeight});
    entry->color = kRaised;
    entry->pointerTarget = false;
    auto* turnLabel =
        AddText(*entry, "turnLabel", "Turn", 16, 36, 110, 32, kSmall, TextAlign::Center);
    turnLabel->color = kSecondary;
    auto* turn =
        AddText(*entry, "turnNumberText", "", 16, 70, 110, 56, kHeading, TextAlign::Center);
    turn->font = FontFace::SansBold;
    AddImage(*entry, "casterImage", 140, 26, 128, 128);
    AddImage(*entry, "spellImage", 284, 26, 128, 128);
    auto* targets = entry->Add<LayoutGroup>("targetsContainer", LayoutKind::Grid);
    // Starts 20 units after the spell picture, which ends at 412, and stops 16 short of the
    // entry's right edge.
    targets->SetFrame(432, 10, BattleLogManager::kEntryWidth - 448, 300);
    targets->cellSize = {kTargetCell, 150};
    // The column count is the log manager's own constant, so the grid breaks lines where the
    // manager expects it to.
    targets->columns = static_cast<int>(BattleLogManager::kTargetsPerLine);
    targets->spacing = 6;
    manager.battleLogEntryTemplate = entry;

    auto* line = AddTemplate<Node>(panel, "battleLogTarget");
    // Must match `targets->cellSize`, because copies of this template are meant for that grid.
    line->SetSize({kTargetCell, 150});
    AddImage(*line, "targetImage", 34, 4, 88, 88);
    auto* text = AddText(*line, "damageText", "", 0, 96, kTargetCell, 50, kBody, TextAlign::Center);
    text->font = FontFace::SansBold;
    // The outline ends at the cell's right edge, 110 + 46 = 156. The icon is centred in it with 5
    // units all round. Both start inactive, so a fresh copy shows neither.
    auto* outline = AddImage(*line, "criticalIconOutline", 110, 0, 46, 46);
    outline->sprite = "UI/CriticalIconOutline";
    outline->SetActive(false);
    auto* icon = AddImage(*line, "criticalIcon", 115, 5, 36, 36);
    icon->sprite = "UI/CriticalIcon";
    icon->SetActive(false);
    manager.battleLogContentTemplate = line;
}

}  // namespace gh
