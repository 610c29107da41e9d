// The 7-day sign-in in the real scene: the daily roll-over at each scene
// start, and the day cells' got, today and locked looks with the loop reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "progression/Acitivity7DayInit.h"
#include "progression/Activity7dayConfig.h"
#include "scene/scene_check.h"
#include "tests/scene/game_scene_fixture.h"

using engine::PlayerPrefs;

namespace {

// Each test seeds the store and the clock, loads the scene, which does the daily roll-over, and
// then opens the panel, where the cells take their looks. Seeding after the load would come too
// late for the roll-over.
class SignInTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        settledStart();
    }

    // Local noon of the given day (the test clock has no local offset).
    void setToday(int year, int month, int day) {
        // Ticks are 100 ns long, ten to a microsecond, hence the division. Noon of 2 January 1970
        // is 1.5 days after the epoch: 1,296,000,000,000 ticks, or 129,600,000,000 microseconds.
        // Noon also leaves room to move the clock by some hours within the same day.
        const int64_t epoch = engine::DateTime::FromParts(1970, 1, 1)->Ticks();
        const int64_t ticks = engine::DateTime::FromParts(year, month, day, 12, 0, 0)->Ticks();
        tw.clock().setUtcUnixMicros((ticks - epoch) / 10);
    }
    // The panel starts hidden, so it is looked for by walking the world's objects. The first one
    // of that name wins, and the result is null if there is none.
    static engine::GameObject* panel() {
        engine::GameObject* found = nullptr;
        engine::World::Get().ForEachObject([&](engine::GameObject* go) {
            if (!found && go->name() == "7day") found = go;
        });
        return found;
    }
    // Shows the panel directly, without the menu button, and gives the cells two frames to set
    // themselves up.
    void openPanel() {
        panel()->SetActive(true);
        step(2);
    }
    // The cell of a day, by its holder's name.
    static engine::Transform* cell(int day) {
        // The true argument takes in cells that are inactive, so a day can be found before the
        // panel is opened. A day that no cell answers to gives null.
        for (Acitivity7DayInit* c : panel()->GetComponentsInChildren<Acitivity7DayInit>(true))
            if (c->getDayNum() == day) return c->transform();
        return nullptr;
    }
    // Reads the part's own active flag, whatever its parents' state. A part that does not exist
    // counts as not shown.
    static bool shown(int day, const char* part) {
        engine::Transform* t = cell(day)->Find(part);
        return t && t->gameObject()->activeSelf();
    }
    static std::string text(int day, const char* part) {
        return cell(day)->Find(part)->gameObject()->GetComponent<engine::Text>()->text();
    }
    enum class Look { Got, Today, Locked };
    // The look is worked out from three parts: cover and got without nice is Got, nice alone is
    // Today, and the cover alone is Locked. Another mix fails the test and is then reported as
    // Locked.
    static Look look(int day) {
        const bool cover = shown(day, "mengban"), got = shown(day, "picHasGot"), nice = shown(day, "nice");
        if (cover && got && !nice) return Look::Got;
        if (!cover && !got && nice) return Look::Today;
        EXPECT_TRUE(cover && !got && !nice) << "day " << day << " has a mixed look";
        return Look::Locked;
    }
    static engine::Color badge() {
        return panel()->transform()->Find("C/button")->gameObject()->GetComponent<engine::Image>()->color();
    }
    // The panel opened from the menu, as the player opens it.
    void openFromMenu() {
        tapOn(engine::GameObject::Find("Canvas/mainScence/signInButton"));
        step();
        // A failed ASSERT leaves this helper only. The test that called it carries on with the
        // failure recorded.
        ASSERT_TRUE(panel()->activeSelf());
    }
    void tapDay(int day) { tapOn(cell(day)->gameObject()); }
    void tapBadge() { tapOn(panel()->transform()->Find("C/button")->gameObject()); }
    // Coins and revive coins held.
    static std::pair<int, int> wallet() {
        // Returned as a pair, so that one comparison covers both balances and a payment into the
        // wrong one shows up.
        return {BaseManager::currentCoin, BaseManager::currentReverseMoney};
    }
};

