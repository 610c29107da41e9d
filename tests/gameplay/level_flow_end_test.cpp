// Winning and failing a level: the finish menu, the level raise, the coin
// multiplier, the reward-level rule, the revive menu and the play time.
#include "engine/platform/application.h"
#include "tests/gameplay/level_flow_fixture.h"

using engine::PlayerPrefs;
using flowtest::FlowTest;

namespace {

class LevelEndTest : public FlowTest {};

TEST_F(LevelEndTest, WinRaisesTheLevelCreditsTheCoinsAndStartsTheNextSceneAtOnce) {
    BaseManager::currentLevel = 11;
    BaseManager::currentCoin = 40;
    PlayerPrefs::SetInt("FailCount", 2);
    playing(30);
    lm()->tmpLevelCoin = 7;
    // The serial grows with a scene load, so comparing it later shows that the next stage really
    // loaded.
    const uint64_t serial = tw.world().sceneSerial();

    lm()->Win();
    // Everything up to the pause below is the work Win does at once; the level raise, the saved
    // values and the finish menu come from the routine that follows.
    EXPECT_EQ(LevelManager::stat, userstat::EVENT);
    EXPECT_FALSE(lm()->isActive);
    EXPECT_TRUE(body()->isKinematic());
    EXPECT_TRUE(LevelManager::go2Next);
    EXPECT_FLOAT_EQ(lm()->progression->fillAmount(), 1.f);
    EXPECT_TRUE(ui()->coinx5btn->activeSelf());
    EXPECT_EQ(BaseManager::currentLevel, 11) << "the level rises only after the routine's pause";

    seconds(0.2);
    EXPECT_EQ(BaseManager::currentLevel, 12);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", -1), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount", -1), 0);
    EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
    EXPECT_TRUE(lm()->finishMenu->activeSelf());
    EXPECT_EQ(text(lm()->finishLevelText), "Level 12 complete!");
    // 7 coins and the level bonus (12 + 1) / 5.
    EXPECT_EQ(lm()->tmpLevelCoin, 9);
    EXPECT_EQ(lm()->cointRate, 5);
    EXPECT_EQ(lm()->finishMoreCoins->text(), "Coin bonus X5");
    EXPECT_FALSE(lm()->finishGoON->activeSelf());
    EXPECT_TRUE(lm()->finishCoin->activeSelf());
    EXPECT_TRUE(lm()->finishMoreCoin->activeSelf());

    // The finish menu's plain coins: credited, then the next stage loads.
    lm()->AddDropCoin(lm()->tmpLevelCoin, true, 0.1f, 0.1f, false);
    // Stops at the reload or after 120 frames, so a load that does not happen fails the next check
    // instead of hanging the test.
    for (int i = 0; i < 120 && tw.world().sceneSerial() == serial; ++i) tw.step();
    EXPECT_GT(tw.world().sceneSerial(), serial);
    // 40 coins held plus the 9 of this level, credited once without the multiplier.
    EXPECT_EQ(BaseManager::currentCoin, 49);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", -1), 49);
    EXPECT_EQ(PlayerPrefs::GetInt("currentLevel", -1), 12);
    // The reloaded scene started the next run without the menu.
    tw.step();
    EXPECT_FALSE(LevelManager::go2Next);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_EQ(BaseManager::currentLevel, 12);
    EXPECT_GT(BaseManager::Instance()->platforms.size(), 1u);
}

TEST_F(LevelEndTest, TheRoutineRunsOncePerWin) {
    BaseManager::currentLevel = 3;
    playing(5);
    lm()->Win();
    seconds(0.3);
    ASSERT_EQ(BaseManager::currentLevel, 4);
    // A second Next after the finished routine must not raise the level again, or a repeated call
    // would skip a level.
    lm()->Next();
    seconds(0.3);
    EXPECT_EQ(BaseManager::currentLevel, 4);
}

struct RateCase {
    int levelBefore;  // currentLevel when the level is won
    int gametype;
    int gameMode;
    int rate;
};

