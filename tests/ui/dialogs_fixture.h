#pragma once
// The dialogs' world: the tower part of the game scene with its screen
// controller, the store SDK's kept object with the advert facade, a tip
// template, the message box and the finish and revive menus' objects the
// dialogs toggle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/dropcoin.h"
#include "services/ApplicationManager.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/scene/game_scene_fixture.h"
#include "tests/services/services_fixture.h"
#include "tests/support/test_world.h"
#include "tests/ui/screens_fixture.h"
#include "ui/CenterTip.h"
#include "ui/UIManager.h"

namespace dialogstest {

constexpr const char* kTipPrefab = "DialogsTestTip";

using screenstest::uiLabel;
using screenstest::uiObject;

// A button object whose first child holds its label.
inline engine::GameObject* uiButton(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = uiObject(name, parent);
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    uiLabel("Text", go->transform());
    return go;
}

// A tip template as the scene makes it: a label with a CenterTip.
inline void RegisterTipPrefab(const std::string& name = kTipPrefab, bool withTip = true, bool withText = true,
                              float scale = 1) {
    engine::World::Get().RegisterPrefab(name, [=] {
        engine::GameObject* go = uiObject(name, nullptr);
        if (withText) go->AddComponent<engine::Text>();
        if (withTip) go->AddComponent<CenterTip>();
        go->transform()->setLocalScale(engine::Vector3(scale));
        return go;
    });
}

class DialogsTest : public scenetest::GameTest {
protected:
    gameplaytest::TowerScene s;
    UIManager* ui = nullptr;
    LevelManager* mc = nullptr;
    engine::Plexora* sdk = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        sdk = servicestest::MakeSdkObject();
        s = gameplaytest::BuildTowerScene();
        ui = s.ui;
        mc = s.level;
        ui->_mc = mc;
        qzutil::SingletonManager<ApplicationManager>::SingletonAndCreate(false, true);

        RegisterTipPrefab();
        ui->TipTemplate = kTipPrefab;

        engine::Transform* t = ui->transform();
        ui->ADBox = uiObject("ADBox", t);
        ui->coinx5btn = uiButton("coinx5btn", t);
        ui->reviveCountText = uiLabel("reviveCountText", t);
        mc->finishMenu = uiObject("finishMenu", t);
        mc->coinFinishMenu = uiObject("coinFinishMenu", t);

        ui->messagebox = uiObject("messagebox", t);
        engine::Transform* box = ui->messagebox->transform();
        ui->messageText = uiLabel("messageText", box);
        ui->messageTitle = uiLabel("messageTitle", box);
        ui->messageYes = uiButton("messageYes", box);
        ui->messageNo = uiButton("messageNo", box);
        ui->messageClose = uiButton("messageClose", box);
        ui->messageBG = uiObject("messageBG", box);
        ui->messageICON = uiObject("messageICON", box);
        ui->messageICON->AddComponent<engine::Image>();
        ui->messageTitle->SetActive(false);
        ui->messagebox->SetActive(false);
        // The scene's starts run first, as in the game.
        step();
    }
    std::vector<dropcoin*> coins() const { return engine::World::Get().FindObjectsOfType<dropcoin>(); }
};

}  // namespace dialogstest
