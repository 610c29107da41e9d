// The screen controller's set-up at a scene load and its top-level states:
// the main screen only while no run is on, the secondary panels, the hell box,
// the notch layout and the advert notices.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/plexora.h"
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"
#include "tests/services/services_fixture.h"
#include "tests/ui/screens_fixture.h"
#include "ui/DelayHide.h"

using engine::PlayerPrefs;
using screenstest::rectOf;
using screenstest::ScreensTest;

namespace {

// Exercises the screen controller by building a canvas, running frames and reading which boxes are
// active. State that start-up reads, such as the screen size, device model or stored flags, is set
// before build(), and the outcome is checked after build() or after the first step(). The level,
// run state and preference store live outside the canvas, so a test can destroy the canvas and
// build again to act out a new scene load. The advert tests add a simulated store SDK and judge
// start-up by the calls it logged.
int activeChildren(engine::GameObject* box) {
    int n = 0;
    for (engine::Transform* c : box->transform()->children()) n += c->gameObject()->activeSelf();
    return n;
}

void showAllChildren(engine::GameObject* box) {
    for (engine::Transform* c : box->transform()->children()) c->gameObject()->SetActive(true);
}

}  // namespace

TEST_F(ScreensTest, WakeAndStartPrepareTheScreens) {
    build();
    // Checked before the first frame, so build() alone must have hidden this tag; the checks below
    // need the step.
    EXPECT_FALSE(ui->skinTag2->activeSelf());
    step();
    EXPECT_FALSE(ui->transform()->Find("WAITTING")->gameObject()->activeSelf());
    // The revive coins take the spirit display's place.
    EXPECT_FALSE(ui->UISpirit->activeSelf());
    EXPECT_EQ(ui->UIRevive->transform()->localPosition(), engine::Vector3(-200, 500, 0));
    EXPECT_NE(qzutil::SingletonManager<ApplicationManager>::LiveSingleton(), nullptr);
}

// The ratio of width to height decides: 720/1280 is 0.56 and 720/2000 is 0.36, which scale by
// width (0), while 1440/1280 is 1.13 and 1080/1280 is 0.84, which scale by height (1). No step
// runs, so the match must be set by the time build() returns.
TEST_F(ScreensTest, CanvasMatchesTheTighterSide) {
    struct Case {
        int w, h;
        float match;
    } cases[] = {{720, 1280, 0}, {1440, 1280, 1}, {720, 2000, 0}, {1080, 1280, 1}};
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.w, c.h);
        build();
        EXPECT_EQ(canvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight(), c.match)
            << c.w << "x" << c.h;
        engine::DestroyImmediate(canvas);
    }
    // The resolution is global and the last case left 1080x1280, so it is put back by hand;
    // destroying the canvas does not do that.
    engine::Screen::SetResolution(720, 1280);
}

// WAITTING is the one state of the four that brings the main screen back. EVENT counts as busy
// here, just like PLAYING and DEAD.
TEST_F(ScreensTest, ClosingAPanelReturnsToTheMainScreenOnlyWithoutARun) {
    struct Case {
        userstat stat;
        bool mainShown;
    } cases[] = {{userstat::WAITTING, true},
                 {userstat::PLAYING, false},
                 {userstat::EVENT, false},
                 {userstat::DEAD, false}};
    build();
    step();
    for (const Case& c : cases) {
        LevelManager::stat = c.stat;
        ui->mainScence->SetActive(true);
        // Starts each case with every child showing, so that a count of 0 after OpenSecondBox()
        // means it hid them and not that they were off already.
        showAllChildren(ui->secondFuncBox.get());
        ui->OpenSecondBox();
        EXPECT_FALSE(ui->mainScence->activeSelf());
        EXPECT_EQ(activeChildren(ui->secondFuncBox.get()), 0);

        // Stands in for a panel the player opened inside the box; closing the box must hide it
        // again in every state, whatever happens to the main screen.
        ui->secondFuncBox->transform()->GetChild(1)->gameObject()->SetActive(true);
        ui->CloseSecondBox();
        EXPECT_EQ(activeChildren(ui->secondFuncBox.get()), 0) << static_cast<int>(c.stat);
        EXPECT_EQ(ui->mainScence->activeSelf(), c.mainShown) << static_cast<int>(c.stat);

        // In the WAITTING case the main screen has just come back, so this shows the gift box
        // hiding it. In the other cases it is still hidden from the step before.
        ui->OpenGiftBox(3);
        EXPECT_FALSE(ui->mainScence->activeSelf());
        ui->CloseGiftBox(3);
        EXPECT_EQ(ui->mainScence->activeSelf(), c.mainShown) << static_cast<int>(c.stat);
    }
}

