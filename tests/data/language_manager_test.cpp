/*
 * Runs LanguageManager and LocalizedText on a small table, and checks the shipped table for
 * completeness. The phone's language is replaced through Application::setLanguageOverride, and the
 * first GetString call of a manager is what picks the column, so the override has to be set before
 * that call. From there the text passes through placeholder and highlight replacement and, for a
 * label, optional capitals, before it reaches the Text component. The later tests cover the
 * manager's life across scene loads: the last state of a destroyed manager still answers
 * Singleton(), but labels ignore it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "data/LanguageManager.h"
#include "data/LocalizedText.h"
#include "data/framework_prefabs.h"
#include "data/text_case.h"
#include "engine/core/game_object.h"
#include "engine/core/paths.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "tests/data/temp_resources.h"
#include "tests/framework/world_fixture.h"

namespace {

using Cells = std::vector<std::string>;

// A table whose language columns are easy to tell apart.
const char* kTable =
    "HELLO,Hello,Hallo,Ciao,Hola,Ola,Konnichiwa,Nihao,Bonjour,Privet\r\n"
    "\r\n"
    "COMMA,\"Hello, world\",de,it,es,pt,ja,zh,fr,ru\n"
    "HL,Get <<200>> now,de,it,es,pt,ja,zh,fr,ru\n"
    "REWARD,Get <<XXX>> coins,Hol dir <<XXX>> M\xC3\xBCnzen,it,es,pt,ja,zh,fr,XXX "
    "\xD0\xBC\xD0\xBE\xD0\xBD\xD0\xB5\xD1\x82\n"
    "PAIR,XXX and XXX then YYY <<!>>,de,it,es,pt,ja,zh,fr,ru\n"
    "SHORT,only English\n"
    "HELLO,Second Hello,de,it,es,pt,ja,zh,fr,ru\n";

// Gives each test its own data folder and preferences file, since a manager stores the chosen
// language index in PlayerPrefs.
class LanguageTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        dataDir_ = std::filesystem::temp_directory_path() / ("zandorin-lang-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir_);
        engine::paths::setDataDir(dataDir_);
        // Has to come after the folder exists and before a manager does its first lookup, which
        // writes currentLanguage.
        engine::PlayerPrefs::Open(dataDir_ / engine::PlayerPrefs::kFileName);
        RegisterFrameworkPrefabs();
    }
    void TearDown() override {
        // The override outlives the world, so it is cleared here or the next test would start in
        // this one's language.
        engine::Application::setLanguageOverride("");
        // The world goes first, while the preferences are still open; the file is closed next, and
        // only then is its folder removed.
        WorldTest::TearDown();
        engine::PlayerPrefs::Close();
        std::error_code ec;
        // With an error code remove_all reports a failure instead of throwing, so a leftover file
        // cannot break the teardown.
        std::filesystem::remove_all(dataDir_, ec);
    }
    // Adds a manager directly, without going through SingletonAndCreate. A test can thus have
    // several, each with its table still unread.
    LanguageManager* freshManager() {
        return engine::GameObject::Create("manager")->AddComponent<LanguageManager>();
    }
    int debugCount(const std::string& line) const {
        int n = 0;
        for (const auto& l : Debug::logList()) n += l == line;
        return n;
    }

    std::filesystem::path dataDir_;
};

TEST(LocalizationCellsTest, SplitterFollowsTheTableFieldRule) {
    struct Case {
        std::string line;
        Cells cells;
    };
    // A quoted cell ends at its closing quote, and text left after it becomes a cell of its own:
    // "a"b,c gives a, b and c. Quotes are removed only when they enclose a whole cell with
    // something in it.
    const std::vector<Case> cases = {
        {"KEY,Hello,Hallo", {"KEY", "Hello", "Hallo"}},
        {"K,\"Hello, world\",x", {"K", "Hello, world", "x"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},  // a trailing comma adds no cell
        {",a", {"", "a"}},
        {"\"\"", {"\"\""}},                                        // two quotes alone are the text
        {"K,\"say \"\"hi\"\"\",x", {"K", "say \"\"hi\"\"", "x"}},  // doubled quotes stay doubled
        {"K,a\"b,c", {"K", "a\"b", "c"}},                          // a quote inside is ordinary
        {"K,\"open", {"K", "\"open"}},                             // no closing quote
        {"K,\"a\"\"", {"K", "a", "\""}},
        {"\"a\"b,c", {"a", "b", "c"}},
        {"K,x\ry", {"K", "x", "", "y"}},
        {"K", {"K"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LanguageManager::SplitCells(c.line), c.cells) << c.line;
}

TEST(LocalizationCellsTest, SystemLanguagesChooseTheirColumn) {
    // The index counts the language columns from 0, English first. Chinese gets column 6 only when
    // the locale points to simplified script; zh_TW, zh_Hant and a bare zh fall back to English,
    // as do languages the table lacks.
    const std::vector<std::pair<const char*, int>> cases = {
        {"en_US.UTF-8", 0}, {"de_AT", 1},      {"it_IT", 2}, {"es_MX", 3},   {"pt_BR", 4}, {"ja_JP", 5},
        {"zh_CN", 6},       {"zh_Hans_CN", 6}, {"zh_TW", 0}, {"zh_Hant", 0}, {"zh", 0},    {"fr_FR.UTF-8", 7},
        {"ru_RU", 8},       {"ko_KR", 0},      {"C", 0},     {"", 0},
    };
    for (const auto& [locale, index] : cases)
        EXPECT_EQ(LanguageManager::LanguageIndexFor(engine::LanguageFromLocale(locale)), index) << locale;
}

TEST(TextCaseTest, UpperCasesTheGameLanguagesAndLeavesColourTagsAlone) {
    // Only a complete colour tag is protected. The text between the tags is still raised, and a
    // tag without its closing bracket is treated as ordinary text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"get 200 coins", "GET 200 COINS"},
        {"f\xC3\xBCr \xC3\xA9t\xC3\xA9 \xC3\xA7"
         "a",
         "F\xC3\x9CR \xC3\x89T\xC3\x89 \xC3\x87"
         "A"},  // für été ça
        {"\xD0\xBC\xD0\xBE\xD0\xBD\xD0\xB5\xD1\x82\xD1\x8B \xD1\x91",
         "\xD0\x9C\xD0\x9E\xD0\x9D\xD0\x95\xD0\xA2\xD0\xAB \xD0\x81"},   // монеты ё
        {"\xE9\x87\x91\xE5\xB8\x81 ok", "\xE9\x87\x91\xE5\xB8\x81 OK"},  // CJK unchanged
        {"get <color=#ffffffff>200</color> coins", "GET <color=#ffffffff>200</color> COINS"},
        {"a <color=#ff0000>red</color> b", "A <color=#ff0000>RED</color> B"},
        {"a <b>x</b>", "A <B>X</B>"},  // only colour tags are kept as they are
        {"<color=#ffffffff", "<COLOR=#FFFFFFFF"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(textcase::ToUpperOutsideColorTags(in), out) << in;
}

TEST_F(LanguageTest, PortuguesePhoneReadsTheSixthCell) {
    TempResources res;
    res.write("Localization.csv", kTable);
    engine::Application::setLanguageOverride("pt_BR");
    LanguageManager* manager = freshManager();
    // Index 4 is the fifth language, and cell 0 holds the key, so the text comes from cell 5, the
    // sixth: Ola.
    EXPECT_EQ(manager->GetString("HELLO"), "Ola");
    EXPECT_EQ(manager->GetCurrentLanguage(), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentLanguage", -1), 4);
}

TEST_F(LanguageTest, LanguageIndexReadsZeroUntilTheFirstLookup) {
    TempResources res;
    res.write("Localization.csv", kTable);
    engine::Application::setLanguageOverride("fr_FR");
    LanguageManager* manager = freshManager();
    // The override says French, but without a lookup the index has not been worked out. Code that
    // needs the real language has to ask for a text first.
    EXPECT_EQ(manager->GetCurrentLanguage(), 0);
    EXPECT_FALSE(manager->localization.has_value());
    EXPECT_EQ(manager->GetString("HELLO"), "Bonjour");
    EXPECT_EQ(manager->GetCurrentLanguage(), 7);
}

TEST_F(LanguageTest, TextsGetHighlightTagsAndPlaceholders) {
    TempResources res;
    res.write("Localization.csv", kTable);
    LanguageManager* manager = freshManager();
    EXPECT_EQ(manager->GetString("COMMA"), "Hello, world");
    // The double angle brackets become a colour tag around the same text.
    EXPECT_EQ(manager->GetString("HL"), "Get <color=#ffffffff>200</color> now");
    // One argument replaces both XXX and leaves YYY as written. The second argument, on the next
    // line, fills YYY.
    EXPECT_EQ(manager->GetString("PAIR", "7"), "7 and 7 then YYY <<!>>");
    EXPECT_EQ(manager->GetString("PAIR", "7", "8"), "7 and 7 then 8 <<!>>");
    // An unknown key gives this fixed text in all three forms of the call, so it reaches the
    // screen instead of stopping the game.
    EXPECT_EQ(manager->GetString("NOPE"), "String not found!");
    EXPECT_EQ(manager->GetString("NOPE", "7"), "String not found!");
    EXPECT_EQ(manager->GetString("NOPE", "7", "8"), "String not found!");
}

TEST_F(LanguageTest, DuplicateKeysKeepTheFirstRowAndShortRowsAreNotFound) {
    TempResources res;
    res.write("Localization.csv", kTable);
    engine::Application::setLanguageOverride("de_DE");
    LanguageManager* manager = freshManager();
    EXPECT_EQ(manager->GetString("HELLO"), "Hallo");
    // The SHORT row has a key and one text. German needs cell 2, which is not there, so the key
    // counts as unknown instead of falling back to English.
    EXPECT_EQ(manager->GetString("SHORT"), "String not found!");
    EXPECT_EQ(debugCount("[Warning] [LanguageManager] key (HELLO) is given twice; the first row is kept"), 1);
    EXPECT_EQ(debugCount("[Warning] [LanguageManager] key (SHORT) has no text in column 2"), 1);
    EXPECT_EQ(Debug::logList().size(), 2u);
    // The table has seven rows with a key. The second HELLO and the German-less SHORT are left
    // out, which leaves five.
    EXPECT_EQ(manager->localization->size(), 5u);

    LanguageManager* english = freshManager();
    // Setting the override after the manager was made is early enough, since the language is read
    // at the first lookup. The German index from the lookups above does not carry over to this
    // manager.
    engine::Application::setLanguageOverride("en_GB");
    EXPECT_EQ(english->GetString("SHORT"), "only English");
}

TEST_F(LanguageTest, MissingTableWarnsAndEveryKeyIsNotFound) {
    TempResources res;
    engine::Application::setLanguageOverride("ru_RU");
    LanguageManager* manager = freshManager();
    EXPECT_EQ(manager->GetString("HELLO"), "String not found!");
    // The language is worked out even when the table is missing.
    EXPECT_EQ(manager->GetCurrentLanguage(), 8);
    EXPECT_EQ(manager->GetString("ANY"), "String not found!");
    // Two lookups, one warning: the failed load is not tried again for the second key.
    EXPECT_EQ(debugCount("[Warning] [LanguageManager] load asset error: Localization"), 1);
}

TEST_F(LanguageTest, ShippedTableHasEveryKeyOnceInAllNineLanguages) {
    // No TempResources is made in this test, so this reads the real table.
    auto asset = engine::Resources::LoadText("Localization");
    ASSERT_TRUE(asset);
    const std::string all = asset->text();
    std::set<std::string> keys;
    std::vector<Cells> rows;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\n', start);
        // The last line may lack a line end. It is then cut at the end of the text, and start
        // moves past the size, which ends the loop.
        if (end == std::string::npos) end = all.size();
        std::string line = all.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        // Uses the manager's own splitter, so a quoting mistake in the table shows up here just as
        // the game would see it.
        Cells cells = LanguageManager::SplitCells(line);
        // One key and nine languages.
        EXPECT_EQ(cells.size(), 10u) << line;
        EXPECT_TRUE(keys.insert(cells[0]).second) << "twice: " << cells[0];
        for (const std::string& cell : cells) EXPECT_FALSE(cell.empty()) << line;
        rows.push_back(cells);
    }
    EXPECT_GE(rows.size(), 30u);
    // Translated, not copied: few texts read the same as the English one.
    for (size_t column = 2; column < 10; ++column) {
        int same = 0;
        // The size check comes first because a short row was only reported above and is still in
        // the list; indexing it without the check would read past its end.
        for (const Cells& r : rows) same += r.size() == 10 && r[column] == r[1];
        EXPECT_LE(same, 2) << "column " << column;
    }
    // Placeholders survive translation.
    for (const Cells& r : rows) {
        for (const char* marker : {"XXX", "{0}", "{1}"}) {
            // Only markers that the English text uses are demanded of the other languages.
            if (r[1].find(marker) == std::string::npos) continue;
            for (size_t column = 2; column < r.size(); ++column)
                EXPECT_NE(r[column].find(marker), std::string::npos) << r[0] << " column " << column;
        }
    }

    for (const char* locale :
         {"en_US", "de_DE", "it_IT", "es_ES", "pt_BR", "ja_JP", "zh_CN", "fr_FR", "ru_RU"}) {
        engine::Application::setLanguageOverride(locale);
        // A new manager for each locale makes the first lookup choose the column afresh.
        LanguageManager* manager = freshManager();
        for (const std::string& key : keys) EXPECT_NE(manager->GetString(key), "String not found!") << key;
    }
    // Duplicate keys and missing columns are logged, so an empty log covers both for all nine
    // languages.
    EXPECT_TRUE(Debug::logList().empty());
}

// ---- the manager in the scene -----------------------------------------------

struct BallStandIn : engine::Behaviour {
    // Stands in for the scene object that creates the manager when it wakes.
    void Awake() override { LanguageManager::SingletonAndCreate(false, false); }
};
// Looks at the manager before the current load has made one. The results are static because the
// component is destroyed with its scene while the test still needs them; -1 means that there was
// no manager.
struct EarlyWaker : engine::Behaviour {
    static inline int seenLanguage = -1;
    static inline std::string seenText;
    void Awake() override {
        LanguageManager* manager = LanguageManager::Singleton();
        seenLanguage = manager ? manager->GetCurrentLanguage() : -1;
        seenText = manager ? manager->GetString("HELLO") : "";
    }
};

TEST_F(LanguageTest, PreviousManagerAnswersFromItsLastStateUntilTheNewOneIsMade) {
    TempResources res;
    res.write("Localization.csv", kTable);
    engine::Application::setLanguageOverride("fr_FR");
    engine::SceneDesc scene{"Game", [] {
                                engine::GameObject::Create("Ball")->AddComponent<BallStandIn>();
                                engine::GameObject::Create("Early")->AddComponent<EarlyWaker>();
                            }};
    // Puts EarlyWaker before BallStandIn, although the ball is created first. In the default order
    // it could meet the new manager instead of the one left from the previous load.
    scene.wakeOrder = {{std::type_index(typeid(EarlyWaker)), -1}};
    world().RegisterScene(scene);
    world().LoadSceneNow("Game");
    EXPECT_EQ(EarlyWaker::seenLanguage, -1);  // none before the first creation
    LanguageManager* first = LanguageManager::Singleton();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "LanguageManager");
    EXPECT_EQ(first->transform()->parent(), nullptr);
    // This lookup gives the first manager its state, index 7 and the loaded table, which the
    // reload below must still find.
    EXPECT_EQ(first->GetString("HELLO"), "Bonjour");

    reload("Game");
    EXPECT_EQ(EarlyWaker::seenLanguage, 7);
    EXPECT_EQ(EarlyWaker::seenText, "Bonjour");
    LanguageManager* second = LanguageManager::Singleton();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetCurrentLanguage(), 0);  // a new manager, table not read yet
    // The old manager answers Singleton() for a while but must not be counted among the live
    // objects.
    EXPECT_EQ(engine::FindObjectsOfType<LanguageManager>().size(), 1u);
}

TEST_F(LanguageTest, ChineseFontIsGivenOnlyWhileSimplifiedChineseIsActive) {
    TempResources res;
    res.write("Localization.csv", kTable);
    auto* label = engine::GameObject::Create<engine::RectTransform>("label")->AddComponent<engine::Text>();
    const auto original = label->font();
    LanguageManager::change2FontCN(label);  // no manager yet
    EXPECT_EQ(label->font(), original);

    engine::Application::setLanguageOverride("fr_FR");
    LanguageManager* french = LanguageManager::SingletonAndCreate(false, false);
    // Without a lookup the index would read 0, and the font check would not be made against French
    // at all.
    french->GetString("HELLO");
    LanguageManager::change2FontCN(label);
    EXPECT_EQ(label->font(), original);
    // A null label has to be accepted without a crash.
    LanguageManager::change2FontCN(nullptr);

    // Removes the French manager at once, so that the next SingletonAndCreate makes a new one that
    // picks its language from the changed override.
    engine::DestroyImmediate(french->gameObject());
    engine::Application::setLanguageOverride("zh_CN");
    LanguageManager* chinese = LanguageManager::SingletonAndCreate(false, false);
    EXPECT_EQ(chinese->GetString("HELLO"), "Nihao");
    LanguageManager::change2FontCN(label);
    ASSERT_TRUE(label->font());
    EXPECT_EQ(label->font()->name(), engine::Font::kSimplifiedChineseName);

    // A font set by the game takes the place of the default one, and a label that already has the
    // default is switched over.
    auto own = std::make_shared<engine::Font>("Screen CN", engine::Font::kCjkPath, 2);
    LanguageManager::setChineseFont(own);
    LanguageManager::change2FontCN(label);
    EXPECT_EQ(label->font(), own);
}

class LocalizedTextTest : public LanguageTest {
protected:
    // Builds the label while its object is inactive, because the text is filled when the component
    // is enabled and textID has to be set by then. Pass false for active to set more fields first
    // and activate the object yourself.
    LocalizedText* makeLabel(const std::string& key, bool active = true) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("label");
        go->SetActive(false);
        text_ = go->AddComponent<engine::Text>();
        auto* localized = go->AddComponent<LocalizedText>();
        localized->textID = key;
        if (active) go->SetActive(true);
        return localized;
    }
    // The Text of the label made last; a second makeLabel call in a test replaces it.
    engine::Text* text_ = nullptr;
};

TEST_F(LocalizedTextTest, FillsItsTextWhenEnabledWithPlaceholderAndCapitals) {
    TempResources res;
    res.write("Localization.csv", kTable);
    engine::Application::setLanguageOverride("de_DE");
    LanguageManager::SingletonAndCreate(false, false);

    LocalizedText* plain = makeLabel("REWARD", false);
    plain->XXX = "200";
    plain->gameObject()->SetActive(true);
    // The number is put in for XXX and the brackets become a colour tag, so both replacements work
    // together in one text.
    EXPECT_EQ(text_->text(), "Hol dir <color=#ffffffff>200</color> M\xC3\xBCnzen");

    LocalizedText* loud = makeLabel("REWARD", false);
    loud->XXX = "200";
    loud->capitalized = true;
    loud->gameObject()->SetActive(true);
    // Capitals are applied to the finished text but skip the colour tags, and the umlaut is raised
    // as well.
    EXPECT_EQ(text_->text(), "HOL DIR <color=#ffffffff>200</color> M\xC3\x9CNZEN");

    // Enabling again refreshes it.
    text_->setText("stale");
    // Switches the component off and on while the object stays active; that alone must bring the
    // stale text up to date.
    loud->setEnabled(false);
    loud->setEnabled(true);
    EXPECT_EQ(text_->text(), "HOL DIR <color=#ffffffff>200</color> M\xC3\x9CNZEN");
}

TEST_F(LocalizedTextTest, RandomColourComesFromTheGradient) {
    TempResources res;
    res.write("Localization.csv", kTable);
    LanguageManager::SingletonAndCreate(false, false);
    LocalizedText* label = makeLabel("HELLO", false);
    label->randomColor = true;
    const engine::Color teal(0, 0.5f, 0.5f, 1);
    // Both ends of the gradient hold the same colour and the same alpha, so any random point on it
    // gives one known result. The alpha comes from the second list, 0.25, not from the 1 in teal.
    label->colorRange.SetKeys({{teal, 0}, {teal, 1}}, {{0.25f, 0}, {0.25f, 1}});
    label->gameObject()->SetActive(true);
    EXPECT_EQ(text_->text(), "Hello");
    EXPECT_NEAR(text_->color().g, 0.5f, 1e-5);
    EXPECT_NEAR(text_->color().a, 0.25f, 1e-5);
}

TEST_F(LocalizedTextTest, WithoutALiveManagerTheTextStaysUntouched) {
    TempResources res;
    res.write("Localization.csv", kTable);
    LocalizedText* label = makeLabel("HELLO", false);
    // Placed before activation, so a label that wrote anything on being enabled would overwrite
    // it.
    text_->setText("as placed");
    label->gameObject()->SetActive(true);
    EXPECT_EQ(text_->text(), "as placed");

    // A destroyed manager's last state serves stale readers, not labels.
    LanguageManager* manager = LanguageManager::SingletonAndCreate(false, false);
    engine::DestroyImmediate(manager->gameObject());
    // Makes sure the old state can still be reached. Otherwise the check below would hold simply
    // because there was no manager to ask.
    ASSERT_NE(LanguageManager::Singleton(), nullptr);
    label->UpdateText();
    EXPECT_EQ(text_->text(), "as placed");
}

}  // namespace
