// The shipped tables the scene and the game read: the skins cover every
// unlock kind, the tables have their rows, and every text key the scene
// shows or the skin table names is in the localisation table in all nine
// languages.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/CSV.h"
#include "data/Config.h"
#include "data/LanguageManager.h"
#include "data/LocalizedText.h"
#include "engine/core/engine.h"
#include "scene/game_scene.h"
#include "tests/support/test_world.h"

namespace {

// The number of cells that must follow the key in each row checked. It changes together with the
// table's columns.
constexpr size_t kLanguages = 9;

// Key to its cells, read straight from the shipped file.
std::map<std::string, std::vector<std::string>> localization() {
    std::map<std::string, std::vector<std::string>> rows;
    // Opened directly, so the check sees the file's own rows. Only the splitting of a line into
    // cells is shared with the game.
    std::ifstream in(engine::paths::resourceDir() / "Localization.csv");
    std::string line;
    while (std::getline(in, line)) {
        // A file with Windows line ends leaves a carriage return on the last cell, which would
        // make an empty last translation look filled.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells = LanguageManager::SplitCells(line);
        const std::string key = cells.front();
        // The key is cut off, so index 0 is the first language. A key that occurs twice keeps its
        // last row.
        rows[key] = std::vector<std::string>(cells.begin() + 1, cells.end());
    }
    return rows;
}

// A failed ASSERT leaves only this helper, so the caller goes on and one run reports each bad key.
void expectTranslated(const std::map<std::string, std::vector<std::string>>& table, const std::string& key) {
    auto it = table.find(key);
    ASSERT_NE(it, table.end()) << "no localisation row for " << key;
    // Checked before the loop, which would otherwise index past the end of a short row.
    ASSERT_EQ(it->second.size(), kLanguages) << key;
    for (size_t i = 0; i < kLanguages; ++i) EXPECT_FALSE(it->second[i].empty()) << key << " column " << i;
}

class ContentTest : public testsupport::WorldTest {
protected:
    void SetUp() override { engine::log::setQuiet(true); }
    void TearDown() override { engine::log::setQuiet(false); }
};

// The kinds overlap: a skin that asks for both a level and coins counts under both. An unused skin
// counts as unused only.
TEST_F(ContentTest, SkinTableHoldsFiftySkinsOfEveryUnlockKind) {
    CSV* skins = Config::Instance()->skindata();
    ASSERT_NE(skins, nullptr);
    std::set<int> ids;
    std::map<std::string, int> kinds;
    for (int row = 1; row <= skins->length; ++row) {
        const int id = skins->getInt(row, "skinid");
        if (id < 0) continue;  // a placeholder cell
        // The insert reports false for an id already seen, so this line both collects the ids and
        // catches duplicates.
        EXPECT_TRUE(ids.insert(id).second) << "skin " << id << " twice";
        EXPECT_LT(id, 50);
        if (skins->getInt(row, "use") == 0) {
            ++kinds["unused"];
            continue;
        }
        if (skins->getInt(row, "open") <= 0) ++kinds["not open"];
        if (skins->getInt(row, "type") == 1) ++kinds["draw"];
        if (skins->getInt(row, "level") > 0) ++kinds["level"];
        if (skins->getInt(row, "dig") > 0) ++kinds["dig"];
        if (skins->getInt(row, "days") > 0) ++kinds["days"];
        if (skins->getInt(row, "coin") > 0) ++kinds["coin"];
        if (skins->getInt(row, "material") > 0) {
            ++kinds["material"];
            // Material counts exist for skins 0 to 19 only.
            EXPECT_LT(id, 20);
        }
    }
    // Negative ids are skipped, and the others are below 50 and distinct, so 50 of them means
    // exactly 0 to 49 without a gap.
    EXPECT_EQ(ids.size(), 50u);
    // A kind that was not met reads as 0 from the map and fails under its own name.
    for (const char* kind : {"level", "dig", "days", "material", "coin", "draw", "not open", "unused"})
        EXPECT_GT(kinds[kind], 0) << kind;
    // The skins owned on a fresh install ask for nothing.
    for (int row = 1; row <= skins->length; ++row) {
        const int id = skins->getInt(row, "skinid");
        if (id != 0 && id != 24 && id != 25) continue;
        for (const char* condition : {"level", "dig", "days", "material", "coin"}) {
            EXPECT_EQ(skins->getInt(row, condition), 0) << "skin " << id << " " << condition;
        }
    }
}

TEST_F(ContentTest, SkinNamesAndDescriptionsAreTranslated) {
    const auto table = localization();
    CSV* skins = Config::Instance()->skindata();
    for (int row = 1; row <= skins->length; ++row) {
        // Only placeholders are skipped: skins marked unused need their translations as well.
        if (skins->getInt(row, "skinid") < 0) continue;
        expectTranslated(table, skins->getString(row, "name"));
        expectTranslated(table, skins->getString(row, "desc"));
    }
}

TEST_F(ContentTest, EveryTextTheSceneShowsIsTranslated) {
    // The scene has to be registered before it can be loaded by name.
    scene::RegisterGameScene();
    tw.load(scene::kGameSceneName);
    const auto table = localization();
    int keys = 0;
    // The argument true includes inactive objects, so the texts of closed dialogs are checked too.
    for (LocalizedText* text : engine::FindObjectsOfType<LocalizedText>(true)) {
        expectTranslated(table, text->textID);
        ++keys;
    }
    // Guards against a scene in which no text was found, where the loop above would pass without
    // checking anything.
    EXPECT_GT(keys, 10);
    // Set by code on the scene's labels and buttons.
    for (const char* key : {"Yes", "No", "BEST_SCORE", "PASSED", "USETIME", "GETRATE", "PROGRESS",
                            "NEW_RECORD", "COINBOOST", "NONETWORK", "ADNOTREADY", "GETREWARDSCOIN",
                            "HELLSTAGELIMIT", "NOTICKET", "DEPTH", "BONUS_1", "BONUS_2", "BONUS_3"})
        expectTranslated(table, key);
}

TEST_F(ContentTest, BalancingTablesAreComplete) {
    Config* config = Config::Instance();
    EXPECT_EQ(config->basedata()->length, 300);
    EXPECT_EQ(config->rewardsdata()->length, 300);
    // The stage count comes from the table itself and may be 1 to 19. Each stage then needs a name
    // and a description.
    const int stages = config->helldata()->length;
    EXPECT_GT(stages, 0);
    EXPECT_LE(stages, 19);
    for (int row = 1; row <= stages; ++row) {
        EXPECT_FALSE(config->helldata()->getString(row, "name").empty()) << row;
        EXPECT_FALSE(config->helldata()->getString(row, "desc").empty()) << row;
    }
    EXPECT_EQ(config->vardata()->length, 26);
    EXPECT_GT(config->levelrewardsdata()->length, 0);
    EXPECT_GT(config->pumpindata()->length, 0);
}

}  // namespace
