/*
 * Turns the command line into an Options record and holds the help text that goes with it.
 * Arguments are read once, left to right, and an option that takes a value also consumes the
 * argument after it. Parsing stops at the first mistake with a message in `error`, and what was
 * read before it stays in the record. main prints that message with the usage text and returns 2.
 */
#include "app/options.h"

#include "engine/core/format.h"

namespace app {

std::string UsageText() {
    return "usage: zandorin [options]\n"
           "  --headless          run without a window (the default when there is no display)\n"
           "  --frames N          run N frames of 1/60 s, then exit\n"
           "  --autoplay          let the bot play\n"
           "  --levels N          with --autoplay: play N levels, one line each, then exit\n"
           "  --hell              with --autoplay: play every hell stage once, one line each, then exit\n"
           "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
           "  --seed N            seed the random generator (reproducible runs)\n"
           "  --data-dir DIR      where saves live (default $XDG_DATA_HOME/zandorin)\n"
           "  --lang CODE         language instead of the system's (en, de, it, es, pt, ja, zh_CN, fr, ru)\n"
           "  --offline           act as if there were no network\n"
           "  --set KEY=VALUE     override a setting\n"
           "  --verbose           print every log line on standard error, not only warnings and errors\n"
           "  --help              this text\n";
}

bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // `i` is captured by reference, so `++i` here makes the loop skip the value. `a` still
        // refers to the option itself, so messages name the option.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        // `lo` is the smallest number accepted: `--frames 0` passes, `--levels 0` does not. The
        // upper bound is the largest 32-bit signed int, so the cast below can't overflow an int.
        auto number = [&](auto& out, long long lo) {
            std::string v;
            if (!value(v)) return false;
            auto n = engine::fmt::ParseLong(v);
            if (!n || *n < lo || *n > 0x7fffffff) {
                error = a + " needs a whole number, not '" + v + "'";
                return false;
            }
            out = static_cast<std::remove_reference_t<decltype(*out)>>(*n);
            return true;
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad option later in the line still fails instead of
            // showing the help.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--hell") {
            o.hell = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--frames") {
            if (!number(o.frames, 0)) return false;
        } else if (a == "--levels") {
            if (!number(o.levels, 1)) return false;
        } else if (a == "--seed") {
            if (!number(o.seed, 0)) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--lang") {
            if (!value(o.lang)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--set") {
            std::string kv;
            if (!value(kv)) return false;
            // Only the first '=' splits: `a=b=c` gives key `a` and value `b=c`. `a=` gives an
            // empty value, while `=b` is refused for its empty key.
            size_t eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--set needs KEY=VALUE";
                return false;
            }
            // Repeated keys are all kept, in command-line order.
            o.settings.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else {
            error = "unknown option '" + a + "'";
            return false;
        }
    }
    return true;
}

}  // namespace app