TEST_F(SignInTest, TheFirstStartEverIsDayOneAndTheRestAreLocked) {
    setToday(2026, 12, 17);
    loadScene();
    EXPECT_EQ(BaseManager::rewardsTimes, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 1);
    // The stamp is year, month and day without padding, followed by two zeros.
    EXPECT_EQ(PlayerPrefs::GetString("lastrewards"), "2026#12#17#0#0");
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsGot"), 1);
    openPanel();
    EXPECT_EQ(look(1), Look::Today);
    for (int day = 2; day <= 7; ++day) EXPECT_EQ(look(day), Look::Locked) << day;
}

// Each case starts from count 4 with both counters above zero. A roll-over must raise the count to
// 5, clear the counters and write a new stamp, and a start on the same day must leave all of that
// alone.
TEST_F(SignInTest, TheRollOverCountsOnlyTheFirstStartOfADay) {
    struct Case {
        const char* stamp;
        int year, month, day;
        bool rolls;
    };
    // The last two parts play no role: with 41 and 7 in both, 9 March rolls on 10 March and 10
    // March does not. The year does count, as the stamp from the same date a year earlier shows.
    const Case cases[] = {
        {"2024#3#9#41#7", 2024, 3, 10, true},
        {"2024#3#10#41#7", 2024, 3, 10, false},
        // Four parts or fewer always roll.
        {"2024#3#10#41", 2024, 3, 10, true},
        {"", 2024, 3, 10, true},
        {"2024#3#10#5#9", 2025, 3, 10, true},
        // Written without leading zeros: a padded stamp is another day.
        {"2024#03#10#5#9", 2024, 3, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        setToday(c.year, c.month, c.day);
        PlayerPrefs::SetInt("rewardsTimes", 4);
        PlayerPrefs::SetString("lastrewards", c.stamp);
        PlayerPrefs::SetInt("FailCount", 3);
        PlayerPrefs::SetInt("ReviveCount", 2);
        loadScene();
        EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), c.rolls ? 5 : 4);
        EXPECT_EQ(BaseManager::rewardsTimes, c.rolls ? 5 : 4);
        EXPECT_EQ(PlayerPrefs::GetInt("FailCount"), c.rolls ? 0 : 3);
        EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount"), c.rolls ? 0 : 2);
        // Without a roll-over the old stamp stays to the letter, its last two parts included.
        if (c.rolls)
            EXPECT_EQ(PlayerPrefs::GetString("lastrewards"), std::to_string(c.year) + "#" +
                                                                 std::to_string(c.month) + "#" +
                                                                 std::to_string(c.day) + "#0#0");
        else
            EXPECT_EQ(PlayerPrefs::GetString("lastrewards"), c.stamp);
    }
}

TEST_F(SignInTest, ASecondLoadTheSameDayChangesNothing) {
    setToday(2024, 3, 10);
    loadScene();
    // Set between the loads, so that a second roll-over would show by clearing them.
    PlayerPrefs::SetInt("FailCount", 4);
    PlayerPrefs::SetInt("ReviveCount", 1);
    // The clock stood at noon, so an hour more is still the same day.
    tw.clock().advance(3600);
    loadScene();
    EXPECT_EQ(PlayerPrefs::GetInt("rewardsTimes"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FailCount"), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveCount"), 1);
}

// The count is of days with a start, not of calendar days: thirty days pass between the loads, yet
// day 2 comes next.
TEST_F(SignInTest, SkippedDaysAreNotCounted) {
    setToday(2024, 3, 1);
    loadScene();
    setToday(2024, 3, 31);
    loadScene();
    EXPECT_EQ(BaseManager::rewardsTimes, 2);
    openPanel();
    EXPECT_EQ(look(1), Look::Got);
    EXPECT_EQ(look(2), Look::Today);
    EXPECT_EQ(look(3), Look::Locked);
}

