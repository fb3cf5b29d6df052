/*
 * Fills the raid list once at start: the raids are loaded, put in order and turned into rows, each
 * with a button for its drops and one to play it. Playing stores the raid's name and kind in
 * GlobalData and then opens the key popup, so the choice travels through that shared state and not
 * as an argument. The popup pointers are used when a button is tapped, the container already in
 * Start.
 */
#include "dungeons/ui/DungeonsList.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "dungeons/GameContent.h"
#include "dungeons/ui/DungeonLootPopup.h"
#include "dungeons/ui/KeySelectPopup.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/Ui.h"

namespace gh {

namespace {

// The whole name must be a number: "12" gives 12, while "", "12b" and a value too large for long
// long all give nothing.
std::optional<long long> NumberOf(const std::string& name) {
    long long n = 0;
    const auto r = std::from_chars(name.data(), name.data() + name.size(), n);
    if (name.empty() || r.ec != std::errc() || r.ptr != name.data() + name.size())
        return std::nullopt;
    return n;
}

}  // namespace

std::string DungeonsList::RaidName(const Dungeon& raid) {
    const auto slash = raid.resourceName.find_last_of('/');
    return slash == std::string::npos ? raid.resourceName : raid.resourceName.substr(slash + 1);
}

// Numbers compare by value, so "2" comes before "10", which plain text order would reverse. The
// stable sort keeps the loaded order for raids whose names compare equal.
void DungeonsList::SortRaids(std::vector<DungeonPtr>& raids) {
    std::stable_sort(raids.begin(), raids.end(), [](const DungeonPtr& a, const DungeonPtr& b) {
        const auto na = NumberOf(RaidName(*a));
        const auto nb = NumberOf(RaidName(*b));
        if (na && nb)
            return *na < *nb;
        // Both being numbers is handled above, so they differ here only when exactly one is a
        // number, and that one goes first. Two names without a number compare equal and fall
        // through to text order.
        if (na != nb)
            return na.has_value();
        return RaidName(*a) < RaidName(*b);
    });
}

void DungeonsList::Start() {
    std::vector<DungeonPtr> raids;
    try {
        raids = content.dungeons.GetAllRaids();
    } catch (const ContentError& e) {
        GlobalData::ShowWarningPopup(std::string("The raids cannot be shown: ") + e.what());
        // The list stays empty after the warning; no rows are built from a partial load.
        return;
    }
    SortRaids(raids);
    for (const auto& raid : raids)
        AddItem(raid);
}

void DungeonsList::AddItem(const DungeonPtr& raid) {
    Image& row = ui::AddPanel(*dungeonsListContainer, "DungeonListItem", ui::kRaised);
    row.SetSize({0, 200});
    row.pointerTarget = false;
    auto* item = row.AddBehaviour<DungeonListItem>();
    item->dungeon = raid;
    Image& picture = ui::AddIcon(row, "dungeonImage", raid->backgroundImage);
    picture.SetFrame(16, 16, 300, 168);
    picture.preserveAspect = false;
    item->dungeonImage = &picture;
    Text& name = ui::AddText(row, "dungeonName", raid->dungeonName, ui::kHeading);
    name.SetFrame(348, 24, 640, 64);
    name.font = FontFace::SansBold;
    item->dungeonName = &name;
    Text& description =
        ui::AddText(row, "dungeonDescription",
                    "Difficulty: " + std::to_string(raid->betterQualityChance) + "/10", ui::kBody);
    description.SetFrame(348, 104, 640, 56);
    description.color = ui::kSecondary;
    item->dungeonDescription = &description;

    auto* buttons = row.Add<LayoutGroup>("buttons", LayoutKind::Row);
    buttons->SetAnchors({1, 0.5f}, {1, 0.5f}, {1, 0.5f});
    buttons->SetPosition({-24, 0});
    // Room for two buttons of 220 and the single gap between them.
    buttons->SetSize({2 * 220 + ui::kGap, ui::kButtonHeight});
    Button& info = ui::AddTextButton(*buttons, "infoButton", "Drops");
    info.SetSize({220, ui::kButtonHeight});
    // The listeners keep a plain pointer; the raid stays alive through the DungeonPtr that the
    // row's item holds.
    const Dungeon* dungeon = raid.get();
    info.AddListener([this, dungeon] { dungeonLootPopup->ShowRaidDungeonLoot(*dungeon); });
    item->infoButton = &info;
    Button& play = ui::AddTextButton(*buttons, "playButton", "Play", true);
    play.SetSize({220, ui::kButtonHeight});
    play.AddListener([this, dungeon] { PlayRaid(*dungeon); });
    item->playButton = &play;
}

// Both values are written before the popup opens and stay set if the player closes it without
// choosing a key.
void DungeonsList::PlayRaid(const Dungeon& raid) {
    GlobalData::dungeonToLoad = RaidName(raid);
    GlobalData::dungeonTypeToLoad = DungeonType::Raid;
    keySelectPopup->ShowPopup();
}

void DungeonsList::ShowPopup() {
    dungeonsListPopup->SetActive(true);
}

void DungeonsList::ClosePopup() {
    dungeonsListPopup->SetActive(false);
}

}  // namespace gh
