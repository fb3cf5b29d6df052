/*
 * Draws a hero's class tree as a grid of buttons joined by elbow lines, and carries a class change
 * from click to confirmation. Show loads the tree before it changes the panel, then DrawTree
 * rebuilds the container in view or evolve mode. In evolve mode a click on a reachable class runs
 * ConfirmClassChange, which stores the hero, class and cost item that ChangeClass later hands to
 * evolution::Evolve. classTree must be set before either Setup method runs, since DrawTree reads
 * it, and ShowAvailableEvolitionsInfo must come after them because it reads the mode DrawTree
 * records.
 */
#include "heroes/ui/ClassTreePanel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/ContentLibrary.h"
#include "dungeons/GameContent.h"
#include "heroes/Evolution.h"
#include "heroes/ui/HeroView.h"
#include "heroes/ui/HeroesList.h"
#include "heroes/ui/HeroesListManager.h"
#include "items/ItemRecordReader.h"
#include "items/ui/Item.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/TutorialIds.h"
#include "ui/ShellHooks.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kHeaderHeight = 96;
// Upper limits for a cell; LayoutClassTree shrinks both sides when the grid would not fit
// otherwise.
constexpr float kCellWidth = 520;
constexpr float kCellHeight = 184;
constexpr float kMinColumnGap = 120;  // room for the lines between tiers
constexpr float kPortGap = 16;        // between the lines leaving or entering one class
constexpr float kMinRowGap = 24;
constexpr float kLine = 4;
constexpr float kDimmedAlpha = 50.0f / 255.0f;
const Color kLineColour = Color::Hex("#5a5068");

int32_t Span(const std::vector<ClassTreePlace>& places, int32_t ClassTreePlace::*axis) {
    // Both bounds start at 0, so the span always includes the origin: columns 1 to 3 count as 4,
    // columns -1 to 2 also as 4. With no places the result is 1, which keeps the divisions in
    // LayoutClassTree away from zero.
    int32_t low = 0, high = 0;
    for (const auto& p : places) {
        low = std::min(low, p.*axis);
        high = std::max(high, p.*axis);
    }
    return high - low + 1;
}

int32_t Lowest(const std::vector<ClassTreePlace>& places, int32_t ClassTreePlace::*axis) {
    // Never above 0, to match Span: a grid that starts at column 1 keeps its empty first column,
    // while one that starts at -1 is shifted right by one.
    int32_t low = 0;
    for (const auto& p : places)
        low = std::min(low, p.*axis);
    return low;
}

// A line as a thin rectangle from one point to another along one axis.
void AddSegment(Node& parent, Vec2 from, Vec2 to, Color colour) {
    Image& line = ui::AddPanel(parent, "line", colour);
    line.outlineWidth = 0;
    // Lines must not catch clicks meant for the tree.
    line.pointerTarget = false;
    const float x = std::min(from.x, to.x) - kLine / 2;
    const float y = std::min(from.y, to.y) - kLine / 2;
    // The rectangle reaches half a line width past both ends, so the segments of an elbow overlap
    // at the corner instead of leaving a notch. A run from x 100 to 160 starts at 98 and is 64
    // wide.
    line.SetFrame(x, y, std::abs(to.x - from.x) + kLine, std::abs(to.y - from.y) + kLine);
}

// A line from a class to one that grows out of it.
struct Edge {
    // Both ends are indices into the cells, which share their order with the units of the tree.
    // The two heights are filled in by AddConnectors.
    size_t from = 0;
    size_t to = 0;
    float startY = 0;
    float endY = 0;
    bool highlighted = false;
};

