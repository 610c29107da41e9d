// The game scene as a whole: it builds, its check is clean, its orders hold,
// a reload rebuilds it with the statics kept, and it idles on the menu.
#include "scene/game_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/social.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/colorManager.h"
#include "scene/scene_check.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace {

// Warning and error lines of the engine's log while alive.
class Problems {
public:
    // Collects from construction until destruction, so where a test declares it decides which
    // lines count. The sink captures this object's address, so the object has to stay where it was
    // built while the sink is registered.
    Problems() {
        sink_ = engine::log::addSink([this](engine::log::Level level, std::string_view text) {
            if (level != engine::log::Level::Info) lines.emplace_back(text);
        });
    }
    // Unregisters the sink before the object goes; a later log line would otherwise be appended to
    // a destroyed vector.
    ~Problems() { engine::log::removeSink(sink_); }
    std::vector<std::string> lines;

private:
    int sink_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Compares whole names, so "Ball" does not count an object called "Ball2"; each match adds 1 to
// the total.
int countOf(std::string_view name) {
    int n = 0;
    engine::World::Get().ForEachObject([&](engine::GameObject* go) { n += go->name() == name; });
    return n;
}

using scenetest::GameSceneTest;

TEST_F(GameSceneTest, BuildsWithACleanCheck) {
    // Declared before the load so that warnings logged while the scene is being built are caught
    // too, not only those of the check.
    Problems problems;
    tw.load(scene::kGameSceneName);
    EXPECT_EQ(engine::World::Get().activeSceneName(), scene::kGameSceneName);
    const std::vector<std::string> found = scene::CheckGameScene();
    EXPECT_TRUE(found.empty()) << joined(found);
    EXPECT_TRUE(problems.lines.empty()) << joined(problems.lines);

    // These three are assertions because the lines after them dereference the managers; a null one
    // has to end the test here.
    ASSERT_NE(BaseManager::Instance(), nullptr);
    ASSERT_NE(LevelManager::Instance(), nullptr);
    ASSERT_NE(UIManager::Instance(), nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("mc"), LevelManager::Instance()->gameObject());
    EXPECT_EQ(engine::GameObject::FindWithTag("MainCamera"), engine::GameObject::Find("Main Camera"));
    EXPECT_NE(engine::GameObject::Find("mainstart"), nullptr);
}

// A button that could do nothing is not offered: this platform has no
// leaderboard, so the menu shows settings and hell mode side by side.
TEST_F(GameSceneTest, TheMenuOffersNoRankingWithoutALeaderboard) {
    // The rest holds only on a platform without leaderboards, so the test stops if that ever
    // changes.
    ASSERT_FALSE(engine::Social::leaderboardsAvailable());
    loadScene();
    // In the UI manager's fields, storeButton is the ranking button, soundButton opens settings
    // and shopButton is hell mode.
    EXPECT_FALSE(ui->storeButton->activeSelf());
    auto* settings = engine::RectTransform::Of(ui->soundButton->transform());
    auto* hell = engine::RectTransform::Of(ui->shopButton->transform());
    // Opposite offsets, such as -150 and 150, mean the two buttons sit evenly either side of their
    // anchor, with no hole left by the hidden one.
    EXPECT_FLOAT_EQ(settings->anchoredPosition().x, -hell->anchoredPosition().x);
    EXPECT_TRUE(ui->soundButton->activeInHierarchy());
    EXPECT_TRUE(ui->shopButton->activeInHierarchy());
}

TEST_F(GameSceneTest, DeclaredOrdersPutTheGameManagerLast) {
    EXPECT_TRUE(scene::CheckOrders(scene::GameSceneDesc()).empty());

    // The check names each order a description breaks.
    engine::SceneDesc wrong = scene::GameSceneDesc();
    // Two edits give three findings: the wake order is emptied, and the start order keeps a single
    // entry that puts BaseManager at -1. The findings are then matched by index, so their sequence
    // is checked as well as their number.
    wrong.wakeOrder.clear();
    wrong.startOrder = {{std::type_index(typeid(BaseManager)), -1}};
    const std::vector<std::string> found = scene::CheckOrders(wrong);
    ASSERT_EQ(found.size(), 3u) << joined(found);
    EXPECT_NE(found[0].find("LevelManager"), std::string::npos);
    EXPECT_NE(found[1].find("UIManager"), std::string::npos);
    EXPECT_NE(found[2].find("colorManager"), std::string::npos);
}

// Breaks a loaded scene in three ways: a cleared reference, an unknown template name and a renamed
// object. The log is watched only from after the damage, so the three lines counted come from the
// check itself.
TEST_F(GameSceneTest, CheckNamesWhatTheSceneLacks) {
    tw.load(scene::kGameSceneName);
    UIManager::Instance()->TipsBG = nullptr;
    LevelManager::Instance()->dropMoney = "NoSuchTemplate";
    engine::GameObject::Find("mainstart")->setName("elsewhere");
    Problems problems;
    const std::vector<std::string> found = scene::CheckGameScene();
    const std::string all = joined(found);
    EXPECT_EQ(found.size(), 3u) << all;
    EXPECT_NE(all.find("UIManager.TipsBG is not set"), std::string::npos) << all;
    EXPECT_NE(all.find("LevelManager.dropMoney names the unknown template \"NoSuchTemplate\""),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("no scene object \"mainstart\""), std::string::npos) << all;
    // Each finding is logged as an error.
    EXPECT_EQ(problems.lines.size(), 3u) << joined(problems.lines);
    EXPECT_NE(problems.lines[0].find("[Error] [SceneCheck]"), std::string::npos);
}

TEST_F(GameSceneTest, ReloadRebuildsWithStaticsKept) {
    tw.load(scene::kGameSceneName);
    step(3);
    LevelManager::setPrefs("coin", 77);
    LevelManager::_durTime = 12.5;
    // The reference can be asked whether its object has died, which a raw pointer kept across the
    // reload could not tell.
    engine::Ref<LevelManager> first = LevelManager::Instance();

    Problems problems;
    engine::World::Get().LoadScene(engine::World::Get().activeSceneName());
    step(3);
    EXPECT_TRUE(first.isDead());
    ASSERT_NE(LevelManager::Instance(), nullptr);
    EXPECT_NE(LevelManager::Instance(), first.get());
    // A count of 1 rules out both a leftover from the old scene, which would give 2, and an object
    // not rebuilt, which would give 0.
    for (const char* name : {"Tower", "Ball", "Main Camera", "Canvas", "colorScheme", "mainstart"})
        EXPECT_EQ(countOf(name), 1) << name;
    EXPECT_EQ(BaseManager::currentCoin, 77);
    // Exact comparison is fine here, since 12.5 has an exact binary form.
    EXPECT_EQ(LevelManager::_durTime, 12.5);
    const std::vector<std::string> found = scene::CheckGameScene();
    EXPECT_TRUE(found.empty()) << joined(found);
    EXPECT_TRUE(problems.lines.empty()) << joined(problems.lines);
}

TEST_F(GameSceneTest, IdlesOnTheMenuFor600Frames) {
    Problems problems;
    tw.load(scene::kGameSceneName);
    // At 60 frames a second this is ten seconds without any input.
    step(600);
    EXPECT_TRUE(problems.lines.empty()) << joined(problems.lines);
    EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
    // No run was started: only the top platform stands.
    EXPECT_EQ(BaseManager::Instance()->platforms.size(), 1u);
    // The ball keeps bouncing on the top platform.
    const float y = LevelManager::Instance()->transform()->position().y;
    // The height is read at whatever point of the hop frame 600 falls on, so the band is wide: it
    // catches a ball that fell through or flew off, not a change in the bounce.
    EXPECT_GT(y, 0.5f);
    EXPECT_LT(y, 20.f);
}

}  // namespace
