/*
 * Turns the words of the command line into an Options value, or into one message that says what
 * was wrong with them. ParseOptions walks the words once and matches each against the known flags;
 * small helpers fetch a flag's value and parse sizes and insets strictly, so half-read text is
 * refused. The first error ends the walk, and rules that span several flags are checked after it.
 * Callers must look at the error before they use the options, which may be partly filled.
 */
#include "app/Options.h"

#include <charconv>

namespace gh {

namespace {

// Takes the value after a flag, or says which flag lacks it.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& out,
               std::string& error) {
    // A next word that begins with "--" counts as a missing value, so "--script --headless" is
    // refused instead of naming a script "--headless". A lone "-" passes, which --script needs for
    // standard input.
    if (i + 1 >= args.size() || (args[i + 1].size() > 1 && args[i + 1].starts_with("--"))) {
        error = args[i] + " needs a value";
        return false;
    }
    // Moves the caller's index onto the value, so the loop's own step then lands on the next flag.
    out = args[++i];
    return true;
}

bool ParseSize(const std::string& value, int& w, int& h) {
    const auto x = value.find('x');
    if (x == std::string::npos)
        return false;
    const char* end = value.data() + value.size();
    const auto a = std::from_chars(value.data(), value.data() + x, w);
    const auto b = std::from_chars(value.data() + x + 1, end, h);
    // Both numbers must use up their whole side of the "x": "2340x1080" passes, while
    // "2340x1080x2" stops at the second "x", short of the end, and fails. Since w and h are
    // written before the range check, a refused size can still have changed them.
    return a.ec == std::errc() && a.ptr == value.data() + x && b.ec == std::errc() &&
           b.ptr == end && w >= 320 && h >= 180 && w <= 8192 && h <= 8192;
}

bool ParseInsets(const std::string& value, std::array<float, 4>& out) {
    const char* p = value.data();
    const char* end = p + value.size();
    for (size_t i = 0; i < out.size(); ++i) {
        const auto r = std::from_chars(p, end, out[i]);
        // Written as a negated range so that NaN, which from_chars accepts as "nan", fails too.
        if (r.ec != std::errc() || !(out[i] >= 0.0f && out[i] <= 1000.0f))
            return false;
        p = r.ptr;
        if (i + 1 < out.size()) {
            if (p == end || *p != ',')
                return false;
            ++p;
        }
    }
    // Text left after the fourth inset, such as a fifth number, is refused.
    return p == end;
}

}  // namespace

// The list is kept by hand beside the flag chain in ParseOptions, so a new flag needs an entry in
// both.
std::string UsageText() {
    return "Usage: grimhollow [flags]\n"
           "  --data-dir DIR            where saves and settings live (default: the system's\n"
           "                            preference folder for the game)\n"
           "  --assets DIR              the content folder (default: the installed one,\n"
           "                            ../share/grimhollow beside the binary; in a build\n"
           "                            folder, the source tree's assets/)\n"
           "  --headless                no window; the game runs on a virtual clock\n"
           "  --seed N                  seed of the game's random draws\n"
           "  --clock ISO-DATE-TIME     start of the local calendar clock (headless only),\n"
           "                            e.g. 2026-01-31T08:00:00\n"
           "  --script FILE             run an automation script and exit with its result\n"
           "                            (FILE - reads standard input)\n"
           "  --screenshot SCENE FILE   render one second of a scene into a 1920x1080 PNG\n"
           "  --size WxH                the pixel size of --screenshot (default 1920x1080)\n"
           "  --safe-area L,T,R,B       keep the screens inside these insets (canvas units),\n"
           "                            as a notch or rounded corners would\n"
           "  --open SCENE              open on that scene instead of the home screen\n"
           "  --version                 print the game's version\n"
           "  --help                    show this text\n"
           "--headless without --script reads a script from standard input.\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    std::string& error = parsed.error;
    for (size_t i = 0; i < args.size() && error.empty(); ++i) {
        const std::string& a = args[i];
        std::string value;
        // Help does not end the walk: a bad flag after it still yields an error.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            if (TakeValue(args, i, value, error))
                o.dataDir = value;
        } else if (a == "--assets") {
            if (TakeValue(args, i, value, error))
                o.assets = value;
        } else if (a == "--seed") {
            if (!TakeValue(args, i, value, error))
                break;
            uint64_t seed = 0;
            const auto r = std::from_chars(value.data(), value.data() + value.size(), seed);
            // The end check refuses "12abc", where from_chars stops after 12. A minus sign is no
            // part of an unsigned number, so "-1" fails as well.
            if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size())
                error = "--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                        value + "\"";
            else
                o.seed = seed;
        } else if (a == "--clock") {
            if (!TakeValue(args, i, value, error))
                break;
            o.clock = DateTime::Parse(value);
            if (!o.clock)
                error =
                    "--clock needs a date and time like 2026-01-31T08:00:00, not \"" + value + "\"";
        } else if (a == "--size") {
            if (TakeValue(args, i, value, error) && !ParseSize(value, o.width, o.height))
                error = "--size needs a pixel size like 2340x1080, not \"" + value + "\"";
        } else if (a == "--safe-area") {
            std::array<float, 4> insets{};
            if (!TakeValue(args, i, value, error))
                break;
            if (!ParseInsets(value, insets))
                error = "--safe-area needs four insets from 0 to 1000 like 88,0,88,24, not \"" +
                        value + "\"";
            else
                o.safeArea = insets;
        } else if (a == "--open") {
            if (TakeValue(args, i, value, error))
                o.openScene = value;
        } else if (a == "--script") {
            if (TakeValue(args, i, value, error))
                o.script = value;
        } else if (a == "--screenshot") {
            // Two more words must follow: with the flag at index 0, at least three words in all.
            if (i + 2 >= args.size()) {
                error = "--screenshot needs a scene name and a file";
                break;
            }
            o.screenshotScene = args[++i];
            o.screenshotFile = args[++i];
        } else {
            error = "unknown flag \"" + a + "\"";
        }
    }
    if (!error.empty())
        return parsed;
    // Checked last so that the order of flags does not matter: --clock may come before the
    // --headless, --script or --screenshot that makes the run virtual.
    if (!o.script.empty() && !o.screenshotScene.empty())
        error = "--script and --screenshot cannot be used together";
    else if (o.clock && !o.Virtual())
        error = "--clock needs --headless (the window runs on the real clock)";
    return parsed;
}

}  // namespace gh
