// The stand-in's adverts on screen: a full-screen panel that says it is
// simulated, counts down and takes the pointer, and a banner strip.
#include "engine/platform/plexora_panels.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// Puts the SDK and its panels on one kept object, with a 720 by 1280 screen that the pixel
// positions in the tests rely on. The SDK is added before the panels, which look for one, and is
// initialised last.
class PlexoraPanelsTest : public testsupport::WorldTest {
protected:
    Plexora* sdk = nullptr;
    PlexoraPanels* panels = nullptr;

    void SetUp() override {
        Screen::SetResolution(720, 1280);
        auto* go = GameObject::Create("PlexoraSDK");
        DontDestroyOnLoad(go);
        sdk = go->AddComponent<Plexora>();
        panels = go->AddComponent<PlexoraPanels>();
        sdk->init({});
    }
    // Rounds up to whole frames at 60 a second and adds one, so a timer of that length has run
    // out: 2 s is 121 frames.
    void seconds(double s) { step(static_cast<int>(std::ceil(s * 60.0)) + 1); }
};

// The same screen point is tested before, during and after the advert, so the pointer must go to
// the game button, then the panel, then the button again.
TEST_F(PlexoraPanelsTest, RewardedVideoPanelSaysItIsSimulatedAndTakesThePointer) {
    ASSERT_NE(panels->advertPanel(), nullptr);
    EXPECT_FALSE(panels->advertPanel()->activeSelf());

    // A game button underneath.
    auto* game = GameObject::Create<RectTransform>("GameCanvas");
    game->AddComponent<Canvas>();
    auto* button = GameObject::Create<RectTransform>("Button", game->transform());
    RectTransform::Of(button->transform())->setSizeDelta({400, 400});
    button->AddComponent<Image>();

    sdk->loadRewardedAd("zdr0000001");
    seconds(Plexora::simulation().loadSeconds);
    step();
    // The middle of the 720 by 1280 screen, inside the button.
    const Vector2 centre(360, 640);
    EXPECT_EQ(EventSystem::RaycastTop(centre), button);

    bool closed = false;
    PlexoraShowListener l;
    l.onClosed = [&](const std::string&, const std::string&, bool) { closed = true; };
    sdk->showRewardedAd("zdr0000001", l);
    step(2);
    ASSERT_TRUE(panels->advertPanel()->activeInHierarchy());
    EXPECT_EQ(panels->titleText()->text(), "SIMULATED ADVERT");
    // Only a fragment is looked for, so the rest of the wording may change.
    EXPECT_NE(panels->bodyText()->text().find("no real adverts"), std::string::npos);
    EXPECT_EQ(panels->countdownText()->text(), "Closes by itself in 5 s, then the reward is given");
    EXPECT_EQ(EventSystem::RaycastTop(centre), panels->advertPanel());

    seconds(2);
    // By now 123 frames have run, about 2.05 s. Of five seconds some 2.95 are left, which is shown
    // rounded up as 3.
    EXPECT_EQ(panels->countdownText()->text(), "Closes by itself in 3 s, then the reward is given");
    // Another 181 frames bring the total to 304, past the 300 frames of a five second advert.
    seconds(3);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(panels->advertPanel()->activeSelf());
    step();
    EXPECT_EQ(EventSystem::RaycastTop(centre), button);
}

// An interstitial shares the panel with the rewarded video, so its countdown must not keep the
// words about a reward.
TEST_F(PlexoraPanelsTest, InterstitialPanelPromisesNoReward) {
    sdk->loadInterstitialAd("zdi0000001");
    seconds(Plexora::simulation().loadSeconds);
    sdk->showInterstitialAd("zdi0000001", {});
    step(2);
    ASSERT_TRUE(panels->advertPanel()->activeInHierarchy());
    EXPECT_NE(panels->bodyText()->text().find("interstitial"), std::string::npos);
    EXPECT_EQ(panels->countdownText()->text().find("reward"), std::string::npos);
}

TEST_F(PlexoraPanelsTest, BannerIsAStripAtTheBottomThatLetsTouchesThrough) {
    sdk->preloadBannerAd("zdb0000001");
    sdk->showBanner("zdb0000001", 1);
    // Asking for the banner is not enough to show the strip; its load time has to pass first.
    EXPECT_FALSE(panels->bannerStrip()->activeSelf());
    seconds(Plexora::simulation().loadSeconds);
    step();
    ASSERT_TRUE(panels->bannerStrip()->activeInHierarchy());
    auto* rt = RectTransform::Of(panels->bannerStrip()->transform());
    // The rectangle is read only after layout has run, hence the step above and this check.
    ASSERT_TRUE(rt->laidOut());
    EXPECT_NEAR(rt->screenRect().yMin(), 0, 0.5);
    EXPECT_NEAR(rt->screenRect().width, 720, 0.5);
    EXPECT_GT(rt->screenRect().height, 50);
    // The point lies inside the strip, which starts at the bottom edge and is over 50 pixels high,
    // yet nothing is hit.
    EXPECT_EQ(EventSystem::RaycastTop({360, 20}), nullptr);

    Application::setInternetReachability(NetworkReachability::NotReachable);
    step();
    EXPECT_FALSE(panels->bannerStrip()->activeSelf());
}

// The panels are used after a scene load, so both their own objects and their link to the SDK must
// outlast it.
TEST_F(PlexoraPanelsTest, PanelsSurviveSceneLoadsWithTheSdkObject) {
    World::Get().RegisterScene({"game", [] {}, {}, {}});
    tw.load("game");
    sdk->loadRewardedAd("zdr0000001");
    seconds(Plexora::simulation().loadSeconds);
    sdk->showRewardedAd("zdr0000001", {});
    step(2);
    EXPECT_TRUE(panels->advertPanel()->activeInHierarchy());
}

// A plain test with its own world, because the fixture would add an SDK. The log capture comes
// first, so that the message written as the component is added is caught.
TEST(PlexoraPanelsAlone, WithoutAnSdkItSaysSo) {
    testsupport::TestWorld tw;
    testsupport::LogCapture log;
    GameObject::Create("lonely")->AddComponent<PlexoraPanels>();
    EXPECT_TRUE(log.contains("finds no Plexora"));
}

}  // namespace
