/*
 * Shows one list of heroes as rows and, for recruits, keeps the list renewed. The Show methods
 * fetch the heroes from HeroesData and pass them to UpdateHeroesList, which throws away the old
 * rows and builds new ones, so the rows hold no state worth keeping. A renewal starts from Update
 * when the shared deadline in GlobalData has passed, or from a paid click; both go through
 * GenerateNewHeroes, which replaces the stored recruits, redraws, moves the deadline and saves.
 * Build creates some widgets for certain list types only, so their pointers stay null in the
 * others.
 */
#include "heroes/ui/HeroesList.h"

#include "dungeons/GameContent.h"
#include "heroes/HeroesData.h"
#include "heroes/RecruitList.h"
#include "heroes/ui/HeroListItem.h"
#include "heroes/ui/HeroesListManager.h"
#include "persistence/SaveTransaction.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "progression/GlobalData.h"
#include "progression/GlobalSettings.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kHeaderHeight = 96;

}  // namespace

void HeroesList::Update() {
    // Build creates nextUpdateText for the Recruits type only, so the other types must leave
    // before it is used.
    if (heroesListType != HeroesListType::Recruits)
        return;
    const DateTime now = GetServices().calendar->Now();
    if (now >= GlobalData::nextHeroesForHireUpdate)
        GenerateNewHeroes();
    // Clock and deadline are read afresh, because GenerateNewHeroes may just have moved the
    // deadline. It moves it on failure too; otherwise the next Update would try again and raise
    // the same warning.
    nextUpdateText->text =
        kNextUpdatePrefix + RecruitList::FormatTimeLeft(GetServices().calendar->Now(),
                                                        GlobalData::nextHeroesForHireUpdate);
}

void HeroesList::ShowMyHeroes() {
    UpdateHeroesList(HeroesData::GetHeroesData());
}

void HeroesList::ShowRecruits() {
    UpdateHeroesList(HeroesData::GetHeroesDataForHire());
}

void HeroesList::UpdateHeroesList(const std::vector<HeroPtr>& list) {
    // The notices are children of the panel and not of heroContainer, so clearing the rows leaves
    // them in place.
    ui::ClearChildren(*heroContainer);
    for (const auto& hero : list) {
        // Null entries get no row. SetupHero directly follows Build, since a row has no hero
        // before it.
        if (hero)
            HeroListItem::Build(*heroContainer, *manager).SetupHero(hero, heroesListType);
    }
    UpdateGuildSizeText();
    // This notice depends on the stored roster and not on the list passed in, and it stays hidden
    // on the recruit list, which has its own notice.
    if (noHeroesInfo != nullptr)
        noHeroesInfo->SetActive(heroesListType != HeroesListType::Recruits &&
                                HeroesData::GetHeroesData().empty());
    if (noRecruitsInfo != nullptr)
        noRecruitsInfo->SetActive(heroesListType == HeroesListType::Recruits && list.empty());
}

void HeroesList::UpdateGuildSizeText() {
    // Counts the roster even on the recruit list, so the player sees how much room is left: 7
    // heroes with a maximum of 20 read "Guild size: 7/20".
    heroesCapacity->text = "Guild size: " + std::to_string(HeroesData::GetHeroesData().size()) +
                           "/" + std::to_string(GlobalData::maxHeroes);
}

bool HeroesList::GenerateNewHeroes() {
    std::vector<HeroPtr> recruits;
    try {
        // Generated into a local first, before the transaction opens and HeroesData is touched, so
        // an exception leaves the stored recruits as they were.
        recruits = RecruitList::Generate(manager->content.library, *GetServices().random);
    } catch (const ContentError& e) {
        // Broken content must not take the screen down; the old list stays and the renewal
        // waits for the next hour.
        GlobalData::nextHeroesForHireUpdate =
            RecruitList::NextRenewal(GetServices().calendar->Now());
        GlobalData::ShowWarningPopup(std::string("The recruit list cannot be renewed: ") +
                                     e.what());
        return false;
    }
    SaveTransaction saving;
    // The new list must be stored before ShowRecruits, which reads it back from HeroesData. The
    // deadline is set before SaveGlobalData so that the saved state includes it.
    HeroesData::SetHeroesDataForHire(std::move(recruits));
    ShowRecruits();
    GlobalData::nextHeroesForHireUpdate = RecruitList::NextRenewal(GetServices().calendar->Now());
    HeroesData::SaveHeroes();
    GlobalData::SaveGlobalData();
    return true;
}

void HeroesList::GenerateNewHeroesClick() {
    SaveTransaction saving;
    // The price is taken first, and without enough gold nothing is generated. If generation then
    // fails, the same price is given back, all within one transaction that also encloses the one
    // in GenerateNewHeroes.
    if (!GlobalData::RemoveGold(GlobalSettings::recruitsUpdatePrice))
        return;
    if (!GenerateNewHeroes())
        GlobalData::AddGold(GlobalSettings::recruitsUpdatePrice);
}

