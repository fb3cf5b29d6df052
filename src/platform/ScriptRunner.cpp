/*
 * Plays a text script against the engine, one command per line, and stops at the first failure.
 * Run checks and splits each line, Execute finds its name in the Commands table, and the handler
 * returns an empty string for success or the reason for failure. Handlers that press, type or
 * scroll hand the action to the engine and then run a frame, so the next line sees its effect; the
 * expect commands read the tree without advancing time. Objects are looked up by path again for
 * each command, so no node pointer is kept from one line to the next.
 */
#include "platform/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <fstream>
#include <locale>
#include <optional>
#include <sstream>

#include "platform/DateTime.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ObjectPath.h"
#include "platform/TreeDump.h"
#include "platform/Widgets.h"

namespace gh {

// `original` keeps the comment and quotes, so a failure shows the line as it was written, while
// `name` and `args` come from the text after the comment is cut.
struct ScriptRunner::Line {
    int number = 0;
    std::string original;
    std::string name;  // the command word
    std::string args;  // the rest, trimmed

    // Line `number`, shown as `original`, whose command is `text` (its comment cut off).
    static Line Of(int number, std::string original, const std::string& text);
};

namespace {

// A fixed set rather than std::isspace, so the result does not depend on the locale and the bytes
// of a UTF-8 character are not taken for spaces.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Trimmed(std::string_view s) {
    // [b, e) shrinks from both ends. For blank text b meets e, and the result is empty.
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b]))
        ++b;
    while (e > b && IsSpace(s[e - 1]))
        --e;
    return std::string(s.substr(b, e - b));
}

// Cuts the comment off; "\#" stands for a literal '#'.
std::string WithoutComment(const std::string& raw) {
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // Tested before the comment rule, so "say \#1" gives "say #1". A backslash before any
        // other character is kept as it is.
        if (c == '\\' && i + 1 < raw.size() && raw[i + 1] == '#') {
            out += '#';
            ++i;
            continue;
        }
        // A '#' inside a word is part of it: "Slot#2" stays whole, while "Slot #2" is cut to
        // "Slot".
        if (c == '#' && (i == 0 || IsSpace(raw[i - 1])))
            break;
        out += c;
    }
    return Trimmed(out);
}

// The first word (or a "quoted name") and the rest of the text.
std::pair<std::string, std::string> FirstWord(const std::string& text) {
    // "\"Elf Archer\" 3" gives the name Elf Archer and the rest 3. Without a closing quote the
    // text is split at the first space like any other, and the quote stays in the word.
    if (!text.empty() && text.front() == '"') {
        const size_t close = text.find('"', 1);
        if (close != std::string::npos)
            return {text.substr(1, close - 1), Trimmed(std::string_view(text).substr(close + 1))};
    }
    size_t end = 0;
    while (end < text.size() && !IsSpace(text[end]))
        ++end;
    return {text.substr(0, end), Trimmed(std::string_view(text).substr(end))};
}

// The whole text has to be a number: "1.5s" fails because parsing stops before the s. from_chars
// also reads "inf" and "nan", which isfinite refuses. `out` may have been written even when the
// result is false, so use it only after a true.
bool ParseSeconds(const std::string& text, double& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto r = std::from_chars(first, last, out);
    return !text.empty() && r.ec == std::errc() && r.ptr == last && std::isfinite(out) &&
           out >= 0.0;
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A control character (other than a tab or the carriage return of a CRLF line) in a script
// line: its column, counted from 1, or 0 when there is none.
size_t ControlCharacterColumn(const std::string& raw) {
    for (size_t i = 0; i < raw.size(); ++i) {
        // Plain char may be signed; without the cast the bytes of a UTF-8 character could be
        // negative and pass for control characters.
        const auto c = static_cast<unsigned char>(raw[i]);
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f)
            return i + 1;
    }
    return 0;
}

