/*
 * Checks which pickups the tower hangs on its layers and how a broken layer is replaced by a new
 * one at the bottom. Some tests stack plain layers by hand and call the buff or recycling methods
 * directly; others fill the store and run GetBaseData() and then CreateLevel(), so that the level
 * data decides. Results are read by counting tagged objects under the entries of the tower's
 * platform list. Where a pickup's entry is drawn, the tests check totals and the permitted range
 * instead of one fixed place.
 */
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"
#include "gameplay/coin.h"
#include "tests/gameplay/tower_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::TowerTest;

namespace {

class PickupsTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        scene = gameplaytest::BuildTowerScene();
        tower = scene.tower;
    }
    // A tower of n entries: the top platform and n - 1 plain layers 15 apart.
    void stack(int n) {
        // Entry 0 is the top platform already in the scene, so the loop starts at 1. With n = 10
        // the added layers lie at -15 to -135.
        for (int i = 1; i < n; ++i) {
            engine::GameObject* layer =
                engine::Instantiate("LayerBegin0", engine::Vector3(0, -15.f * i, 0),
                                    engine::IdentityQuaternion(), scene.towerRoot->transform());
            tower->platforms.emplace_back(layer);
        }
        // The offset is where the next layer will go, one gap below the last: for n = 10 that is
        // -150. A test that recycles after stacking depends on it.
        tower->currentYOffset = -15.f * n;
    }
    // Pickups hanging from each entry, by tag of the pickup object.
    std::vector<int> pickupsPerEntry(const std::string& tag) const {
        // The result keeps the order of the platform list, so an index in it is also the index of
        // the tower entry.
        std::vector<int> out;
        for (auto& e : tower->platforms) out.push_back(gameplaytest::countTagged(e.get(), tag));
        return out;
    }
    int total(const std::string& tag) const {
        int n = 0;
        for (int c : pickupsPerEntry(tag)) n += c;
        return n;
    }
    gameplaytest::TowerScene scene;
    BaseManager* tower = nullptr;
};

}  // namespace

TEST_F(PickupsTest, AnEarlyStageBoostSitsStraightAt270Degrees) {
    stack(10);
    BaseManager::currentLevel = 4;
    BaseManager::gametype = 0;
    tower->addStageBuff();
    std::vector<int> boosts = pickupsPerEntry("boost");
    // Entry 1 is the first layer under the top platform. The early boost always goes there here,
    // so its exact place can be checked.
    EXPECT_EQ(boosts[1], 1);
    EXPECT_EQ(total("boost"), 1);
    EXPECT_EQ(total("flash"), 0);
    engine::Transform* boost = nullptr;
    for (engine::Transform* c : tower->platforms[1]->transform()->children())
        if (c->CompareTag("boost")) boost = c;
    // Stops the test before the pointer is used, in case no child of entry 1 carries the tag.
    ASSERT_NE(boost, nullptr);
    const engine::Vector3 ball = scene.ball->transform()->position();
    const engine::Vector3 p = boost->position();
    // The pickup sits on a circle of radius 8, shifted by the ball's x and z. At 270 degrees the
    // cosine is 0 and the sine -1, giving x = -ball.x and z = -8 - ball.z; the height is 5 above
    // the layer.
    EXPECT_NEAR(p.x, -ball.x, 1e-5);
    EXPECT_NEAR(p.z, -8.f - ball.z, 1e-5);
    EXPECT_NEAR(p.y, -15.f + 5.f, 1e-5);
    // The position itself, before the transform stores it relative to its layer.
    const engine::Vector3 exact = BaseManager::PickupPosition(270.f, -15.f, ball);
    // The exact cosine would give 0, but single-precision arithmetic leaves this small remainder.
    // It is compared for equality, so a change in how the angle is computed shows up here.
    EXPECT_EQ(exact.x, -3.496911e-7f - ball.x);
    EXPECT_EQ(exact.z, -8.f - ball.z);
    EXPECT_EQ(BaseManager::PickupPosition(270.f, 0, {0, 0, 0}).x, -3.496911e-7f);
    // Worked through: x = 8 - 1 = 7, y = 2 + 5 = 7, z = 0 - 1 = -1.
    EXPECT_EQ(BaseManager::PickupPosition(0.f, 2.f, {1, 0, 1}), engine::Vector3(7, 7, -1));
    EXPECT_EQ(boost->rotation(), engine::IdentityQuaternion());
}

