// The screen controller's skin boxes and the free-skin offer in the game
// scene: the tip follows the offer every frame, the panel opens only with a
// video and a candidate, the take button's advert grants the offered skin,
// and the preview, trial and info boxes open and close.
#include "engine/ui/button.h"
#include "progression/FreeSkinTip.h"
#include "progression/ShowSkin.h"
#include "progression/freeSkin.h"
#include "tests/ui/skin_offers_fixture.h"
#include "ui/ShakObject.h"

using engine::PlayerPrefs;
using skinofferstest::SkinOffersTest;

namespace {

// Plays the free-skin offer through in the loaded game scene. The offer rests on three things the
// tests set directly: the candidates in LevSkinList, the chosen unlockSkin, which must be above 0,
// and a video scripted as ready. FreeSkinTip on the menu rechecks them every frame, showFreeSkin()
// checks for a candidate and a video when it opens the panel, and UnlockSkin() plays the video
// whose reward grants the skin. Rewards arrive frames later, so watchVideo() has to run before the
// result is read. Cases often start a box in the opposite state to the one expected, so that a
// pass needs a real change.
std::vector<int> shownModels(const std::vector<engine::Ref<engine::GameObject>>& models) {
    std::vector<int> out;
    for (size_t i = 0; i < models.size(); ++i)
        if (models[i] && models[i]->activeSelf()) out.push_back(static_cast<int>(i));
    return out;
}

TEST_F(SkinOffersTest, TheSceneCarriesTheOfferAndThePreview) {
    ASSERT_TRUE(ui->UIFreeSkin);
    auto* panel = ui->UIFreeSkin->GetComponent<freeSkin>();
    ASSERT_NE(panel, nullptr);
    // Both lists hold 50 models, and a skin's number is its index in them, which is how later
    // tests find skin 9 or 12 among the shown models.
    EXPECT_EQ(panel->Skins.size(), 50u);
    EXPECT_EQ(ui->SKINSLIST.size(), 50u);
    ASSERT_TRUE(ui->UISKINSHOW);
    EXPECT_NE(ui->UISKINSHOW->GetComponent<ShowSkin>(), nullptr);
    EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
    EXPECT_FALSE(ui->UISKINSHOW->activeSelf());
    EXPECT_FALSE(ui->skinChanceBox->activeSelf());
    EXPECT_FALSE(ui->skillInfoBox->activeSelf());
    // The tip goes with the menu, and the menu keeps it in step.
    EXPECT_TRUE(ui->UIFreeSkinTip->transform()->IsChildOf(ui->mainScence->transform()));
    EXPECT_NE(ui->mainScence->GetComponent<FreeSkinTip>(), nullptr);
}

// Each row after the first breaks one condition. Skin 0 and -1 both mean that there is nothing to
// offer, even with candidates and a video ready, and an open panel hides the tip although the
// offer itself is good.
TEST_F(SkinOffersTest, TheTipShowsExactlyWhileTheOfferStands) {
    struct Case {
        const char* what;
        std::vector<int> candidates;
        int unlockSkin;
        bool ready;
        bool panelOpen;
        bool tip;
    } cases[] = {
        {"the offer stands", {3, 7}, 7, true, false, true},
        {"skin 0 is no offer", {3, 7}, 0, true, false, false},
        {"no skin chosen", {3, 7}, -1, true, false, false},
        {"no candidate", {}, 7, true, false, false},
        {"no video ready", {3, 7}, 7, false, false, false},
        {"the panel is open", {3, 7}, 7, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        videos(c.ready);
        ui->LevSkinList = c.candidates;
        ui->unlockSkin = c.unlockSkin;
        ui->UIFreeSkin->SetActive(c.panelOpen);
        // Starts the tip in the wrong state, so a single frame of the menu's check has to correct
        // it.
        ui->UIFreeSkinTip->SetActive(!c.tip);
        step();
        EXPECT_EQ(ui->UIFreeSkinTip->activeSelf(), c.tip);
        // Every frame, not once.
        step(3);
        EXPECT_EQ(ui->UIFreeSkinTip->activeSelf(), c.tip);
    }
}

// Readiness is asked for again each frame and not remembered, so a tip that is already showing
// goes one frame after the video is lost.
TEST_F(SkinOffersTest, TheTipGoesWhenTheVideoStopsBeingReady) {
    ui->LevSkinList = {7};
    ui->unlockSkin = 7;
    videos(true);
    step();
    EXPECT_TRUE(ui->UIFreeSkinTip->activeSelf());
    videos(false);
    step();
    EXPECT_FALSE(ui->UIFreeSkinTip->activeSelf());
}

TEST_F(SkinOffersTest, ShowFreeSkinShowsOnlyTheOfferedModel) {
    videos(true);
    ui->LevSkinList = {4, 9};
    // Both 4 and 9 are candidates, but unlockSkin decides which model is shown.
    ui->unlockSkin = 9;
    ui->UIFreeSkinTip->SetActive(true);
    ui->showFreeSkin();
    EXPECT_TRUE(ui->UIFreeSkin->activeSelf());
    EXPECT_FALSE(ui->UIFreeSkinTip->activeSelf());
    EXPECT_EQ(shownModels(ui->UIFreeSkin->GetComponent<freeSkin>()->Skins), std::vector<int>{9});
}

TEST_F(SkinOffersTest, ShowFreeSkinHidesPanelAndTipWithoutACandidateOrAVideo) {
    struct Case {
        const char* what;
        std::vector<int> candidates;
        bool ready;
    } cases[] = {{"no candidate, video ready", {}, true}, {"candidate, no video", {9}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        videos(c.ready);
        ui->LevSkinList = c.candidates;
        // A valid choice in both rows, so what closes the panel is the empty list or the lack of a
        // video.
        ui->unlockSkin = 9;
        ui->UIFreeSkin->SetActive(true);
        ui->UIFreeSkinTip->SetActive(true);
        ui->showFreeSkin();
        EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
        EXPECT_FALSE(ui->UIFreeSkinTip->activeSelf());
    }
}

TEST_F(SkinOffersTest, TheTakeButtonsAdvertGrantsAndWearsTheOfferedSkin) {
    videos(true);
    ui->LevSkinList = {7};
    ui->unlockSkin = 7;
    ui->showFreeSkin();
    step();
    engine::GameObject* take = child(ui->UIFreeSkin.get(), "panel/take");
    // The tap only starts the video. watchVideo() then runs its length at 60 frames a second plus
    // 10 frames, so a 5 second video would take 310 steps, and the grant is read after that.
    tapOn(take);
    watchVideo();
    EXPECT_TRUE(BaseManager::hasGotSkin(7));
    // The store must match memory; otherwise the skin would be gone at the next launch.
    EXPECT_EQ(PlayerPrefs::GetString("strSkin", ""), BaseManager::strSkin);
    EXPECT_EQ(BaseManager::currentSkin, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 7);
    EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
    EXPECT_EQ(counter("finish_ads_12"), 1);
    EXPECT_EQ(tipTexts(), std::vector<std::string>{"GET A NEW SKIN"});
}

// The video is watched to its end here, yet with 0 or -1 chosen there is no skin to give. The
// panel still closes, and neither the advert counter nor the centre tip reports a reward.
TEST_F(SkinOffersTest, WithNoSkinOfferedAnEarnedVideoOnlyClosesThePanel) {
    for (int offered : {0, -1}) {
        SCOPED_TRACE(offered);
        videos(true);
        ui->LevSkinList = {7};
        ui->unlockSkin = offered;
        ui->UIFreeSkin->SetActive(true);
        // Copies taken before the video, so that any change to the owned or worn skin shows up.
        const std::string skins = BaseManager::strSkin;
        const int worn = BaseManager::currentSkin;
        ui->UnlockSkin();
        watchVideo();
        EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
        EXPECT_FALSE(ui->UIFreeSkinTip->activeSelf());
        EXPECT_EQ(BaseManager::strSkin, skins);
        EXPECT_EQ(BaseManager::currentSkin, worn);
        EXPECT_EQ(counter("finish_ads_12"), 0);
        EXPECT_TRUE(tipTexts().empty());
    }
}

TEST_F(SkinOffersTest, NoVideoReadyOnlyLogsAndAVideoClosedEarlyGrantsNothing) {
    ui->LevSkinList = {7};
    ui->unlockSkin = 7;
    ui->UIFreeSkin->SetActive(true);
    videos(false);
    {
        // The capture lives in its own block, so it covers this one call and ends before the wait
        // below.
        testsupport::LogCapture console;
        ui->UnlockSkin();
        EXPECT_TRUE(console.contains("No12"));
    }
    // Waits as long as a video would last, to show that no advert was quietly started and that
    // nothing is granted late.
    watchVideo();
    EXPECT_TRUE(ui->UIFreeSkin->activeSelf());
    EXPECT_FALSE(BaseManager::hasGotSkin(7));

    videos(true);
    // The video does start this time but ends without a reward, so the skin, the counter and the
    // open panel must stay as they were.
    engine::Plexora::simulation().rewardedOutcome = engine::Plexora::RewardedOutcome::ClosedEarly;
    ui->UnlockSkin();
    watchVideo();
    EXPECT_FALSE(BaseManager::hasGotSkin(7));
    EXPECT_EQ(counter("finish_ads_12"), 0);
    EXPECT_TRUE(ui->UIFreeSkin->activeSelf());
}

TEST_F(SkinOffersTest, TappingTheTipOpensThePanelAndCloseClosesIt) {
    videos(true);
    ui->LevSkinList = {7};
    ui->unlockSkin = 7;
    // Lets the menu's check bring up the tip by itself; the test never switches it on, and there
    // would be nothing to tap without these frames.
    step(2);
    ASSERT_TRUE(ui->UIFreeSkinTip->activeSelf());
    tapOn(ui->UIFreeSkinTip.get());
    EXPECT_TRUE(ui->UIFreeSkin->activeSelf());
    EXPECT_FALSE(ui->UIFreeSkinTip->activeSelf());
    tapOn(child(ui->UIFreeSkin.get(), "panel/close"));
    EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
    // The menu's check brings the tip back at its next frame.
    step();
    EXPECT_TRUE(ui->UIFreeSkinTip->activeSelf());
}

// Closing the offer from the game's own paths (the advert's end, a screen
// change): the panel goes, and its tip stays only while the offer stands, at
// once and with the menu's check after it.
TEST_F(SkinOffersTest, ClosingTheOfferKeepsTheTipOnlyWhileItStands) {
    // The row with skin 0 lists it as a candidate too, so it is refused for its number and not for
    // an empty list.
    struct Case {
        const char* what;
        std::vector<int> candidates;
        int unlockSkin;
        bool videoReady;
        bool tipShown;
    } cases[] = {
        {"every condition holds", {3, 7}, 3, true, true}, {"no candidate", {}, 3, true, false},
        {"no skin chosen", {3}, -1, true, false},         {"skin 0 is never offered", {0}, 0, true, false},
        {"no video ready", {3}, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        videos(c.videoReady);
        ui->LevSkinList = c.candidates;
        ui->unlockSkin = c.unlockSkin;
        ui->UIFreeSkin->SetActive(true);
        ui->UIFreeSkinTip->SetActive(!c.tipShown);
        ui->closeFreeSkin();
        EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
        // Read before any frame has run, so closeFreeSkin() itself must settle the tip. The second
        // check, a frame later, shows that the menu's check agrees; if the two differed, the tip
        // would flicker.
        EXPECT_EQ(ui->UIFreeSkinTip->activeSelf(), c.tipShown);
        step();
        EXPECT_EQ(ui->UIFreeSkinTip->activeSelf(), c.tipShown);
    }
}

TEST_F(SkinOffersTest, TheSkinTrialIsStoredWithTheLevelItWasOfferedAt) {
    BaseManager::currentLevel = 12;
    ui->showSkinChance();
    EXPECT_EQ(BaseManager::testedSkinStat, 1);
    EXPECT_EQ(BaseManager::testSkinLevel, 12);
    // State and level are saved as soon as the trial is shown, before the player answers, so
    // closing the box does not undo them.
    EXPECT_EQ(PlayerPrefs::GetInt("testedSkinStat", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("testSkinLevel", 0), 12);
    EXPECT_TRUE(ui->skinChanceBox->activeSelf());
    step(2);
    tapOn(child(ui->skinChanceBox.get(), "panel/close"));
    EXPECT_FALSE(ui->skinChanceBox->activeSelf());
}

TEST_F(SkinOffersTest, TheSkillInfoBoxOpensAndCloses) {
    ui->showSkillInfoBox();
    EXPECT_TRUE(ui->skillInfoBox->activeSelf());
    ui->closeSkillInfoBox();
    EXPECT_FALSE(ui->skillInfoBox->activeSelf());
}

// DEAD still counts as a run and keeps the HUD, while EVENT does not. The main screen stays hidden
// in all four cases, even while waiting, so closing the preview does not bring the menu back.
TEST_F(SkinOffersTest, ClosingThePreviewKeepsTheHudOnlyDuringARun) {
    struct Case {
        userstat stat;
        bool hudAfter;
    } cases[] = {{userstat::PLAYING, true},
                 {userstat::DEAD, true},
                 {userstat::WAITTING, false},
                 {userstat::EVENT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stat));
        LevelManager::stat = c.stat;
        ui->gameScence->SetActive(true);
        ui->mainScence->SetActive(true);
        ui->showSkin(3, 1, 1, 2, "three");
        // Opened on top of the preview to show that closeSkinShow() closes this panel as well.
        ui->UIFreeSkin->SetActive(true);
        ASSERT_TRUE(ui->UISKINSHOW->activeSelf());
        // The two lists work as opposites: one is visible while the preview is open, the other
        // while it is closed.
        for (auto& go : ui->SKINSHOWLIST) EXPECT_TRUE(go->activeSelf());
        for (auto& go : ui->SKINHIDELIST) EXPECT_FALSE(go->activeSelf());

        ui->closeSkinShow();

        EXPECT_EQ(ui->gameScence->activeSelf(), c.hudAfter);
        EXPECT_FALSE(ui->mainScence->activeSelf());
        EXPECT_FALSE(ui->UISKINSHOW->activeSelf());
        EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
        for (auto& go : ui->SKINSHOWLIST) EXPECT_FALSE(go->activeSelf());
        for (auto& go : ui->SKINHIDELIST) EXPECT_TRUE(go->activeSelf());
    }
}

TEST_F(SkinOffersTest, ShowSkinFillsThePreviewAndOpensIt) {
    // Four different numbers, so that two swapped arguments would be caught. The order is ID,
    // type, current amount and price.
    ui->showSkin(12, 5, 40, 90, "Buy me");
    auto* preview = ui->UISKINSHOW->GetComponent<ShowSkin>();
    EXPECT_EQ(preview->ID, 12);
    EXPECT_EQ(preview->Type, 5);
    EXPECT_EQ(preview->Current, 40);
    EXPECT_EQ(preview->Price, 90);
    EXPECT_EQ(preview->desc, "Buy me");
    EXPECT_EQ(preview->TEXT->text(), "Buy me");
    EXPECT_TRUE(ui->UISKINSHOW->activeSelf());
    EXPECT_EQ(shownModels(ui->SKINSLIST), std::vector<int>{12});
}

TEST_F(SkinOffersTest, ShakItShakesTheMessageBoxAndPutsItBack) {
    engine::Transform* box = ui->messagebox->transform();
    ui->messagebox->SetActive(true);
    const engine::Vector3 scale = box->localScale();
    ui->ShakIt(ui->messagebox.get(), 0.1f, 2.f, 3);
    // The shake component is added to the controller and not to the box it shakes, and it must
    // remove itself when done, or repeated shakes would pile up there.
    EXPECT_EQ(ui->GetComponents<ShakObject>().size(), 1u);
    // Three steps in 0.1 seconds put the first jitter about two frames away, so it has happened by
    // frame 3. The ten frames after that go well past the six that the shake lasts.
    step(3);
    EXPECT_NE(box->localScale(), scale);
    step(10);
    EXPECT_EQ(box->localScale(), scale);
    EXPECT_NEAR(box->eulerAngles().z, 0.f, 1e-3f);
    EXPECT_TRUE(ui->GetComponents<ShakObject>().empty());
}

}  // namespace