// Spreads the points where several lines meet one edge of a cell, so that no two lines share
// a stretch and every line can be followed from its class to the next.
float Port(const Rect& cell, size_t index, size_t count) {
    // The ports are centred on the middle of the cell: one line sits at 0, two at -8 and 8, three
    // at -16, 0 and 16.
    return cell.Center().y +
           (static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * kPortGap;
}

// Elbows from the right edge of each class to the left edge of the next; the lines leaving
// one column turn at their own places across the gap.
void AddConnectors(Node& parent, const std::vector<Rect>& cells, std::vector<Edge> edges) {
    // The totals are needed before the first port can be placed, hence one pass to count the lines
    // and a second to number them.
    std::vector<size_t> outCount(cells.size(), 0), inCount(cells.size(), 0);
    for (const auto& e : edges) {
        ++outCount[e.from];
        ++inCount[e.to];
    }
    std::vector<size_t> outSeen(cells.size(), 0), inSeen(cells.size(), 0);
    for (auto& e : edges) {
        e.startY = Port(cells[e.from], outSeen[e.from]++, outCount[e.from]);
        e.endY = Port(cells[e.to], inSeen[e.to]++, inCount[e.to]);
    }
    // Lines turn in the order they leave, top first, within the gap after their class.
    std::stable_sort(edges.begin(), edges.end(),
                     [](const Edge& a, const Edge& b) { return a.startY < b.startY; });
    // Grouped by the right edge of the class a line leaves. Classes in one column get that edge
    // from the same arithmetic, so the float keys match exactly. The map holds pointers into
    // edges, so the vector must not be sorted or resized from here on.
    std::map<float, std::vector<Edge*>> byChannel;
    for (auto& e : edges)
        byChannel[cells[e.from].x + cells[e.from].w].push_back(&e);
    // The highlighted lines are drawn last, over the others.
    for (const bool highlighted : {false, true}) {
        for (const auto& [left, channel] : byChannel) {
            for (size_t k = 0; k < channel.size(); ++k) {
                const Edge& e = *channel[k];
                if (e.highlighted != highlighted)
                    continue;
                const Rect& to = cells[e.to];
                // Keeps the turn to the right of the class even if the next cell starts less than
                // 60 beyond it.
                const float right = std::max(left + kMinColumnGap / 2, to.x);
                // Three lines crossing a gap of 120 turn at 30, 60 and 90, so their vertical parts
                // stay apart.
                const float turn = left + (right - left) * static_cast<float>(k + 1) /
                                              static_cast<float>(channel.size() + 1);
                const Color colour = highlighted ? ui::kAccent : kLineColour;
                AddSegment(parent, {left, e.startY}, {turn, e.startY}, colour);
                AddSegment(parent, {turn, e.startY}, {turn, e.endY}, colour);
                AddSegment(parent, {turn, e.endY}, {to.x, e.endY}, colour);
            }
        }
    }
}

std::string ClassName(const UnitDataTemplate& unit) {
    // A hero with nothing filled in is passed along, so the name comes from the class and not from
    // a particular hero.
    HeroData nameless;
    return hero_view::DisplayName(nameless, &unit);
}

}  // namespace

std::vector<Rect> LayoutClassTree(const std::vector<ClassTreePlace>& places, Vec2 area) {
    const int32_t columns = Span(places, &ClassTreePlace::column);
    const int32_t rows = Span(places, &ClassTreePlace::row);
    // The minimum gaps are set aside first and the cells share the rest. Four columns in a width
    // of 1800 get (1800 - 360) / 4 = 360 each; three would get exactly the full 520.
    const float w = std::min(kCellWidth, (area.x - kMinColumnGap * (columns - 1)) / columns);
    const float h = std::min(kCellHeight, (area.y - kMinRowGap * (rows - 1)) / rows);
    // Spare room goes between the cells, at most doubling the gaps, and the rest around them.
    const float columnGap =
        columns > 1 ? std::min(2 * kMinColumnGap + w / 2, (area.x - w * columns) / (columns - 1))
                    : 0;
    // Three rows of 184 in a height of 736 leave 92 per gap, which is cut to 72, and the grid then
    // starts 20 from the top.
    const float rowGap = rows > 1 ? std::min(3 * kMinRowGap, (area.y - h * rows) / (rows - 1)) : 0;
    const float left = (area.x - (w * columns + columnGap * (columns - 1))) / 2;
    const float top = (area.y - (h * rows + rowGap * (rows - 1))) / 2;
    const int32_t firstColumn = Lowest(places, &ClassTreePlace::column);
    const int32_t firstRow = Lowest(places, &ClassTreePlace::row);
    std::vector<Rect> cells;
    for (const auto& p : places) {
        // One cell per place, in the same order; DrawTree relies on this to pair cells with
        // classes by index.
        cells.push_back({left + static_cast<float>(p.column - firstColumn) * (w + columnGap),
                         top + static_cast<float>(p.row - firstRow) * (h + rowGap), w, h});
    }
    return cells;
}