TEST_F(PickupsTest, StageBuffsByLevel) {
    struct Case {
        int level, boosts, flashes;
    } cases[] = {{3, 0, 0}, {8, 1, 0}, {9, 1, 0}, {47, 1, 0}, {48, 1, 1}};
    // Level 3 gets nothing, the boost is there in the cases from 8 on, and the flash joins between
    // 47 and 48. From 9 on, the boost's entry is checked as a range.
    for (const Case& c : cases) {
        tower->deletePlatforms();
        tw.step(1);
        stack(20);
        BaseManager::currentLevel = c.level;
        tower->addStageBuff();
        EXPECT_EQ(total("boost"), c.boosts) << c.level;
        EXPECT_EQ(total("flash"), c.flashes) << c.level;
        if (c.level >= 9) {
            std::vector<int> boosts = pickupsPerEntry("boost");
            for (int i = 0; i < 20; ++i) {
                if (boosts[static_cast<size_t>(i)]) {
                    // The range ends at n - 7, so 20 entries allow 6 to 13. The same rule gives 12
                    // - 7 = 5 for a tower of twelve, which is below 6 and leaves the range empty.
                    EXPECT_TRUE(i >= 6 && i <= 13) << c.level << " entry " << i;
                }
            }
        }
    }
}

TEST_F(PickupsTest, AShortTowerGetsNoLateStageBuff) {
    stack(12);  // entries 6 to 5: nothing to draw from
    BaseManager::currentLevel = 60;
    tower->addStageBuff();
    EXPECT_EQ(total("boost"), 0);
    EXPECT_EQ(total("flash"), 0);
    tower->deletePlatforms();
    stack(5);  // fewer than six entries
    tower->addStageBuff();
    EXPECT_EQ(total("boost"), 0);
}

TEST_F(PickupsTest, ColumnBoostsComeFromTheThirdPartOfTheCell) {
    gameplaytest::ResourceOverride res;
    // Replaces the level table for this test. The rows differ in the boost cell: 0#0#3 asks for
    // three boosts, 0#3 has no third part, and the third part of 0#0#many is not a number, so the
    // last two give none.
    res.write("GradeSet.csv",
              "id,type,color,combo,degree1,degree2,degree3,degree4,degree5,degree6,degree7,degree8,degree9,"
              "degree10,"
              "playcount,manual,boost,flash,coin,diamond,crown,pumpin\n"
              "1,0,0,0,38,0,0,0,0,0,0,0,0,0,0,,0#0#3,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0\n"
              "2,0,0,0,38,0,0,0,0,0,0,0,0,0,0,,0#3,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0\n"
              "3,0,0,0,38,0,0,0,0,0,0,0,0,0,0,,0#0#many,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0\n");
    PlayerPrefs::SetInt("updated", 1);
    PlayerPrefs::SetInt("roll", 0);
    struct Case {
        int level, boosts;
    } cases[] = {{0, 3}, {1, 0}, {2, 0}};
    for (const Case& c : cases) {
        tower->deletePlatforms();
        tw.step(1);
        // The offset is put back by hand because building the previous tower moved it down; the
        // first new layer has to start one gap below the top platform.
        tower->currentYOffset = -15;
        PlayerPrefs::SetInt("currentLevel", c.level);
        // The level number just stored takes effect through this load, so it must come before
        // CreateLevel().
        tower->GetBaseData();
        tower->CreateLevel();
        // An assertion, because the loop below indexes forty entries and would read past the end
        // of a shorter list.
        ASSERT_EQ(tower->platforms.size(), 40u);
        EXPECT_EQ(total("boost"), c.boosts) << c.level;
        std::vector<int> boosts = pickupsPerEntry("boost");
        for (int i = 0; i < 40; ++i) {
            if (boosts[static_cast<size_t>(i)]) {
                // The upper limit again lies seven below the size, 40 - 7 = 33, while column
                // boosts may start as high as entry 2.
                EXPECT_TRUE(i >= 2 && i <= 33) << "entry " << i;
            }
        }
    }
}

TEST_F(PickupsTest, DigLevelsCarryCoinsOnlyOnline) {
    PlayerPrefs::SetInt("updated", 1);
    PlayerPrefs::SetInt("infinity", 1);
    // A value of 0 or more selects a dig level. The field is static, so it is set back to -1 at
    // the end of the test.
    LevelManager::nextRewards = 3;
    PlayerPrefs::SetInt("currentLevel", 7);
    tower->GetBaseData();
    tower->CreateLevel();
    const int online = total("coin");
    // The number of coins is not fixed, so the test asks for some coins here and for a count from
    // 1 to 8 on each pickup.
    EXPECT_GT(online, 0);
    for (auto& e : tower->platforms)
        for (engine::Transform* c : e->transform()->children())
            if (auto* pickup = c->gameObject()->GetComponent<coin>()) {
                EXPECT_GE(pickup->count, 1);
                EXPECT_LE(pickup->count, 8);
            }

    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    tower->deletePlatforms();
    tw.step(1);
    tower->GetBaseData();
    tower->CreateLevel();
    EXPECT_EQ(total("coin"), 0);
    // Layers added by recycling take their coins on a separate path from CreateLevel(), so the
    // offline rule is checked there as well.
    tower->addplatform(tower->platforms[1].get());
    EXPECT_EQ(total("coin"), 0);
    LevelManager::nextRewards = -1;
}

