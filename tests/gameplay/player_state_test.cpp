/*
 * Loads the player's state from the store through the tower's GetBaseData() and checks both the
 * static fields of BaseManager and what is written back. A test seeds PlayerPrefs or the fields,
 * calls load(), and may load again to stand for a later level or launch. Static fields outlive a
 * load, so several tests set them to another value first to show where a result came from. The
 * clock is moved by hand, which makes changes of day exact. Setters are called after a load, since
 * they work on the lists and balances it has filled.
 */
#include <gtest/gtest.h>

#include "data/LanguageManager.h"
#include "engine/core/datetime.h"
#include "engine/storage/player_prefs.h"
#include "tests/gameplay/tower_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::TowerTest;

namespace {

// 2027-01-01 12:00:00 UTC is the manual clock's start; zero local offset.
constexpr int64_t kDay = 86400LL * 1000000LL;

class PlayerStateTest : public TowerTest {
protected:
    // The key is set before the scene is built, so it is already in place when a test first calls
    // load().
    void SetUp() override {
        TowerTest::SetUp();
        // Settled, so no case request is started by the loads.
        PlayerPrefs::SetInt("updated", 1);
        scene = gameplaytest::BuildTowerScene();
    }
    void load() { scene.tower->GetBaseData(); }
    gameplaytest::TowerScene scene;
};

}  // namespace