void ClassTreePanel::Show(const HeroPtr& hero, bool evolve) {
    if (!hero)
        return;
    const auto active = hero_view::ActiveTemplate(manager->content.library, *hero);
    ClassTreePtr tree;
    try {
        if (active)
            tree = LoadClassTree(manager->content.library, active->classTree);
    } catch (const ContentError& e) {
        // Both failures return before any member or text is changed, so the panel stays as it was.
        GlobalData::ShowWarningPopup(std::string("The class tree cannot be shown: ") + e.what());
        return;
    }
    if (!tree) {
        GlobalData::ShowWarningPopup(
            "The class tree cannot be shown: this Hero's class is unknown");
        return;
    }
    // Must be read before ShowOnly below switches the panels, because GoBack uses it to choose the
    // list to return to.
    openedFromRecruits =
        manager->heroesForHire != nullptr && manager->heroesForHire->GetNode()->ActiveSelf();
    classTree = tree;
    heroNameText->text = hero_view::DisplayName(*hero, active.get());
    if (evolve) {
        SetupClassTreeForChange(hero);
        classTreeName->text = kEvolveTitle;
        // The notice appears when the drawing just made found no class the hero may change to.
        ShowAvailableEvolitionsInfo(!IsEvolutionAvailable());
    } else {
        SetupClassTreeForView(hero);
        classTreeName->text = tree->classTreeName;
        ShowAvailableEvolitionsInfo(false);
    }
    // The confirmation is not a child of this panel, so one left over from an earlier hero has to
    // be closed here.
    CancelChangeClass();
    ShellHooks::HideTutorial(*GetScene());
    ShellHooks::OfferTutorial(*GetScene(), tutorial_ids::kClassTree);
    manager->ShowOnly(GetNode());
}

void ClassTreePanel::SetupClassTreeForView(const HeroPtr& hero) {
    heroData = hero;
    DrawTree(hero, false);
}

void ClassTreePanel::SetupClassTreeForChange(const HeroPtr& hero) {
    heroData = hero;
    DrawTree(hero, true);
}

void ClassTreePanel::DrawTree(const HeroPtr& hero, bool evolve) {
    evolveMode = evolve;
    availableEvolutions = false;
    // These are plain pointers to widgets in the container, so they are dropped before its
    // children are cleared.
    classTreeUnits.clear();
    ui::ClearChildren(*classTreeContainer);
    // Added ahead of the class buttons so that the lines lie beneath them.
    auto* lines = classTreeContainer->Add<Node>("lines");
    lines->Stretch();
    // Cells are looked up by the index of a unit, so the tree's containers and units must
    // correspond one to one.
    const auto cells = LayoutClassTree(classTree->containers, classTreeContainer->Transform().size);
    const auto& units = classTree->units;
    const std::string active =
        hero->activeTemplateData ? hero->activeTemplateData->unitDataTemplateName : "";
    std::vector<Edge> edges;
    for (size_t i = 0; i < units.size(); ++i) {
        for (const auto& requirement : units[i]->requirements) {
            for (size_t j = 0; j < units.size(); ++j) {
                // Requirements are matched by asset name. One that names a class outside this tree
                // draws no line, and the lines leaving the hero's current class are the
                // highlighted ones.
                if (units[j]->assetName == requirement)
                    edges.push_back({j, i, 0, 0, requirement == active});
            }
        }
    }
    AddConnectors(*lines, cells, std::move(edges));
    for (size_t i = 0; i < units.size(); ++i) {
        const UnitTemplatePtr& cls = units[i];
        ClassTreeUnit& widget = AddUnit(*cls, *hero, cells[i]);
        if (!evolve) {
            // The hero may have no record for this class, and clicking it then opens nothing. The
            // callback itself is looked up at the moment of the click, so it may be set after the
            // tree is drawn.
            auto record = hero->GetTemplateDataWithTemplate(*cls);
            widget.button->AddListener([this, hero, record] {
                if (showClassInformation && record)
                    showClassInformation(hero, record);
            });
            continue;
        }
        widget.SetUnitName(cls->assetName);
        // Reached in evolve mode only; in view mode the list stays empty.
        classTreeUnits.push_back(&widget);
        if (evolution::IsUnitValidForChange(*hero, *cls)) {
            availableEvolutions = true;
            // The hero and class are captured as shared pointers and stay alive as long as the
            // button, while classTree is read when the click happens.
            widget.button->AddListener(
                [this, hero, cls] { ConfirmClassChange(hero, cls, classTree); });
        } else {
            widget.thumbnail->color = Color{1, 1, 1, kDimmedAlpha};
            widget.className->color = ui::kSecondary;
            // Out of reach, save the class the hero wears now.
            widget.button->locked = !widget.activeFrame->ActiveSelf();
        }
    }
}

