/*
 * Shows one-time tutorial texts in a panel over a darkened screen and records which ones were
 * shown. An offer made through ShellHooks reaches Of, which finds the scene's manager or has Build
 * make it, and then Offer, which fills the panel, lifts the given node over the mask and saves the
 * id. PlacePanel sizes the panel from its text and keeps it beside the lifted node, and Update
 * repeats that while such a popup is open. Offers from the hooks arrive only after InstallHooks
 * has run.
 */
#include "progression/ui/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "ui/ShellHooks.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kPanelWidth = 1520;
// An upper limit: PlacePanel makes the panel lower when the text is short or the space beside the
// lifted node is tight.
constexpr float kPanelHeight = 600;
constexpr float kTextLeft = 48;
constexpr float kTextRight = 128;  // clear of the close button
constexpr float kTextTop = 40;
// Long texts drop to the small size to fit the panel.
constexpr size_t kLongText = 480;

// Built on the first call and kept until the program ends, so TextOf can hand out references into
// it. The map sorts by id, so AllIds doesn't follow the order in which a player meets the
// tutorials.
const std::map<std::string, std::string, std::less<>>& Texts() {
    static const std::map<std::string, std::string, std::less<>> kTexts = {
        {TutorialManager::homePageTutorialId,
         "Thank you for playing \"Grimhollow\". If you're interested in providing feedback, "
         "reporting bugs, or just talking about the game in general, join us in Discord. "
         "Button to Discord is in game settings at the top righ corner of the screen.\n\nSo "
         "you just established your Guild and it needs Heroes. Click \"HEROES\" button at the "
         "bottom left corner."},
        {TutorialManager::heroesListTutorialId,
         "Here is your Heroes list where you can evolve, release or equip them. At the moment "
         "you don't have any Heroes. Let's recruit some, by clicking that green button above."},
        {TutorialManager::heroesForHireTutorialId,
         "Here you can recruit Heroes. List is updated every hour or you can update it using "
         "Gold. Click \"Details\" to check hero evolution tree, stats and skills or click "
         "\"Recruit\" to recruit Hero. There is always at least one hero that you can recruit "
         "for 0 gold."},
        {TutorialManager::classTreeTutorialId,
         "This is Hero evolution tree. When Hero reaches Level 10 you can evolve your Hero to "
         "next class or leave it as it is."},
        {TutorialManager::heroInformationTutorialId,
         "Here you can see Hero stats and spells. Spells have 8 squares below it's icon. "
         "Heroes and enemies can use certain spells only from specific positions (top 4 "
         "squares) and with specific targets (bottom 4 squares). If 4 bottom squares are "
         "connected then all those targets will be effected by that spell. Red target squares "
         "means only enemies can be targeted, green - allies. Each Hero has one Passive skill "
         "that is always active."},
        {TutorialManager::battleTutorialId,
         "Use spells to defeat all enemies and get your rewards. Hold spell icon or "
         "buff/debuff icon under Hero to see it's description. Spells have 8 squares below "
         "it's icon. Heroes and enemies can use certain spells only from specific positions "
         "(top 4 squares) and with specific targets (bottom 4 squares). If 4 bottom squares "
         "are connected then all those targets will be effected by that spell. Red target "
         "squares means only enemies can be targeted, green - allies. Each Hero has one "
         "Passive skill that is always active. To cast spell, click on spell and then click "
         "on available target."},
        {TutorialManager::dungeonsTutorialId,
         "Here you can select what type of dungeon you want to play.\n\nRandom Dungeon - "
         "random dungeon, random enemies, random number of waves, randomly generated gear and "
         "loot as reward. Higher difficulty means enemies will be equiped with higher quality "
         "gear, but at the end of the battle you will get more rewards.\n\nInfinite Dungeon - "
         "play one dungeon at a time with increasing difficulty. Good place to test your "
         "builds and see how far you can push.\n\nRaid - Those are dungeons with boss at the "
         "end. A lot harder than random dungeons, but with better rewards."},
        {TutorialManager::enchantTutorialId,
         "Here you can enchant an item or reroll it's properties. To enchant an item you need "
         "Rune. Runes hold unique passive skills that can be moved to items. Rune will be "
         "destroyed after enchanting. To reroll item property, place an item and select what "
         "property you want to reroll. You can check what possible properties you can get on "
         "reroll process. On each reroll you will be offered two new properties and a current "
         "one. Each reroll will cost more gold."},
        {TutorialManager::inventoryTutorialId,
         "Here you can manage your inventory. Inventory has limited space. To increase your "
         "inventory space first you need to unlock inventory bag slots in GUILD PASS, by "
         "leveling your guild. Then you need inventory bags. Those can be crafted or obtained "
         "from GUILD PASS rewards. To equip yor bag click on it, then click button \"Equip "
         "Bag\" and click on inventory bag slot that is on the left side of your "
         "inventory.\n\n Here you can also sell or filter all your items"},
    };
    return kTexts;
}

