#pragma once
// The hell-stage list in the real game scene, headless: a player at level 20
// on the main menu, the hell box opened, its cells tapped with the scripted
// pointer. A test may swap in a hell table of its own before the load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/screen.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/HellStage.h"
#include "gameplay/LevelManager.h"
#include "gameplay/StageCell.h"
#include "scene/game_scene.h"
#include "tests/data/temp_resources.h"
#include "tests/support/test_world.h"
#include "ui/UIManager.h"

namespace hellstagetest {

class HellStageTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        engine::log::setQuiet(true);
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Screen::SetResolution(720, 1280);
        scene::RegisterGameScene();
        // A settled case and a seen tutorial: nothing but the player's own taps.
        engine::PlayerPrefs::SetInt("updated", 1);
        engine::PlayerPrefs::SetInt("isFirstPlay", 0);
        // Level 20 as shown: the hell box opens.
        engine::PlayerPrefs::SetInt("currentLevel", 19);
    }
    void TearDown() override { engine::log::setQuiet(false); }

    // A resource folder with the shipped resources and a hell table of the
    // first `stages` shipped stages.
    void useStages(int stages) {
        const std::filesystem::path shipped = engine::paths::resourceDir();
        res = std::make_unique<TempResources>();
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), res->dir() / entry.path().filename());
        res->write("GradeSetHell.csv", firstRows(shipped / "GradeSetHell.csv", stages + 1));
    }
    static std::string firstRows(const std::filesystem::path& file, int rows) {
        std::ifstream in(file);
        std::string line, out;
        for (int i = 0; i < rows && std::getline(in, line); ++i) out += line + "\n";
        return out;
    }

    void loadScene() {
        tw.load(scene::kGameSceneName);
        step(2);
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
    }
    // The menu's hell button, as the player taps it.
    void tapHellButton() {
        engine::GameObject* button = engine::GameObject::Find("Canvas/mainScence/hellButton");
        ASSERT_NE(button, nullptr);
        tapOn(button);
        // The list builds when it first starts, in the frame after the box shows.
        step();
    }
    void openBox() {
        ui->showHellModeBox();
        step(2);
    }
    static HellStage* list() { return engine::FindObjectOfType<HellStage>(true); }
    // The cells in list order.
    static std::vector<StageCell*> cells() {
        std::vector<StageCell*> out;
        HellStage* l = list();
        if (!l || !l->itemList) return out;
        for (engine::Transform* child : l->itemList->transform()->children())
            if (auto* c = child->gameObject()->GetComponent<StageCell>()) out.push_back(c);
        return out;
    }
    static std::string rateOf(StageCell* cell) { return cell->rate ? cell->rate->text() : std::string(); }

    // A press and release on the centre of an object as the last layout placed it.
    void tapOn(engine::GameObject* go) {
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
    void tapPlay(StageCell* cell) {
        engine::Transform* play = cell->transform()->Find("play");
        ASSERT_NE(play, nullptr);
        tapOn(play->gameObject());
    }
    void seconds(double secs) { step(static_cast<int>(secs * 60.0) + 2); }
    static bool towerBuilt() {
        BaseManager* tower = BaseManager::Instance();
        return tower && tower->platforms.size() > 1;
    }
    static bool messageShows(const std::string& key) {
        UIManager* u = UIManager::Instance();
        return u && u->messagebox && u->messagebox->activeSelf() && u->messageText &&
               u->messageText->GetComponentInChildren<engine::Text>(true)->text() ==
                   LanguageManager::Singleton()->GetString(key);
    }

    std::unique_ptr<TempResources> res;
    UIManager* ui = nullptr;
};

}  // namespace hellstagetest
