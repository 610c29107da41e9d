// The application's language from the locale (a table), the environment's
// precedence and --lang; reachability; the identifiers the game reports.
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/test_world.h"

using namespace engine;

namespace {

// Each row pairs a locale string with its expected language. The country matters only for Chinese:
// zh_CN and zh_SG are simplified, zh_TW and zh_HK traditional, a Hans or Hant tag also decides,
// and bare zh stays plain Chinese. Hyphens work like underscores, and FR_fr shows that case is
// ignored. The row "english" must give Unknown, so matching on the first two letters alone would
// fail here.
TEST(LanguageFromLocale, MapsLocaleNames) {
    using L = SystemLanguage;
    struct Case {
        const char* locale;
        L language;
    } cases[] = {
        {"en_US.UTF-8", L::English},
        {"en", L::English},
        {"C", L::English},
        {"C.UTF-8", L::English},
        {"POSIX", L::English},
        {"", L::English},
        {"de_DE.UTF-8", L::German},
        {"de-AT", L::German},
        {"it_IT@euro", L::Italian},
        {"es_MX", L::Spanish},
        {"pt_BR.UTF-8", L::Portuguese},
        {"pt_PT", L::Portuguese},
        {"ja_JP.eucJP", L::Japanese},
        {"fr_CA", L::French},
        {"FR_fr", L::French},
        {"ru_RU.KOI8-R", L::Russian},
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh_Hans", L::ChineseSimplified},
        {"zh-Hans-CN", L::ChineseSimplified},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"zh_Hant_TW", L::ChineseTraditional},
        {"zh", L::Chinese},
        {"zh.UTF-8", L::Chinese},
        {"nl_NL.UTF-8", L::Unknown},
        {"ko_KR", L::Unknown},
        {"english", L::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageFromLocale(c.locale), c.language)
            << c.locale << " gave " << LanguageName(LanguageFromLocale(c.locale));
}

// The steps build on each other, so their order matters: LANG, then LC_MESSAGES, then LC_ALL, each
// beating the ones set before it. The language must be worked out again after each change, as
// nothing asks for a reload.
TEST(ApplicationLanguage, EnvironmentPrecedenceAndOverride) {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
    ::setenv("LC_MESSAGES", "ja_JP.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Russian);
    ::setenv("LC_ALL", "", 1);  // empty counts as unset
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);

    // The override beats LC_MESSAGES, which still says ja_JP; an empty string takes it away again.
    Application::setLanguageOverride("zh_CN");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseSimplified);
    Application::setLanguageOverride("");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);

    ::unsetenv("LC_MESSAGES");
    ::unsetenv("LANG");
    // LC_ALL is still set but empty, so no variable names a locale and English is the fallback.
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
}

// An unrecognised code still replaces the environment's language: the result is Unknown, with a
// log line naming the code.
TEST(ApplicationLanguage, UnknownOverrideIsLogged) {
    testsupport::LogCapture log;
    Application::setLanguageOverride("xx");
    EXPECT_TRUE(log.contains("--lang xx"));
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Unknown);
}

TEST(ApplicationReachability, LocalNetworkByDefaultAndSettable) {
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // The list ends on the default value, so the shared setting is left as the first check found
    // it.
    for (auto r : {NetworkReachability::NotReachable, NetworkReachability::ReachableViaCarrierDataNetwork,
                   NetworkReachability::ReachableViaLocalAreaNetwork}) {
        Application::setInternetReachability(r);
        EXPECT_EQ(Application::internetReachability(), r);
    }
}

TEST(ApplicationInfo, IdentifiersAndVersion) {
    EXPECT_EQ(Application::version(), "1.09");
    EXPECT_EQ(Application::productName(), "Zandorin");
    EXPECT_FALSE(Application::identifier().empty());
}

}  // namespace
