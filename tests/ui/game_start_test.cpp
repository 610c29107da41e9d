// The start tap on the main menu: the camera clip, then the run; hell
// stages with their tickets; the tutorial hint closer.
#include <gtest/gtest.h>

#include "data/Config.h"
#include "engine/anim/animation.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "tests/gameplay/tower_play_fixture.h"
#include "ui/RightLeftBeginerDone.h"
#include "ui/startGameWithAnimation.h"

using engine::Input;
using engine::PlayerPrefs;

namespace {

// Gives the clip a known length, so seconds(kClipSeconds) is enough to see it through.
constexpr float kClipSeconds = 0.5f;

// Builds the play scene, a camera clip and a start button, then drives them with simulated input.
// Tests either tap the button, which asks for stage 0, or call StartAnimation() directly to choose
// another stage.
class GameStartTest : public gameplaytest::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Written before the scene is built, so the objects in it wake with these values in place.
        // The isFirstPlay key exists here even though its value is 0.
        PlayerPrefs::SetInt("updated", 1);
        PlayerPrefs::SetInt("isFirstPlay", 0);
        // Matches the canvas reference resolution, so canvas units equal pixels and the tap at
        // (360, 640) lands in the middle of the button.
        engine::Screen::SetResolution(720, 1280);
        s = gameplaytest::BuildPlayScene();
        // Switched off so that finding it on later proves the end of the clip turned it on.
        s.follow->isFolloving = false;
        s.ui->messageText = gameplaytest::label("messageText", s.ui->messagebox->transform());

        anim = s.camera->AddComponent<engine::Animation>();
        auto clip = engine::AnimationClip::Create(startGameWithAnimation::kClip);
        clip->setLength(kClipSeconds);
        anim->AddClip(clip);
        mainstart = engine::GameObject::Create(startGameWithAnimation::kObjectName);
        start = mainstart->AddComponent<startGameWithAnimation>();
        start->anim = anim;
        start->_cameraScript = s.follow;

        // The start tap: a full-screen button bound to StartAnimation(0), as the scene binds it.
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("StartCanvas");
        canvas->AddComponent<engine::CanvasScaler>()->setReferenceResolution({720, 1280});
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* tapArea =
            engine::GameObject::Create<engine::RectTransform>("tap", canvas->transform());
        static_cast<engine::RectTransform*>(tapArea->transform())->setSizeDelta({720, 1280});
        tapArea->AddComponent<engine::Image>();
        // The listener keeps a checked reference, so a tap after the component has been destroyed
        // calls nothing.
        engine::Ref<startGameWithAnimation> target = start;
        tapArea->AddComponent<engine::Button>()->onClick().AddListener([target] {
            if (target) target->StartAnimation(0);
        });
        tw.step(1);
    }
    // Press and release fall in separate frames, so the button sees both changes and registers a
    // click.
    void tap() {
        Input::press(360, 640);
        tw.step(1);
        Input::release(360, 640);
        tw.step(1);
    }
    // Two extra frames cover rounding and the frame in which the clip's end is noticed: 0.5
    // seconds becomes 32 frames.
    void seconds(float t) { tw.step(static_cast<int>(t * 60) + 2); }
    // A tower with at most one platform counts as not started.
    bool runStarted() const { return s.tower->platforms.size() > 1; }

    gameplaytest::PlayScene s;
    engine::Animation* anim = nullptr;
    engine::GameObject* mainstart = nullptr;
    startGameWithAnimation* start = nullptr;
};