// The line as it can be printed: control characters as \xNN.
std::string Printable(const std::string& raw) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : raw) {
        const auto c = static_cast<unsigned char>(ch);
        // A carriage return is escaped here, although ControlCharacterColumn lets it pass, since
        // printing it raw would send the cursor back over the message.
        if ((c < 0x20 && c != '\t') || c == 0x7f) {
            out += "\\x";
            // High four bits first, then the low four: 0x1b gives '1' and 'b', so it prints as
            // \x1b.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

// The text an object shows: its own, or that of the first text below it (a button's label).
const std::string* ShownText(const Node& node) {
    // The result points into the node's own string, so it is good only while that node lives and
    // its text is unchanged. The search is depth first: a child's whole subtree is tried before
    // the next child.
    if (const auto* t = dynamic_cast<const Text*>(&node))
        return &t->text;
    if (const auto* f = dynamic_cast<const InputField*>(&node))
        return &f->text;
    for (const auto& c : node.Children()) {
        // A destroyed child stays in the tree until the scene flushes it, and its old text must
        // not count as shown.
        if (c->IsDestroyed())
            continue;
        if (const std::string* s = ShownText(*c))
            return s;
    }
    return nullptr;
}

// Why a player could not reach the node without scrolling, or empty: a scroll list around it
// whose visible area leaves the node's centre out.
std::string Unreachable(const Node& node) {
    const Vec2 centre = node.WorldRect().Center();
    // The walk goes up to the root, so with nested scroll lists the centre has to lie inside every
    // one of them.
    for (const Node* up = node.Parent(); up != nullptr; up = up->Parent()) {
        if (const auto* list = dynamic_cast<const ScrollList*>(up)) {
            if (!list->WorldRect().Contains(centre))
                return "it lies outside the visible area of the scroll list " +
                       Quoted(list->Name()) + " (scroll first)";
        }
    }
    return {};
}

// Whether the control the object is, or belongs to (a button's label), takes input.
std::optional<bool> Interactable(const Node& node) {
    // The nearest control upward decides. No control at all gives nullopt, which
    // ExpectInteractable reports differently from a control that is disabled.
    for (const Node* n = &node; n != nullptr; n = n->Parent()) {
        if (const auto* b = dynamic_cast<const Button*>(n))
            return b->interactable;
        if (const auto* s = dynamic_cast<const Slider*>(n))
            return s->interactable;
        if (const auto* f = dynamic_cast<const InputField*>(n))
            return f->interactable;
    }
    return std::nullopt;
}

// Why a press was dropped, naming the input's own settling time.
const std::string& SettlingMessage() {
    static const std::string message = [] {
        std::ostringstream seconds;
        // The classic locale keeps a dot as the decimal mark, whatever locale the program runs in.
        seconds.imbue(std::locale::classic());
        seconds << InputDispatcher::kSettleSeconds;
        return "dropped: the screen, panel or turn appeared less than " + seconds.str() +
               " s ago and takes no input yet (wait first, as a player would)";
    }();
    return message;
}

// A press that the script expects the game to drop ends in the word "dropped".
bool ExpectsDrop(const std::string& rest, std::string& error) {
    if (rest.empty())
        return false;
    // The function still returns true after setting the error, so callers have to test the error
    // before they use the result.
    if (rest != "dropped")
        error = "unexpected " + Quoted(rest) + " after the object (only \"dropped\" may follow)";
    return true;
}

// What became of a press the script expected to be dropped, or to land.
std::string DropOutcome(bool expectDrop, bool dropped) {
    // Either way, an empty string means that the press did what the script said it would.
    if (expectDrop)
        return dropped ? std::string() : "expected the press to be dropped, but it landed";
    return dropped ? SettlingMessage() : std::string();
}

// Takes a minus sign but no plus sign. "3x" fails because text is left over, and a number too
// large for int fails through r.ec. Callers check the range themselves.
bool ParseWhole(const std::string& text, int& out) {
    const char* last = text.data() + text.size();
    const auto r = std::from_chars(text.data(), last, out);
    return !text.empty() && r.ec == std::errc() && r.ptr == last;
}

}  // namespace

ScriptRunner::Line ScriptRunner::Line::Of(int number, std::string original,
                                          const std::string& text) {
    Line line;
    line.number = number;
    line.original = std::move(original);
    auto [name, args] = FirstWord(text);
    line.name = std::move(name);
    line.args = std::move(args);
    return line;
}

std::string ScriptResult::Message(const std::string& scriptName) const {
    if (ok)
        return {};
    // Reads like "battle.txt:12: click Play: nothing took the click", in the file:line form that
    // many tools can jump to.
    return scriptName + ":" + std::to_string(line) + ": " + command + ": " + reason;
}

ScriptRunner::ScriptRunner(Engine& engine, ScriptHooks hooks)
    : engine_(engine), hooks_(std::move(hooks)) {}

// A handler can be reached from a script only through its entry here. The table is built once, on
// first use, and its order is also the order in which Execute lists the known commands.
const std::vector<ScriptRunner::Command>& ScriptRunner::Commands() {
    static const std::vector<Command> commands = {
        {"scene", &ScriptRunner::Scene},
        {"click", &ScriptRunner::Click},
        {"hold", &ScriptRunner::Hold},
        {"hover", &ScriptRunner::Hover},
        {"type", &ScriptRunner::Type},
        {"key", &ScriptRunner::Key},
        {"wait", &ScriptRunner::WaitFor},
        {"clock", &ScriptRunner::Clock},
        {"expect-text", &ScriptRunner::ExpectText},
        {"expect-visible", &ScriptRunner::ExpectVisible},
        {"expect-hidden", &ScriptRunner::ExpectHidden},
        {"expect-count", &ScriptRunner::ExpectCount},
        {"expect-enabled", &ScriptRunner::ExpectEnabled},
        {"expect-disabled", &ScriptRunner::ExpectDisabled},
        {"scroll", &ScriptRunner::Scroll},
        {"slide", &ScriptRunner::Slide},
        {"app", &ScriptRunner::App},
        {"screenshot", &ScriptRunner::Screenshot},
        {"dump", &ScriptRunner::Dump},
    };
    return commands;
}

ScriptResult ScriptRunner::RunText(const std::string& script) {
    std::istringstream in(script);
    return Run(in);
}

ScriptResult ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        ScriptResult r;
        r.ok = false;
        // Stands where the command would be, so that Message still has something to show although
        // no line was read.
        r.command = "(open)";
        r.reason = "cannot read the script file";
        return r;
    }
    return Run(in);
}