TEST_F(ScreensTest, TheBallsFirstDropHidesTheStageTitleAndSettings) {
    build();
    step();
    // Both boxes are switched on by hand, so finding them off afterwards is the work of Play().
    ui->stageText->SetActive(true);
    ui->settingBox->SetActive(true);
    ui->Play();
    EXPECT_FALSE(ui->stageText->activeSelf());
    EXPECT_FALSE(ui->settingBox->activeSelf());
    ui->CloseADBox();
}

TEST_F(ScreensTest, HellBoxOpensFromLevelTwenty) {
    build();
    step();
    // The stored level counts from zero: 19 is the twentieth level and the first to open the box,
    // and 18 gets the limit message instead.
    BaseManager::currentLevel = 18;
    ui->showHellModeBox();
    EXPECT_FALSE(ui->hellModeBox->activeSelf());
    ASSERT_TRUE(ui->messagebox->activeSelf());
    EXPECT_EQ(textIn(ui->messageText.get()), localized("HELLSTAGELIMIT"));
    EXPECT_FALSE(ui->messageTitle->activeSelf());
    // The message must be closed here, or the later check that an allowed opening shows no message
    // would see this one.
    ui->CloseMessageBox(0);

    BaseManager::currentLevel = 19;
    // A wrong value in memory on purpose: the box has to replace it with the stored count before
    // it writes the label.
    BaseManager::currentTickets = 0;
    ui->showHellModeBox();
    EXPECT_TRUE(ui->hellModeBox->activeSelf());
    // Read again from the store, three on a fresh install.
    EXPECT_EQ(BaseManager::currentTickets, 3);
    EXPECT_EQ(ui->hellTickets->text(), "x3");
    EXPECT_FALSE(ui->messagebox->activeSelf());

    // Only the store changes, with the box still open, so "x7" proves that the count is read at
    // every showing and not just the first.
    PlayerPrefs::SetInt("currentTickets", 7);
    ui->showHellModeBox();
    EXPECT_EQ(ui->hellTickets->text(), "x7");
    ui->closeHellModeBox();
    EXPECT_FALSE(ui->hellModeBox->activeSelf());
}

TEST_F(ScreensTest, ALoadAfterAHellStageStartReopensTheHellBoxOnce) {
    BaseManager::currentLevel = 25;
    // The flag goes into the store before build(), because the controller looks at it while
    // starting. Level 25 is above the hell box's limit, so the level does not block the opening.
    PlayerPrefs::SetInt("crazyStat", 1);
    build();
    step();
    EXPECT_TRUE(ui->hellModeBox->activeSelf());
    EXPECT_EQ(BaseManager::crazyStat, 0);
    // The default of -1 tells a stored 0 from a key that was deleted. Were the 0 not saved, the
    // next load would open the box again.
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat", -1), 0);

    engine::DestroyImmediate(canvas);
    build();
    step();
    EXPECT_FALSE(ui->hellModeBox->activeSelf());
}

// The whole model string has to match: "iPhone11,8" gets the notch layout, but "iPhone11,9" falls
// to the same default as "Pixel 7" and an empty model. Only the y values vary between rows; the x
// values 12, 7 and -9 must survive the layout.
TEST_F(ScreensTest, NotchLayoutFollowsTheDeviceModel) {
    struct Case {
        const char* model;
        float banner, info, hellInfo;
    } cases[] = {
        {"iPhone10,3", -1080, -400, -460}, {"iPhone10,6", -1080, -400, -460},
        {"iPhone11,2", -1080, -400, -460}, {"iPhone11,6", -1080, -400, -460},
        {"iPhone11,8", -1080, -400, -460}, {"Nokia X5", -5, -300, -320},
        {"Pixel 7", -1020, -350, -410},    {"", -1020, -350, -410},
        {"iPhone11,9", -1020, -350, -410},
    };
    for (const Case& c : cases) {
        // The system is given as Android even for the iPhone rows, so the model alone must pick
        // the layout. The override has to come before build() to be seen at start-up.
        engine::SystemInfo::Override({c.model, "phone", engine::DeviceType::Handheld, "Android"});
        build();
        step();
        EXPECT_EQ(rectOf(ui->UITopBanner.get())->offsetMax(), engine::Vector2(12, c.banner)) << c.model;
        EXPECT_EQ(rectOf(ui->InfoBox.get())->anchoredPosition(), engine::Vector2(7, c.info)) << c.model;
        EXPECT_EQ(rectOf(ui->HelInfoBox.get())->anchoredPosition(), engine::Vector2(-9, c.hellInfo))
            << c.model;
        engine::DestroyImmediate(canvas);
    }
    engine::SystemInfo::ClearOverride();
}

