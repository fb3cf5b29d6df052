/*
 * Runs the cards for the random and infinite dungeons and the settings panel of the random one.
 * Level and difficulty live in GlobalData: the settings change them there, save, and then have the
 * card redraw itself from the same values. Both play methods set the dungeon type before opening
 * the team selection.
 */
#include "dungeons/ui/RandomDungeonPanel.h"

#include <algorithm>

#include "content/EnumNames.h"
#include "heroes/ui/HeroesListManager.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/ShellHooks.h"
#include "ui/Ui.h"

namespace gh {

void RandomDungeonPanel::Start() {
    // Loading comes first, since the card's texts are taken from the loaded values.
    GlobalData::LoadGlobalData();
    UpdatePanel();
    ShellHooks::OfferTutorial(*GetScene(), kDungeonsTutorialId);
}

void RandomDungeonPanel::UpdatePanel() {
    levelInfo->text = "Level: " + std::to_string(GlobalData::randomDungeonLevel);
    difficultyInfo->text = EnumName(GlobalData::randomDungeonDifficulty);
}

void RandomDungeonPanel::PlayRandomDungeon() {
    GlobalData::dungeonTypeToLoad = DungeonType::Random;
    heroesListManager->ShowHeroesForBattle();
}

void DungeonDifficultyButton::ButtonClick() {
    EnableActiveFrame();
}

// All marks are cleared before this one is shown, so a single difficulty stays marked. The label's
// text is turned back into the enum value; a text that matches no name leaves the difficulty as it
// was.
void DungeonDifficultyButton::EnableActiveFrame() {
    settings->ClearActiveFrames();
    activeFrame->SetActive(true);
    if (const auto difficulty = EnumFromName<DungeonDifficulty>(value->text))
        GlobalData::randomDungeonDifficulty = *difficulty;
    GlobalData::SaveGlobalData();
    settings->RefreshRandomPanel();
}

// With rank 100 and step 10, level 85 gives 95 and level 95 gives 100; with step -10, level 12
// gives 2 and level 5 gives 1. Comparing against rank - step avoids adding first and overflowing
// near the top of the range. A level already above the rank drops to it on a step up, and a rank
// below 1 counts as 1.
int32_t RandomDungeonSettings::SteppedLevel(int32_t level, int32_t step, int32_t rank) {
    if (step > 0)
        return level > rank - step ? std::max(rank, 1) : level + step;
    return level < 1 - step ? 1 : level + step;
}

void RandomDungeonSettings::StepLevel(int32_t step) {
    GlobalData::randomDungeonLevel =
        SteppedLevel(GlobalData::randomDungeonLevel, step, GlobalData::infiniteDungeonLevel);
    randomDungeonLevel->text = std::to_string(GlobalData::randomDungeonLevel);
    GlobalData::SaveGlobalData();
    RefreshRandomPanel();
}

void RandomDungeonSettings::ClearActiveFrames() {
    for (auto* button : difficultyButtons)
        button->activeFrame->SetActive(false);
}

// The card is found by its node name at each call; if the scene has none, nothing is redrawn.
void RandomDungeonSettings::RefreshRandomPanel() {
    if (Node* panel = GetScene()->FindObject(RandomDungeonPanel::kName)) {
        if (auto* random = panel->Get<RandomDungeonPanel>())
            random->UpdatePanel();
    }
}

void RandomDungeonSettings::DisplayPanel() {
    // The buttons and texts are made on the first opening only; later level steps update the level
    // text themselves.
    if (!loaded) {
        loaded = true;
        randomDungeonLevel->text = std::to_string(GlobalData::randomDungeonLevel);
        levelDescription->text = "Level (Maximum level is Infinite Dungeon Rank: " +
                                 std::to_string(GlobalData::infiniteDungeonLevel) + ")";
        DungeonDifficultyButton* current = nullptr;
        for (const auto& entry : EnumTable<DungeonDifficulty>::entries) {
            Button& b = ui::AddTextButton(*difficultyContainer, "DungeonDifficultyButton",
                                          std::string(entry.name));
            b.SetSize({280, ui::kButtonHeight});
            auto* self = b.AddBehaviour<DungeonDifficultyButton>();
            self->settings = this;
            self->value = b.FindAs<Text>("label");
            // The label doubles as the button's value, so it must keep the exact enum name.
            self->value->SetName("value");
            auto* frame = b.Add<Image>("activeFrame");
            frame->Stretch();
            // A clear fill with only an outline leaves the label readable, and since the frame
            // covers the button it must not take the pointer itself.
            frame->color = Color{0, 0, 0, 0};
            frame->outline = ui::kAccent;
            frame->outlineWidth = 5;
            frame->pointerTarget = false;
            frame->SetActive(false);
            self->activeFrame = frame;
            b.AddListener([self] { self->ButtonClick(); });
            difficultyButtons.push_back(self);
            if (entry.value == GlobalData::randomDungeonDifficulty)
                current = self;
        }
        // Going through the click marks the stored difficulty, and also saves and redraws the
        // card. If no entry matches the stored value, no button is marked.
        if (current != nullptr)
            current->ButtonClick();
    }
    GetNode()->SetActive(true);
}

void RandomDungeonSettings::HidePanel() {
    GetNode()->SetActive(false);
}

void InfiniteDungeon::Start() {
    rankText->text = "Rank: " + std::to_string(GlobalData::infiniteDungeonLevel);
}

void InfiniteDungeon::PlayInfiniteDungeon() {
    GlobalData::dungeonTypeToLoad = DungeonType::Infinite;
    heroesListManager->ShowHeroesForBattle();
}

}  // namespace gh