ClassTreeUnit& ClassTreePanel::AddUnit(const UnitDataTemplate& cls, const HeroData& hero,
                                       Rect place) {
    Button& button = *classTreeContainer->Add<Button>("ClassTreeUnit");
    button.color = ui::kPanel;
    button.outline = ui::kBorder;
    button.outlineWidth = 2;
    button.SetFrame(place.x, place.y, place.w, place.h);
    auto* self = button.AddBehaviour<ClassTreeUnit>();
    self->button = &button;

    // The picture is a square as high as the cell less a gap above and below, so it shrinks along
    // with the layout.
    const float picture = place.h - 2 * ui::kGap;
    Image& frame = ui::AddPanel(button, "thumbnailFrame", ui::kBackground);
    frame.SetFrame(ui::kGap, ui::kGap, picture, picture);
    frame.pointerTarget = false;
    Image& thumbnail = ui::AddIcon(frame, "thumbnail", cls.thumbnailSpriteName);
    thumbnail.Stretch(4, 4, 4, 4);
    self->thumbnail = &thumbnail;

    const float textLeft = picture + 2 * ui::kGap;
    const float textWidth = place.w - textLeft - ui::kGap;
    Text& name = ui::AddText(button, "className", ClassName(cls), ui::kBody);
    // The name ends 4 above the middle of the cell and the level starts 4 below it.
    name.SetFrame(textLeft, place.h / 2 - 52, textWidth, 48);
    name.font = FontFace::SansBold;
    self->className = &name;
    const auto record = hero.GetTemplateDataWithTemplate(cls);
    Text& level =
        ui::AddText(button, "level", "Level " + std::to_string(record ? record->level : 1));
    level.SetFrame(textLeft, place.h / 2 + 4, textWidth, 48);
    level.color = ui::kSecondary;
    self->level = &level;

    // Only the outline is visible, and clicks pass through to the button underneath.
    Image& active = ui::AddPanel(button, "activeFrame", Color{0, 0, 0, 0});
    active.Stretch();
    active.outline = ui::kAccent;
    active.outlineWidth = 6;
    active.pointerTarget = false;
    // The records are compared as pointers. Without the first test, a hero with no active class
    // would have every class lacking a record marked, since null equals null.
    active.SetActive(hero.activeTemplateData && record == hero.activeTemplateData);
    self->activeFrame = &active;
    return *self;
}

std::shared_ptr<ItemData> ClassTreePanel::EvolutionItemOf(const UnitDataTemplate& cls) {
    try {
        return LoadCraftingReagent(manager->content.library.GetResources(), cls.evolutionItem)
            .itemData;
    } catch (const ContentError& e) {
        GlobalData::ShowWarningPopup(std::string("This class cannot be chosen: ") + e.what());
        // Null tells ConfirmClassChange that the player has been warned already, so it stops
        // without opening the confirmation.
        return nullptr;
    }
}