TEST_F(PickupsTest, RecyclingMovesTheBrokenLayerToTheBottom) {
    stack(8);
    // Two layers of grade 3 (LayerMid) and one of grade 4 (LayerHard) remain, enough for three
    // recycles. The fourth gets a LayerHarder, and the empty budget of grade 5 stays at 0 instead
    // of going negative.
    tower->RewardGradeCount = {};
    tower->RewardGradeCount[3] = 2;
    tower->RewardGradeCount[4] = 1;
    scene.level->currentPlayformId = 3;
    // The reference is taken before the entry leaves the list. It reads as null once the object is
    // destroyed, which is how the end of the broken layer is observed.
    engine::Ref<engine::GameObject> broken = tower->platforms[2];
    const float pillarY = scene.mainBranch->transform()->position().y;
    tower->currentYOffset = -120;
    tower->addplatform(broken.get());
    ASSERT_EQ(tower->platforms.size(), 8u);
    // Entry 2 was removed from above the ball's entry 3, so the index drops by one and still names
    // the same layer.
    EXPECT_EQ(scene.level->currentPlayformId, 2);
    // The gap of the two layers after the broken one.
    EXPECT_FLOAT_EQ(scene.mainBranch->transform()->position().y, pillarY - 15);
    engine::GameObject* fresh = tower->platforms.back().get();
    // Finding the text at position 0 means that the name starts with it; whatever follows the
    // prefix is left open.
    EXPECT_EQ(fresh->name().rfind("LayerMid", 0), 0u);
    EXPECT_FLOAT_EQ(fresh->transform()->position().y, -120);
    // The new layer uses the slot at -120 and the next one moves down by 17.5, not by the 15 that
    // stack() uses.
    EXPECT_FLOAT_EQ(tower->currentYOffset, -137.5f);
    EXPECT_EQ(gameplaytest::countTagged(fresh, "coin"), 1);
    EXPECT_EQ(tower->RewardGradeCount[3], 1);
    // The layer leaves the list at once but the object lives on for a while; 130 frames, a little
    // over two seconds, are enough for it to go.
    EXPECT_TRUE(broken.get());
    tw.step(130);
    EXPECT_FALSE(broken.get());

    // Budgets run out grade by grade: mid, hard, then harder for good.
    tower->addplatform(tower->platforms[1].get());
    tower->addplatform(tower->platforms[1].get());
    EXPECT_EQ(tower->platforms.back()->name().rfind("LayerHard", 0), 0u);
    // "LayerHard" is also the beginning of "LayerHarder", so the prefix check above would accept
    // either grade without this one.
    EXPECT_EQ(tower->platforms.back()->name().rfind("LayerHarder", 0), std::string::npos);
    tower->addplatform(tower->platforms[1].get());
    EXPECT_EQ(tower->platforms.back()->name().rfind("LayerHarder", 0), 0u);
    EXPECT_EQ(tower->RewardGradeCount[5], 0);
}

TEST_F(PickupsTest, RecyclingKeepsTheBallIndexAtZeroAndMovesThePillarEveryTime) {
    stack(6);
    scene.level->currentPlayformId = 0;
    float pillarY = scene.mainBranch->transform()->position().y;
    // The gap is that between the two layers after the one taken out.
    const float gap =
        tower->platforms[2]->transform()->position().y - tower->platforms[3]->transform()->position().y;
    // The gap had to be measured before this call, because removing entry 1 shifts the entries
    // behind it.
    tower->addplatform(tower->platforms[1].get());
    // Entry 1 lies below the ball, and an index already at 0 must not become -1.
    EXPECT_EQ(scene.level->currentPlayformId, 0);
    EXPECT_FLOAT_EQ(scene.mainBranch->transform()->position().y, pillarY - gap);

    // A layer not in the list keeps the index; the pillar still moves down by
    // the default gap and a new layer still comes.
    pillarY = scene.mainBranch->transform()->position().y;
    scene.level->currentPlayformId = 2;
    const size_t before = tower->platforms.size();
    engine::GameObject* stray = engine::Instantiate("LayerBegin0");
    tower->addplatform(stray);
    // Nothing is taken out for a stray layer while one is still added, so the list grows instead
    // of keeping its size.
    EXPECT_EQ(tower->platforms.size(), before + 1);
    EXPECT_EQ(scene.level->currentPlayformId, 2);
    EXPECT_FLOAT_EQ(scene.mainBranch->transform()->position().y, pillarY - 15);
}

TEST_F(PickupsTest, TheLastLayersGapIsTheDefault) {
    stack(4);
    scene.level->currentPlayformId = 4;
    const float pillarY = scene.mainBranch->transform()->position().y;
    // No two layers follow the last entry, so there is no distance to measure and the pillar moves
    // by 15.
    tower->addplatform(tower->platforms[3].get());
    EXPECT_FLOAT_EQ(scene.mainBranch->transform()->position().y, pillarY - 15);
}
