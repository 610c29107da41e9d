/*
 * Builds a tower scene that can be carried through a run start, and reads back what was logged on
 * the way. BuildPlayScene extends the scene from BuildTowerScene and hands out pointers to the
 * added parts, while sdkCalls and missionBegins filter the JSON lines in the test world's data
 * directory by one field. A test builds the scene first, then steps it or starts the run, and
 * reads the logs last.
 */
#pragma once
// The tower scene with what a run start touches: the follow camera on the
// ball, the menu and HUD panels, the frame-rate probe, the background effect
// parent and the store SDK's kept object (its calls are read back).
#include <nlohmann/json.hpp>

#include "engine/platform/plexora.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/render/camera.h"
#include "gameplay/MainCamera.h"
#include "services/FrameRateCollecte.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/support/json_lines.h"

namespace gameplaytest {

// The added members are raw pointers and do not notice when their object is destroyed. A test that
// expects a removal holds an engine::Ref instead.
struct PlayScene : TowerScene {
    MainCamera* follow = nullptr;
    engine::Camera* cam = nullptr;
    FrameRateCollecte* probe = nullptr;
    engine::GameObject* bgEffect = nullptr;
};

inline PlayScene BuildPlayScene() {
    PlayScene s;
    // The cast assigns the base part alone; the added members stay null until the lines below fill
    // them.
    static_cast<TowerScene&>(s) = BuildTowerScene();
    engine::GameObject* sdk = engine::GameObject::Create("PlexoraSDK");
    engine::DontDestroyOnLoad(sdk);
    sdk->AddComponent<engine::Plexora>();

    s.cam = s.camera->AddComponent<engine::Camera>();
    s.follow = s.camera->AddComponent<MainCamera>();
    s.follow->mc = s.ball;
    s.follow->Yoffset = 5;

    engine::Transform* canvas = s.ui->transform();
    s.ui->mainScence = engine::GameObject::Create("mainScence", canvas);
    s.ui->ADBox = engine::GameObject::Create("ADBox", canvas);
    s.ui->messagebox = engine::GameObject::Create("messagebox", canvas);
    s.ui->ShopBox = engine::GameObject::Create("ShopBox", canvas);
    s.ui->hellModeBox = engine::GameObject::Create("hellModeBox", canvas);
    s.ui->secondFuncBox = engine::GameObject::Create("secondFuncBox", canvas);
    engine::GameObject::Create("skinBox", s.ui->secondFuncBox->transform());
    // mainScence and ADBox are left active, so that a test can see the run start hide them.
    for (auto* hidden :
         {s.ui->messagebox.get(), s.ui->ShopBox.get(), s.ui->hellModeBox.get(), s.ui->InfoBox.get()})
        hidden->SetActive(false);

    engine::GameObject* frameRate = engine::GameObject::Create("FrameRate");
    s.probe = frameRate->AddComponent<FrameRateCollecte>();
    // Starts disabled, so that an enabled probe later proves that the run switched it on.
    s.probe->setEnabled(false);

    s.bgEffect = engine::GameObject::Create("BGEffect");
    s.tower->BGEffect = s.bgEffect;
    return s;
}

inline std::vector<nlohmann::json> sdkCalls(const testsupport::TestWorld& tw, const std::string& call) {
    return testsupport::linesWhere(testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName),
                                   "call", call);
}

inline std::vector<nlohmann::json> missionBegins(const testsupport::TestWorld& tw) {
    return testsupport::linesWhere(testsupport::readJsonLines(tw.dataDir() / engine::VexalonGA::kLogFileName),
                                   "event", "OnMissionBegin");
}

}  // namespace gameplaytest
