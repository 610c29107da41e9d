#pragma once
// The whole game scene, loaded headless on the menu, for the skin offers:
// the free-skin panel and tip, the single-skin preview and the two info
// boxes, with the store SDK's rewarded videos scripted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "services/ApplicationManager.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace skinofferstest {

class SkinOffersTest : public scenetest::GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        loadScene();
    }

    // Readiness for the offer ("loop") and for the take button's pair.
    static void videos(bool ready) {
        loopReady(ready);
        scriptReady("SkinScene", "GetSkin", ready);
    }
    void watchVideo() { step(static_cast<int>(engine::Plexora::simulation().rewardedSeconds * 60) + 10); }

    static std::vector<std::string> tipTexts() {
        std::vector<std::string> out;
        for (CenterTip* t : tips()) out.push_back(t->text);
        return out;
    }
    static engine::GameObject* child(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace skinofferstest