HeroesList& HeroesList::Build(Node& parent, const char* name, HeroesListType type,
                              HeroesListManager& manager) {
    auto* panel = parent.Add<Node>(name);
    panel->Stretch();
    auto* self = panel->AddBehaviour<HeroesList>();
    self->heroesListType = type;
    self->manager = &manager;

    Text& capacity = ui::AddText(*panel, "heroesCapacity", "", ui::kHeading);
    capacity.SetFrame(0, 0, 520, kHeaderHeight);
    self->heroesCapacity = &capacity;

    if (type == HeroesListType::Recruits) {
        Text& next = ui::AddText(*panel, "nextUpdateText", "", ui::kBody, TextAlign::Right);
        next.SetAnchors({1, 0}, {1, 0}, {1, 0});
        // The button below is 400 wide at the right edge, so an offset of 440 leaves a gap of 40
        // between text and button.
        next.SetPosition({-440, 0});
        next.SetSize({520, kHeaderHeight});
        next.color = ui::kSecondary;
        self->nextUpdateText = &next;

        auto* renew = panel->Add<Button>("GenerateNewHeroesClick");
        renew->color = ui::kGreen;
        renew->outline = ui::kBorder;
        renew->outlineWidth = 2;
        renew->SetAnchors({1, 0}, {1, 0}, {1, 0});
        renew->SetSize({400, kHeaderHeight});
        Text& label = ui::AddText(*renew, "label", "Renew now", ui::kBody);
        // The label covers 20 to 220, the icon 232 to 288 and the price 296 to 392, which just
        // fits the button's width of 400.
        label.SetFrame(20, 0, 200, kHeaderHeight);
        label.color = ui::kAccentText;
        label.font = FontFace::SansBold;
        Image& gold = ui::AddIcon(*renew, "goldIcon", "UI/gold");
        gold.SetFrame(232, 20, 56, 56);
        Text& cost = ui::AddText(*renew, "updateCostText",
                                 std::to_string(GlobalSettings::recruitsUpdatePrice), ui::kBody);
        cost.SetFrame(296, 0, 96, kHeaderHeight);
        cost.color = ui::kAccentText;
        cost.font = FontFace::SansBold;
        self->updateCostText = &cost;
        // self is captured by value, because the local pointer is gone when the click comes.
        renew->AddListener([self] { self->GenerateNewHeroesClick(); });
    } else {
        Button& back = ui::AddTextButton(*panel, "GoBackFromHeroesList", "Back");
        back.SetAnchors({1, 0}, {1, 0}, {1, 0});
        back.SetSize({240, kHeaderHeight});
        back.AddListener([&manager] { manager.GoBackFromHeroesList(); });
        // The heroes screen has its own way home; only the team selection needs this one.
        back.SetActive(type == HeroesListType::ForBattle);
    }

    ScrollList& list = ui::AddScrollList(*panel, "heroMainContainer");
    list.Stretch(0, kHeaderHeight + ui::kGap, 0, 0);
    self->heroMainContainer = &list;
    // Rows go into the scroll list's content node, which is what UpdateHeroesList clears and
    // fills.
    self->heroContainer = list.Content();

    Text& none =
        ui::AddText(*panel, "noHeroesInfo", "Your guild has no Heroes yet. Recruit some first.",
                    ui::kHeading, TextAlign::Center);
    none.Stretch(0, kHeaderHeight + ui::kGap, 0, 0);
    none.color = ui::kSecondary;
    none.SetActive(false);
    self->noHeroesInfo = &none;
    if (type == HeroesListType::MyHeroes) {
        // The empty roster leads on to the recruits.
        Button& recruit = ui::AddTextButton(none, "RecruitFirstHero", "Recruit Heroes", true);
        // A child of the notice, so it appears and disappears together with it and needs no
        // handling in UpdateHeroesList.
        recruit.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0});
        recruit.SetPosition({0, 64});
        recruit.SetSize({400, ui::kButtonHeight});
        recruit.AddListener([&manager] { manager.ShowHeroesForHire(); });
    }
    if (type != HeroesListType::Recruits)
        return *self;

    Text& hired = ui::AddText(*panel, "noRecruitsInfo",
                              "All recruits have been hired. New Heroes arrive with the next "
                              "update.",
                              ui::kHeading, TextAlign::Center);
    hired.Stretch(0, kHeaderHeight + ui::kGap, 0, 0);
    hired.color = ui::kSecondary;
    hired.wrap = true;
    hired.SetActive(false);
    self->noRecruitsInfo = &hired;
    return *self;
}

}  // namespace gh
