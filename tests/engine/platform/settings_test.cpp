// Settings: shipped defaults < the user's file < --set; unknown keys and
// values of the wrong type are refused; the log never shows a value.
#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>

#include "engine/core/engine.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::LogCapture;

namespace {

class SettingsTest : public testsupport::WorldTest {
protected:
    void writeUserFile(const std::string& text) {
        // The stream is a temporary, closed at the end of the statement, so the text is on disk
        // before the next Load. An older file is replaced.
        std::ofstream(tw.dataDir() / Settings::kUserFileName) << text;
    }
    // Removing a file that is not there is no error, so this can be called in either case.
    void noUserFile() { std::filesystem::remove(tw.dataDir() / Settings::kUserFileName); }
};

// Checks the form of the shipped values and not their content, except where code depends on a
// given value.
TEST_F(SettingsTest, ShippedDefaultsNameEverySetting) {
    Settings::Load();
    // No server until someone configures one.
    EXPECT_EQ(Settings::GetString(Settings::kConfigServerUrl), "");
    EXPECT_EQ(Settings::GetString(Settings::kStatsServerUrl), "");
    for (const char* unit :
         {Settings::kInterstitialUnitId, Settings::kRewardedUnitId, Settings::kBannerUnitId})
        EXPECT_EQ(Settings::GetString(unit).size(), 10u) << unit;
    // Eight groups of four upper-case hexadecimal digits.
    const std::string key = Settings::GetString(Settings::kStatsAppKey);
    // Eight groups of four digits and seven spaces make 39 characters. The spaces fall where i % 5
    // is 4: at 4, 9 and so on up to 34.
    ASSERT_EQ(key.size(), 39u);
    for (size_t i = 0; i < key.size(); ++i)
        EXPECT_TRUE(i % 5 == 4 ? key[i] == ' ' : std::isxdigit(key[i]) && !std::islower(key[i])) << i;
    EXPECT_EQ(Settings::GetString(Settings::kStoreEnv), "Prod");
    EXPECT_FALSE(Settings::GetString(Settings::kAndroidMainActivity).empty());
    EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds), 10.0);
    // A number read as text comes without decimals.
    EXPECT_EQ(Settings::GetString(Settings::kWebTimeoutSeconds), "10");
    // A setting added to the shipped file has to be counted here too.
    EXPECT_EQ(Settings::Keys().size(), 9u);
}

TEST_F(SettingsTest, UserFileOverridesDefaultsAndSetOverridesBoth) {
    writeUserFile(R"({"configServerUrl": "http://file.example", "statsServerUrl": "http://stats.example",
                      "webTimeoutSeconds": 4})");
    // The address is in both layers and the --set value wins; the stats address is only in the
    // file and is kept. The text "2.5" is turned into a number.
    Settings::Load({{"configServerUrl", "http://cli.example"}, {"webTimeoutSeconds", "2.5"}});
    EXPECT_EQ(Settings::GetString(Settings::kConfigServerUrl), "http://cli.example");
    EXPECT_EQ(Settings::GetString(Settings::kStatsServerUrl), "http://stats.example");
    EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds), 2.5);
    EXPECT_EQ(Settings::GetString(Settings::kStoreEnv), "Prod");

    // A new Load starts again from the three layers.
    Settings::Load();
    // The values given to the first Load are gone, so the file's address and its 4 seconds show
    // again.
    EXPECT_EQ(Settings::GetString(Settings::kConfigServerUrl), "http://file.example");
    EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds), 4.0);
}

// The file has to be written before the first read, since that read does the loading.
TEST_F(SettingsTest, FirstReadLoadsWithoutAnyCall) {
    writeUserFile(R"({"rewardedUnitId": "abcdefghij"})");
    EXPECT_EQ(Settings::GetString(Settings::kRewardedUnitId), "abcdefghij");
}

// The refused text values and the one accepted key contain the word "secret", so a single count
// shows whether a value reached the log. Refused settings keep the value of the layer below, and
// warnings give the key only.
TEST_F(SettingsTest, RefusesUnknownKeysAndWrongTypesWithoutLoggingValues) {
    LogCapture log;
    writeUserFile(R"({"nosuch": "secret-1", "bannerUnitId": 12345, "webTimeoutSeconds": "soon-secret-2"})");
    Settings::Load(
        {{"alsoUnknown", "secret-3"}, {"webTimeoutSeconds", "secret-4"}, {"statsAppKey", "secret-5"}});
    EXPECT_FALSE(Settings::Has("nosuch"));
    EXPECT_FALSE(Settings::Has("alsoUnknown"));
    // The file had a number here, so the shipped text of ten characters stays.
    EXPECT_EQ(Settings::GetString(Settings::kBannerUnitId).size(), 10u);
    EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds), 10.0);
    EXPECT_EQ(Settings::GetString(Settings::kStatsAppKey), "secret-5");
    EXPECT_TRUE(log.contains("'nosuch'"));
    EXPECT_TRUE(log.contains("'bannerUnitId'"));
    EXPECT_TRUE(log.contains("'alsoUnknown'"));
    EXPECT_EQ(log.count("secret"), 0);
    // The whole text must be a number; the leading 3 is not enough. Set tells the caller whether
    // the value was taken.
    EXPECT_FALSE(Settings::Set("webTimeoutSeconds", "3s"));
    EXPECT_TRUE(Settings::Set("webTimeoutSeconds", "3"));
    EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds), 3.0);
}

