#pragma once
// The whole game scene, loaded headless on the menu, for the skin offers:
// the free-skin panel and tip, the single-skin preview and the two info
// boxes, with the store SDK's rewarded videos scripted.
#include <gtest/gtest.h>

#include <string>

#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"
#include "services/ApplicationManager.h"
#include "tests/support/test_world.h"
#include "ui/CenterTip.h"
#include "ui/UIManager.h"

namespace skinofferstest {

class SkinOffersTest : public testsupport::WorldTest {
protected:
    UIManager* ui = nullptr;

    void SetUp() override {
        engine::log::setQuiet(true);
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        scene::RegisterGameScene();
        tw.load(scene::kGameSceneName);
        step(2);
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        engine::Plexora::simulation() = engine::Plexora::Simulation();
        engine::log::setQuiet(false);
    }

    static void scriptReady(const std::string& scene, const std::string& sub, bool ready = true) {
        engine::Plexora::simulation().setRewardedReady(ApplicationManager::rewardedUnitId, scene, sub, ready);
    }
    // Readiness for the offer ("loop") and for the take button's pair.
    static void videos(bool ready) {
        scriptReady(ApplicationManager::kLoopPlacement, "", ready);
        scriptReady("SkinScene", "GetSkin", ready);
    }
    void watchVideo() { step(static_cast<int>(engine::Plexora::simulation().rewardedSeconds * 60) + 10); }

    static std::string localized(const std::string& key) {
        return LanguageManager::Singleton()->GetString(key);
    }
    static int counter(const std::string& name) {
        return std::stoi(
            engine::PlayerPrefs::GetString(std::string(engine::VexalonGA::kCounterKeyPrefix) + name, "0"));
    }
    static std::vector<std::string> tipTexts() {
        std::vector<std::string> out;
        for (CenterTip* t : engine::World::Get().FindObjectsOfType<CenterTip>()) out.push_back(t->text);
        return out;
    }
    static engine::GameObject* child(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    // A press and release on the centre of an object as the last layout placed it.
    void tapOn(engine::GameObject* go) {
        ASSERT_NE(go, nullptr);
        auto* rt = engine::RectTransform::Of(go->transform());
        ASSERT_NE(rt, nullptr);
        ASSERT_TRUE(rt->laidOut()) << go->name() << " was never laid out";
        const engine::Rect r = rt->screenRect();
        const float x = r.x + r.width / 2, y = r.y + r.height / 2;
        engine::Input::press(x, y);
        step();
        engine::Input::release(x, y);
        step();
    }
};

}  // namespace skinofferstest
