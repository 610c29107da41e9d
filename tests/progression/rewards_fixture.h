#pragma once
// The real game scene, loaded headless, with its level-reward dialog, coin
// reward pop-up and menu icon. A test seeds the player's level and claimed
// rows in the store before the load, and may replace the milestone table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/plexora.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/dropcoin.h"
#include "progression/LevelRewardControlB.h"
#include "progression/RewardUIControl.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/CenterTip.h"
#include "ui/DelayHide.h"
#include "ui/ShakFocus.h"
#include "ui/UIManager.h"

namespace rewardstest {

// Milestones of every kind, reached early: revive coins and coins (revive
// wins), nothing, coins only, revive coins only, and one far away.
inline constexpr const char* kTable =
    "id,level,revive,coin\n"
    "1,2,2,100\n"
    "2,4,0,0\n"
    "3,6,0,100\n"
    "4,8,1,0\n"
    "5,50,3,0\n";

// Flags with the given rows claimed.
inline std::string claimed(std::initializer_list<int> rows) {
    std::string flags = BaseManager::kNoLevelRewards;
    for (int r : rows) flags[static_cast<size_t>(r)] = '1';
    return flags;
}

class RewardsTest : public scenetest::GameSceneTest {
protected:
    LevelRewardControlB* popup = nullptr;
    std::unique_ptr<gameplaytest::ResourceOverride> resources;

    void SetUp() override {
        GameSceneTest::SetUp();
        engine::Plexora::simulation().rewardedSeconds = 0.5f;
    }

    void table(const std::string& csv = kTable) {
        if (!resources) resources = std::make_unique<gameplaytest::ResourceOverride>();
        resources->write("level_rewards.csv", csv);
    }

    // Seeds the level (counted from 0) and the claimed rows, then loads the
    // scene and runs its first frame.
    void load(int level, const std::string& flags = BaseManager::kNoLevelRewards) {
        engine::PlayerPrefs::SetInt("currentLevel", level);
        engine::PlayerPrefs::SetString("strLevelRewards", flags);
        // The case request is settled: no web request at the load.
        engine::PlayerPrefs::SetInt("updated", 1);
        if (ui) {
            // A reload, as at the next level.
            engine::World::Get().LoadScene(scene::kGameSceneName);
            step();
        } else {
            tw.load(scene::kGameSceneName);
        }
        step();
        ASSERT_NO_FATAL_FAILURE(findManagers());
        ASSERT_TRUE(ui->UILevelReward);
        popup = ui->UILevelReward->GetComponent<LevelRewardControlB>();
        ASSERT_NE(popup, nullptr);
    }

    static std::vector<dropcoin*> drops() { return engine::FindObjectsOfType<dropcoin>(); }
    static void clearTips() {
        for (CenterTip* t : tips()) engine::DestroyImmediate(t->gameObject());
    }
    engine::GameObject* child(engine::GameObject* root, const std::string& path) const {
        engine::Transform* t = root->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : nullptr;
    }
    // The dialog's plain and advert claim buttons.
    engine::GameObject* getButton() const { return child(popup->getButton, "get"); }
    engine::GameObject* x10Button() const { return child(popup->getButton, "getX10"); }
    bool claimedRow(int row) const { return engine::PlayerPrefs::GetString("strLevelRewards")[row] == '1'; }
};

}  // namespace rewardstest
