// Stored values at the ends of int meet the game's arithmetic: every sum
// stops at the end instead of wrapping, so nothing saved goes back.
#include <climits>

#include "engine/core/saturating.h"
#include "tests/gameplay/level_flow_fixture.h"

using engine::PlayerPrefs;
using flowtest::FlowTest;

namespace {

class ExtremeValuesTest : public FlowTest {
protected:
    // A relaunch on what the store holds.
    void relaunch() {
        tw.load(flowtest::kFlowScene);
        tw.step();
    }
};

TEST_F(ExtremeValuesTest, AWinAtTheTopOfEveryCounterKeepsItThere) {
    for (const char* key : {"currentLevel", "currentCoin", "currentSpirit", "revivemoney", "currentTickets",
                            "currentCrown", "currentDiamond", "playTime", "loginDays"})
        PlayerPrefs::SetInt(key, INT_MAX);
    PlayerPrefs::SetString("lastTime", "2000#1#1#0#0");
    relaunch();
    ASSERT_EQ(BaseManager::currentLevel, INT_MAX);
    EXPECT_EQ(BaseManager::loginDays, INT_MAX);

    // Passes at the top level: the combo counter grows by the level number.
    playing(30);
    layers(3);
    lm()->transform()->setPosition({0, -1000, 0});
    tw.step(3);
    EXPECT_EQ(lm()->scoreInRow, INT_MAX);

    lm()->tmpLevelCoin = 7;
    lm()->Win();
    seconds(0.3);
    EXPECT_EQ(BaseManager::currentLevel, INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("playTime"), INT_MAX);
    // 7 coins and the level bonus (level + 1) / 5, the level number stopping at the top.
    EXPECT_EQ(lm()->tmpLevelCoin, 7 + INT_MAX / 5);

    EXPECT_TRUE(BaseManager::AddRiviveMoney(5));
    EXPECT_TRUE(BaseManager::AddHellTicket(5));
    EXPECT_TRUE(BaseManager::AddUserSprite(5, false));
    lm()->AddDropCoin(lm()->tmpLevelCoin, false, 0.1f, 0.1f, false);
    seconds(1);
    for (const char* key : {"currentCoin", "currentSpirit", "revivemoney", "currentTickets"})
        EXPECT_EQ(PlayerPrefs::GetInt(key), INT_MAX) << key;
}

TEST_F(ExtremeValuesTest, AFailAtTheTopOfTheCountersKeepsThemThere) {
    for (const char* key : {"FailCount", "playTime", "sessionsCount", "ReviveCount"})
        PlayerPrefs::SetInt(key, INT_MAX);
    relaunch();
    playing(30);
    layers(3);
    lm()->Fail();
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("playTime"), INT_MAX);
    lm()->Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("sessionsCount"), INT_MAX);
}

TEST_F(ExtremeValuesTest, PaymentsFromTheBottomOfIntAreRefused) {
    PlayerPrefs::SetInt("currentCoin", INT_MIN);
    PlayerPrefs::SetInt("revivemoney", INT_MIN);
    relaunch();
    EXPECT_FALSE(BaseManager::AddRiviveMoney(-1));
    EXPECT_FALSE(LevelManager::setPrefs("coin", engine::SatSub(BaseManager::currentCoin, 1)));
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), INT_MIN);
}

}  // namespace