ScriptResult ScriptRunner::Run(std::istream& script) {
    ScriptResult result;
    std::string raw;
    int number = 0;
    while (std::getline(script, raw)) {
        // Blank and comment lines are counted too, so the number matches what an editor shows.
        ++number;
        // Looks at the raw line before the comment is cut, so a control character inside a comment
        // also stops the script.
        if (const size_t column = ControlCharacterColumn(raw); column != 0) {
            result.ok = false;
            result.line = number;
            result.command = Printable(Trimmed(raw));
            result.reason = "control character " + Printable(std::string(1, raw[column - 1])) +
                            " at column " + std::to_string(column);
            return result;
        }
        const std::string text = WithoutComment(raw);
        if (text.empty())
            continue;
        const Line line = Line::Of(number, Trimmed(raw), text);
        std::string error;
        // An exception from the game becomes a failure of the line that caused it, so the report
        // can still name the command. Only types derived from std::exception are caught.
        try {
            error = Execute(line);
        } catch (const std::exception& e) {
            error = std::string("the game failed: ") + e.what();
        }
        if (!error.empty()) {
            result.ok = false;
            result.line = number;
            result.command = line.original;
            result.reason = std::move(error);
            return result;
        }
        // Reached only after success, so the count leaves out the failing line as well as blank
        // ones.
        ++result.commandsRun;
    }
    return result;
}