TEST_F(SettingsTest, BrokenUserFileIsIgnoredAndKept) {
    LogCapture log;
    writeUserFile("{ not json");
    Settings::Load();
    EXPECT_EQ(Settings::GetString(Settings::kStoreEnv), "Prod");
    EXPECT_TRUE(log.contains("is not a JSON object, ignored"));
    // The user's file must still be there, so that a slip in editing does not cost them its
    // content.
    EXPECT_TRUE(std::filesystem::exists(tw.dataDir() / Settings::kUserFileName));
}

TEST_F(SettingsTest, MissingShippedFileLeavesEverySettingEmpty) {
    testsupport::TempDir empty;
    paths::setResourceDir(empty.path());
    // Resources are cached, so without this a settings file read earlier could still be found
    // after the directory has changed.
    Resources::ClearCache();
    LogCapture log;
    Settings::Load({{"configServerUrl", "http://x"}});
    EXPECT_TRUE(log.contains("resources/settings.json is missing"));
    // The shipped file is what makes a key known, so without it even the --set value is refused.
    EXPECT_EQ(Settings::GetString(Settings::kConfigServerUrl), "");
    // With no value stored, the caller's own fallback of 10 is returned.
    EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds, 10), 10.0);
    // Put back while the temporary directory still exists, with the cache cleared again, so later
    // tests read the real resources.
    paths::setResourceDir({});
    Resources::ClearCache();
}

// Converting an unbounded timeout to milliseconds was undefined; a value
// that is no finite number is refused by name, one out of bounds is bounded.
TEST_F(SettingsTest, WebTimeoutIsFiniteAndBounded) {
    struct Case {
        const char* value;
        double expected;
        const char* warning;  // empty: none
    };
    // Infinite and undefined values fall back to the shipped 10, while finite ones move to the
    // nearer bound: 1e16 becomes 300 and -2 becomes 0.1. The bounds themselves pass without a
    // warning.
    const Case cases[] = {
        {"inf", 10, "must be a finite number"},
        {"-inf", 10, "must be a finite number"},
        {"nan", 10, "must be a finite number"},
        {"1e16", 300, "must lie within 0.1 to 300"},
        {"0.01", 0.1, "must lie within"},
        {"-2", 0.1, "must lie within"},
        {"0.1", 0.1, ""},
        {"300", 300, ""},
    };
    // A timeout in a user file would replace the shipped 10 that the first rows expect.
    noUserFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        LogCapture log;
        Settings::Load({{Settings::kWebTimeoutSeconds, c.value}});
        EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds), c.expected);
        // True when the text is not empty, that is, when the row expects a warning.
        if (*c.warning) {
            EXPECT_EQ(log.count(c.warning), 1);
            // The warning names the layer too, so the user knows where to look.
            EXPECT_EQ(log.count("'webTimeoutSeconds' in --set"), 1);
        } else {
            // Looks for the bare key, so that a warning in any wording about this setting would be
            // noticed.
            EXPECT_EQ(log.count("webTimeoutSeconds"), 0);
        }
    }
}

// The shipped file is checked like the others: a number where text belongs
// (or the reverse) warns by name and leaves the reader's own default.
TEST_F(SettingsTest, ShippedValuesOfTheWrongTypeWarnAndTakeTheDefault) {
    noUserFile();
    testsupport::TempDir resources;
    // Three values have the wrong type, two are right and one key is unknown, so one Load covers
    // these cases side by side.
    std::ofstream(resources.path() / "settings.json")
        << R"({"configServerUrl": 1e30, "statsServerUrl": "http://stats.example", "bannerUnitId": -5,
              "webTimeoutSeconds": "soon", "storeEnv": "Prod", "extra": 1})";
    paths::setResourceDir(resources.path());
    Resources::ClearCache();
    LogCapture log;
    Settings::Load({{"configServerUrl", "http://cli.example"}});
    EXPECT_EQ(Settings::GetString(Settings::kStatsServerUrl), "http://stats.example");
    EXPECT_EQ(Settings::GetString(Settings::kBannerUnitId), "");
    // The text "soon" is refused and no fallback is passed, so the 10 comes from the settings code
    // itself.
    EXPECT_EQ(Settings::GetNumber(Settings::kWebTimeoutSeconds), 10.0);
    EXPECT_EQ(Settings::GetString(Settings::kWebTimeoutSeconds), "10");
    // The key is still named, so an override still lands.
    EXPECT_EQ(Settings::GetString(Settings::kConfigServerUrl), "http://cli.example");
    EXPECT_EQ(log.count("'configServerUrl' in resources/settings.json must be text"), 1);
    EXPECT_EQ(log.count("'bannerUnitId' in resources/settings.json must be text"), 1);
    EXPECT_EQ(log.count("'webTimeoutSeconds' in resources/settings.json must be a number"), 1);
    EXPECT_EQ(log.count("'extra'"), 1);
    Settings::Load();
    // Without the override the refused number counts as no value, so the address is empty.
    EXPECT_EQ(Settings::GetString(Settings::kConfigServerUrl), "");
    // The real directory returns before the temporary one is removed, and the cache is cleared so
    // that this test's file is not read again.
    paths::setResourceDir({});
    Resources::ClearCache();
}

}  // namespace