// Offer asks this before it appends an id, which keeps its own additions free of duplicates.
bool Shown(const std::string& id) {
    const auto& shown = GlobalData::displayedTutorials;
    return std::find(shown.begin(), shown.end(), id) != shown.end();
}

// Builds the popup hidden and gives the manager the widgets that later calls change. The holder's
// name must match the one that Of and the hide hook search for, or each offer would build another
// manager.
TutorialManager& Build(Node& canvas) {
    auto* holder = canvas.Add<Node>("TutorialManager");
    holder->Stretch();
    holder->SetDrawOrder(1000);  // over the screen's popups
    auto* self = holder->AddBehaviour<TutorialManager>();

    auto* mask = holder->Add<Image>("maskImage");
    mask->Stretch();
    mask->color = Color{0, 0, 0, 0.6f};
    // The panel, its text and the close button hang under the mask, so switching the mask shows or
    // hides the whole popup, and its active state tells whether a tutorial is open.
    mask->SetActive(false);
    self->maskImage = mask;

    Image& panel = ui::AddPanel(*mask, "panel", ui::kRaised);
    panel.SetSize({kPanelWidth, kPanelHeight});
    Text& text = ui::AddText(panel, "popupText", "", ui::kBody);
    // Leaves 1520 - 48 - 128 = 1344 units for a line. PlacePanel estimates its line count from the
    // same margins, so the two must change together.
    text.Stretch(kTextLeft, kTextTop, kTextRight, kTextTop);
    text.wrap = true;
    text.valign = TextVAlign::Top;
    self->popupText = &text;

    Button& close = ui::AddIconButton(panel, "closeButton", "UI/close");
    // Pinned to the panel's top right corner, so it stays there when PlacePanel changes the
    // height.
    close.SetAnchors({1, 0}, {1, 0}, {1, 0});
    close.SetPosition({-ui::kGap, ui::kGap});
    close.SetSize({96, 96});
    close.AddListener([self] { self->HideTutorialPopup(); });
    self->closeButton = &close;

    // Escape closes it as it closes a popup, unless the player must press the lifted button.
    auto* keys = mask->AddBehaviour<Popup>();
    keys->onClose = [self] {
        if (self->closeButton->ActiveSelf())
            self->HideTutorialPopup();
    };
    return *self;
}

}  // namespace

std::vector<std::string> TutorialManager::AllIds() {
    std::vector<std::string> ids;
    for (const auto& [id, text] : Texts())
        ids.push_back(id);
    return ids;
}

// An unknown id gives a static empty string, so the returned reference stays valid after the call;
// Offer takes an empty text as its cue to show nothing.
const std::string& TutorialManager::TextOf(const std::string& tutorialId) {
    static const std::string kNone;
    const auto it = Texts().find(tutorialId);
    return it != Texts().end() ? it->second : kNone;
}

// Drops the earlier lift first, even when this offer then shows nothing, so an offer leaves at
// most one node lifted.
void TutorialManager::Offer(const std::string& tutorialId, Node* highlight) {
    RemoveHighlights();
    const std::string& text = TextOf(tutorialId);
    if (text.empty() || Shown(tutorialId))
        return;
    popupText->text = text;
    // The length counts bytes: a text of 480 keeps the body size, one of 481 gets the small size.
    popupText->fontSize = text.size() > kLongText ? ui::kSmall : ui::kBody;
    maskImage->SetActive(true);
    if (highlight != nullptr) {
        highlight->SetLiftedLayer(kLiftedLayer);
        tutorialCanvases.push_back(highlight);
    }
    // The heroes list leaves the player only the lifted button; home keeps its close button.
    if (tutorialId != homePageTutorialId)
        closeButton->SetActive(tutorialId != heroesListTutorialId);
    PlacePanel(highlight);
    // Recorded and saved on showing, not on closing, so a tutorial left open when the player moves
    // on still counts as shown.
    GlobalData::displayedTutorials.push_back(tutorialId);
    GlobalData::SaveGlobalData();
}

