/*
 * Shows the game's news as a scrolling list of panels and marks all of it as read. BuildNewsScene
 * creates the list and the "no news" text and gives them to a NewsManager. Its Start then saves
 * the read state, loads the entries in the order of GlobalData::newsIds and adds a panel for each.
 * Panel heights are estimated from the text before layout.
 */
#include "shell/NewsManager.h"

#include <algorithm>
#include <cmath>

#include "content/RecordReader.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/Utf8.h"
#include "platform/Widgets.h"
#include "progression/GlobalData.h"
#include "progression/WarningHost.h"
#include "ui/ScreenHeader.h"
#include "ui/Ui.h"

namespace gh {

namespace {

constexpr float kListTop = 160;
constexpr float kEntryWidth = 1760;
// The panel's width less a margin on both sides; the height estimate and the text box both use it,
// so they stay in step.
constexpr float kTextWidth = kEntryWidth - 2 * ui::kMargin;
// A wide estimate of a body line's length in characters, so that the box rather grows than
// clips (the largest text size falls back to the laid-out one when the box is too small).
constexpr float kCharWidth = 0.6f * ui::kBody;
constexpr float kLineHeight = 1.25f * ui::kBody;

// Estimates the height of wrapped text by counting lines. If 50 characters fit on a line, a text
// of 120 characters, an empty line and a line of 10 counts as 3 + 1 + 1 = 5 lines. Empty text
// counts as one line.
float TextHeight(const std::string& text) {
    const float perLine = kTextWidth / kCharWidth;
    float lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // On the last line find returns npos, which min cuts to the text's size. The next start is
        // then one past the size and ends the loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        const auto chars = static_cast<float>(CountCharacters(text.substr(start, end - start)));
        // The lower bound of one keeps the height of empty lines, whose character count would
        // round to zero.
        lines += std::max(1.0f, std::ceil(chars / perLine));
        start = end + 1;
    }
    return lines * kLineHeight;
}

void AddEntry(ScrollList& list, const NewsManager::Entry& entry) {
    const float textHeight = TextHeight(entry.text);
    Image& panel = ui::AddPanel(*list.Content(), "newsEntry");
    // The body starts at 104 and is textHeight high, so 112 leaves a little more than the margin
    // below it.
    panel.SetSize({kEntryWidth, 112 + textHeight + ui::kMargin});
    panel.pointerTarget = false;
    Text& title = ui::AddText(panel, "newsTitle", entry.title, ui::kHeading);
    // The title gives up 200 of the width, which is exactly the column the version text takes at
    // the right.
    title.SetFrame(ui::kMargin, 24, kTextWidth - 200, 64);
    title.font = FontFace::SerifBold;
    Text& version = ui::AddText(panel, "newsVersion", entry.id, ui::kSmall, TextAlign::Right);
    version.SetFrame(kEntryWidth - ui::kMargin - 200, 24, 200, 64);
    version.color = ui::kSecondary;
    Text& text = ui::AddText(panel, "newsText", entry.text, ui::kBody);
    text.SetFrame(ui::kMargin, 104, kTextWidth, textHeight);
    text.wrap = true;
    text.valign = TextVAlign::Top;
}

}  // namespace

// Returns one entry for each id, in the same order, even when resources is null or has no file for
// it.
std::vector<NewsManager::Entry> NewsManager::LoadNews(const Resources* resources) {
    std::vector<Entry> out;
    for (const std::string& id : GlobalData::newsIds) {
        // The id stands in as the title until a file supplies one.
        Entry e{id, id, ""};
        const std::string path = "News/" + id;
        if (resources != nullptr && resources->HasJson(path)) {
            // The try block is inside the loop, so one damaged file does not stop the entries
            // after it from loading.
            try {
                nlohmann::json storage;
                RecordReader r = OpenRecord(*resources, path, storage);
                e.title = r.String("title");
                e.text = r.String("text");
                r.Finish();
            } catch (const ContentError&) {
                e.title = id;  // a damaged entry still says there was news
            }
        }
        out.push_back(std::move(e));
    }
    return out;
}

void NewsManager::Start() {
    // Replaces the read list rather than adding to it, so ids that have left the news also leave
    // the save.
    GlobalData::readNews = GlobalData::newsIds;
    GlobalData::SaveGlobalData();
    const std::vector<Entry> entries = LoadNews(GetServices().resources);
    for (const Entry& e : entries)
        AddEntry(*newsList, e);
    if (noNewsInfo != nullptr)
        noNewsInfo->SetActive(entries.empty());
}

void NewsManager::GoToHomeScene() {
    GetEngine().LoadScene("HomeScene");
}

void BuildNewsScene(Scene& scene) {
    Image& canvas = ui::AddCanvas(scene);
    canvas.AddBehaviour<WarningHost>();
    auto* controller = canvas.Add<Node>("NewsManager");
    controller->SetSize({0, 0});
    auto* news = controller->AddBehaviour<NewsManager>();
    ScreenHeader::Build(canvas, "News", {.onBack = [news] { news->GoToHomeScene(); }});
    ScrollList& list = ui::AddScrollList(canvas, "newsList");
    list.SetAnchors({0.5f, 0}, {0.5f, 1}, {0.5f, 0});
    list.SetPosition({0, kListTop});
    // The anchors span the canvas's full height, so the height here is relative to it: taking off
    // kListTop and the margin leaves the margin free at the bottom.
    list.SetSize({kEntryWidth, -kListTop - ui::kMargin});
    list.color = Color{0, 0, 0, 0};
    news->newsList = &list;

    Text& none = ui::AddText(canvas, "noNewsInfo", "No news yet. Updates to the game show here.",
                             ui::kHeading, TextAlign::Center);
    none.Stretch(ui::kMargin, kListTop, ui::kMargin, ui::kMargin);
    none.color = ui::kSecondary;
    // Hidden until Start knows whether there are entries.
    none.SetActive(false);
    news->noNewsInfo = &none;
}

}  // namespace gh
