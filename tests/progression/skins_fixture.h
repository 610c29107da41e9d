#pragma once
// The real game scene, loaded headless, with the skin screen and its
// condition page. A test may replace the shipped tables and seed the player's
// state in the store before the load, as a returning player would have it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Config.h"
#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "gameplay/LevelManager.h"
#include "progression/SkinSetting.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace skinstest {

// The skin table's header, for fixtures of a few rows.
inline constexpr const char* kSkinHeader =
    "skinid,use,open,type,level,dig,days,material,constellation,coin,name,desc\n";

class SkinsTest : public scenetest::GameSceneTest {
protected:
    SkinSetting* page = nullptr;
    std::unique_ptr<gameplaytest::ResourceOverride> resources;

    // Replaces "skin.csv" by the header and these rows.
    void skinTable(const std::string& rows) {
        if (!resources) resources = std::make_unique<gameplaytest::ResourceOverride>();
        resources->write("skin.csv", std::string(kSkinHeader) + rows);
    }

    // Loads the game scene and runs its first frame.
    void load() {
        ASSERT_NO_FATAL_FAILURE(loadScene(1));
        ASSERT_TRUE(ui->skinBox);
        page = ui->skinBox->GetComponent<SkinSetting>();
        ASSERT_NE(page, nullptr);
    }

    // Rebuilds the page and lets the old cells go.
    void rebuild() {
        page->UpdateCells(false, -1, false);
        step();
    }

    // The cells of a page's list, in list order.
    static std::vector<CSCell*> cellsIn(engine::GameObject* itemList) {
        std::vector<CSCell*> out;
        if (!itemList) return out;
        for (engine::Transform* child : itemList->transform()->children())
            if (auto* cell = child->gameObject()->GetComponent<CSCell>()) out.push_back(cell);
        return out;
    }
    static CSCell* cellIn(engine::GameObject* itemList, int id) {
        for (CSCell* c : cellsIn(itemList))
            if (c->id == id) return c;
        return nullptr;
    }
    std::vector<CSCell*> cells() const { return cellsIn(page->itemList); }
    CSCell* cell(int id) const { return cellIn(page->itemList, id); }

    static bool shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string text(const engine::Ref<engine::GameObject>& go) {
        auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
        return t ? t->text() : std::string();
    }
    static float fill(const CSCell* c) { return c->process ? c->process->fillAmount() : -1.f; }
    // The message box is open and shows this text.
    bool boxShows(const std::string& expected) const {
        return ui->messagebox && ui->messagebox->activeSelf() && text(ui->messageText) == expected;
    }
};

}  // namespace skinstest