// Reads the text and font size from popupText, so Offer must set both before calling this.
void TutorialManager::PlacePanel(const Node* highlight) {
    Node* panel = popupText->Parent();
    // As high as the text needs: lines are estimated from the font's average glyph width.
    const float size = popupText->fontSize;
    // At font size 40, for example, a glyph is taken as 22 wide and a line holds 1344 / 22, about
    // 61 characters; a paragraph of 100 then counts as two lines.
    const float perLine = (kPanelWidth - kTextLeft - kTextRight) / (size * 0.55f);
    float lines = 0;
    size_t start = 0;
    const std::string& text = popupText->text;
    // Each pass takes one paragraph. Because of the <=, an empty text or the empty rest after a
    // final newline still counts as a line; "a\n\nb" gives three.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines += std::max(1.0f, std::ceil(static_cast<float>(end - start) / perLine));
        start = end + 1;
    }
    // Three lines at size 40 need 3 * 40 * 1.3 = 156, plus 40 above and below, so 236.
    float height = lines * size * 1.3f + 2 * kTextTop;
    // The manager's own node is stretched over the canvas, so its height serves as the screen's.
    const float screenHeight = GetNode()->WorldRect().h;
    if (highlight == nullptr) {
        panel->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        panel->SetPosition({0, 0});
        panel->SetSize({kPanelWidth, std::min(height, kPanelHeight)});
        return;
    }
    // Keeps clear of the lifted button: the panel takes the roomier side of it.
    const Rect& lifted = highlight->WorldRect();
    // With a margin of 40, a screen 1080 high and a button at y 900 that is 100 high, there is 860
    // above and 40 below. The second margin taken off in room keeps the panel away from the
    // screen's edge, leaving 820.
    const float above = lifted.y - ui::kMargin;
    const float below = screenHeight - (lifted.y + lifted.h) - ui::kMargin;
    const float room = std::max(above, below) - ui::kMargin;
    height = std::clamp(height, 0.0f, std::min(room, kPanelHeight));
    // Anchored to the top edge, so the position below can be worked out directly from the lifted
    // node's y. Equal space on both sides puts the panel below.
    panel->SetAnchors({0.5f, 0}, {0.5f, 0}, {0.5f, 0});
    panel->SetSize({kPanelWidth, height});
    panel->SetPosition(
        {0, below >= above ? lifted.y + lifted.h + ui::kMargin : lifted.y - ui::kMargin - height});
}

// A node may have been destroyed since it was lifted, so each is asked before its layer goes back
// to 0.
void TutorialManager::RemoveHighlights() {
    for (Node* lifted : tutorialCanvases) {
        if (!lifted->IsDestroyed())
            lifted->SetLiftedLayer(0);
    }
    tutorialCanvases.clear();
}

// Leaves the manager and its widgets in place for the scene's next offer; the id stays recorded.
void TutorialManager::HideTutorialPopup() {
    maskImage->SetActive(false);
    RemoveHighlights();
}

// A popup without a lifted node is skipped, as its centre anchors already hold it in place.
void TutorialManager::Update() {
    // The screen may still have been laying out when the tutorial was offered.
    if (maskImage->ActiveSelf() && !tutorialCanvases.empty())
        PlacePanel(tutorialCanvases.front());
}

// Drops the pointers without resetting layers, unlike RemoveHighlights, because the nodes may be
// going away together with the manager.
void TutorialManager::OnDestroy() {
    tutorialCanvases.clear();
}

void TutorialManager::HomePageTutorial(Node* highliteObject) {
    Offer(homePageTutorialId, highliteObject);
}
void TutorialManager::HeroesListTutorial(Node* highliteObject) {
    Offer(heroesListTutorialId, highliteObject);
}
void TutorialManager::HeroesForHireTutorial() {
    Offer(heroesForHireTutorialId);
}
void TutorialManager::ClassTreeTutorial() {
    Offer(classTreeTutorialId);
}
void TutorialManager::HeroInformationTutorial() {
    Offer(heroInformationTutorialId);
}
void TutorialManager::BattleTutorial() {
    Offer(battleTutorialId);
}
void TutorialManager::DungeonsTutorial() {
    Offer(dungeonsTutorialId);
}
void TutorialManager::EnchantTutorial() {
    Offer(enchantTutorialId);
}
void TutorialManager::InventoryTutorial() {
    Offer(inventoryTutorialId);
}

// Affects later offers only; a popup that is open now stays open.
void TutorialManager::ResetTutorials() {
    GlobalData::displayedTutorials = {};
    GlobalData::SaveGlobalData();
}

// Gives null only when the scene has neither a manager nor a canvas to build one on, so callers
// must check the result.
TutorialManager* TutorialManager::Of(Scene& scene) {
    if (Node* found = scene.FindObject("TutorialManager"))
        return found->Get<TutorialManager>();
    Node* canvas = scene.FindObject("Canvas");
    return canvas != nullptr ? &Build(*canvas) : nullptr;
}

void TutorialManager::InstallHooks() {
    ShellHooks::offerTutorial = [](Scene& scene, const std::string& id, Node* highlight) {
        // Offering while the screen is being built: the manager lays out with the screen.
        if (TutorialManager* manager = Of(scene))
            manager->Offer(id, highlight);
    };
    // Searches for the node itself instead of calling Of, so that hiding never builds a manager
    // just to hide it.
    ShellHooks::hideTutorial = [](Scene& scene) {
        if (Node* found = scene.FindObject("TutorialManager"))
            found->Get<TutorialManager>()->HideTutorialPopup();
    };
}

}  // namespace gh
