// Button-event reports against a real local server, the button-event names,
// and the per-level play record.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/net/web_request.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/platform/system_info.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "services/ClickMinBtn.h"
#include "services/PlayerInfoCollecte.h"
#include "services/UIInfoData.h"
#include "tests/support/http_server.h"
#include "tests/support/test_world.h"

using engine::WebRequest;
using testsupport::HttpServer;

namespace {

// Each test gets a server of its own and one UIInfoData whose base address points at it, so a
// report goes through the real request code and is judged by what the server recorded.
class ReportTest : public testsupport::WorldTest {
protected:
    HttpServer server;
    UIInfoData* info = nullptr;

    void SetUp() override {
        engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // Set before any report can leave. An unrouted path would still be recorded, but answered
        // with 404.
        server.reply(UIInfoData::kEventPath, 200, "ok");
        ASSERT_TRUE(engine::Settings::Set(engine::Settings::kStatsServerUrl, server.baseUrl()));
        info = engine::GameObject::Create("UIInfoData")->AddComponent<UIInfoData>();
    }
    // Frames until the condition holds; the wall-clock limit only guards a hang.
    bool pumpUntil(const std::function<bool()>& condition, double wallSeconds = 20) {
        // Wall time, not game time: step() moves only the manual clock, so a request that never
        // ends would keep the loop going for good.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            step();
            // The server answers on its own thread in real time. Without this pause the loop would
            // race through thousands of frames while waiting for one answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Says only that no request is in flight. It is true at once when none was made and also after
    // an error status, so the tests check the server's records as well.
    bool allAnswered() {
        return pumpUntil([] { return WebRequest::activeCount() == 0; });
    }
};

}  // namespace

TEST_F(ReportTest, OneGetCarriesTheEventWithDeviceChannelLevelAndVersion) {
    // The stored level counts from zero and the report carries the displayed one: 0 goes out as 1,
    // and 41 as 42 in the next test.
    BaseManager::currentLevel = 0;
    EXPECT_EQ(SingletonManager<UIInfoData>::Instance(), info);
    info->GetUIInfoData("UI_btnSetting");
    // The name is logged within the call itself, before any frame has run.
    EXPECT_EQ(Debug::logList().back(), "UI_btnSetting");
    ASSERT_TRUE(allAnswered());

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.path, "/api/VQ/Event.aspx");
    EXPECT_EQ(r.param("id"), engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(r.param("channel"), "google");
    EXPECT_EQ(r.param("level"), "1") << "the displayed level";
    EXPECT_EQ(r.param("version"), "109");
    EXPECT_EQ(r.param("event"), "UI_btnSetting");
    // The raw target fixes the order and spelling of the keys, which the decoded fields above
    // cannot show.
    EXPECT_EQ(r.target, "/api/VQ/Event.aspx?id=" + engine::SystemInfo::deviceUniqueIdentifier() +
                            "&channel=google&level=1&version=109&event=UI_btnSetting");
}

TEST_F(ReportTest, ValuesAreEncodedSoTheyCannotAddKeys) {
    BaseManager::currentLevel = 41;
    // Sent unescaped, this name would be cut at the ampersand and the rest read as a second level
    // field with the value "999 x".
    info->GetUIInfoData("Event_SkinMenu_Skin_3&level=999 x");
    ASSERT_TRUE(allAnswered());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].param("event"), "Event_SkinMenu_Skin_3&level=999 x");
    EXPECT_EQ(requests[0].param("level"), "42");
    // params is a multimap, so an added level key would raise this count to 2 instead of
    // overwriting the real value.
    EXPECT_EQ(requests[0].params.count("level"), 1u);
    EXPECT_NE(requests[0].target.find("&event=Event_SkinMenu_Skin_3%26level%3D999%20x"), std::string::npos)
        << requests[0].target;
}

// Equal names are not merged: each press is a report of its own, even with no frame between them.
TEST_F(ReportTest, TwoPressesInOneFrameSendTwoRequests) {
    info->GetUIInfoData("UI_Mian_OpenSkin");
    info->GetUIInfoData("UI_Mian_OpenSkin");
    ASSERT_TRUE(allAnswered());
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST_F(ReportTest, OfflineSendsNothingAndQueuesNothing) {
    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    // Counted while offline, just before the press: an offline press must not even add its name to
    // the log.
    const size_t logged = Debug::logList().size();
    info->GetUIInfoData("UI_StoreBtnMin");
    EXPECT_EQ(WebRequest::activeCount(), 0);
    EXPECT_EQ(Debug::logList().size(), logged);

    // Mobile data counts as online too. The ten frames give a wrongly queued event time to leave,
    // and it would then show up as a second request below.
    engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    step(10);
    info->GetUIInfoData("UI_StoreBtnPower");
    ASSERT_TRUE(allAnswered());
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].param("event"), "UI_StoreBtnPower");
}

