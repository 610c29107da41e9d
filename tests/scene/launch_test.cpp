// What a player sees at a launch and at a run start in the shipped scene:
// the saved coins on the menu and the HUD from the first frame, the start
// target only with the menu, a challenge level's title, and the HUD's level
// text in the store SDK's level events.
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/ShowSkin.h"
#include "scene/game_scene.h"
#include "tests/scene/game_scene_fixture.h"
#include "tests/support/json_lines.h"
#include "ui/UIManager.h"
#include "ui/UpdateCointCounjt.h"
#include "ui/startGameWithAnimation.h"

using engine::PlayerPrefs;

namespace {

class LaunchTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        settledStart();
    }
    void TearDown() override {
        engine::Input::Reset();
        GameSceneTest::TearDown();
    }
    static engine::GameObject* startTarget() {
        for (auto* s : engine::FindObjectsOfType<startGameWithAnimation>(true)) return s->gameObject();
        return nullptr;
    }
    static bool startTargetLive() {
        engine::GameObject* start = startTarget();
        return start && start->activeInHierarchy();
    }
    static std::string text(engine::GameObject* go) {
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    // A tap on the start target, then the camera clip.
    void startFromMenu() {
        tapOn(engine::GameObject::Find("mainstart"));
        seconds(1.2);
        ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    }
    std::vector<nlohmann::json> sdkCalls(const char* call) const {
        return testsupport::linesWhere(
            testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName), "call", call);
    }
    // Drags to and fro across the middle of the screen until the level ends.
    bool dragUntilTheLevelEnds(double limit) {
        engine::Input::setSource(engine::PointerSource::Script);
        const float w = static_cast<float>(engine::Screen::width());
        const float y = 0.6f * static_cast<float>(engine::Screen::height());
        for (int frame = 0; frame < static_cast<int>(limit * 60); ++frame) {
            if (LevelManager::stat == userstat::EVENT || LevelManager::stat == userstat::DEAD ||
                !sdkCalls("gameLevelEnd").empty())
                return true;
            const int phase = frame % 90;
            if (phase == 0) engine::Input::press(0.3f * w, y);
            if (phase > 0 && phase < 40)
                engine::Input::move((0.3f + 0.01f * static_cast<float>(phase)) * w, y);
            if (phase == 40) engine::Input::release(0.7f * w, y);
            step();
        }
        return false;
    }
};

TEST_F(LaunchTest, SavedCoinsShowOnTheMenuAndTheHudFromTheFirstFrame) {
    PlayerPrefs::SetInt("currentCoin", 711);
    PlayerPrefs::SetInt("revivemoney", 4);
    loadScene(1);
    engine::GameObject* menuCount = engine::GameObject::Find("Canvas/mainScence/menuCoins/count");
    ASSERT_NE(menuCount, nullptr);
    EXPECT_EQ(text(menuCount), "711");
    EXPECT_EQ(ui->UICoinCount->text(), "711");
    EXPECT_EQ(text(ui->ReviveCount.get()), "4");
    EXPECT_EQ(ui->UISKINSHOW->GetComponent<ShowSkin>()->COIN->text(), "711");
    // Still so a second later, and the label is the one coin changes refresh.
    seconds(1);
    EXPECT_EQ(text(menuCount), "711");
    EXPECT_EQ(UpdateCointCounjt::Instance.get(), menuCount->GetComponent<UpdateCointCounjt>());
    LevelManager::setPrefs("coin", 712);
    EXPECT_EQ(text(menuCount), "712");
    // The skin preview's coin label follows every coin change too.
    auto* preview = ui->UISKINSHOW->GetComponent<ShowSkin>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->COIN->text(), "712");
}

