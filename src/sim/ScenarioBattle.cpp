#include "sim/ScenarioBattle.h"

#include <fstream>
#include <sstream>

#include "items/ItemsGenerator.h"
#include "platform/JsonText.h"
#include "platform/Random.h"
#include "sim/BattleJson.h"
#include "sim/SimContent.h"

namespace gh {

namespace {

nlohmann::json ReadJsonFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ContentError(path.string(), "cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return ParseJsonText(text.str(), path.string());
}

}  // namespace

BattleOutcome FightScenarioFile(const std::filesystem::path& file, SimContent& content,
                                std::optional<uint64_t> seed,
                                const std::function<void(const std::string& line)>& line) {
    const nlohmann::json json = ReadJsonFile(file);
    if (!seed && json.is_object() && json.contains("seed") && json["seed"].is_number_unsigned())
        seed = json["seed"].get<uint64_t>();
    SeededRandom random(seed.value_or(1));
    ItemsGenerator items(random, content.loot);
    const Scenario scenario = ReadScenario(json, file.string(), content.library, &items);

    BattleRunOptions options;
    options.resources = &content.resources;
    options.skills = &content.skills;
    options.random = &random;
    options.cosmeticSeed = seed.value_or(1) ^ 0x5DEECE66Dull;
    options.maxTurns = scenario.maxTurns;
    options.commands = &scenario.commands;
    options.commandsFile = scenario.file;
    options.onLog = [&line](const BattleLogRecord& record) { line(LogRecordJson(record).dump()); };
    BattleOutcome outcome = RunBattle(scenario.setup, options);
    line(OutcomeJson(outcome).dump());
    return outcome;
}

}  // namespace gh