TEST_F(ScreensTest, NoTopBannerLeavesTheLayoutAlone) {
    engine::SystemInfo::Override({"iPhone11,8", "phone", engine::DeviceType::Handheld, "iOS"});
    // This model would move InfoBox to -400. It stays at -300, so an empty banner reference skips
    // the info box as well and not just the banner.
    build([this] { ui->UITopBanner = {}; });
    step();
    EXPECT_EQ(rectOf(ui->InfoBox.get())->anchoredPosition(), engine::Vector2(7, -300));
    engine::SystemInfo::ClearOverride();
}

TEST_F(ScreensTest, InterstitialNoticeCountsDownAndItsCloseReloadsTheScene) {
    int loads = 0;
    engine::World::Get().RegisterScene({"ScreensNotice", [&loads] { ++loads; }});
    tw.load("ScreensNotice");
    // Loading the scene runs the counting callback too, so the count starts afresh here and later
    // holds only the reload caused by closing the notice.
    loads = 0;
    build([this] {
        ui->ADSTIP = screenstest::uiObject("ADSTIP", ui->transform());
        ui->IADSTIP = screenstest::uiObject("IADSTIP", ui->transform());
        ui->IADSTIPTXT1 =
            screenstest::uiLabel("line1", ui->IADSTIP->transform())->GetComponent<engine::Text>();
        ui->IADSTIP->SetActive(false);
        ui->ADSTIP->SetActive(false);
        auto* countdown = ui->IADSTIP->AddComponent<DelayHide>();
        countdown->obj = ui->IADSTIP.get();
        // The countdown starts disabled, so the later check that it is enabled shows that
        // showINTERADSUI() switched it on.
        countdown->setEnabled(false);
    });
    step();
    ui->showADSTIPUI();
    EXPECT_TRUE(ui->ADSTIP->activeSelf());
    ui->hideADSTIPUI();
    EXPECT_FALSE(ui->ADSTIP->activeSelf());

    ui->showINTERADSUI();
    EXPECT_TRUE(ui->IADSTIP->activeSelf());
    EXPECT_TRUE(ui->IADSTIP->GetComponent<DelayHide>()->enabled());
    // Not Chinese: the scene's own lines stay.
    EXPECT_EQ(ui->IADSTIPTXT1->text(), "");
    ui->hideINTERADSUI();
    EXPECT_FALSE(ui->IADSTIP->activeSelf());
    step();
    EXPECT_EQ(loads, 1);
}

// Puts the SDK object in the world before a test calls build(), so the controller finds it while
// starting. Calls are read back from the SDK's log file, so each query sees what was logged up to
// that moment.
class ScreensAdvertTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        servicestest::MakeSdkObject();
    }
    std::vector<nlohmann::json> sdkCalls(const std::string& call) const {
        return testsupport::linesWhere(
            testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName), "call", call);
    }
};

TEST_F(ScreensAdvertTest, StartLoadsTheAdverts) {
    build();
    step();
    EXPECT_EQ(sdkCalls("preloadBannerAd").size(), 1u);
    // An ASSERT, because the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(sdkCalls("loadInterstitialAd").size(), 1u);
    EXPECT_EQ(sdkCalls("loadInterstitialAd")[0]["unit"], ApplicationManager::initUnitId);
    ASSERT_EQ(sdkCalls("loadRewardedAd").size(), 1u);
    EXPECT_EQ(sdkCalls("loadRewardedAd")[0]["unit"], ApplicationManager::rewardedUnitId);
}

// Removing adverts takes away the banner, while the rewarded video is still loaded. The flag is
// set before build() because start-up is what preloads the banner.
TEST_F(ScreensAdvertTest, NoBannerOnceAdvertsWereRemoved) {
    BaseManager::isNoAds = true;
    build();
    step();
    EXPECT_TRUE(sdkCalls("preloadBannerAd").empty());
    EXPECT_EQ(sdkCalls("loadRewardedAd").size(), 1u);
}
