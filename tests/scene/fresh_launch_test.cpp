// A launch after another in the same process finds what the first one found:
// the reset each test starts with leaves nothing of what was played before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/plexora.h"
#include "engine/platform/settings.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "services/ApplicationManager.h"
#include "tests/scene/game_scene_fixture.h"

namespace {

class FreshLaunchTest : public scenetest::GameSceneTest {
protected:
    // What the game shows and keeps in memory a moment after a launch: every
    // object with its state and text, and the flow's statics; a line each, so
    // that a failure shows the lines that differ.
    static std::string view() {
        std::vector<std::string> v;
        engine::World::Get().ForEachObject([&](engine::GameObject* go) {
            std::string line = go->name() + (go->activeInHierarchy() ? " shown" : " hidden");
            if (auto* t = go->GetComponent<engine::Text>()) line += " '" + t->text() + "'";
            v.push_back(line);
        });
        v.push_back("stat " + std::to_string(static_cast<int>(LevelManager::stat)) + ", next " +
                    std::to_string(LevelManager::go2Next) + std::to_string(LevelManager::NextProcess) +
                    ", rewards " + std::to_string(LevelManager::nextRewards));
        v.push_back("mode " + std::to_string(BaseManager::GameMode) + ", type " +
                    std::to_string(BaseManager::gametype) + ", banner " +
                    std::to_string(ApplicationManager::bannerIsShow));
        v.push_back("coins " + std::to_string(BaseManager::currentCoin) + ", level " +
                    std::to_string(BaseManager::currentLevel) + ", skin " + BaseManager::strSkin);
        v.push_back("frame " + std::to_string(engine::Time::frameCount()) + ", random " +
                    std::to_string(engine::Random::nextUInt()));
        std::string text;
        for (const std::string& line : v) text += line + '\n';
        return text;
    }
    // The end of this launch and a new one, with the fixture's own set-up and
    // a clock that starts again.
    void relaunch() {
        testsupport::EndLaunch();
        testsupport::StartFreshLaunch();
        tw.clock() = engine::ManualClock();
        engine::setClock(&tw.clock());
        SetUp();
    }
};

TEST_F(FreshLaunchTest, ASecondLaunchInTheSameProcessFindsWhatTheFirstFound) {
    loadScene(30);
    const std::string first = view();

    // A run under way with progress saved, and the platform set otherwise.
    tapOn(engine::GameObject::Find("mainstart"));
    seconds(2);
    ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    engine::PlayerPrefs::SetInt("currentCoin", 950);
    engine::PlayerPrefs::SetInt("currentLevel", 7);
    BaseManager::GameMode = 2;
    LevelManager::go2Next = true;
    ApplicationManager::bannerIsShow = true;
    engine::Plexora::simulation().warmStart = false;
    engine::Settings::Set(engine::Settings::kWebTimeoutSeconds, "3");
    engine::Input::setSource(engine::PointerSource::Device);
    engine::Screen::SetResolution(480, 640);
    offline();

    relaunch();
    loadScene(30);
    EXPECT_EQ(view(), first);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentCoin", -1), -1) << "the store starts empty";
}

}  // namespace