TEST_F(LevelEndTest, CoinMultiplierFollowsTheLevelJustWon) {
    // The rate follows the level number as it stands after the routine: 2 and 7 give 5, 4 gives 4,
    // and 1, 3 and 5 give 2. A normal win from 1 therefore reads 2, while a hell stage at 2 reads
    // 2 unraised; both pay 5.
    const RateCase cases[] = {
        {0, 0, 0, 2},
        {1, 0, 0, 5},
        {2, 0, 0, 2},
        {3, 0, 0, 4},
        {4, 0, 0, 2},
        {6, 0, 0, 5},
        // Dig mode always doubles; a hell stage keeps the level unraised.
        {1, 2, 0, 2},
        {6, 2, 0, 2},
        {2, 0, 3, 5},
        {4, 0, 3, 4},
    };
    for (const RateCase& c : cases) {
        BaseManager::currentLevel = c.levelBefore;
        BaseManager::gametype = c.gametype;
        BaseManager::GameMode = c.gameMode;
        playing(3);
        lm()->Win();
        seconds(0.3);
        EXPECT_EQ(lm()->cointRate, c.rate)
            << "level " << c.levelBefore << " type " << c.gametype << " mode " << c.gameMode;
        // Dig mode and hell stages keep the level; other wins add one.
        const int raised = c.gametype == 2 || c.gameMode != 0 ? c.levelBefore : c.levelBefore + 1;
        EXPECT_EQ(BaseManager::currentLevel, raised);
    }
}

TEST_F(LevelEndTest, CoinButtonsFollowTheCoinsCollected) {
    struct Case {
        int coins;
        bool goOn, coinButtons, x5;
    };
    for (const Case& c :
         {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, true, true}}) {
        // Starting from level 0 keeps the level bonus at 0, because (1 + 1) / 5 rounds down, so
        // the coin count in the case is the one the menu sees.
        BaseManager::currentLevel = 0;
        // Switched off before each case, so that a button left on by the previous one cannot pass
        // as a result.
        ui()->coinx5btn->SetActive(false);
        lm()->tmpLevelCoin = c.coins;
        playing(3);
        lm()->Win();
        seconds(0.3);
        EXPECT_EQ(lm()->finishGoON->activeSelf(), c.goOn) << c.coins;
        EXPECT_EQ(lm()->finishCoin->activeSelf(), c.coinButtons) << c.coins;
        EXPECT_EQ(lm()->finishMoreCoin->activeSelf(), c.coinButtons) << c.coins;
        EXPECT_EQ(ui()->coinx5btn->activeSelf(), c.x5) << c.coins;
    }
}

TEST_F(LevelEndTest, OfflineFinishMenuAlwaysOffersTheWayOn) {
    playing(10);
    // Coins collected before the network went away.
    lm()->tmpLevelCoin = 4;
    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    lm()->Win();
    seconds(0.3);
    EXPECT_TRUE(lm()->finishNoInternet->activeSelf());
    EXPECT_TRUE(lm()->finishGoON->activeSelf());
}

TEST_F(LevelEndTest, RewardLevelFollowsEveryFifthLevelInNormalPlayOnly) {
    struct Case {
        int levelBefore, gametype, gameMode, usecoin, nextRewards;
    };
    const Case cases[] = {
        {4, 0, 0, 1, 0},    // the level shown as 5
        {4, 0, 0, 0, -1},   // without the remote switch
        {5, 2, 0, 1, -1},   // the reward level itself (shown as 6)
        {9, 2, 0, 1, -1},   // a dig-mode win keeps the level: no loop
        {19, 0, 4, 1, -1},  // a hell stage keeps the level: no loop
        {6, 0, 0, 1, -1},
    };
    for (const Case& c : cases) {
        BaseManager::currentLevel = c.levelBefore;
        BaseManager::gametype = c.gametype;
        BaseManager::GameMode = c.gameMode;
        BaseManager::usecoin = c.usecoin;
        // 7 is neither expected outcome, so a match proves that Win wrote the value, even when it
        // writes -1.
        LevelManager::nextRewards = 7;
        playing(3);
        lm()->Win();
        EXPECT_EQ(LevelManager::nextRewards, c.nextRewards) << "level " << c.levelBefore + 1;
        // Lets the routine finish before the next case sets the level; otherwise its delayed raise
        // would land in that case.
        seconds(0.3);
    }
}

