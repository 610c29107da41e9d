#pragma once
// The game scene's tower part, made the way the scene makes it: a tower root
// with the game manager, the top platform as the first layer, the pillar's
// parent, the ball with its controller and colour manager, the camera, and
// the screen controller with the labels the gameplay touches. Real engine,
// real preference store in the test's data folder, the shipped tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "data/framework_prefabs.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/platform/application.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/colorManager.h"
#include "gameplay/layer_templates.h"
#include "gameplay/tower_content.h"
#include "tests/support/test_world.h"
#include "ui/UIManager.h"

namespace gameplaytest {

struct TowerScene {
    engine::GameObject* towerRoot = nullptr;
    BaseManager* tower = nullptr;
    engine::GameObject* mainBranch = nullptr;
    engine::GameObject* ball = nullptr;
    LevelManager* level = nullptr;
    colorManager* colors = nullptr;
    engine::GameObject* camera = nullptr;
    UIManager* ui = nullptr;
};

// Objects with a text or an image, as the HUD has them.
inline engine::GameObject* label(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::Text>();
    return go;
}

inline TowerScene BuildTowerScene(bool withUi = true) {
    towertemplates::RegisterTowerTemplates();
    RegisterFrameworkPrefabs();
    TowerScene s;
    // The ball controller's wake makes the localisation manager first.
    LanguageManager::SingletonAndCreate(false, false);
    if (withUi) {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        s.ui = canvas->AddComponent<UIManager>();
        auto* t = canvas->transform();
        s.ui->gameScence = engine::GameObject::Create("gameScence", t);
        s.ui->InfoBox = engine::GameObject::Create("InfoBox", t);
        s.ui->HelInfoBox = engine::GameObject::Create("HelInfoBox", t);
        s.ui->progressBox = engine::GameObject::Create("progressBox", t);
        s.ui->depthBox = label("depthBox", t);
        // The title's text sits on a child, as on the HUD.
        s.ui->stageText = engine::GameObject::Create("stageText", t);
        label("Text", s.ui->stageText->transform());
        s.ui->UICoin = engine::GameObject::Create("UICoin", t);
        s.ui->UICoinCount = label("UICoinCount", t)->GetComponent<engine::Text>();
        s.ui->ReviveCount = label("ReviveCount", t);
        s.ui->hellTickets = label("hellTickets", t)->GetComponent<engine::Text>();
        engine::GameObject* bg = engine::GameObject::Create("TipsBG", t);
        s.ui->TipsBG = bg->AddComponent<engine::Image>();
        bg->SetActive(false);
        for (auto* hidden : {s.ui->stageText.get(), s.ui->depthBox.get(), s.ui->HelInfoBox.get()})
            hidden->SetActive(false);
    }
    s.camera = engine::GameObject::Create("Main Camera");
    s.camera->transform()->setPosition({0, 20, -40});

    s.ball = engine::GameObject::Create("Ball");
    s.ball->setTag("mc");
    s.ball->transform()->setPosition({0, 3, -towertemplates::kBallPathRadius});
    s.level = s.ball->AddComponent<LevelManager>();
    s.level->dropMoney = towertemplates::kDropCoin;
    engine::GameObject* schemes = engine::GameObject::Create("colorScheme");
    s.colors = schemes->AddComponent<colorManager>();
    towercontent::ConfigureColorManager(*s.colors);
    s.colors->ApplyScheme();
    s.level->colorSchemen = s.colors;

    s.towerRoot = engine::GameObject::Create("Tower");
    s.tower = s.towerRoot->AddComponent<BaseManager>();
    // The wake's state load asks for the difficulty case; with no server here
    // that request would settle the local case half a second later. Tests
    // that need the case ask for it themselves.
    s.tower->StopAllCoroutines();
    towercontent::ConfigureTower(*s.tower);
    engine::GameObject* top = engine::Instantiate(towertemplates::kTopPlatform, engine::Vector3(0, 0, 0),
                                                  engine::IdentityQuaternion(), s.towerRoot->transform());
    s.tower->platforms.emplace_back(top);
    s.tower->firstPlatform = top;
    s.mainBranch = engine::GameObject::Create("mainBranch", s.towerRoot->transform());
    s.tower->mainBranch = s.mainBranch;
    s.tower->currentYOffset = -15;
    return s;
}

// A resource folder of the test's own: the shipped tables, some replaced.
class ResourceOverride {
public:
    ResourceOverride() : previous_(engine::paths::resourceDir()) {
        for (const auto& entry : std::filesystem::directory_iterator(engine::paths::resourceDir()))
            std::filesystem::copy(entry.path(), dir_.path() / entry.path().filename());
        engine::paths::setResourceDir(dir_.path());
        engine::Resources::ClearCache();
        // The game manager's wake may have read the tables already.
        reloadTables();
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir_.path() / file, std::ios::binary) << text;
        engine::Resources::ClearCache();
        reloadTables();
    }

    // The next test finds the resources it started with.
    ~ResourceOverride() {
        engine::paths::setResourceDir(previous_);
        engine::Resources::ClearCache();
        reloadTables();
    }

private:
    std::filesystem::path previous_;
    // Every table the game reads, read again from this folder in place, so
    // the table pointers the game holds stay valid.
    static void reloadTables() {
        const std::pair<CSV* (Config::*)(), const char*> tables[] = {
            {&Config::vardata, "variable.csv"},      {&Config::skindata, "skin.csv"},
            {&Config::basedata, "GradeSet.csv"},     {&Config::rewardsdata, "RewardSet.csv"},
            {&Config::helldata, "GradeSetHell.csv"}, {&Config::levelrewardsdata, "level_rewards.csv"},
            {&Config::pumpindata, "pumpin.csv"}};
        for (const auto& [get, resource] : tables) {
            CSV* table = (Config::Instance()->*get)();
            *table = CSV();
            table->loadFileFromResources(resource);
        }
    }

    testsupport::TempDir dir_;
};

// Regular layers are the layer list's entries whose object is not the finish.
inline int countTagged(engine::GameObject* layer, const std::string& tag) {
    int n = 0;
    for (engine::Transform* c : layer->transform()->children()) n += c->CompareTag(tag);
    return n;
}

// Sectors of a layer that carry a collider (plain, hazard or finish pieces).
inline int solidSectors(engine::GameObject* layer) {
    int n = 0;
    for (engine::Transform* c : layer->transform()->children())
        n += c->gameObject()->GetComponent<engine::MeshFilter>() != nullptr &&
             c->gameObject()->name().rfind("piece", 0) == 0;
    return n;
}

class TowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setQuiet(true);
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override { engine::log::setQuiet(false); }
    testsupport::TestWorld tw;
};

}  // namespace gameplaytest
