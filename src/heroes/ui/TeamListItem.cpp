/*
 * Draws one row of the presets popup in one of three states: empty, filled or locked. Build
 * creates the parts for all states at once, and SetTeamListItem or SetLockedTeamListItem then
 * shows those that fit and hides the rest. The setters also store the preset, which
 * GetTeamPresetData dereferences unchecked, so one of them has to run before a button can be
 * pressed. Clicks go to HeroesSelectManager together with the row itself.
 */
#include "heroes/ui/TeamListItem.h"

#include "dungeons/GameContent.h"
#include "heroes/ui/HeroView.h"
#include "heroes/ui/HeroesSelectManager.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kRowHeight = 144;
constexpr float kIcon = 112;

}  // namespace

void TeamListItem::SetTeamListItem(const TeamPresetData& data) {
    teamPresetData = data;
    // Team ids start at 0 and the titles at 1, so id 0 reads "Team 1".
    title->text = "Team " + std::to_string(data.teamId + 1);
    textLocked->SetActive(false);
    buttonBuy->SetActive(false);
    costObject->SetActive(false);
    textEmpty->SetActive(data.isEmpty);
    leftSide->SetActive(!data.isEmpty);
    // Save is offered only for an empty preset, since saving adds to the stored line-up and does
    // not replace it; a filled one has to be removed first.
    buttonSave->SetActive(data.isEmpty);
    buttonLoad->SetActive(!data.isEmpty);
    buttonRemove->SetActive(!data.isEmpty);
    for (size_t i = 0; i < icons.size(); ++i) {
        // The preset may list fewer than four heroes or hold a null for a slot; both hide the icon
        // and its level.
        const HeroPtr hero = i < data.heroesData.size() ? data.heroesData[i] : nullptr;
        icons[i]->SetActive(hero != nullptr);
        levelFrames[i]->SetActive(hero != nullptr);
        if (!hero)
            continue;
        const auto unitTemplate = hero_view::ActiveTemplate(content->library, *hero);
        icons[i]->sprite = unitTemplate ? unitTemplate->thumbnailSpriteName : "";
        unitLevels[i]->text = std::to_string(hero->GetActiveTemplateDataLevel());
    }
    // The set of visible buttons has just changed, so the row is fitted again. The cast holds
    // because Build puts buttonSave straight into the layout group "buttons".
    ui::FitRow(*static_cast<LayoutGroup*>(buttonSave->Parent()));
}

void TeamListItem::SetLockedTeamListItem(const TeamPresetData& data, bool purchasable) {
    teamPresetData = data;
    title->text = "Team " + std::to_string(data.teamId + 1);
    // The price grows with the id: id 3, titled "Team 4", costs 3 * 2000 = 6000. BuyTeamPreset
    // charges this stored number.
    unlockCostValue = data.teamId * HeroesSelectManager::kPresetPricePerId;
    unlockCost->text = std::to_string(unlockCostValue);
    textEmpty->SetActive(false);
    leftSide->SetActive(false);
    buttonSave->SetActive(false);
    buttonLoad->SetActive(false);
    buttonRemove->SetActive(false);
    textLocked->SetActive(true);
    buttonBuy->SetActive(true);
    // Only the first locked preset can be bought; later ones show their price but stay barred.
    buttonBuy->interactable = purchasable;
    buttonBuy->locked = !purchasable;  // waits for the one before it
    costObject->SetActive(true);
    ui::FitRow(*static_cast<LayoutGroup*>(buttonSave->Parent()));
}