void ClassTreePanel::ConfirmClassChange(const HeroPtr& hero, const UnitTemplatePtr& cls,
                                        const ClassTreePtr& tree) {
    auto item = EvolutionItemOf(*cls);
    if (!item)
        return;
    // An earlier choice that was too expensive may have left the button disabled.
    evolveButton->interactable = true;
    heroData = hero;
    unit = cls;
    classTree = tree;
    // Kept so that ChangeClass spends the very item whose cost is shown.
    pendingItem = item;
    confirmQuestion->text = "Evolve " + heroNameText->text + " into " + ClassName(*cls) + "?";
    const int32_t count = evolution::CountEvolutionItems(*item);
    ui::ClearChildren(*evolutionItem);
    Item& view = Item::Create(*evolutionItem, item);
    view.clickable = false;
    // Shows owned against needed: with 3 of 5 the text is 3/5 and the button below is disabled,
    // while 5/5 is enough.
    view.SetQuantityString(std::to_string(count) + "/" + std::to_string(cls->evolutionItemAmount));
    evolutionItemName->text = item->itemName;
    if (count < cls->evolutionItemAmount) {
        evolveButton->interactable = false;
        view.DisableItem();
        view.bigQuantityFrame->color = ui::kRed;
    }
    classChangeConfirmPanel->SetActive(true);
}

void ClassTreePanel::ChangeClass() {
    // The popup's own confirm action arrives here without going through the button, so the
    // button's state has to be tested as well.
    if (!heroData || !unit || !pendingItem || !evolveButton->interactable)
        return;
    const auto result = evolution::Evolve(*heroData, *unit, *pendingItem);
    if (result == evolution::EvolveResult::NoRoomToUnequip) {
        // The confirmation is closed first, leaving the warning alone on the screen.
        CancelChangeClass();
        GlobalData::ShowWarningPopup(evolution::kNoRoomToUnequip);
        return;
    }
    if (result != evolution::EvolveResult::Evolved)
        return;
    // The active class and perhaps the levels have changed, so the tree is redrawn, which also
    // works out afresh which classes are within reach.
    SetupClassTreeForChange(heroData);
    ShowAvailableEvolitionsInfo(!IsEvolutionAvailable());
    CancelChangeClass();
}

void ClassTreePanel::CancelChangeClass() {
    // Only hides the popup; the stored choice stays until ConfirmClassChange replaces it.
    classChangeConfirmPanel->SetActive(false);
}

void ClassTreePanel::ShowAvailableEvolitionsInfo(bool show) {
    noAvailableEvolutionsInfo->SetActive(show);
    modeHint->text = evolveMode ? "Choose the class to evolve into."
                                : "Choose a class to see its stats and spells.";
    // The notice and the hint occupy the same frame, so they are never shown together. In view
    // mode the hint appears only if clicking a class can open something.
    modeHint->SetActive(!show && (evolveMode || showClassInformation));
}

void ClassTreePanel::GoBack() {
    CancelChangeClass();
    if (openedFromRecruits)
        manager->ShowHeroesForHire();
    else
        manager->ShowHeroes();
}

