/*
 * Builds whole levels in a tower scene and checks the resulting stack of layers: counts, names,
 * heights, yaws, the finish and the boxes on screen. The usual order is to set preferences or
 * replace a level table, call makeScene, then call build, which clears the previous run and
 * creates a level from the saved level number. Results are read back from tower->platforms, where
 * entry 0 is the top platform and a finish, if the level has one, comes last. Static members of
 * BaseManager and LevelManager also steer what is built, so tests that change GameMode or
 * nextRewards put them back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "data/Config.h"
#include "engine/storage/player_prefs.h"
#include "tests/gameplay/tower_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::TowerTest;

namespace {

const char* kHeader =
    "id,type,color,combo,degree1,degree2,degree3,degree4,degree5,degree6,degree7,degree8,degree9,degree10,"
    "playcount,manual,boost,flash,coin,diamond,crown,pumpin\n";

// A level row: type, combo, the ten degree counts, manual and boost cells.
std::string row(int id, int type, int combo, std::vector<int> degrees, const std::string& manual = "",
                const std::string& boost = "0#0#0") {
    // Pads short lists with zeros and cuts long ones to ten, so the cells after the degrees stay
    // under their header columns.
    degrees.resize(10, 0);
    std::string s = std::to_string(id) + "," + std::to_string(type) + ",0," + std::to_string(combo);
    for (int d : degrees) s += "," + std::to_string(d);
    return s + ",0.3," + manual + "," + boost + ",0#0#0,0#0#0,0#0#0,0#0#0,0#0#0\n";
}

class LevelBuilderTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        PlayerPrefs::SetInt("updated", 1);
        PlayerPrefs::SetInt("roll", 0);
        PlayerPrefs::SetInt("isFirstPlay", 0);
    }
    // Kept out of SetUp so that a test can change preferences or write its own table before the
    // scene exists.
    void makeScene() {
        scene = gameplaytest::BuildTowerScene();
        tower = scene.tower;
    }
    // A run start of level L: old layers and pillar go, the state reloads, the level builds.
    void build(int level) {
        tower->deletePlatforms();
        // Iterates over a copy of the child list, because destroying a piece at once changes the
        // list being walked.
        for (engine::Transform* piece : std::vector<engine::Transform*>(scene.mainBranch->transform()->children()))
            engine::DestroyImmediate(piece->gameObject());
        tw.step(1);
        // The build continues from these two values, so they are put back by hand; the first layer
        // then stands at -15 whatever was built before.
        tower->currentYOffset = -15;
        tower->constructAngle = 0;
        // The saved level counts from 0 while table ids count from 1: build(0) uses row 1. It must
        // be saved before GetBaseData, which reloads the state.
        PlayerPrefs::SetInt("currentLevel", level);
        tower->GetBaseData();
        tower->CreateLevel();
    }
    int entries() const { return static_cast<int>(tower->platforms.size()); }
    engine::GameObject* entry(int i) const { return tower->platforms[static_cast<size_t>(i)].get(); }
    bool endsWithFinish() const { return entries() > 1 && entry(entries() - 1)->CompareTag("Finish"); }
    float yawOf(int i) const { return entry(i)->transform()->eulerAngles().y; }
    float heightOf(int i) const { return entry(i)->transform()->position().y; }

    // The ASSERT lines leave this helper but not the calling test, so a loop over levels goes on
    // after a bad one; what tells the levels apart in the output.
    void expectPlayable(const std::string& what, bool finish = true) {
        ASSERT_GT(entries(), 1) << what;
        EXPECT_EQ(endsWithFinish(), finish) << what;
        for (int i = 0; i < entries(); ++i) {
            engine::GameObject* layer = entry(i);
            ASSERT_NE(layer, nullptr) << what;
            if (layer->CompareTag("Finish")) {
                EXPECT_EQ(i, entries() - 1) << what;
                continue;
            }
            // Fewer solid sectors than the full ring means at least one gap for the ball to fall
            // through.
            EXPECT_LT(gameplaytest::solidSectors(layer), towertemplates::kSectors) << what << " layer " << i;
            if (i > 0) {
                // Equal heights pass, since a stage without parts stacks its layers at one height.
                EXPECT_LE(heightOf(i), heightOf(i - 1)) << what << " layer " << i;
            }
        }
    }

    gameplaytest::TowerScene scene;
    BaseManager* tower = nullptr;
};

}  // namespace

TEST_F(LevelBuilderTest, EveryLevelOfTheShippedTableBuildsWithAFinishAndAWayDown) {
    PlayerPrefs::SetInt("roll", 1);
    makeScene();
    for (int level = 0; level < 300; ++level) {
        build(level);
        expectPlayable("level " + std::to_string(level + 1));
        EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
        EXPECT_TRUE(scene.level->isActive);
    }
}

TEST_F(LevelBuilderTest, TheHelixLayoutBuildsEveryLevelToo) {
    PlayerPrefs::SetInt("uhelix", 1);
    makeScene();
    // Samples every third level, 100 builds from level 1 to level 298.
    for (int level = 0; level < 300; level += 3) {
        build(level);
        expectPlayable("helix level " + std::to_string(level + 1));
    }
}

TEST_F(LevelBuilderTest, EveryHellStageBuilds) {
    makeScene();
    // Mode 0 is normal play, so stages start at 1, and the last one is one below the table's
    // count.
    const int stages = Config::Instance()->helldata()->getCount() - 1;
    // Without a lower bound, an empty table would let the loop below pass without building
    // anything.
    ASSERT_GE(stages, 10);
    ASSERT_LE(stages, 19);
    for (int stage = 1; stage <= stages; ++stage) {
        BaseManager::GameMode = stage;
        build(25);
        expectPlayable("hell stage " + std::to_string(stage));
        const std::string name = Config::Instance()->helldata()->getString(stage, "name");
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(scene.ui->stageTitle()->text(), name);
        EXPECT_TRUE(scene.ui->HelInfoBox->activeSelf());
        EXPECT_FALSE(scene.ui->InfoBox->activeSelf());
    }
    // GameMode is static and outlives this test's scene, so a stage left here could leak into the
    // next test.
    BaseManager::GameMode = 0;
}

TEST_F(LevelBuilderTest, RewardLevelsDigWithAFinishOrEndlessly) {
    makeScene();
    for (int infinity : {0, 1}) {
        PlayerPrefs::SetInt("infinity", infinity);
        // A value of 0 or more in nextRewards makes the next build a dig level, and -1 means none.
        // The level index is the reward plus 4: reward 0 goes with index 4, the level shown as 5.
        for (int reward : {0, 5, 30, 60, 75}) {
            LevelManager::nextRewards = reward;
            build(reward + 4);
            EXPECT_EQ(BaseManager::gametype, 2);
            // With infinity set to 1 the stack must have no finish, so the helper is told to
            // expect its absence.
            expectPlayable("reward level " + std::to_string(reward), infinity == 0);
            EXPECT_TRUE(scene.ui->depthBox->activeSelf());
            EXPECT_FALSE(scene.ui->progressBox->activeSelf());
        }
    }
    LevelManager::nextRewards = -1;
}

TEST_F(LevelBuilderTest, DegreeLayoutPlacesThePlannedCount) {
    gameplaytest::ResourceOverride res;
    // Three layers of grade 1, two of grade 2 and one of grade 3, which makes six regular layers.
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 0, 0, {3, 2, 1}));
    makeScene();
    build(0);
    // Top platform, six regular layers, the finish.
    ASSERT_EQ(entries(), 8);
    EXPECT_TRUE(endsWithFinish());
    EXPECT_EQ(tower->GradeCount[1], 3);
    EXPECT_EQ(tower->GradeCount[3], 1);
    // Grade steps of the degree layout: 15, 15, 15, 15, 15, 17.5.
    EXPECT_FLOAT_EQ(tower->currentYOffset, -15 - 5 * 15 - 17.5f);
    // The offset moves down once after each regular layer, ending at -15 - 75 - 17.5 = -107.5, and
    // the finish is placed there.
    EXPECT_FLOAT_EQ(heightOf(7), tower->currentYOffset);
}

TEST_F(LevelBuilderTest, ComboRunsFollowTheirLayerWithTheNextYaw) {
    gameplaytest::ResourceOverride res;
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 0, 3, {12}));
    makeScene();
    build(0);
    // Drawn positions may repeat, and a repeated one gives a single run, so the set removes
    // duplicates. Positions 4, 7, 7 would mean two runs, 8 copies and 1 + 12 + 8 + 1 = 22 entries.
    std::set<int> positions(tower->comboList.begin(), tower->comboList.begin() + 3);
    for (int p : positions) {
        EXPECT_GE(p, 2);
        EXPECT_LE(p, 10);
    }
    const int copies = 4 * static_cast<int>(positions.size());
    ASSERT_EQ(entries(), 1 + 12 + copies + 1);
    // Walk the stack: after regular layer k of a combo position, four copies
    // share the next regular layer's yaw.
    int index = 1;
    for (int k = 1; k <= 12; ++k) {
        const std::string name = entry(index)->name();
        ++index;
        if (positions.count(k)) {
            const float runYaw = yawOf(index);
            for (int c = 0; c < 4; ++c, ++index) {
                EXPECT_EQ(entry(index)->name(), name);
                EXPECT_NEAR(yawOf(index), runYaw, 1e-3);
            }
            // After four copies index stands on regular layer k + 1. Behind layer 12 comes the
            // finish, whose yaw is not compared.
            if (k < 12) {
                EXPECT_NEAR(yawOf(index), runYaw, 1e-3) << "regular layer after the run";
            }
        }
    }
}

// Five combos are asked for, but three layers leave no room for a position: the list starts with
// -1 and no copies are added.
TEST_F(LevelBuilderTest, AShortLevelHasNoComboPositions) {
    gameplaytest::ResourceOverride res;
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 0, 5, {3}));
    makeScene();
    build(0);
    EXPECT_EQ(entries(), 1 + 3 + 1);
    EXPECT_EQ(tower->comboList[0], -1);
}

// Two parts are too few for a manual layout, so the degree counts decide. Grade 3 parts would have
// given LayerMid names; the two grade 1 layers are named LayerBegin instead.
TEST_F(LevelBuilderTest, TwoManualPartsAreNoManualLayout) {
    gameplaytest::ResourceOverride res;
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 0, 0, {2}, "3:0:90#3:1:180"));
    makeScene();
    build(0);
    EXPECT_EQ(entries(), 1 + 2 + 1);
    EXPECT_EQ(entry(1)->name().rfind("LayerBegin", 0), 0u);
}

TEST_F(LevelBuilderTest, ManualPartsPlaceTheirTemplatesAtTheirYaw) {
    gameplaytest::ResourceOverride res;
    // Each part reads grade:template:yaw, and # separates the parts.
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 0, 0, {}, "9:7:45#3:2:120#5#0:1:200"));
    makeScene();
    build(0);
    ASSERT_EQ(entries(), 1 + 4 + 1);
    // Grade 9 counts as 6 (hell); index 7 is beyond its five templates: 0.
    EXPECT_EQ(entry(1)->name(), "LayerHell0");
    EXPECT_NEAR(yawOf(1), 45, 1e-3);
    EXPECT_EQ(entry(2)->name(), "LayerMid2");
    EXPECT_NEAR(yawOf(2), 120, 1e-3);
    // A part of fewer fields repeats the previous one.
    EXPECT_EQ(entry(3)->name(), "LayerMid2");
    EXPECT_NEAR(yawOf(3), 120, 1e-3);
    EXPECT_EQ(entry(4)->name(), "LayerBegin1");
    EXPECT_NEAR(yawOf(4), 200, 1e-3);
    // The step belongs to the layer above: 18 below the hell layer gives -33, then 17.5 below the
    // mid layer gives -50.5.
    EXPECT_FLOAT_EQ(heightOf(2), -15 - 18);
    EXPECT_FLOAT_EQ(heightOf(3), -15 - 18 - 17.5f);
}

TEST_F(LevelBuilderTest, ManualPartsThatAreNotNumbersAreSkipped) {
    gameplaytest::ResourceOverride res;
    // The first part has no numbers, the second a negative template index, the third a yaw that is
    // not finite. One usable part still gives a manual layout, so the minimum applies to the parts
    // as written, not to those that survive.
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 0, 0, {}, "a:b:c#1:-2:30#2:0:nan#2:1:60"));
    makeScene();
    build(0);
    ASSERT_EQ(entries(), 1 + 1 + 1);
    EXPECT_EQ(entry(1)->name(), "LayerEasy1");
}

TEST_F(LevelBuilderTest, AHellStageWithoutPartsPlacesThreeBeginLayersAtOneHeight) {
    gameplaytest::ResourceOverride res;
    // Drops the header's newline so that the two extra columns of the hell table can be appended
    // to the same line.
    res.write("GradeSetHell.csv", std::string(kHeader).substr(0, std::string(kHeader).size() - 1) + ",name,desc\n" +
                                      "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0,Flat,Test\n");
    makeScene();
    BaseManager::GameMode = 1;
    // GameMode 1 selects row 1 of the hell table, so the level number 3 does not pick the row.
    build(3);
    BaseManager::GameMode = 0;
    ASSERT_EQ(entries(), 1 + 3 + 1);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(entry(i)->name(), "LayerBegin1");
        EXPECT_NEAR(yawOf(i), 0, 1e-3);
        EXPECT_FLOAT_EQ(heightOf(i), -15);
    }
}

TEST_F(LevelBuilderTest, AboveLevel300ThePlanComesFromRow300AndTheCountsFromTheLevelsRow) {
    gameplaytest::ResourceOverride res;
    std::string table = kHeader;
    // Row 2 has one layer more than the others, which shows which row each figure came from. Index
    // 301 wraps to row 2, as 301 % 300 + 1 does.
    for (int n = 1; n <= 300; ++n) table += row(n, 0, 0, n == 2 ? std::vector<int>{1, 1} : std::vector<int>{1});
    res.write("GradeSet.csv", table);
    makeScene();
    const int L = 301;
    build(L);
    // Row 2 gives grades 1 and 2, one each; extras 50 (grade 4), 15 (grade 5), 0 (grade 6).
    EXPECT_EQ(tower->GradeCount[1], 1);
    EXPECT_EQ(tower->GradeCount[2], 1);
    EXPECT_EQ(tower->GradeCount[4], 50);
    EXPECT_EQ(tower->GradeCount[5], 15);
    // The plan: row 300's one layer plus the same extras: 66, one short of the counts.
    EXPECT_EQ(entries(), 1 + 66 + 1);
}

TEST_F(LevelBuilderTest, HelixStackStopsAtThePlannedBound) {
    makeScene();
    PlayerPrefs::SetInt("uhelix", 1);
    // Each count is divided by three, so 6 gives two layers. The lists belong to the tower, so
    // they can be filled only after makeScene.
    for (auto* list : {&tower->beginCount, &tower->easyCount, &tower->midCount, &tower->hardCount,
                       &tower->harderCount, &tower->hellCount})
        list->assign(91, 6);  // two layers of each grade
    build(10);
    EXPECT_EQ(tower->GradeCount[5], 2);
    EXPECT_EQ(tower->GradeCount[6], 2);
    const int combos = Config::Instance()->basedata()->getInt(11, "combo");
    std::set<int> positions(tower->comboList.begin(), tower->comboList.begin() + combos);
    // Six grades with two layers each make 12. Without combos the bound of 8 cuts the stack short;
    // one combo lifts it to 16, and all 12 fit.
    const int regular = std::min(12, 8 + 8 * combos);
    EXPECT_EQ(entries(), 1 + regular + 4 * static_cast<int>(positions.size()) + 1);
    // Helix steps: 15 begin, 17.5 easy, 18 from mid on.
    EXPECT_FLOAT_EQ(heightOf(1), -15);
    EXPECT_FLOAT_EQ(heightOf(2), -30);
    EXPECT_FLOAT_EQ(heightOf(3), -45);
    EXPECT_FLOAT_EQ(heightOf(4), -62.5f);
}

TEST_F(LevelBuilderTest, ADigRowOfTheNormalTableUsesTheFirstCounts) {
    gameplaytest::ResourceOverride res;
    // Here the row's type cell, 2, switches to dig mode, without a pending reward level.
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 2, 0, {4}));
    makeScene();
    PlayerPrefs::SetInt("infinity", 0);
    build(0);
    EXPECT_EQ(BaseManager::gametype, 2);
    // Entry 1 of the count lists: no index below 0 is read.
    EXPECT_EQ(tower->GradeCount[1], tower->beginCount[1] / 3);
    expectPlayable("dig row");
}

TEST_F(LevelBuilderTest, ACountCellOutOfRangeCountsAsNothing) {
    gameplaytest::ResourceOverride res;
    // A huge count and a negative one both become 0, leaving just the two grade 1 layers between
    // top and finish.
    res.write("GradeSet.csv", std::string(kHeader) + row(1, 0, 0, {2, 1000000000, -4}));
    makeScene();
    build(0);
    EXPECT_EQ(tower->GradeCount[2], 0);
    EXPECT_EQ(tower->GradeCount[3], 0);
    EXPECT_EQ(entries(), 1 + 2 + 1);
}

TEST_F(LevelBuilderTest, DeletePlatformsKeepsOnlyTheTopPlatform) {
    makeScene();
    build(5);
    engine::GameObject* top = entry(0);
    // Copied before the deletion, because platforms shrinks; a Ref reads as empty once its object
    // is destroyed, so it can be checked afterwards.
    std::vector<engine::Ref<engine::GameObject>> built(tower->platforms.begin() + 1, tower->platforms.end());
    tower->deletePlatforms();
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(entry(0), top);
    tw.step(1);
    for (auto& layer : built) EXPECT_FALSE(layer.get());
}

TEST_F(LevelBuilderTest, TheTutorialHintShowsUntilTheFirstTouch) {
    // SetUp stored 0 under this key; removing it brings back the state of a first play.
    PlayerPrefs::DeleteKey("isFirstPlay");
    makeScene();
    engine::GameObject* hint = engine::GameObject::Create("hint");
    // Hidden beforehand, so that the check proves the build switched it on.
    hint->SetActive(false);
    tower->m_Beginer_RightLeft = hint;
    build(0);
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(LevelBuilderTest, DigModeShowsTheDepth) {
    makeScene();
    PlayerPrefs::SetInt("currentDepth", 5);
    LevelManager::nextRewards = 0;
    build(4);
    LevelManager::nextRewards = -1;
    EXPECT_EQ(scene.ui->depthBox->GetComponent<engine::Text>()->text(), "Depth: 5");
    EXPECT_TRUE(scene.ui->gameScence->activeSelf());
}

// Both signs of a signed step are equally likely, and the size stays in its
// range, upper end excluded.
TEST_F(LevelBuilderTest, ASignedStepTakesEitherSignEquallyOften) {
    // A fixed seed makes the draws repeatable, so the tolerance below cannot fail at random.
    engine::Random::InitState(11);
    constexpr int kDraws = 20000;
    int up = 0;
    std::set<int> sizes;
    for (int i = 0; i < kDraws; ++i) {
        const int step = BaseManager::signedStep(90, 95);
        if (step > 0) ++up;
        sizes.insert(std::abs(step));
    }
    // Equality checks both directions: each size from 90 to 94 turns up, and 95 does not.
    EXPECT_EQ(sizes, (std::set<int>{90, 91, 92, 93, 94}));
    // Five draws of ten each way: half, within a couple of percent.
    EXPECT_NEAR(static_cast<double>(up) / kDraws, 0.5, 0.02);
}