// Hold calls this too, for the command after "then", so handlers can run nested inside another
// handler.
std::string ScriptRunner::Execute(const Line& line) {
    for (const Command& c : Commands()) {
        if (line.name == c.name)
            return (this->*c.handler)(line);
    }
    std::string known;
    for (const Command& c : Commands())
        known += std::string(known.empty() ? "" : ", ") + c.name;
    return "unknown command " + Quoted(line.name) + " (commands: " + known + ")";
}

// `error` is written only when nullptr is returned; on success it keeps whatever it held before.
Node* ScriptRunner::Resolve(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "an object name is missing";
        return nullptr;
    }
    ObjectLookup found = FindObjectByPath(engine_, path);
    if (found.node == nullptr)
        error = found.error;
    return found.node;
}

std::string ScriptRunner::Scene(const Line& line) {
    // The whole rest of the line is the scene name, so a name with spaces needs no quotes.
    if (line.args.empty())
        return "a scene name is missing";
    if (!engine_.LoadScene(line.args)) {
        std::string known;
        for (const auto& n : engine_.SceneNames())
            known += (known.empty() ? "" : ", ") + n;
        return "no scene " + Quoted(line.args) + " (scenes: " + known + ")";
    }
    return {};
}

std::string ScriptRunner::Click(const Line& line) {
    const auto [path, rest] = FirstWord(line.args);
    std::string error;
    const bool expectDrop = ExpectsDrop(rest, error);
    if (!error.empty())
        return error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    // Checked before anything is posted, so a refused click leaves the game untouched and no frame
    // runs.
    if (std::string hidden = Unreachable(*node); !hidden.empty())
        return hidden;
    bool taken = false;
    bool dropped = false;
    Node* cover = nullptr;
    // The posted call writes to the locals above by reference, so the Frame that follows has to
    // run it before this function returns. Settling is asked inside the call, at the moment of the
    // press, and is tested first: a dropped press looks for no cover and clicks nothing.
    engine_.Post([&] {
        dropped = engine_.Input().Settling();
        if (dropped)
            return;
        // As for the player, a click lands only where the object can be reached.
        cover = engine_.Input().CoveredBy(*node);
        if (cover == nullptr)
            taken = engine_.Input().Click(*node);
    });
    engine_.Frame(Engine::kFrameStep);
    // The drop is judged first, because after a dropped press `cover` and `taken` were never
    // filled in and would give the wrong reason.
    if (dropped || expectDrop)
        return DropOutcome(expectDrop, dropped);
    if (cover != nullptr)
        return "the object is covered by " + Quoted(cover->Path()) + " where it would be pressed";
    if (!taken)
        return "nothing took the click (not a control, or not interactable)";
    return {};
}

std::string ScriptRunner::Hold(const Line& line) {
    auto [path, rest] = FirstWord(line.args);
    // "SECONDS then COMMAND": the command runs while the press still lasts.
    std::string secondsText = rest, then;
    // "hold Card 0.5 then expect-visible Tip" gives the seconds "0.5" and the command
    // "expect-visible Tip"; 6 is the length of " then ". Only the first " then " splits, so later
    // ones stay in the command.
    if (const size_t at = rest.find(" then "); at != std::string::npos) {
        secondsText = Trimmed(std::string_view(rest).substr(0, at));
        then = Trimmed(std::string_view(rest).substr(at + 6));
        if (then.empty())
            return "a command is missing after \"then\"";
        if (FirstWord(then).first == "hold")
            return "a hold cannot hold another object";
    }
    double seconds = 0;
    // The cap keeps a mistyped number from running the game for a very long time.
    if (!ParseSeconds(secondsText, seconds) || seconds > kMaxWaitSeconds)
        return "expected a number of seconds after the object, found " + Quoted(secondsText);
    std::string error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    // The node may be destroyed while held (a press that rebuilds the screen): look it up
    // again by path before releasing.
    bool dropped = false;
    engine_.Post([&] {
        dropped = engine_.Input().Settling();
        if (!dropped)
            engine_.Input().Press(*node);
    });
    engine_.Frame(Engine::kFrameStep);
    if (dropped)
        return SettlingMessage();
    // Game time runs on between press and release, so whatever the game does during a long press
    // happens here.
    engine_.Advance(seconds);
    Node* still = Resolve(path, error);
    // Only the addresses are compared, and `node` is not used again until they match. A rebuilt
    // object may answer to the same path and still be another node.
    if (still != node)
        return "the object went away while it was held";
    if (!then.empty()) {
        // The nested command goes through Execute directly, so it is not counted in commandsRun,
        // and its failure is reported under the hold's own line.
        if (std::string failed = Execute(Line::Of(line.number, then, then)); !failed.empty())
            return "while held: " + failed;
        // The nested command may itself have rebuilt the screen, so the node is looked up once
        // more before Release uses it.
        if (Resolve(path, error) != node)
            return "the object went away while it was held";
    }
    engine_.Post([&] { engine_.Input().Release(*node); });
    engine_.Frame(Engine::kFrameStep);
    return {};
}

