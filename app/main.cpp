// zandorin: the game. A window when there is a display, headless otherwise.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options opt;
    std::string error;
    if (!app::ParseOptions(args, opt, error)) {
        std::fprintf(stderr, "zandorin: %s\n%s", error.c_str(), app::UsageText().c_str());
        return 2;
    }
    if (opt.help) {
        std::printf("%s", app::UsageText().c_str());
        return 0;
    }
    return app::Run(opt);
}
