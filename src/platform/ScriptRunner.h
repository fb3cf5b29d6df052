#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace gh {

class Engine;
class FixedCalendarClock;
class Node;

// What a script needs beyond the engine: the movable calendar clock and a way to render the
// current frame to a PNG file (empty result = written, otherwise why not).
struct ScriptHooks {
    FixedCalendarClock* calendar = nullptr;
    std::function<std::string(const std::string& file)> screenshot;
};

struct ScriptResult {
    bool ok = true;
    int line = 0;         // of the failing command
    std::string command;  // the failing line as written
    std::string reason;
    int commandsRun = 0;
    // "name:line: command: reason", or empty when the script passed.
    std::string Message(const std::string& scriptName) const;
};

// Runs automation scripts against the engine: one command a line, '#' at the start of a word
// begins a comment ("\#" keeps a literal '#'). Stops at the first failing command.
class ScriptRunner {
  public:
    ScriptRunner(Engine& engine, ScriptHooks hooks);

    ScriptResult Run(std::istream& script);
    ScriptResult RunText(const std::string& script);
    ScriptResult RunFile(const std::string& path);

    // Frames a `wait` may ask for at most, so that a typo cannot hang a test run.
    static constexpr double kMaxWaitSeconds = 3600.0;

  private:
    struct Line;
    using Handler = std::string (ScriptRunner::*)(const Line&);
    struct Command {
        const char* name;
        Handler handler;
    };
    static const std::vector<Command>& Commands();

    std::string Execute(const Line& line);
    std::string Scene(const Line& line);
    std::string Click(const Line& line);
    std::string Hold(const Line& line);
    std::string Hover(const Line& line);
    std::string Type(const Line& line);
    std::string Key(const Line& line);
    std::string WaitFor(const Line& line);
    std::string Clock(const Line& line);
    std::string ExpectText(const Line& line);
    std::string ExpectVisible(const Line& line);
    std::string ExpectHidden(const Line& line);
    std::string ExpectCount(const Line& line);
    std::string Scroll(const Line& line);
    std::string Slide(const Line& line);
    std::string App(const Line& line);
    std::string ExpectEnabled(const Line& line);
    std::string ExpectDisabled(const Line& line);
    std::string ExpectInteractable(const Line& line, bool wanted);
    std::string Screenshot(const Line& line);
    std::string Dump(const Line& line);

    Node* Resolve(const std::string& path, std::string& error);

    Engine& engine_;
    ScriptHooks hooks_;
};

}  // namespace gh