TeamListItem& TeamListItem::Build(Node& container, HeroesSelectManager& manager,
                                  GameContent& content) {
    Image& row = ui::AddPanel(container, "TeamListItem", ui::kRaised);
    row.SetSize({0, kRowHeight});
    row.pointerTarget = false;
    auto* self = row.AddBehaviour<TeamListItem>();
    self->manager = &manager;
    self->content = &content;

    Text& title = ui::AddText(row, "title", "", ui::kHeading);
    title.SetFrame(24, 0, 180, kRowHeight);
    title.font = FontFace::SansBold;
    self->title = &title;

    auto* left = row.Add<Node>("leftSide");
    // Four icons of 112 with three gaps of 16 give a width of 496.
    left->SetFrame(216, 16, 4 * kIcon + 3 * 16, kIcon);
    self->leftSide = left;
    for (size_t i = 0; i < 4; ++i) {
        Image& frame = ui::AddPanel(*left, "slot", ui::kBackground);
        frame.SetFrame(static_cast<float>(i) * (kIcon + 16), 0, kIcon, kIcon);
        frame.pointerTarget = false;
        Image& icon = ui::AddIcon(frame, "icon" + std::to_string(i + 1), "");
        icon.Stretch(4, 4, 4, 4);
        self->icons[i] = &icon;
        Image& levelFrame = ui::AddPanel(frame, "levelFrame" + std::to_string(i + 1), ui::kPanel);
        levelFrame.SetAnchors({1, 1}, {1, 1}, {1, 1});
        levelFrame.SetSize({48, 40});
        levelFrame.outline = ui::kAccent;
        levelFrame.pointerTarget = false;
        Text& level = ui::AddText(levelFrame, "unitLevel" + std::to_string(i + 1), "", ui::kSmall,
                                  TextAlign::Center);
        level.Stretch();
        self->levelFrames[i] = &levelFrame;
        self->unitLevels[i] = &level;
    }
    Text& empty = ui::AddText(row, "textEmpty", "Empty: save your current team here", ui::kBody);
    // Starts at the same x as the icons and the locked text; the setters show only one of the
    // three.
    empty.SetFrame(216, 0, 640, kRowHeight);
    empty.color = ui::kSecondary;
    self->textEmpty = &empty;
    Text& locked = ui::AddText(row, "textLocked", "Locked", ui::kBody);
    locked.SetFrame(216, 0, 400, kRowHeight);
    locked.color = ui::kSecondary;
    self->textLocked = &locked;

    auto* buttons = row.Add<LayoutGroup>("buttons", LayoutKind::Row);
    buttons->SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    buttons->SetPosition({-24, 0});
    buttons->SetSize({0, 96});
    auto* costObject = buttons->Add<Node>("costObject");
    costObject->SetSize({200, 96});
    Image& gold = ui::AddIcon(*costObject, "goldIcon", "UI/gold");
    gold.SetFrame(0, 20, 56, 56);
    Text& cost = ui::AddText(*costObject, "unlockCost", "", ui::kBody);
    cost.SetFrame(64, 0, 136, 96);
    cost.color = ui::kAccent;
    self->costObject = costObject;
    self->unlockCost = &cost;
    // Plain functions rather than member pointers: the sanitizer misreads a member-pointer call
    // made from inside the listener.
    using Action = void (*)(HeroesSelectManager&, TeamListItem&);
    auto add = [&](const char* name, const char* label, bool primary, Action action) {
        Button& b = ui::AddTextButton(*buttons, name, label, primary);
        b.SetSize({200, 96});
        // The action is captured by value because the parameter it comes from is gone by the time
        // of the click. The manager is read from the row at that moment.
        b.AddListener([self, action] { action(*self->manager, *self); });
        return &b;
    };
    self->buttonSave = add("buttonSave", "Save", true,
                           [](HeroesSelectManager& m, TeamListItem& r) { m.SaveTeamPreset(r); });
    self->buttonLoad = add("buttonLoad", "Load", true,
                           [](HeroesSelectManager& m, TeamListItem& r) { m.LoadTeamPreset(r); });
    self->buttonRemove =
        add("buttonRemove", "Remove", false,
            [](HeroesSelectManager& m, TeamListItem& r) { m.RemoveTeamPreset(r); });
    self->buttonBuy = add("buttonBuy", "Unlock", true,
                          [](HeroesSelectManager& m, TeamListItem& r) { m.BuyTeamPreset(r); });
    return *self;
}

}  // namespace gh