TEST_F(ReportTest, AnEmptyBaseAddressMakesNoRequest) {
    ASSERT_TRUE(engine::Settings::Set(engine::Settings::kStatsServerUrl, ""));
    info->GetUIInfoData("UI_btnSetting");
    EXPECT_EQ(WebRequest::activeCount(), 0);
    step(10);
    EXPECT_EQ(server.requestCount(), 0u);
    // Unlike the offline case, a press with no server address is still logged; only the request is
    // dropped.
    EXPECT_EQ(Debug::logList().back(), "UI_btnSetting");
}

TEST_F(ReportTest, AFailedReportIsLostNotRetried) {
    // Replaces the 200 reply from SetUp, since a path holds one handler.
    server.reply(UIInfoData::kEventPath, 500, "down");
    info->GetUIInfoData("UI_btnSetting");
    ASSERT_TRUE(allAnswered());
    // 120 frames are two seconds of game time, room for a timed retry to start and be counted.
    step(120);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(ReportTest, EachButtonOperationSendsItsName) {
    struct Case {
        // A member pointer lets one loop press every button. The event names don't follow from the
        // method names (ClickedSkin sends UI_SkinBtnMin) and are compared letter for letter, so
        // tidying a spelling here breaks the match.
        void (ClickMinBtn::*op)();
        const char* event;
    } cases[] = {
        {&ClickMinBtn::Mian_OpenSkin, "UI_Mian_OpenSkin"},
        {&ClickMinBtn::ClickedSkin, "UI_SkinBtnMin"},
        {&ClickMinBtn::Mian_ShowShop, "UI_Mian_ShowShop"},
        {&ClickMinBtn::ClickedStore, "UI_StoreBtnMin"},
        {&ClickMinBtn::ClickedBtnResurgence, "UI_StoreBtnResurgence"},
        {&ClickMinBtn::ClickedBtnPower, "UI_StoreBtnPower"},
        {&ClickMinBtn::UISkin_Old, "UI_BtnSkin_Old"},
        {&ClickMinBtn::UISkin_Sign, "UI_BtnSkin_Sign"},
        {&ClickMinBtn::Skin_Choujiang, "Event_SkinSgin_choujiang"},
        {&ClickMinBtn::Skin_ChoujiangADS, "Event_SkinSgin_choujiangADS"},
        {&ClickMinBtn::BtnADSRestart, "Event_IURestart_BtnADSRestart"},
        {&ClickMinBtn::BtnContine, "Event_IURestart_BtnContine"},
        {&ClickMinBtn::CoinClearingDouble, "Event_CoinClearing_Double"},
        {&ClickMinBtn::CoinClearingNoThanks, "Event_CoinClearing_NoThanks"},
        {&ClickMinBtn::PlayeADSGainShieldGet, "Event_PlayeADSGainShield_Get"},
        {&ClickMinBtn::PlayeADSGainShieldOff, "Event_PlayeADSGainShield_Off"},
    };
    auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<ClickMinBtn>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // The server keeps its records for the whole test, so each row checks for growth by one
        // from its own starting count.
        const size_t before = server.requestCount();
        (buttons->*c.op)();
        EXPECT_EQ(Debug::logList().back(), c.event);
        // Waiting inside the loop keeps one request in flight at a time, which makes the last
        // record surely the one of this row.
        ASSERT_TRUE(allAnswered());
        auto requests = server.requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back().param("event"), c.event);
    }
}

TEST_F(ReportTest, ButtonsWithoutTheReporterWarnAndGoOn) {
    // Removed at once rather than at the end of a frame, so the press below already finds no
    // reporter. It must then warn and return without making a request.
    engine::DestroyImmediate(info->gameObject());
    auto* buttons = engine::GameObject::Create("Buttons")->AddComponent<ClickMinBtn>();
    buttons->ClickedSkin();
    EXPECT_EQ(WebRequest::activeCount(), 0);
    EXPECT_NE(Debug::logList().back().find("[Warning] "), std::string::npos);
}