TEST_F(SignInTest, EachCellShowsItsDayAndItsRevives) {
    loadScene();
    openPanel();
    // The revive coins of the shipped table, day 1 at index 0. They must be changed along with
    // that table.
    const char* counts[] = {"x1", "x1", "x2", "x2", "x3", "x3", "x5"};
    LanguageManager* lang = LanguageManager::Singleton();
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(text(day, "count"), counts[day - 1]);
        // The seventh day has a text key of its own, and the other six share one that takes the
        // day number.
        const std::string title = lang->GetString(day == 7 ? "7_DAY" : "X_DAY", std::to_string(day));
        EXPECT_EQ(text(day, "Text_has_get"), title);
        EXPECT_EQ(text(day, "HasNotGet/Text_has_not_get"), title);
    }
    // The titles were compared with the same lookup the test makes itself, so this adds that day
    // 7's title really differs from day 6's.
    EXPECT_NE(text(7, "Text_has_get"), text(6, "Text_has_get"));
}

TEST_F(SignInTest, ADayWithoutReviveItemsShowsXZero) {
    loadScene();
    Activity7dayConfig* config = Activity7dayConfig::instance();
    ASSERT_NE(config, nullptr);
    // The old rows are cleared before the new text is loaded, so that days 3 to 7 do not keep
    // their shipped bundles. The replacement has rows for days 1 and 2 only.
    config->_7dayConfig.clear();
    config->text = "noad,coin,revive\n0,10,0\n0,20,3\n";
    config->LoadConfig();
    // The capture starts before the panel opens, because the cells read their bundles, and log a
    // missing one, on opening.
    testsupport::LogCapture log;
    openPanel();
    EXPECT_EQ(text(1, "count"), "x0");
    EXPECT_EQ(text(2, "count"), "x3");
    // No bundle for day 3 at all.
    EXPECT_EQ(text(3, "count"), "x0");
    EXPECT_TRUE(log.contains("no sign-in bundle for day 3"));
}

// Past the seventh day the first six cells stay Got, and the seventh becomes the loop reward. It
// is ready if it was never taken or was taken on an earlier day, and not if it was taken today.
TEST_F(SignInTest, FromDayEightTheSeventhCellOffersTheLoopRewardOnceADay) {
    struct Case {
        int daysBack;  // the last loop reward, this many days ago; -1: never
        const char* text;
        bool ready;
    };
    // Where a text is given it is stored as it is and daysBack is not used. A text that is no date
    // counts as not ready, while 03/09/2024 is the day before the test's 10 March and so is ready.
    const Case cases[] = {{-1, nullptr, true},
                          {1, nullptr, true},
                          {0, nullptr, false},
                          {0, "garbage", false},
                          {-1, "03/09/2024", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : std::to_string(c.daysBack));
        setToday(2024, 3, 10);
        PlayerPrefs::SetInt("rewardsTimes", 9);
        // The stamp is already today's, so the load does not roll over and the count stays at 9.
        PlayerPrefs::SetString("lastrewards", "2024#3#10#0#0");
        if (c.text)
            PlayerPrefs::SetString("SignLoopDate", c.text);
        else if (c.daysBack >= 0)
            PlayerPrefs::SetString("SignLoopDate", engine::DateTime::Now().AddDays(-c.daysBack).ToString());
        else
            PlayerPrefs::DeleteKey("SignLoopDate");
        // loopGet is static and outlives the scene, so a true value from the last case has to be
        // cleared by hand.
        Acitivity7DayInit::loopGet = false;
        loadScene();
        openPanel();
        for (int day = 1; day <= 6; ++day) EXPECT_EQ(look(day), Look::Got) << day;
        EXPECT_EQ(look(7), c.ready ? Look::Today : Look::Got);
        EXPECT_EQ(Acitivity7DayInit::loopGet, c.ready);
        // The badge is white when the reward is ready and an even grey of 137 / 255, about 0.54,
        // when it is not.
        const float g = c.ready ? 1.f : 137.f / 255;
        EXPECT_EQ(badge(), engine::Color(g, g, g, 1));
    }
}

TEST_F(SignInTest, BeforeDayEightTheBadgeKeepsItsLook) {
    // The load rolls the stored 6 over to 7, the last day before the loop begins, so the seventh
    // cell is an ordinary day's.
    PlayerPrefs::SetInt("rewardsTimes", 6);
    loadScene();
    const engine::Color before = badge();
    openPanel();
    EXPECT_EQ(look(7), Look::Today);
    EXPECT_EQ(badge(), before);
    EXPECT_FALSE(Acitivity7DayInit::loopGet);
}

