/*
 * Tests the command line on plain argument lists, without starting the game. One table covers
 * which lines are accepted and what the refusals say, a second test follows values into the
 * Options fields, and the last holds the help text against the language table.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "data/LanguageManager.h"
#include "engine/platform/application.h"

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
    // A fresh Options and error for each row keep one line's result out of the next. The message
    // is searched for a fragment only, so its wording around that can change.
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
    // Stops the test here on a wrong size, because the next lines index the first element.
    ASSERT_EQ(o.settings.size(), 1u);
    EXPECT_EQ(o.settings[0].first, "webTimeoutSeconds");
    EXPECT_EQ(o.settings[0].second, "3");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(*o.frames, 9);
    EXPECT_TRUE(o.offline);
}

// The help names exactly the languages the game is translated into, each
// giving its own column of the localisation table.
TEST(Options, TheLangHelpListsTheNineLanguages) {
    const std::string usage = app::UsageText();
    const size_t line = usage.find("--lang");
    ASSERT_NE(line, std::string::npos);
    const size_t open = usage.find('(', line), close = usage.find(')', line);
    // A missing opening bracket gives npos, the largest size_t, which fails here before substr
    // could throw on it.
    ASSERT_LT(open, close);
    std::stringstream list(usage.substr(open + 1, close - open - 1));
    std::set<int> indexes;
    int codes = 0;
    for (std::string code; std::getline(list, code, ',');) {
        while (!code.empty() && code.front() == ' ') code.erase(0, 1);
        // Splitting at commas leaves the space that follows each one, and the code must be bare
        // for the override.
        ++codes;
        engine::Application::setLanguageOverride(code);
        const int index = LanguageManager::LanguageIndexFor(engine::Application::systemLanguage());
        // The override outlives this loop, so it is cleared after each code.
        engine::Application::setLanguageOverride("");
        // Index 0 is English, so another code that lands there has no column of its own.
        EXPECT_TRUE(code == "en" || index != 0) << code << " gives English";
        indexes.insert(index);
    }
    EXPECT_EQ(codes, 9);
    // The set drops duplicates: two codes sharing a column would leave 8 here while codes still
    // says 9.
    EXPECT_EQ(indexes.size(), 9u);
}

}  // namespace
