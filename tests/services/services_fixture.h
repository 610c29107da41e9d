#pragma once
// The advert and telemetry world: the store SDK's kept object, the advert
// facade made the way the screen controller makes it, the engine console
// recorded, and the SDK's call log read back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "framework/qzutil/SingletonManager.h"
#include "services/ApplicationManager.h"
#include "tests/support/json_lines.h"
#include "tests/support/test_world.h"

namespace servicestest {

inline engine::Plexora* MakeSdkObject() {
    engine::GameObject* go = engine::GameObject::Create("PlexoraSDK");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<engine::Plexora>();
}

inline ApplicationManager* MakeFacade() {
    return qzutil::SingletonManager<ApplicationManager>::SingletonAndCreate(false, true);
}

class ServicesTest : public testsupport::WorldTest {
protected:
    engine::Plexora* sdk = nullptr;
    ApplicationManager* ads = nullptr;
    testsupport::LogCapture console;

    // A cold SDK: a test loads or scripts every video it needs.
    void SetUp() override {
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Plexora::simulation().warmStart = false;
        sdk = MakeSdkObject();
        ads = MakeFacade();
    }
    void TearDown() override { engine::Plexora::simulation() = engine::Plexora::Simulation(); }
    // Enough frames for the given seconds of game time to pass.
    void seconds(double s) { step(static_cast<int>(std::ceil(s * 60.0)) + 1); }
    void offline() {
        engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    }
    std::vector<nlohmann::json> sdkLog() const {
        return testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName);
    }
    std::vector<nlohmann::json> sdkCalls(const std::string& call) const {
        return testsupport::linesWhere(sdkLog(), "call", call);
    }
    void scriptReady(const std::string& scene, const std::string& sub, bool ready = true) {
        engine::Plexora::simulation().setRewardedReady(ApplicationManager::rewardedUnitId, scene, sub, ready);
    }
};

}  // namespace servicestest