TEST_F(SignInTest, TheMenuButtonOpensThePanelAndCloseHidesIt) {
    loadScene();
    engine::GameObject* button = engine::GameObject::Find("Canvas/mainScence/signInButton");
    ASSERT_NE(button, nullptr);
    ASSERT_FALSE(panel()->activeSelf());
    tapOn(button);
    ASSERT_TRUE(panel()->activeSelf());
    // The cells need a frame after the panel opens before their looks can be read.
    step();
    EXPECT_EQ(look(1), Look::Today);
    tapOn(panel()->transform()->Find("close")->gameObject());
    EXPECT_FALSE(panel()->activeSelf());
}

TEST_F(SignInTest, ACellUnderAHolderThatIsNoDayStaysAsItIs) {
    loadScene();
    engine::Transform* c = cell(3);
    // The day number comes from the holder's name. The rename is done before the panel opens, so
    // the cell meets a name that is no number when it sets itself up.
    c->parent()->gameObject()->setName("third");
    testsupport::LogCapture log;
    openPanel();
    // Day 0 marks a cell without a day. It leaves its title empty and its parts as the scene has
    // them, and logs the reason.
    EXPECT_EQ(c->gameObject()->GetComponent<Acitivity7DayInit>()->getDayNum(), 0);
    EXPECT_EQ(c->Find("Text_has_get")->gameObject()->GetComponent<engine::Text>()->text(), "");
    EXPECT_TRUE(c->Find("nice")->gameObject()->activeSelf());
    EXPECT_TRUE(log.contains("not a day number"));
}

TEST_F(SignInTest, TheSceneCheckNamesAMissingDay) {
    loadScene();
    // Counts the problems that concern the sign-in, so faults elsewhere in the scene do not
    // disturb the numbers. A problem that matches several of the words still counts once.
    auto mentions = [](const std::vector<std::string>& problems) {
        int n = 0;
        for (const std::string& p : problems)
            n += p.find("7day") != std::string::npos || p.find("sign-in") != std::string::npos ||
                 p.find("Activity7dayConfig") != std::string::npos ||
                 p.find("M_7dayShowCheck") != std::string::npos;
        return n;
    };
    EXPECT_EQ(mentions(scene::CheckGameScene()), 0);
    // Removed at once and not at the end of the frame, because the check below runs in this same
    // frame.
    engine::DestroyImmediate(cell(4)->gameObject()->GetComponent<Acitivity7DayInit>());
    cell(5)->Find("mengban")->gameObject()->setName("cover");
    const std::vector<std::string> problems = scene::CheckGameScene();
    // Two things were broken and two problems are expected, so one missing part must not set off
    // further messages.
    EXPECT_EQ(mentions(problems), 2);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "\"7day\" has no cell for day 4"), problems.end());
    EXPECT_NE(std::find(problems.begin(), problems.end(), "sign-in day 5 lacks \"mengban\""), problems.end());
}

// The claim must survive a reload: the panel is built afresh, and only what was stored can still
// tell that day 1 has been paid.
TEST_F(SignInTest, TodaysCellPaysItsBundleOnceAndThenShowsAsGot) {
    setToday(2024, 3, 10);
    loadScene();
    openFromMenu();
    ASSERT_EQ(look(1), Look::Today);
    const auto [coins, revives] = wallet();
    tapDay(1);
    // Day 1 of the shipped table: 50 coins and a revive coin.
    EXPECT_EQ(wallet(), std::make_pair(coins + 50, revives + 1));
    EXPECT_EQ(look(1), Look::Got);
    EXPECT_EQ(PlayerPrefs::GetInt(Acitivity7DayInit::kDayClaimedKey), 1);
    // Neither a second tap nor a reload the same day pays again.
    tapDay(1);
    loadScene();
    openFromMenu();
    EXPECT_EQ(look(1), Look::Got);
    tapDay(1);
    EXPECT_EQ(wallet(), std::make_pair(coins + 50, revives + 1));

    // The next day's cell is today's now, and pays its own bundle.
    setToday(2024, 3, 11);
    loadScene();
    openFromMenu();
    EXPECT_EQ(look(2), Look::Today);
    tapDay(2);
    // Counted from the balance before day 1: 50 and then 100 coins, and one revive coin on each
    // day.
    EXPECT_EQ(wallet(), std::make_pair(coins + 150, revives + 2));
    EXPECT_EQ(look(2), Look::Got);
}