TEST_F(LaunchTest, InSimplifiedChineseTheScreensLabelsTakeTheChineseFont) {
    engine::Application::setLanguageOverride("zh_CN");
    loadScene();
    engine::Application::setLanguageOverride("");
    ASSERT_NE(ui->cnFont, nullptr);
    auto first = [](engine::GameObject* go) {
        return go->transform()->GetChild(0)->gameObject()->GetComponentInChildren<engine::Text>(true);
    };
    auto inner = [](engine::GameObject* go) { return go->GetComponentInChildren<engine::Text>(true); };
    const std::pair<const char*, engine::Text*> labels[] = {
        {"UITap2Start", ui->UITap2Start.get()},
        {"messageText", inner(ui->messageText.get())},
        {"messageYes", first(ui->messageYes.get())},
        {"messageNo", first(ui->messageNo.get())},
        {"stageText", ui->stageTitle()},
        {"depthBox", inner(ui->depthBox.get())},
        {"UINoSpiritTip", ui->UINoSpiritTip.get()},
        {"best", mc->best.get()},
        {"newRecord", mc->newRecord.get()},
        {"progressUI", mc->progressUI.get()},
        {"finishMoreCoins", mc->finishMoreCoins.get()},
        {"finishLevelText", inner(mc->finishLevelText.get())},
        {"finishTimeText", inner(mc->finishTimeText.get())},
        {"finishSkinText", inner(mc->finishSkinText.get())},
        {"skinText", inner(ui->skinText.get())},
    };
    for (const auto& [name, label] : labels) {
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->font(), ui->cnFont) << name;
    }
}

TEST_F(LaunchTest, TheStartTargetLivesOnlyWithTheMenu) {
    loadScene();
    ASSERT_TRUE(ui->mainScence->activeInHierarchy());
    EXPECT_TRUE(startTargetLive());
    // A panel over the menu takes the menu away, and the start target with it.
    ui->OpenSkinBox();
    step();
    EXPECT_FALSE(ui->mainScence->activeInHierarchy());
    EXPECT_FALSE(startTargetLive());
    ui->CloseSkinBox();
    step();
    EXPECT_TRUE(startTargetLive());

    startFromMenu();
    EXPECT_FALSE(startTargetLive());

    // A next-level load shows no menu, so nothing starts a second run.
    LevelManager::go2Next = true;
    engine::World::Get().LoadScene(scene::kGameSceneName);
    step(2);
    findManagers();
    ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_FALSE(ui->mainScence->activeInHierarchy());
    EXPECT_FALSE(startTargetLive());
    const size_t begins =
        testsupport::linesWhere(testsupport::readJsonLines(tw.dataDir() / engine::VexalonGA::kLogFileName),
                                "event", "OnMissionBegin")
            .size();
    // A tap where the start target would be reaches no start.
    engine::Input::setSource(engine::PointerSource::Script);
    const float x = 40, y = 40;
    engine::Input::press(x, y);
    step();
    engine::Input::release(x, y);
    seconds(1.5);
    EXPECT_EQ(
        testsupport::linesWhere(testsupport::readJsonLines(tw.dataDir() / engine::VexalonGA::kLogFileName),
                                "event", "OnMissionBegin")
            .size(),
        begins);
}

TEST_F(LaunchTest, AChallengeLevelShowsItsTitle) {
    // Level 10 as shown is a challenge level in the shipped table.
    PlayerPrefs::SetInt("currentLevel", 9);
    loadScene();
    startFromMenu();
    ASSERT_EQ(BaseManager::gametype, 1);
    ASSERT_TRUE(ui->stageText->activeInHierarchy());
    EXPECT_EQ(ui->stageTitle()->text(), localized("CHALLENGE"));
    EXPECT_FALSE(ui->stageTitle()->text().empty());
}

TEST_F(LaunchTest, TheStoreSdkLevelEventsCarryTheHudLevelText) {
    PlayerPrefs::SetInt("currentLevel", 2);
    loadScene();
    startFromMenu();
    step();
    ASSERT_EQ(mc->levelFrom->text(), "3");
    ASSERT_TRUE(dragUntilTheLevelEnds(90));
    std::vector<nlohmann::json> starts = sdkCalls("gameLevelStart");
    std::vector<nlohmann::json> ends = sdkCalls("gameLevelEnd");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(starts[0]["level"], "3");
    EXPECT_EQ(ends[0]["level"], "3");
}

}  // namespace
