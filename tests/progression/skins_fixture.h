#pragma once
// The real game scene, loaded headless, with the skin screen and its
// condition page. A test may replace the shipped tables and seed the player's
// state in the store before the load, as a returning player would have it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "gameplay/LevelManager.h"
#include "progression/SkinSetting.h"
#include "scene/game_scene.h"
#include "services/ApplicationManager.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/support/test_world.h"
#include "ui/UIManager.h"

namespace skinstest {

// The skin table's header, for fixtures of a few rows.
inline constexpr const char* kSkinHeader =
    "skinid,use,open,type,level,dig,days,material,constellation,coin,name,desc\n";

class SkinsTest : public testsupport::WorldTest {
protected:
    UIManager* ui = nullptr;
    BaseManager* tower = nullptr;
    LevelManager* mc = nullptr;
    SkinSetting* page = nullptr;
    std::unique_ptr<gameplaytest::ResourceOverride> resources;

    void SetUp() override {
        engine::log::setQuiet(true);
        engine::Application::setInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        scene::RegisterGameScene();
    }
    void TearDown() override {
        engine::Plexora::simulation() = engine::Plexora::Simulation();
        engine::log::setQuiet(false);
    }

    // Replaces "skin.csv" by the header and these rows.
    void skinTable(const std::string& rows) {
        if (!resources) resources = std::make_unique<gameplaytest::ResourceOverride>();
        resources->write("skin.csv", std::string(kSkinHeader) + rows);
    }

    // Loads the game scene and runs its first frame.
    void load() {
        tw.load(scene::kGameSceneName);
        step();
        ui = UIManager::Instance();
        tower = BaseManager::Instance();
        mc = LevelManager::Instance();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(tower, nullptr);
        ASSERT_TRUE(ui->skinBox);
        page = ui->skinBox->GetComponent<SkinSetting>();
        ASSERT_NE(page, nullptr);
    }

    // Rebuilds the page and lets the old cells go.
    void rebuild() {
        page->UpdateCells(false, -1, false);
        step();
    }

    std::vector<CSCell*> cells() const {
        std::vector<CSCell*> out;
        if (!page->itemList) return out;
        for (engine::Transform* child : page->itemList->transform()->children())
            if (auto* cell = child->gameObject()->GetComponent<CSCell>()) out.push_back(cell);
        return out;
    }
    CSCell* cell(int id) const {
        for (CSCell* c : cells())
            if (c->id == id) return c;
        return nullptr;
    }

    static bool shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string text(const engine::Ref<engine::GameObject>& go) {
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string();
    }
    static float fill(const CSCell* c) { return c->process ? c->process->fillAmount() : -1.f; }
    static std::string localized(const std::string& key) {
        return LanguageManager::Singleton()->GetString(key);
    }
    static std::string localized(const std::string& key, int xxx) {
        return LanguageManager::Singleton()->GetString(key, std::to_string(xxx));
    }
    // The message box is open and shows this text.
    bool boxShows(const std::string& expected) const {
        return ui->messagebox && ui->messagebox->activeSelf() && text(ui->messageText) == expected;
    }
    static void scriptReady(const std::string& scene, const std::string& sub, bool ready = true) {
        engine::Plexora::simulation().setRewardedReady(ApplicationManager::rewardedUnitId, scene, sub, ready);
    }
    // Enough frames for the given seconds of game time to pass.
    void seconds(double secs) { step(static_cast<int>(secs * 60.0) + 2); }
};

}  // namespace skinstest