std::string ScriptRunner::Hover(const Line& line) {
    std::string error;
    Node* node = Resolve(FirstWord(line.args).first, error);
    if (node == nullptr)
        return error;
    if (std::string hidden = Unreachable(*node); !hidden.empty())
        return hidden;
    const Vec2 centre = node->WorldRect().Center();
    // Sent as a pointer move through the input queue, not as a call on the node, so the engine
    // works out for itself what lies under that point.
    engine_.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerMove, centre));
    engine_.Frame(Engine::kFrameStep);
    return {};
}

std::string ScriptRunner::Type(const Line& line) {
    const auto words = FirstWord(line.args);
    const std::string& path = words.first;
    std::string text = words.second;
    // "TEXT" in quotes keeps its spaces (a name of spaces alone, or with spaces around it).
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = text.substr(1, text.size() - 2);
    std::string error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    // The path has to name the field itself: a label or frame around it is refused, and the
    // message says what kind of node was found.
    auto* field = dynamic_cast<InputField*>(node);
    if (field == nullptr)
        return Quoted(path) + " is a " + node->Kind() + ", not an input field";
    if (!field->interactable)
        return Quoted(path) + " is not interactable";
    // Changing the text and ending the edit happen in one posted step. onEndEdit is given what the
    // field holds after SetText, which need not be the script's text. With no text after the name,
    // the field is set to an empty string.
    engine_.Post([&] {
        field->SetText(text);
        if (field->onEndEdit)
            field->onEndEdit(field->text);
    });
    engine_.Frame(Engine::kFrameStep);
    return {};
}

std::string ScriptRunner::Key(const Line& line) {
    const auto [name, rest] = FirstWord(line.args);
    if (name.empty())
        return "a key name is missing";
    // Checked here so that a misspelt key fails the line at once, with the list of names that may
    // be used.
    if (!IsKnownKeyName(name))
        return "unknown key " + Quoted(name) +
               " (keys: Escape, Return, Backspace, Space, Tab, A to Z, 0 to 9)";
    std::string error;
    const bool expectDrop = ExpectsDrop(rest, error);
    if (!error.empty())
        return error;
    bool dropped = false;
    // clang 14 cannot capture a structured binding.
    engine_.Post([&, key = name] {
        // Read before Dispatch, since the key itself may change the screen. Unlike Click, the key
        // is dispatched in either case, and the flag only decides what is reported.
        dropped = engine_.Input().Settling();
        engine_.Input().Dispatch(InputEvent::KeyPress(key));
    });
    engine_.Frame(Engine::kFrameStep);
    return DropOutcome(expectDrop, dropped);
}