TEST_F(SignInTest, OnlyTodaysCellCanBeClaimed) {
    setToday(2024, 3, 10);
    PlayerPrefs::SetInt("rewardsTimes", 3);
    // The stamp is yesterday's, so the load rolls the count from 3 to 4 and makes day 4 the one
    // that can be claimed.
    PlayerPrefs::SetString("lastrewards", "2024#3#9#0#0");
    loadScene();
    openFromMenu();
    ASSERT_EQ(BaseManager::rewardsTimes, 4);
    const auto before = wallet();
    // A day gone by, days to come, and the loop badge before day 8.
    for (int day : {1, 3, 5, 7}) tapDay(day);
    tapBadge();
    EXPECT_EQ(wallet(), before);
    // The refused taps must leave no trace in the store either, as a claim key or loop date
    // written here could block a later reward.
    EXPECT_FALSE(PlayerPrefs::HasKey(Acitivity7DayInit::kDayClaimedKey));
    EXPECT_FALSE(PlayerPrefs::HasKey("SignLoopDate"));
    tapDay(4);
    EXPECT_EQ(wallet(), std::make_pair(before.first + 200, before.second + 2));
}

// The badge and the seventh cell are two ways to one reward, so each is tried as the first tap and
// then both again. Yesterday's stamp rolls the count from 8 to 9, and yesterday's loop date makes
// the reward ready.
TEST_F(SignInTest, TheLoopRewardIsPaidOnceADayAndStoresTheDate) {
    struct Case {
        const char* what;
        bool byBadge;
    } cases[] = {{"the badge", true}, {"the seventh cell", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setToday(2024, 3, 10);
        PlayerPrefs::SetInt("rewardsTimes", 8);
        PlayerPrefs::SetString("lastrewards", "2024#3#9#0#0");
        PlayerPrefs::SetString("SignLoopDate", engine::DateTime::Now().AddDays(-1).ToString());
        loadScene();
        openFromMenu();
        ASSERT_EQ(look(7), Look::Today);
        const auto [coins, revives] = wallet();
        c.byBadge ? tapBadge() : tapDay(7);
        // The loop reward of the shipped table: 200 coins and two revive coins.
        EXPECT_EQ(wallet(), std::make_pair(coins + 200, revives + 2));
        const auto stored = engine::DateTime::Parse(PlayerPrefs::GetString("SignLoopDate"));
        ASSERT_TRUE(stored.has_value());
        // The date is compared without its time of day, as a claim counts for the whole day.
        EXPECT_EQ(stored->Date(), engine::DateTime::Today());
        EXPECT_EQ(look(7), Look::Got);
        const float grey = 137.f / 255;
        EXPECT_EQ(badge(), engine::Color(grey, grey, grey, 1));
        EXPECT_FALSE(Acitivity7DayInit::loopGet);
        // A second tap of either, or a reload, pays nothing more today.
        tapBadge();
        tapDay(7);
        loadScene();
        openFromMenu();
        tapBadge();
        EXPECT_EQ(wallet(), std::make_pair(coins + 200, revives + 2));
        // The day claim of sign-in day 9 is no cell's: the loop is the reward.
        setToday(2024, 3, 11);
        loadScene();
        openFromMenu();
        EXPECT_EQ(look(7), Look::Today);
        tapBadge();
        // Two loop rewards in all, 2 x 200 coins and 2 x 2 revive coins, the second allowed by the
        // new date.
        EXPECT_EQ(wallet(), std::make_pair(coins + 400, revives + 4));
        // The next case goes back to 10 March, so the stored claims, count and dates of this one
        // have to go first.
        PlayerPrefs::DeleteAll();
    }
}

}  // namespace