TEST_F(GameStartTest, TheTapPlaysTheCameraClipAndTheRunStartsWhenItEnds) {
    // Fetched and checked as active before the tap, otherwise finding it inactive after the start
    // would prove nothing.
    engine::GameObject* panel = s.ui->secondFuncBox->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(panel->activeSelf());
    tap();
    EXPECT_TRUE(anim->IsPlaying(startGameWithAnimation::kClip));
    EXPECT_EQ(BaseManager::GameMode, 0);
    // The mode is set at the tap, but the platforms and the camera's following wait for the end of
    // the clip.
    EXPECT_FALSE(runStarted());
    EXPECT_FALSE(s.follow->isFolloving);
    seconds(kClipSeconds);
    EXPECT_TRUE(s.follow->isFolloving);
    EXPECT_FALSE(mainstart->activeSelf());
    EXPECT_TRUE(runStarted());
    EXPECT_TRUE(s.level->isGameStarted);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_FALSE(s.ui->mainScence->activeSelf());
    EXPECT_TRUE(s.ui->InfoBox->activeSelf());
    EXPECT_FALSE(s.ui->stageText->activeSelf());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(gameplaytest::missionBegins(tw).size(), 1u);
    // One tap, one run: the start object is gone.
    const size_t layers = s.tower->platforms.size();
    tap();
    seconds(kClipSeconds);
    EXPECT_EQ(gameplaytest::missionBegins(tw).size(), 1u);
    EXPECT_EQ(s.tower->platforms.size(), layers);
}

TEST_F(GameStartTest, ATapOutsideTheMenuStatePlaysNoClip) {
    LevelManager::stat = userstat::DEAD;
    tap();
    EXPECT_FALSE(anim->isPlaying());
    // Twice the clip's length, so a run that merely started late would be caught too.
    seconds(1);
    EXPECT_FALSE(runStarted());
    EXPECT_TRUE(mainstart->activeSelf());
}

TEST_F(GameStartTest, AHellStageSpendsATicketAndIsClampedToTheTable) {
    // Rows count from 0. The call below asks for a stage five past the last row and has to end on
    // the last row.
    const int last = Config::Instance()->helldata()->getCount() - 1;
    ASSERT_GT(last, 0);
    LevelManager::setPrefs("currentTickets", 1);
    s.ui->hellModeBox->SetActive(true);
    // Called directly because the button is bound to stage 0.
    start->StartAnimation(last + 5);
    EXPECT_EQ(BaseManager::currentTickets, 0);
    // The ticket must be gone from the stored value as well as the one in memory. The default of
    // -1 tells a missing key from a stored 0.
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets", -1), 0);
    EXPECT_EQ(BaseManager::GameMode, last);
    EXPECT_EQ(BaseManager::crazyStat, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat", 0), 1);
    EXPECT_FALSE(s.ui->hellModeBox->activeSelf());
    EXPECT_TRUE(s.ui->stageText->activeSelf());
    EXPECT_EQ(s.ui->stageTitle()->text(), Config::Instance()->helldata()->getString(last, "name"));
    EXPECT_TRUE(anim->IsPlaying(startGameWithAnimation::kClip));
}

TEST_F(GameStartTest, NoTicketShowsTheBoxAndStartsNothing) {
    LevelManager::setPrefs("currentTickets", 0);
    // This value is static and could hold what an earlier test left, so it is cleared to give the
    // check below a known start.
    BaseManager::crazyStat = 0;
    start->StartAnimation(3);
    EXPECT_TRUE(s.ui->messagebox->activeSelf());
    EXPECT_EQ(s.ui->messageText->GetComponent<engine::Text>()->text(),
              LanguageManager::Singleton()->GetString("NOTICKET"));
    EXPECT_EQ(BaseManager::GameMode, 0);
    EXPECT_EQ(BaseManager::crazyStat, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets", -1), 0);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(GameStartTest, TheTutorialHintClosesOnTheFirstClick) {
    // Undoes what SetUp() stored. The hint goes by whether the key exists, not by its value.
    PlayerPrefs::DeleteKey("isFirstPlay");
    engine::GameObject* hint = engine::GameObject::Create("RightLeft");
    hint->AddComponent<RightLeftBeginerDone>();
    // Frames without input must neither close the hint nor write the key.
    tw.step(3);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("isFirstPlay"));
    Input::press(100, 100);
    tw.step(1);
    // Checked before any release, so the press alone closes the hint.
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_TRUE(PlayerPrefs::HasKey("isFirstPlay"));
}

}  // namespace
