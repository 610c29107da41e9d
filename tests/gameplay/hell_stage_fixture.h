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
#include "engine/storage/player_prefs.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/HellStage.h"
#include "gameplay/LevelManager.h"
#include "gameplay/StageCell.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace hellstagetest {

class HellStageTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        settledStart();
        // Level 20 as shown: the hell box opens.
        engine::PlayerPrefs::SetInt("currentLevel", 19);
    }

    // A resource folder with the shipped resources and a hell table of the
    // first `stages` shipped stages.
    void useStages(int stages) {
        const std::filesystem::path shipped = engine::paths::resourceDir();
        res = std::make_unique<gameplaytest::ResourceOverride>();
        res->write("GradeSetHell.csv", firstRows(shipped / "GradeSetHell.csv", stages + 1));
    }
    static std::string firstRows(const std::filesystem::path& file, int rows) {
        std::ifstream in(file);
        std::string line, out;
        for (int i = 0; i < rows && std::getline(in, line); ++i) out += line + "\n";
        return out;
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

    void tapPlay(StageCell* cell) {
        engine::Transform* play = cell->transform()->Find("play");
        ASSERT_NE(play, nullptr);
        tapOn(play->gameObject());
    }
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

    std::unique_ptr<gameplaytest::ResourceOverride> res;
};

}  // namespace hellstagetest
