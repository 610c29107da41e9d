/*
 * Checks how a level's plan is made easier or harder. adaptRow computes a target and takes the
 * GradeSet row nearest to it, remainderShift spends what is left over by moving or adding layers
 * in GradeCount, plannedCount gives the resulting number of layers, and failBlessing moves layers
 * down to grade 2 after repeated fails. The inputs are BaseManager's static fields, stored
 * preferences and the config tables. Override tables must be written before makeScene, and the
 * statics set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "data/Config.h"
#include "engine/core/format.h"
#include "engine/storage/player_prefs.h"
#include "tests/gameplay/tower_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::TowerTest;

namespace {

class DifficultyTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // With the case marked as settled, GetBaseData reads roll, slevel and the rest from the
        // store and sends no request.
        PlayerPrefs::SetInt("updated", 1);
        PlayerPrefs::SetInt("isFirstPlay", 0);
    }
    // Called by each test rather than by SetUp, so that a test can write its override tables
    // first.
    void makeScene() {
        scene = gameplaytest::BuildTowerScene();
        tower = scene.tower;
        // Set here because several tests call adaptRow and the other steps directly, without
        // running CreateLevel first.
        tower->currentdata = Config::Instance()->basedata();
    }
    // How many adaptation lines a build of the level writes.
    int adaptations(int level) {
        // Runs the full path: the old platforms are removed, the level is stored, GetBaseData
        // loads it and CreateLevel builds it. Unlike targetOf, this also covers the conditions
        // that decide whether to adapt at all.
        testsupport::LogCapture log;
        tower->deletePlatforms();
        PlayerPrefs::SetInt("currentLevel", level);
        tower->GetBaseData();
        tower->CreateLevel();
        // The marker has to match the log text letter for letter, including its doubled N.
        return log.count("[GRADELEARNNING]");
    }
    // The target m of the line an adaptation writes.
    float targetOf(int level) {
        testsupport::LogCapture log;
        BaseManager::currentLevel = level;
        tower->adaptRow(level);
        for (const std::string& line : log.lines()) {
            // Skips the 7 characters of the marker and drops the closing bracket at the end of the
            // line: "DVALUE[1.325]" has 13 characters, and 13 - 0 - 8 = 5 leaves "1.325".
            size_t at = line.find("DVALUE[");
            if (at != std::string::npos)
                return static_cast<float>(
                    *engine::fmt::ParseDouble(line.substr(at + 7, line.size() - at - 8)));
        }
        // Without such a line the result is NaN, which fails the comparisons the tests make with
        // it.
        return std::numeric_limits<float>::quiet_NaN();
    }
    void counts(std::initializer_list<std::pair<int, int>> gradeCounts) {
        // Grades that are not listed are set to zero, so nothing is left over from an earlier
        // call.
        tower->GradeCount.fill(0);
        for (auto [g, n] : gradeCounts) tower->GradeCount[static_cast<size_t>(g)] = n;
    }
    gameplaytest::TowerScene scene;
    BaseManager* tower = nullptr;
};

}  // namespace

// Adaptation needs roll 1, an slevel of at most level + 1, a level of at most 100 and an ordinary
// level. At level 10 an slevel of 11 still adapts and 12 does not. The last two rows are refused
// for their type, one through the level's own row and one as a reward level.
TEST_F(DifficultyTest, AdaptationRunsOnlyWhenTheCaseAllowsIt) {
    makeScene();
    struct Case {
        int roll, slevel, level;
        int loadedType;  // through the level's row or a reward level
        bool adapted;
    } cases[] = {
        {1, 11, 10, 0, true},  {1, 12, 10, 0, false}, {1, 10, 8, 0, false},
        {0, 10, 20, 0, false}, {1, 10, 100, 0, true}, {1, 10, 101, 0, false},
        {1, 1, 0, 0, true},    {1, 10, 29, 1, false}, {1, 10, 20, 2, false},
    };
    for (const Case& c : cases) {
        // Written to the store, not to the statics, because adaptations() calls GetBaseData, which
        // would overwrite them.
        PlayerPrefs::SetInt("roll", c.roll);
        PlayerPrefs::SetInt("slevel", c.slevel);
        LevelManager::nextRewards = c.loadedType == 2 ? 0 : -1;
        EXPECT_EQ(adaptations(c.level), c.adapted ? 1 : 0) << c.roll << " " << c.slevel << " " << c.level;
    }
    // The field is static and would otherwise make later tests build a reward level.
    LevelManager::nextRewards = -1;
}

TEST_F(DifficultyTest, TheNearestRowWinsAndATieKeepsTheLowerRow) {
    gameplaytest::ResourceOverride res;
    std::string table =
        "id,type,color,combo,degree1,degree2,degree3,degree4,degree5,degree6,degree7,degree8,degree9,"
        "degree10,"
        "playcount,manual,boost,flash,coin,diamond,crown,pumpin\n";
    for (int n = 1; n <= 300; ++n) {
        // Only rows 10, 20 and 30 are within reach; 10 and 20 both aim at 1.0, 30 at 2.0.
        const std::string pc = n == 10 || n == 30 ? "0.5" : (n == 20 ? "0" : "50");
        table += std::to_string(n) + ",0,0,0,3,0,0,0,0,0,0,0,0,0," + pc +
                 ",,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0\n";
    }
    res.write("GradeSet.csv", table);
    makeScene();
    // A flat curve at 1 adds the same at every level, so it does not favour one row over another.
    tower->BNBCurve = engine::AnimationCurve::Linear(0, 1, 10, 1);
    // With useai off and casevalue 0 the target is simply addvalue: 1.0 matches rows 10 and 20
    // exactly and leaves no remainder, and 1.9 is nearest to row 30, leaving 1.9 - 2.0 = -0.1.
    BaseManager::useai = 0;
    BaseManager::casevalue = 0;
    BaseManager::addvalue = 1.0f;
    BaseManager::Adaptation a = tower->adaptRow(30);
    EXPECT_EQ(a.row, 10);
    EXPECT_FLOAT_EQ(a.remainder, 0.f);
    BaseManager::addvalue = 1.9f;
    a = tower->adaptRow(30);
    EXPECT_EQ(a.row, 30);
    EXPECT_NEAR(a.remainder, -0.1f, 1e-6);
}

TEST_F(DifficultyTest, RecordedTimesSteerTheTarget) {
    makeScene();
    BaseManager::casevalue = 0.8f;
    BaseManager::addvalue = 0.f;
    BaseManager::useai = 1;
    EXPECT_FLOAT_EQ(targetOf(4), 1.325f);
    BaseManager::PlayTimes = {};
    BaseManager::DieTimes = {};
    const float withTimes = targetOf(20);
    BaseManager::useai = 0;
    const float without = targetOf(20);
    // Only the part from the recorded times differs between the two calls. With empty records it
    // is 44.2 / 44 = 1.0045 minus (1 - 1.1), which gives 1.1045.
    EXPECT_NEAR(withTimes - without, (0.f - 44.2f) / -44.f - (10.f / 10.f - 1.1f), 1e-4);
    EXPECT_NEAR(withTimes - without, 1.1045f, 1e-3);
    // Long plays and many fails make it easier; each is capped per level.
    BaseManager::useai = 1;
    BaseManager::PlayTimes.fill(500);
    BaseManager::DieTimes.fill(50);
    // The caps apply before summing, so the absurd records above stop at 1000 and 110 and cannot
    // push the target down without limit.
    EXPECT_EQ(tower->GetPlayTimes(), 1000);
    EXPECT_EQ(tower->GetDieTimes(), 110);
    EXPECT_LT(targetOf(20), withTimes);
}

TEST_F(DifficultyTest, NoRowNearTheTargetKeepsTheLevelsOwnRow) {
    makeScene();
    BaseManager::useai = 0;
    // NaN makes the target NaN, and comparisons with NaN are false, so no row counts as near.
    // Level 40 then keeps row 41, its own, with a remainder of exactly 0.
    BaseManager::casevalue = std::numeric_limits<float>::quiet_NaN();
    testsupport::LogCapture log;
    BaseManager::Adaptation a = tower->adaptRow(40);
    EXPECT_EQ(a.row, 41);
    EXPECT_EQ(a.remainder, 0.f);
    EXPECT_TRUE(log.contains("keeps its own row"));
}

// Grades are visited from high to low, and each pass uses up part of the remainder: 2.0 at grade
// 6, 0.35 at grade 4 and 0.05 at grade 3. A negative remainder moves a layer one grade down for
// each pass; a positive one adds a layer to the grade itself and takes none away.
TEST_F(DifficultyTest, RemainderShiftTable) {
    makeScene();
    struct Case {
        float remainder;
        std::vector<std::pair<int, int>> before;
        std::vector<std::pair<int, int>> after;
    } cases[] = {
        // Two passes at grade 3 (0.12, then 0.07); the last 0.02 is dropped.
        {-0.12f, {{3, 2}}, {{3, 0}, {2, 2}}},
        // Seven passes in single precision (0.4 less seven times 0.05 is just below 0.05).
        {-0.4f, {{3, 10}}, {{3, 3}, {2, 7}}},
        // The count is tested once per grade, so it may go below zero: grade 3
        // ends at -5 (placing nothing) and grade 2 gains all seven.
        {-0.4f, {{3, 2}}, {{3, -5}, {2, 7}}},
        // The layer moved into grade 3 moves on when grade 3 is reached:
        // 0.48 left after grade 6, 0.13 after grade 4, two passes at grade 3.
        {-2.48f, {{6, 1}, {4, 1}}, {{6, 0}, {5, 1}, {4, 0}, {3, -1}, {2, 2}}},
        {2.5f, {{6, 1}, {5, 1}, {4, 1}, {3, 1}}, {{6, 2}, {5, 1}, {4, 2}, {3, 4}}},
        // Empty grades are passed over.
        {0.4f, {{6, 0}, {3, 1}}, {{6, 0}, {3, 8}}},
    };
    // In the case of 2.5, grade 6 takes 2.0, grade 5 needs more than the 0.5 left, grade 4 takes
    // 0.35, and the last 0.15 buys three layers at grade 3, which goes from 1 to 4.
    for (const Case& c : cases) {
        tower->GradeCount.fill(0);
        for (auto [g, n] : c.before) tower->GradeCount[static_cast<size_t>(g)] = n;
        tower->remainderShift(c.remainder);
        for (auto [g, n] : c.after)
            EXPECT_EQ(tower->GradeCount[static_cast<size_t>(g)], n) << c.remainder << " grade " << g;
    }
}

TEST_F(DifficultyTest, APositiveRemainderGrowsThePlanByTheCountsHeldBefore) {
    gameplaytest::ResourceOverride res;
    res.write("GradeSet.csv",
              "id,type,color,combo,degree1,degree2,degree3,degree4,degree5,degree6,degree7,degree8,degree9,"
              "degree10,"
              "playcount,manual,boost,flash,coin,diamond,crown,pumpin\n"
              "1,0,0,0,4,0,0,0,0,0,0,0,0,0,0,,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0\n");
    makeScene();
    BaseManager::gametype = 0;
    BaseManager::uhelix = 0;
    counts({});
    // With no counts held there is no grade to spend the remainder on, so the plan stays at the 4
    // layers of the table row.
    EXPECT_EQ(tower->plannedCount(0, 1, 0, false, 3, 2.5f), 4);
    counts({{6, 1}, {4, 1}});
    // Grade 6: one (2.0), grade 4: one (0.35); 0.15 is left.
    EXPECT_EQ(tower->plannedCount(0, 1, 0, false, 3, 2.5f), 6);
    // A negative remainder only moves layers between grades, so the total does not change.
    EXPECT_EQ(tower->plannedCount(0, 1, 0, false, 3, -2.5f), 4);
}

// A table count at the end of int once overflowed the pass count.
TEST_F(DifficultyTest, FailBlessingTakesAnyTableCount) {
    // The plan below holds three layers, so at most three can end in grade 2, however large the
    // difference between fails and table count is.
    struct Case {
        int blessCount, fails, passes;
    } cases[] = {{INT_MIN, 0, 3}, {INT_MIN, INT_MAX, 3}, {INT_MAX, INT_MAX, 0}, {-1, INT_MIN, 0}};
    gameplaytest::ResourceOverride res;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.blessCount) + " " + std::to_string(c.fails));
        std::string vars = "name,value\n";
        // failBlessing takes its count from row 20 of this table; the other rows are zero.
        for (int r = 1; r <= 26; ++r)
            vars += "v" + std::to_string(r) + "," + (r == 20 ? std::to_string(c.blessCount) : "0") + "\n";
        res.write("variable.csv", vars);
        makeScene();
        PlayerPrefs::SetInt("FailCount", c.fails);
        counts({{5, 1}, {3, 2}});
        tower->failBlessing(10);
        EXPECT_EQ(tower->GradeCount[2], c.passes);
        // Takes the scene down, so that the next round builds a new one with the table it has just
        // written.
        engine::World::Get().Shutdown();
    }
}

TEST_F(DifficultyTest, FailBlessingTable) {
    gameplaytest::ResourceOverride res;
    std::string vars = "name,value\n";
    for (int r = 1; r <= 26; ++r) vars += "v" + std::to_string(r) + "," + (r == 20 ? "2" : "0") + "\n";
    res.write("variable.csv", vars);
    makeScene();
    // With a table count of 2, four fails still do nothing, and each further fail adds one pass: 5
    // gives one and 7 gives three. Level 49 is the last that gets help; at 50 the same five fails
    // move nothing.
    struct Case {
        int fails, level, passes;
    } cases[] = {{5, 10, 1}, {4, 10, 0}, {3, 10, 0}, {2, 10, 0}, {7, 10, 3}, {5, 49, 1}, {5, 50, 0}};
    for (const Case& c : cases) {
        PlayerPrefs::SetInt("FailCount", c.fails);
        counts({{5, 1}, {3, 2}, {2, 0}});
        tower->failBlessing(c.level);
        // The plan starts with grade 2 empty, so its count is the number of layers moved.
        int moved = tower->GradeCount[2];
        EXPECT_EQ(moved, std::min(c.passes, 3)) << c.fails << " at " << c.level;
    }
    // One pass: the highest grade loses a layer that ends in grade 2.
    PlayerPrefs::SetInt("FailCount", 5);
    counts({{5, 1}, {3, 2}});
    tower->failBlessing(10);
    // The layer from grade 5 goes all the way to grade 2 in a single pass: grade 4 keeps nothing
    // of it, and the two layers at grade 3 stay.
    EXPECT_EQ(tower->GradeCount[5], 0);
    EXPECT_EQ(tower->GradeCount[4], 0);
    EXPECT_EQ(tower->GradeCount[3], 2);
    EXPECT_EQ(tower->GradeCount[2], 1);
    // A huge stored count ends once nothing is left to move.
    PlayerPrefs::SetInt("FailCount", 2000000000);
    counts({{4, 1}});
    tower->failBlessing(10);
    EXPECT_EQ(tower->GradeCount[4], 0);
    EXPECT_EQ(tower->GradeCount[2], 1);
}