TEST_F(PlayerStateTest, FirstLaunchWritesTheDefaults) {
    PlayerPrefs::DeleteAll();
    // DeleteAll() has just removed the value written by SetUp(), so it has to be set again to keep
    // the load from starting a request.
    PlayerPrefs::SetInt("updated", 1);
    load();
    EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn", -1), 1);
    EXPECT_EQ(BaseManager::vibrateOn, 1);
    EXPECT_EQ(PlayerPrefs::GetString("strShopData"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(PlayerPrefs::GetString("strHellData"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(PlayerPrefs::GetInt("loginDays"), 1);
    EXPECT_EQ(BaseManager::loginDays, 1);
    // The parts are year, month, day, minute and second. Noon on the clock's first day therefore
    // ends in two zeros, and the 12 does not appear.
    EXPECT_EQ(PlayerPrefs::GetString("firstTime"), "2027#1#1#0#0");
    EXPECT_EQ(PlayerPrefs::GetString("lastTime"), "2027#1#1#0#0");
    // The flags are written only to repair a short string.
    EXPECT_FALSE(PlayerPrefs::HasKey("strLevelRewards"));
    // The fifty zeros exist in memory although the key is absent, so code that needs the flags
    // must use the field and not expect a stored string.
    EXPECT_EQ(BaseManager::strLevelRewards, std::string(50, '0'));
    EXPECT_EQ(BaseManager::currentTickets, 3);
    EXPECT_EQ(BaseManager::slevel, 10);
    EXPECT_FLOAT_EQ(BaseManager::casevalue, 0.8f);
    EXPECT_FLOAT_EQ(BaseManager::addvalue, 0.f);
    EXPECT_EQ(BaseManager::roll, 1);
    EXPECT_EQ(BaseManager::strSkin, BaseManager::kDefaultSkinString);
    EXPECT_EQ(BaseManager::currentSkin, 0);
}

TEST_F(PlayerStateTest, SimplifiedChineseHasItsOwnCaseDefaults) {
    engine::Application::setLanguageOverride("zh_CN");
    LanguageManager* lm = LanguageManager::SingletonAndCreate(false, false);
    ASSERT_NE(lm, nullptr);
    // The returned text is not used. The lookup is made before the language index is read, and the
    // load below takes its defaults from that language.
    lm->GetString("CHALLENGE");
    ASSERT_EQ(lm->currentLanguage, 6);
    load();
    EXPECT_EQ(BaseManager::slevel, 5);
    EXPECT_FLOAT_EQ(BaseManager::casevalue, 0.5f);
    EXPECT_FLOAT_EQ(BaseManager::addvalue, 1.0f);
    engine::Application::setLanguageOverride("");
}

TEST_F(PlayerStateTest, DateStampHasNoHourAndNoLeadingZeros) {
    auto t = engine::DateTime::FromParts(2026, 12, 17, 14, 5, 9);
    ASSERT_TRUE(t);
    // The hour 14 is left out, so 14:05:09 contributes just 5 and 9.
    EXPECT_EQ(BaseManager::DateStamp(*t), "2026#12#17#5#9");
}

TEST_F(PlayerStateTest, ANewCalendarDayCountsOnceAndResetsTheAdvertCoins) {
    load();
    PlayerPrefs::SetInt("daycoin", 2);
    tw.clock().advance(3600);  // later the same day
    load();
    // The clock has gone from 12:00 to 13:00 on the same date, so the coins are kept and no login
    // day is added.
    EXPECT_EQ(BaseManager::daycoin, 2);
    EXPECT_EQ(BaseManager::loginDays, 1);

    // This sets the clock exactly 24 hours on, which is 13:00 the next day. The first load counts
    // that day and clears the coins; the second finds the date already recorded and counts
    // nothing.
    tw.clock().setUtcUnixMicros(tw.clock().utcUnixMicros() + kDay);
    load();
    EXPECT_EQ(BaseManager::daycoin, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("daycoin"), 0);
    EXPECT_EQ(BaseManager::loginDays, 2);
    load();
    EXPECT_EQ(BaseManager::loginDays, 2);

    // Going back to an earlier date is a change of date too.
    tw.clock().setUtcUnixMicros(tw.clock().utcUnixMicros() - 3 * kDay);
    load();
    EXPECT_EQ(BaseManager::loginDays, 3);
}

TEST_F(PlayerStateTest, AShortLastTimeStampCountsNoDayAndIsRewritten) {
    load();
    // Four parts where a full stamp has five. Its old date is not compared, so neither the login
    // count nor the coins change, and a complete stamp replaces it.
    PlayerPrefs::SetString("lastTime", "2020#1#1#3");
    PlayerPrefs::SetInt("daycoin", 2);
    load();
    EXPECT_EQ(BaseManager::loginDays, 1);
    EXPECT_EQ(BaseManager::daycoin, 2);
    EXPECT_EQ(PlayerPrefs::GetString("lastTime"), "2027#1#1#0#0");
}

TEST_F(PlayerStateTest, IntListsOfTheWrongCountAreReplacedAndSaved) {
    const std::string zeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // Lists of 0, 3 and 21 values become twenty zeros. A trailing comma still makes twenty parts,
    // the last one empty and read as 0, and the x in the last case costs just its own entry, so
    // the closing 4 survives.
    struct Case {
        std::string stored;
        std::string loaded;
        // The expected number at index 2, which shows that the array was filled along with the
        // text.
        int third;
    } cases[] = {
        {"", zeros, 0},
        {"1,2,3", zeros, 0},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21", zeros, 0},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20", 3},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,0", 3},
        {"0,0,x,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,4", 0},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetString("strHellData", c.stored);
        load();
        EXPECT_EQ(BaseManager::strHellData, c.loaded) << c.stored;
        EXPECT_EQ(BaseManager::hellDatas[2], c.third) << c.stored;
        // The store is checked where a list was replaced or is all zeros; for the other cases the
        // test claims nothing about the saved text.
        if (c.loaded == zeros) {
            EXPECT_EQ(PlayerPrefs::GetString("strHellData"), zeros) << c.stored;
        }
    }
}

TEST_F(PlayerStateTest, ListSettersSaveTheWholeListAndIgnoreIdsOutside) {
    load();
    BaseManager::setHellData(3, 47);
    EXPECT_EQ(PlayerPrefs::GetString("strHellData"), "0,0,0,47,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    // Valid ids run from 0 to 19, so 20 and -1 are the nearest ones outside. Writes to them change
    // nothing and reads give 0.
    BaseManager::setHellData(20, 5);
    BaseManager::setHellData(-1, 5);
    EXPECT_EQ(BaseManager::strHellData, "0,0,0,47,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(BaseManager::getHellData(3), 47);
    EXPECT_EQ(BaseManager::getHellData(20), 0);
    EXPECT_EQ(BaseManager::getHellData(-1), 0);

    BaseManager::setShopData(2, 1);
    // The shop setter adds to the entry instead of replacing it: 1 + 2 = 3. The material setter
    // below adds in the same way, 1 + 1 = 2.
    BaseManager::setShopData(2, 2);
    BaseManager::setShopData(20, 9);
    EXPECT_EQ(BaseManager::shopDatas[2], 3);
    EXPECT_EQ(PlayerPrefs::GetString("strShopData"), "0,0,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

    BaseManager::setMaterialData(6, 1);
    BaseManager::setMaterialData(6, 1);
    BaseManager::setMaterialData(99, 1);
    EXPECT_EQ(PlayerPrefs::GetString("strMaterial"), "0,0,0,0,0,0,2,0,0,0,0,0,0,0,0,0,0,0,0,0");

    // These lists hold eleven entries, so 10 is the last valid id and 11 is already ignored.
    BaseManager::setPlayTimeData(10, 33);
    BaseManager::setPlayTimeData(11, 1);
    BaseManager::setDieTimeData(0, 4);
    BaseManager::setDieTimeData(-3, 4);
    EXPECT_EQ(PlayerPrefs::GetString("strPlayTimes"), "0,0,0,0,0,0,0,0,0,0,33");
    EXPECT_EQ(PlayerPrefs::GetString("strDieTimes"), "4,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(PlayerStateTest, FlagDigitsTable) {
    const std::string fifty = "01" + std::string(48, '0');
    struct Case {
        int index;
        std::string flags;
        int digit;
    } cases[] = {
        {1, fifty, 1},      {0, fifty, 0},       {-1, fifty, -1}, {50, fifty, -1},
        {1, fifty + "0", -1},  // longer than 50: no flag reads
        {2, "00x", -1},     {3, "000", -1},
    };
    // The result is the digit at the index, or -1 when there is none to give: an index outside the
    // text, a character that is not a digit, or a text of more than fifty characters. A caller has
    // to tell -1 from an unclaimed 0.
    for (const Case& c : cases) EXPECT_EQ(BaseManager::GotStrData(c.index, c.flags), c.digit) << c.index << " " << c.flags;
}

TEST_F(PlayerStateTest, ShortLevelRewardFlagsAreRepairedAndSetterStaysInside) {
    // One flag too few. The whole string is replaced by zeros, so the 49 ones are not carried
    // over.
    PlayerPrefs::SetString("strLevelRewards", std::string(49, '1'));
    load();
    EXPECT_EQ(PlayerPrefs::GetString("strLevelRewards"), std::string(50, '0'));
    BaseManager::SetLevelRewardData(3, true);
    // Flags are numbered 0 to 49, so neither this index nor -1 may change or lengthen the string.
    BaseManager::SetLevelRewardData(50, true);
    BaseManager::SetLevelRewardData(-1, true);
    EXPECT_EQ(PlayerPrefs::GetString("strLevelRewards"), "0001" + std::string(46, '0'));
    BaseManager::SetLevelRewardData(3, false);
    EXPECT_EQ(BaseManager::strLevelRewards, std::string(50, '0'));
}

TEST_F(PlayerStateTest, LongLevelRewardFlagsKeepTheirFirstFiftyAndTheRewardsStayOn) {
    PlayerPrefs::SetInt("currentLevel", 30);
    struct Case {
        std::string stored;
        std::string loaded;
        bool logged;
    } cases[] = {
        {"01" + std::string(48, '0'), "01" + std::string(48, '0'), false},
        {"011" + std::string(47, '0') + "1111", "011" + std::string(47, '0'), true},
        {"01" + std::string(98, '1'), "01" + std::string(48, '1'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.size());
        PlayerPrefs::SetString("strLevelRewards", c.stored);
        // Created before the load, so that a message about cut flags is captured; a string of
        // exactly fifty must produce none.
        testsupport::LogCapture log;
        load();
        EXPECT_EQ(BaseManager::strLevelRewards, c.loaded);
        EXPECT_EQ(PlayerPrefs::GetString("strLevelRewards"), c.loaded);
        EXPECT_EQ(log.contains("strLevelRewards"), c.logged);
        // The claims made are kept, and the next row is offered.
        EXPECT_EQ(BaseManager::GotStrData(1, BaseManager::strLevelRewards), 1);
        scene.tower->LevelManage();
        // The search skips flag 0 and finds the first unclaimed row: 2 in the first case, 3 in the
        // second. The third has no zero left, and the not-found value becomes -1 as an int, which
        // matches the tower's value for no row.
        const int next = static_cast<int>(c.loaded.find('0', 1));
        EXPECT_EQ(scene.tower->LevelRWDID,
                  next < Config::Instance()->levelrewardsdata()->getCount() ? next : -1);
    }
}

TEST_F(PlayerStateTest, SpiritCapStopsGrowthButNeverCutsDown) {
    load();
    const int cap = 30;  // "SpiritMax" of the shipped variable table
    BaseManager::currentSpirit = cap - 2;
    // 28 + 5 would be 33, so the balance stops at 30 and the call still reports success.
    EXPECT_TRUE(BaseManager::AddUserSprite(5, true));
    EXPECT_EQ(BaseManager::currentSpirit, cap);
    BaseManager::currentSpirit = cap + 2;
    // A balance of 32 is already over the cap. The gain is dropped, but the two extra are not
    // taken away.
    EXPECT_TRUE(BaseManager::AddUserSprite(5, true));
    EXPECT_EQ(BaseManager::currentSpirit, cap + 2);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSpirit"), cap + 2);
    BaseManager::currentSpirit = 2;
    // 2 - 3 would be negative, so the call returns false and leaves the balance alone.
    EXPECT_FALSE(BaseManager::AddUserSprite(-3, false));
    EXPECT_EQ(BaseManager::currentSpirit, 2);
}

TEST_F(PlayerStateTest, APaymentTheBalanceCannotCoverIsRefused) {
    load();
    EXPECT_TRUE(BaseManager::AddRiviveMoney(2));
    // The balance of 2 cannot pay 3. It is refused as a whole instead of being paid down to 0, and
    // the stored amount stays the same.
    EXPECT_FALSE(BaseManager::AddRiviveMoney(-3));
    EXPECT_EQ(BaseManager::currentReverseMoney, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney"), 2);
    EXPECT_TRUE(BaseManager::AddHellTicket(1));
    // The three default tickets plus one make four, and the label is updated by the same call.
    EXPECT_EQ(BaseManager::currentTickets, 4);
    EXPECT_EQ(scene.ui->hellTickets->text(), "x4");
}

TEST_F(PlayerStateTest, StoredValuesOutOfRangeReadAsMissing) {
    PlayerPrefs::SetInt("currentLevel", -7);
    PlayerPrefs::SetInt("currentDepth", -1);
    // This one is too large where the two above are negative; a skin number beyond the known range
    // falls back to 0 as well.
    PlayerPrefs::SetInt("currentSkin", 77);
    load();
    EXPECT_EQ(BaseManager::currentLevel, 0);
    EXPECT_EQ(BaseManager::currentDepth, 0);
    EXPECT_EQ(BaseManager::currentSkin, 0);
}

TEST_F(PlayerStateTest, DiamondsSurviveTheNextLevelLoadAndARelaunch) {
    load();
    // The call takes the new total, not an amount to add, so the current balance is included in
    // the argument.
    LevelManager::setPrefs("diamond", BaseManager::currentDiamond + 5);
    tw.world().Shutdown();
    // Clearing the static field makes sure that the 5 found after the load was read from the
    // store.
    BaseManager::currentDiamond = 0;
    // The shutdown ended the old scene, so its pointers must be replaced before load() goes
    // through scene.tower again.
    scene = gameplaytest::BuildTowerScene();
    load();
    EXPECT_EQ(BaseManager::currentDiamond, 5);
    // Closing the store before the next load stands for leaving the game; the diamonds then have
    // to come from what was saved.
    PlayerPrefs::Close();
    BaseManager::currentDiamond = 0;
    load();
    EXPECT_EQ(BaseManager::currentDiamond, 5);
}

TEST_F(PlayerStateTest, TheLevelRowGivesTheGameTypeAndAChallengeShowsItsTitle) {
    PlayerPrefs::SetInt("currentLevel", 9);  // row 10 is a challenge level
    load();
    EXPECT_EQ(BaseManager::gametype, 1);
    EXPECT_TRUE(scene.ui->stageText->activeSelf());
    EXPECT_EQ(scene.ui->stageTitle()->text(), "Challenge");

    // The stored level is unchanged, yet the type goes from 1 to 2: a pending reward takes
    // precedence over the type in the level row.
    LevelManager::nextRewards = 0;
    load();
    EXPECT_EQ(BaseManager::gametype, 2);
    LevelManager::nextRewards = -1;
}

TEST_F(PlayerStateTest, SeasonalDressOfTheTopPlatformIsHidden) {
    engine::GameObject* top = scene.tower->platforms[0].get();
    engine::GameObject* candy = engine::GameObject::Create("candy", top->transform());
    candy->setTag("candy");
    engine::GameObject* web = engine::GameObject::Create("web", top->transform());
    // The tag decides, not the name: this object is called web but is hidden for its tag, while
    // the one below has no such tag and stays visible.
    web->setTag("zhizhu");
    engine::GameObject* other = engine::GameObject::Create("other", top->transform());
    load();
    EXPECT_FALSE(candy->activeSelf());
    EXPECT_FALSE(web->activeSelf());
    EXPECT_TRUE(other->activeSelf());
}
