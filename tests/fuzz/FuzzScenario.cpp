#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "FuzzText.h"
#include "items/ItemsGenerator.h"
#include "platform/JsonText.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "sim/Scenario.h"
#include "sim/SimContent.h"

int FuzzScenarioBytes(const uint8_t* data, size_t size) {
    // The content is read once; its libraries cache what the scenarios ask for.
    static gh::SimContent content(GRIMHOLLOW_ASSETS);
    static gh::SeededRandom random(7);
    static gh::ItemsGenerator items(random, content.loot);
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto json = gh::ParseJsonText(text, "fuzz.json");
        gh::ReadScenario(json, "fuzz.json", content.library, &items);
    } catch (const gh::ContentError&) {
        // A refusal naming file and field is the expected answer to a broken scenario.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "a scenario escaped as %s\n", e.what());
        std::abort();
    }
    return 0;
}