std::string ScriptRunner::Slide(const Line& line) {
    auto [path, rest] = FirstWord(line.args);
    std::string error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    auto* slider = dynamic_cast<Slider*>(node);
    if (slider == nullptr)
        return "not a slider";
    double share = 0;
    // A share has the same form as a time, a finite number not below 0, so the same parser serves
    // with an upper limit of 1.
    if (!ParseSeconds(rest, share) || share > 1.0)
        return "expected a share of the slider from 0 to 1, found " + Quoted(rest);
    if (Node* cover = engine_.Input().CoveredBy(*slider))
        return "the object is covered by " + Quoted(cover->Path()) + " where it would be pressed";
    // Pressed at its left end and dragged along, as a thumb would.
    const Rect r = slider->WorldRect();
    const float y = r.y + r.h * 0.5f;
    // A slider at x 100 that is 400 wide, with a share of 0.25, is dragged to x 200. Down, move
    // and up are queued in that order and handled in a single frame.
    const float x = r.x + r.w * static_cast<float>(share);
    engine_.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerDown, {r.x, y}));
    engine_.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerMove, {x, y}));
    engine_.QueueInput(InputEvent::Pointer(InputEvent::Kind::PointerUp, {x, y}));
    engine_.Frame(Engine::kFrameStep);
    return {};
}

std::string ScriptRunner::App(const Line& line) {
    if (line.args == "background")
        engine_.NotifyPause(true);
    else if (line.args == "foreground")
        engine_.NotifyPause(false);
    else
        return "expected background or foreground, found " + Quoted(line.args);
    // Runs a frame after the notice, so the next line sees what the game did about it.
    engine_.Frame(Engine::kFrameStep);
    return {};
}

std::string ScriptRunner::WaitFor(const Line& line) {
    double seconds = 0;
    // 0 is accepted. The limit is written out in the message, so a change to kMaxWaitSeconds has
    // to be made there too.
    if (!ParseSeconds(line.args, seconds) || seconds > kMaxWaitSeconds)
        return "expected seconds from 0 to 3600, found " + Quoted(line.args);
    engine_.Advance(seconds);
    return {};
}

std::string ScriptRunner::Clock(const Line& line) {
    // The calendar comes from the hooks and may be absent; every path below uses it, so this check
    // has to stay first.
    if (hooks_.calendar == nullptr)
        return "the calendar clock can only be moved in headless runs";
    // "+90" moves the calendar 90 seconds on. ParseSeconds refuses a minus sign, so "+-90" fails
    // and this form cannot go backwards. The engine's own time is not advanced; that is what wait
    // does.
    if (!line.args.empty() && line.args.front() == '+') {
        double seconds = 0;
        if (!ParseSeconds(line.args.substr(1), seconds))
            return "expected +SECONDS, found " + Quoted(line.args);
        hooks_.calendar->Advance(seconds);
        return {};
    }
    const auto when = DateTime::Parse(line.args);
    if (!when)
        return "expected +SECONDS or a date-time like 2026-01-31T08:00:00, found " +
               Quoted(line.args);
    hooks_.calendar->Set(*when);
    return {};
}

std::string ScriptRunner::ExpectText(const Line& line) {
    auto [path, expected] = FirstWord(line.args);
    std::string error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    const std::string* shown = ShownText(*node);
    if (shown == nullptr)
        return Quoted(path) + " shows no text";
    // The match is exact, including case and inner spaces. The text after the object needs no
    // quotes, and any quotes there count as part of it. With nothing after the object, the shown
    // text has to be empty.
    if (*shown != expected)
        return "expected " + Quoted(expected) + ", found " + Quoted(*shown);
    return {};
}

std::string ScriptRunner::ExpectVisible(const Line& line) {
    std::string error;
    // Resolve finds visible objects only, so finding the object is the whole check.
    Node* node = Resolve(FirstWord(line.args).first, error);
    return node == nullptr ? error : std::string();
}