namespace {

void BuildConfirmation(Node& canvas, ClassTreePanel& self) {
    const Vec2 size{1040, 640};
    Image& panel = AddPopup(canvas, "classChangeConfirmPanel", size, ClassTreePanel::kEvolveTitle);
    // The parent is what gets shown and hidden, so that everything AddPopup put around the panel
    // goes with it.
    self.classChangeConfirmPanel = panel.Parent();
    // These handlers hold a reference to the ClassTreePanel, which must therefore outlive the
    // popup on the canvas.
    PopupOf(panel).onClose = [&self] { self.CancelChangeClass(); };
    PopupOf(panel).onConfirm = [&self] { self.ChangeClass(); };

    Text& question = ui::AddText(panel, "question", "", ui::kBody, TextAlign::Center);
    question.SetFrame(ui::kMargin, 120, size.x - 2 * ui::kMargin, 56);
    question.font = FontFace::SansBold;
    self.confirmQuestion = &question;
    Text& note =
        ui::AddText(panel, "note", "The current class's equipment goes back to the inventory.",
                    ui::kSmall, TextAlign::Center);
    note.SetFrame(ui::kMargin, 180, size.x - 2 * ui::kMargin, 40);
    note.color = ui::kSecondary;

    auto* cost = panel.Add<Node>("cost");
    cost->SetFrame((size.x - 640) / 2, 248, 640, 128);
    auto* item = cost->Add<Node>("evolutionItem");
    item->SetFrame(0, 0, 128, 128);
    self.evolutionItem = item;
    Text& costLabel = ui::AddText(*cost, "costLabel", "Costs", ui::kSmall);
    costLabel.SetFrame(160, 16, 480, 40);
    costLabel.color = ui::kSecondary;
    Text& name = ui::AddText(*cost, "evolutionItemName", "", ui::kBody);
    name.SetFrame(160, 56, 480, 56);
    name.font = FontFace::SansBold;
    self.evolutionItemName = &name;

    auto* buttons = panel.Add<LayoutGroup>("buttons", LayoutKind::Row);
    buttons->SetAnchors({0.5f, 1}, {0.5f, 1}, {0.5f, 1});
    buttons->SetPosition({0, -ui::kMargin});
    // Exactly two buttons of 320 and the gap between them.
    buttons->SetSize({2 * 320 + ui::kGap, ui::kButtonHeight});
    Button& cancel = ui::AddTextButton(*buttons, "CancelChangeClass", "Cancel");
    cancel.SetSize({320, ui::kButtonHeight});
    cancel.AddListener([&self] { self.CancelChangeClass(); });
    Button& evolve = ui::AddTextButton(*buttons, "evolveButton", "Evolve", true);
    evolve.SetSize({320, ui::kButtonHeight});
    evolve.AddListener([&self] { self.ChangeClass(); });
    self.evolveButton = &evolve;
}

}  // namespace

ClassTreePanel& ClassTreePanel::Build(Node& panels, Node& canvas, HeroesListManager& manager) {
    auto* panel = panels.Add<Node>(kName);
    panel->Stretch();
    // Stays hidden until Show opens it through the manager.
    panel->SetActive(false);
    auto* self = panel->AddBehaviour<ClassTreePanel>();
    self->manager = &manager;

    Text& title = ui::AddText(*panel, "classTreeName", "", ui::kHeading);
    title.SetFrame(0, 0, 1200, kHeaderHeight);
    title.font = FontFace::SerifBold;
    self->classTreeName = &title;
    Text& hero = ui::AddText(*panel, "heroNameText", "", ui::kBody);
    hero.SetFrame(0, kHeaderHeight, 560, 48);
    hero.font = FontFace::SansBold;
    hero.color = ui::kSecondary;
    self->heroNameText = &hero;
    Button& back = ui::AddTextButton(*panel, "backButton", "Back");
    back.SetAnchors({1, 0}, {1, 0}, {1, 0});
    back.SetSize({240, kHeaderHeight});
    back.AddListener([self] { self->GoBack(); });
    self->backButton = &back;

    Text& none = ui::AddText(*panel, "noAvailableEvolutionsInfo",
                             "No class is open yet: a Hero evolves when its class reaches Level "
                             "10.",
                             ui::kBody);
    none.SetFrame(580, kHeaderHeight, 1276, 48);
    none.color = ui::kAccent;
    none.SetActive(false);
    self->noAvailableEvolutionsInfo = &none;
    Text& hint = ui::AddText(*panel, "modeHint", "", ui::kBody);
    hint.SetFrame(580, kHeaderHeight, 1276, 48);
    hint.color = ui::kSecondary;
    hint.SetActive(false);
    self->modeHint = &hint;

    auto* container = panel->Add<Node>("classTreeContainer");
    const float top = kHeaderHeight + 48 + ui::kGap;
    // The size is taken once, from the panel area as it is now, so that area must have its final
    // size before Build is called.
    container->SetFrame(0, top, panels.Transform().size.x, panels.Transform().size.y - top);
    self->classTreeContainer = container;

    BuildConfirmation(canvas, *self);
    return *self;
}

}  // namespace gh
