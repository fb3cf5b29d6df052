/*
 * Runs arbitrary text as an automation script against a small engine built anew for each input.
 * The Menu scene offers a list, an input field and a text to act on, and Other gives scripts a
 * second scene. The calendar is fixed, so the date is the same in each run.
 */
#include <sstream>
#include <string>

#include "FuzzText.h"
#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/ScriptRunner.h"
#include "platform/Widgets.h"

namespace {

void BuildMenu(gh::Scene& scene) {
    auto* list = scene.Root().Add<gh::ScrollList>("list");
    for (int i = 0; i < 3; ++i)
        list->Add<gh::Button>("pick")->Add<gh::Text>("label", "Pick");
    scene.Root().Add<gh::InputField>("name")->characterLimit = 5;
    scene.Root().Add<gh::Text>("title", "Menu");
}

// Keeps every line but those that would write a file.
std::string WithoutDumps(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line, out;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        // Matches the first four characters after spaces and tabs, so a longer word that starts
        // with dump is dropped too.
        if (start != std::string::npos && line.compare(start, 4, "dump") == 0)
            continue;
        out += line + '\n';
    }
    return out;
}

}  // namespace

int FuzzScriptBytes(const uint8_t* data, size_t size) {
    gh::Engine engine{gh::Services{}};
    engine.RegisterScene("Menu", BuildMenu);
    engine.RegisterScene("Other", [](gh::Scene& s) { s.Root().Add<gh::Text>("title", "Other"); });
    engine.LoadScene("Menu");
    gh::FixedCalendarClock calendar{gh::DateTime::FromCivil(2026, 1, 5, 8)};
    gh::ScriptRunner runner(engine, {&calendar, nullptr});
    const gh::ScriptResult result = runner.RunText(WithoutDumps(data, size));
    (void)result.Message("fuzz");
    return 0;
}