TEST_F(LevelEndTest, FirstTenLevelsRecordFailsAndSeconds) {
    BaseManager::currentLevel = 9;
    PlayerPrefs::SetInt("FailCount", 3);
    // The half second is dropped: 42.5 is recorded as 42.
    playing(42.5);
    lm()->Win();
    EXPECT_EQ(BaseManager::DieTimes[9], 3);
    EXPECT_EQ(BaseManager::PlayTimes[9], 42);
    EXPECT_EQ(PlayerPrefs::GetString("strPlayTimes"), "0,0,0,0,0,0,0,0,0,42,0");
    seconds(0.3);

    // Index 10 is past the recorded range of 0 to 9, so its five fails leave the last entry at 0
    // and the 3 from index 9 stands.
    BaseManager::currentLevel = 10;
    PlayerPrefs::SetInt("FailCount", 5);
    playing(20);
    lm()->Win();
    EXPECT_EQ(PlayerPrefs::GetString("strDieTimes"), "0,0,0,0,0,0,0,0,0,3,0");
}

TEST_F(LevelEndTest, HazardFailOpensTheReviveMenu) {
    layers(10);
    BaseManager::currentLevel = 2;
    PlayerPrefs::SetInt("FailCount", 1);
    lm()->currentPlayformId = 4;
    // Switched on first, so that the later check proves Fail hid it.
    lm()->restartBTN->SetActive(true);
    playing(6);

    lm()->Fail();
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
    EXPECT_FALSE(lm()->isActive);
    EXPECT_EQ(lm()->scoreInRow, 0);
    EXPECT_TRUE(body()->isKinematic());
    EXPECT_TRUE(lm()->restartMenu->activeSelf());
    EXPECT_FALSE(lm()->restartBTN->activeSelf());
    EXPECT_FALSE(ui()->InfoBox->activeSelf());
    EXPECT_TRUE(ui()->gameScence->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount", 0), 2);
    // Layer 4 of 11: floor(400 / 10).
    EXPECT_EQ(lm()->progressUI->text(), "40% complete");
    const engine::Vector3 scale = lm()->transform()->localScale();
    EXPECT_FLOAT_EQ(scale.x, 2.3f);
    EXPECT_FLOAT_EQ(scale.y, 1.7f);
    EXPECT_EQ(lm()->playTime, 6);
    EXPECT_EQ(PlayerPrefs::GetInt("playTime", 0), 6);
    // The seconds played so far are kept for a revive, so that the attempt can go on counting from
    // them.
    EXPECT_NEAR(LevelManager::_durTime, 6.0, 0.01);
    EXPECT_TRUE(lm()->restartADBTN->activeSelf());
}

TEST_F(LevelEndTest, HellFailKeepsTheBestPercentAndHidesTheAdvertRevive) {
    layers(100);
    BaseManager::GameMode = 3;
    // A stored best of 40 lies between the two attempts, 37 and 55, so one run must keep it and
    // the other replace it.
    BaseManager::setHellData(3, 40);
    PlayerPrefs::SetInt("FailCount", 1);

    // With 100 layers the platform index equals the percentage.
    lm()->currentPlayformId = 37;
    playing(4);
    lm()->Fail();
    EXPECT_EQ(lm()->nowScore->text(), "37%");
    EXPECT_EQ(lm()->bestScore->text(), "40%");
    EXPECT_FALSE(lm()->newRecord->gameObject()->activeSelf());
    EXPECT_FALSE(lm()->restartADBTN->activeSelf());
    // A fail in a hell stage leaves the fail count alone, unlike a fail in a normal level.
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount", 0), 1);

    lm()->currentPlayformId = 55;
    playing(4);
    lm()->Fail();
    EXPECT_EQ(BaseManager::getHellData(3), 55);
    EXPECT_TRUE(lm()->newRecord->gameObject()->activeSelf());
    EXPECT_EQ(lm()->newRecord->text(), "New record!\n55");
    EXPECT_EQ(lm()->nowScore->text(), "55%");
    EXPECT_EQ(lm()->bestScore->text(), "55%");
}

TEST_F(LevelEndTest, PlayTimeCountsEachSecondOfAnAttemptOnce) {
    layers(10);
    lm()->currentPlayformId = 5;
    PlayerPrefs::SetInt("playTime", 100);
    lm()->playTime = 100;
    playing(6);
    lm()->Fail();
    EXPECT_EQ(lm()->playTime, 106);

    lm()->Revive();
    ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    // Moves the clock on by 4 seconds of play after the revive.
    tw.clock().advance(4);
    lm()->Win();
    EXPECT_EQ(BaseManager::PlayTimes[0], 10) << "the level's time is the whole attempt";
    seconds(0.3);
    // 6 s before the fail and 4 s after the revive, each counted once.
    EXPECT_EQ(lm()->playTime, 110);
    EXPECT_EQ(PlayerPrefs::GetInt("playTime", 0), 110);
    EXPECT_EQ(text(lm()->finishTimeText), "Time: 10 s");
    // Cleared after the win, so the next attempt does not inherit these seconds.
    EXPECT_EQ(LevelManager::_durTime, 0);
}

TEST_F(LevelEndTest, ClockSetBackAddsNoPlayTime) {
    layers(10);
    lm()->playTime = 50;
    // The attempt "started" in the future: the clock went back.
    LevelManager::stat = userstat::PLAYING;
    // Elapsed time would come out as -300 seconds; it has to count as 0, or the total would fall
    // from 50 to -250.
    LevelManager::startTime = engine::DateTime::Now().AddSeconds(300);
    lm()->Fail();
    EXPECT_EQ(lm()->playTime, 50);
    EXPECT_EQ(LevelManager::_durTime, 0);

    lm()->Revive();
    // Set again after the revive, so that the win has to deal with a start time in the future as
    // well.
    LevelManager::startTime = engine::DateTime::Now().AddSeconds(300);
    lm()->Win();
    EXPECT_EQ(BaseManager::PlayTimes[0], 0);
    seconds(0.3);
    EXPECT_EQ(lm()->playTime, 50);
    EXPECT_EQ(text(lm()->finishTimeText), "Time: 0 s");
}

TEST_F(LevelEndTest, HellStageEndRestartsTheNormalLevel) {
    BaseManager::currentLevel = 21;
    BaseManager::GameMode = 2;
    playing(8);
    // Cleared by hand because it is static; the check after Win then shows that a hell win leaves
    // it alone.
    LevelManager::go2Next = false;
    lm()->tmpLevelCoin = 3;
    lm()->Win();
    EXPECT_FALSE(LevelManager::go2Next) << "a hell win moves on through its restart";
    seconds(0.3);
    EXPECT_EQ(text(lm()->finishLevelText), "THIS STAGE PASSED");
    // The state stays at EVENT here, where a normal win would have reached WAITTING by now.
    EXPECT_EQ(LevelManager::stat, userstat::EVENT);
    // Passing a stage stores 100 percent as its best result, while the normal level stays at 21.
    EXPECT_EQ(BaseManager::getHellData(2), 100);
    EXPECT_EQ(BaseManager::currentLevel, 21);

    const uint64_t serial = tw.world().sceneSerial();
    // Leaves hell mode at once, before the scene reloads; the serial is taken beforehand to detect
    // that reload.
    lm()->NextStage(false);
    EXPECT_EQ(BaseManager::GameMode, 0);
    // The reload waits at the menu with the stage list open.
    EXPECT_FALSE(LevelManager::go2Next);
    seconds(0.3);
    EXPECT_GT(tw.world().sceneSerial(), serial);
}

}  // namespace
