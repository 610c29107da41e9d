#include "app/options.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::vector<std::string> args;
    bool ok;
    const char* error;  // part of the message when not ok
};

TEST(Options, TableOfCommandLines) {
    const Case cases[] = {
        {{}, true, ""},
        {{"--headless", "--autoplay", "--levels", "3"}, true, ""},
        {{"--levels", "0"}, false, "whole number"},
        {{"--levels"}, false, "needs a value"},
        {{"--frames", "-1"}, false, "whole number"},
        {{"--seed", "12x"}, false, "whole number"},
        {{"--set", "novalue"}, false, "KEY=VALUE"},
        {{"--set", "=x"}, false, "KEY=VALUE"},
        {{"--fly"}, false, "unknown option"},
    };
    for (const Case& c : cases) {
        app::Options o;
        std::string error;
        EXPECT_EQ(app::ParseOptions(c.args, o, error), c.ok) << testing::PrintToString(c.args);
        if (!c.ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST(Options, ValuesLand) {
    app::Options o;
    std::string error;
    ASSERT_TRUE(
        app::ParseOptions({"--levels", "7", "--seed", "42", "--lang", "de", "--data-dir", "/tmp/x", "--set",
                           "webTimeoutSeconds=3", "--screenshot", "a.png", "--frames", "9", "--offline"},
                          o, error))
        << error;
    EXPECT_EQ(*o.levels, 7);
    EXPECT_EQ(*o.seed, 42u);
    EXPECT_EQ(o.lang, "de");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    ASSERT_EQ(o.settings.size(), 1u);
    EXPECT_EQ(o.settings[0].first, "webTimeoutSeconds");
    EXPECT_EQ(o.settings[0].second, "3");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(*o.frames, 9);
    EXPECT_TRUE(o.offline);
}

}  // namespace