std::string ScriptRunner::ExpectHidden(const Line& line) {
    const std::string path = FirstWord(line.args).first;
    if (path.empty())
        return "an object name is missing";
    // The plain lookup sees only visible objects; the second one, with true, also finds hidden
    // ones. The line passes when the first finds nothing and the second finds something.
    if (FindObjectByPath(engine_, path).node != nullptr)
        return Quoted(path) + " is visible";
    // A name that exists nowhere is more likely a typo than a hidden object.
    ObjectLookup any = FindObjectByPath(engine_, path, true);
    if (any.node == nullptr)
        return any.error;
    return {};
}

std::string ScriptRunner::ExpectCount(const Line& line) {
    auto [path, countText] = FirstWord(line.args);
    int expected = 0;
    // A negative number parses, but the cast to size_t below turns it into a huge value that no
    // count equals, so the expectation fails.
    if (!ParseWhole(countText, expected))
        return "expected a whole number after the object, found " + Quoted(countText);
    std::string error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    // A scroll list's entries sit in its content node.
    const Node* parent = node;
    // Without a content node, the list's own children are counted.
    if (auto* list = dynamic_cast<ScrollList*>(node); list != nullptr && list->Content())
        parent = list->Content();
    // Direct children only; inactive ones are left out, so hidden rows do not add to the count.
    const size_t count = parent->ActiveChildCount();
    if (count != static_cast<size_t>(expected))
        return "expected " + std::to_string(expected) + " active children, found " +
               std::to_string(count);
    return {};
}

std::string ScriptRunner::Scroll(const Line& line) {
    auto [path, stepsText] = FirstWord(line.args);
    int steps = 0;
    // The range also makes the negation and the conversion to float below exact.
    if (!ParseWhole(stepsText, steps) || steps < -1000 || steps > 1000)
        return "expected wheel steps from -1000 to 1000 after the object, found " +
               Quoted(stepsText);
    std::string error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    auto* list = dynamic_cast<ScrollList*>(node);
    if (list == nullptr)
        return Quoted(path) + " is a " + node->Kind() + ", not a scroll list";
    // Positive steps move toward the later entries, as the wheel turned toward the player.
    engine_.Post([list, steps] { list->Wheel(static_cast<float>(-steps)); });
    engine_.Frame(Engine::kFrameStep);
    return {};
}

std::string ScriptRunner::ExpectEnabled(const Line& line) {
    return ExpectInteractable(line, true);
}

std::string ScriptRunner::ExpectDisabled(const Line& line) {
    return ExpectInteractable(line, false);
}

std::string ScriptRunner::ExpectInteractable(const Line& line, bool wanted) {
    const std::string path = FirstWord(line.args).first;
    std::string error;
    Node* node = Resolve(path, error);
    if (node == nullptr)
        return error;
    // The nearest control upward answers, so naming a button's label tests the button.
    const std::optional<bool> interactable = Interactable(*node);
    if (!interactable)
        return Quoted(path) + " is a " + node->Kind() + ", not a control";
    if (*interactable != wanted)
        return Quoted(path) + (wanted ? " is disabled" : " is enabled");
    return {};
}

std::string ScriptRunner::Screenshot(const Line& line) {
    if (line.args.empty())
        return "a file name is missing";
    if (!hooks_.screenshot)
        return "this run has no renderer for screenshots";
    // The hook's own answer becomes the command's result: empty for success, or the reason it
    // failed.
    return hooks_.screenshot(line.args);
}

std::string ScriptRunner::Dump(const Line& line) {
    if (line.args.empty())
        return "a file name is missing";
    // Has to come before the dump, which reads the scene's root through this pointer.
    if (engine_.CurrentScene() == nullptr)
        return "no scene is loaded";
    std::ofstream out(line.args, std::ios::binary | std::ios::trunc);
    out << DumpTree(engine_.CurrentScene()->Root()).dump(2) << '\n';
    // Closing writes out what is still buffered, so the test below also catches a disk that filled
    // up at the end, as well as a file that could not be opened.
    out.close();
    if (!out)
        return "cannot write " + Quoted(line.args);
    return {};
}

}  // namespace gh