TEST(EventUrl, VersionLosesItsDotsAndEmptyBaseGivesNoAddress) {
    // The level passed in appears unchanged, so the step from stored to displayed level belongs to
    // the caller and not to EventUrl.
    EXPECT_EQ(UIInfoData::EventUrl("http://stats.example", "abc", 1, "1.09", "E"),
              "http://stats.example/api/VQ/Event.aspx?id=abc&channel=google&level=1&version=109&event=E");
    EXPECT_NE(UIInfoData::EventUrl("http://s", "abc", 3, "2", "E").find("&version=2&"), std::string::npos);
    // Every dot goes, not just the first: 1.2.3 becomes 123.
    EXPECT_NE(UIInfoData::EventUrl("http://s", "abc", 3, "1.2.3", "E").find("&version=123&"), std::string::npos);
    EXPECT_EQ(UIInfoData::EventUrl("", "abc", 1, "1.09", "E"), "");
}

namespace {

// The record is a static optional shared by all collectors. The tests pass each moment in, so the
// sums depend on no clock.
class PlayRecordTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        // Mode 0 keeps a record; mode 2, used in the last test, does not.
        BaseManager::gametype = 0;
        collector = engine::GameObject::Create("Collector")->AddComponent<PlayerInfoCollecte>();
    }
    PlayerInfoCollecte* collector = nullptr;
    engine::DateTime at(int hour, int minute, int second) {
        // FromParts yields a value that is dereferenced unchecked, so the parts must form a real
        // time of day. The date is fixed, which leaves the time as the only difference between two
        // moments.
        return *engine::DateTime::FromParts(2027, 3, 4, hour, minute, second);
    }
};

}  // namespace

TEST_F(PlayRecordTest, StartMakesTheRecord) {
    engine::SystemInfo::Override({"Model X", "Phone Y", engine::DeviceType::Handheld, "Android"});
    collector->setStart(at(9, 5, 7), 12);
    ASSERT_TRUE(PlayerInfoCollecte::info.has_value());
    const PlayerInfo& r = *PlayerInfoCollecte::info;
    EXPECT_EQ(r.DeviceID, engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(r.DeviceName, "Phone Y");
    EXPECT_EQ(r.DeviceType, "Handheld");
    EXPECT_EQ(r.deviceModel, "Model X");
    EXPECT_EQ(r.level, 12);
    // The date and the time are padded with zeros and stand three spaces apart.
    EXPECT_EQ(r.fStartTime, "2027-03-04   09:05:07");
    EXPECT_EQ(r.fEndTime, "");
    EXPECT_EQ(r.preStartTime, at(9, 5, 7));
    EXPECT_EQ(r.dTime.Ticks(), 0);
    EXPECT_EQ(r.n_reviveCount, 0);
    engine::SystemInfo::ClearOverride();
}

TEST_F(PlayRecordTest, PausesSumThePlayingTime) {
    collector->setStart(at(10, 0, 0), 1);
    PlayerInfoCollecte::setPause(collector, at(10, 0, 30));
    PlayerInfoCollecte::setActive(collector, at(10, 5, 0));
    PlayerInfoCollecte::setPause(collector, at(10, 5, 15));
    // Only the stretches between a start or resume and the next pause count: 30 s up to 10:00:30,
    // then 15 s from 10:05:00. The four and a half minutes paused between them add nothing.
    EXPECT_DOUBLE_EQ(PlayerInfoCollecte::info->dTime.TotalSeconds(), 45.0);
    // A pause leaves this at the last resume; it is not moved to the time of the pause.
    EXPECT_EQ(PlayerInfoCollecte::info->preStartTime, at(10, 5, 0));
}

TEST_F(PlayRecordTest, DigModeKeepsNoRecordAndPausesChangeNothing) {
    // A record is made first, so the test shows that a start in mode 2 clears an existing one and
    // does not merely skip making it.
    collector->setStart(at(10, 0, 0), 1);
    BaseManager::gametype = 2;
    collector->setStart(at(11, 0, 0), 2);
    EXPECT_FALSE(PlayerInfoCollecte::info.has_value());
    // With no record, pausing and resuming must neither fail nor create one.
    PlayerInfoCollecte::setPause(collector, at(11, 1, 0));
    PlayerInfoCollecte::setActive(collector, at(11, 2, 0));
    EXPECT_FALSE(PlayerInfoCollecte::info.has_value());
}
