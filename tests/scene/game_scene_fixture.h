#pragma once
// The game's objects run headless on a portrait phone screen and online,
// with the store SDK's simulated adverts put back after each test; and the
// whole game scene loaded that way. Only test programs that link the scene
// include this.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "engine/platform/settings.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"
#include "services/ApplicationManager.h"
#include "tests/support/test_world.h"
#include "ui/CenterTip.h"
#include "ui/UIManager.h"

namespace scenetest {

class GameTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        engine::log::setQuiet(true);
        online();
        engine::Screen::SetResolution(720, 1280);
    }
    void TearDown() override {
        engine::Plexora::simulation() = engine::Plexora::Simulation();
        engine::log::setQuiet(false);
    }

    static void online() {
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    static void offline() {
        engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    }
    // Enough frames for the given seconds of game time to pass.
    void seconds(double secs) { step(static_cast<int>(secs * 60.0) + 2); }
    // Steps until the condition holds; false after `limit` seconds.
    template <class F>
    bool until(F condition, double limit = 6) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (condition()) return true;
            step();
        }
        return condition();
    }

    // Readiness of a rewarded video, under the unit the scene's advert facade
    // reads from the settings as it wakes (so it may be scripted before the load).
    static void scriptReady(const std::string& scenePlacement, const std::string& sub, bool ready = true) {
        engine::Plexora::simulation().setRewardedReady(
            engine::Settings::GetString(engine::Settings::kRewardedUnitId), scenePlacement, sub, ready);
    }
    // The offers' own ("loop") placement.
    static void loopReady(bool ready = true) { scriptReady(ApplicationManager::kLoopPlacement, "", ready); }

    // A press and release through the scripted pointer on the centre of an
    // object as the last layout placed it.
    void tapOn(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* rt = engine::RectTransform::Of(go->transform());
        ASSERT_NE(rt, nullptr) << go->name();
        ASSERT_TRUE(rt->laidOut()) << go->name() << " was never laid out";
        const engine::Vector2 at = rt->screenRect().center();
        engine::Input::setSource(engine::PointerSource::Script);
        engine::Input::press(at.x, at.y);
        step();
        engine::Input::release(at.x, at.y);
        step();
    }
    // A click on the object's button, as its listeners receive it.
    static void click(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* button = go->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << go->name();
        button->onClick().Invoke();
    }

    // The statistics service's running total of a custom counter.
    static int counter(const std::string& name) {
        return std::stoi(
            engine::PlayerPrefs::GetString(std::string(engine::VexalonGA::kCounterKeyPrefix) + name, "0"));
    }
    static std::vector<CenterTip*> tips() { return engine::FindObjectsOfType<CenterTip>(); }
    static std::string localized(const std::string& key, const std::string& xxx = {}) {
        LanguageManager* lm = LanguageManager::Singleton();
        return xxx.empty() ? lm->GetString(key) : lm->GetString(key, xxx);
    }
    static std::string localized(const std::string& key, int xxx) {
        return LanguageManager::Singleton()->GetString(key, std::to_string(xxx));
    }
};

class GameSceneTest : public GameTest {
protected:
    // The scene's managers, as the last load made them.
    UIManager* ui = nullptr;
    BaseManager* tower = nullptr;
    LevelManager* mc = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        scene::RegisterGameScene();
    }

    // Loads the scene at once and runs its first frames.
    void loadScene(int frames = 2) {
        tw.load(scene::kGameSceneName);
        step(frames);
        findManagers();
    }
    void findManagers() {
        ui = UIManager::Instance();
        tower = BaseManager::Instance();
        mc = LevelManager::Instance();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(tower, nullptr);
        ASSERT_NE(mc, nullptr);
    }
    // A settled case request and a seen tutorial: nothing opens at the load
    // but what the test opens itself.
    static void settledStart() {
        engine::PlayerPrefs::SetInt("updated", 1);
        engine::PlayerPrefs::SetInt("isFirstPlay", 0);
    }
};

}  // namespace scenetest
