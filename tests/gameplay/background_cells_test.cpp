// In the game scene: a background cell rises behind the tower in the
// scheme's cell colour, fades and switches itself off; the level-up objects
// are bought one after the other.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/LevelManager.h"
#include "gameplay/TikToCells.h"
#include "gameplay/colorManager.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {

class SceneBehavioursTest : public scenetest::GameSceneTest {
protected:
    // The base fixture has to be ready before the scene is loaded; the tests then reach the game
    // through mc.
    void SetUp() override {
        GameSceneTest::SetUp();
        loadScene();
    }
    // Reads the children afresh on each call, so a destroyed cell drops out of the count.
    std::vector<engine::GameObject*> cells() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : mc->tikto->transform()->children()) out.push_back(t->gameObject());
        return out;
    }
};

TEST_F(SceneBehavioursTest, ACellRisesFadesAndIsClearedLater) {
    ASSERT_TRUE(mc->tikto);
    // The ball would add cells of its own at every bounce on the menu.
    mc->GetComponent<engine::Rigidbody>()->setIsKinematic(true);
    step();
    mc->addTiktoCell();
    ASSERT_EQ(cells().size(), 1u);
    engine::GameObject* cell = cells()[0];
    // Tells later whether the cell still exists; the plain pointer cannot be used for that once it
    // is destroyed.
    engine::Ref<engine::GameObject> ref(cell);
    auto* rise = cell->GetComponent<TikToCells>();
    ASSERT_NE(rise, nullptr);
    auto* picture = cell->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    bool known = false;
    // The picture may be any entry of the list, so the test asks for membership and not for a
    // particular sprite.
    for (const auto& s : rise->sprites) known = known || s == picture->sprite();
    EXPECT_TRUE(known);
    EXPECT_EQ(picture->color(), mc->colorSchemen->tiktoRef);
    const engine::Vector3 start = cell->transform()->localPosition();
    // The starting height is fixed, while x and z may fall anywhere in their ranges.
    EXPECT_FLOAT_EQ(start.y, -72.f);
    EXPECT_GE(start.x, -25.f);
    EXPECT_LE(start.x, 25.f);
    EXPECT_GE(start.z, 75.f);
    EXPECT_LE(start.z, 95.f);

    // Two to four seconds up, one to fade.
    step(60 * 4 + 5);
    const engine::Vector3 top = cell->transform()->localPosition();
    EXPECT_FLOAT_EQ(top.x, start.x);
    EXPECT_FLOAT_EQ(top.z, start.z);
    EXPECT_GE(top.y, -15.f);
    EXPECT_LE(top.y, 15.f);
    // Brings the total to 310 frames, about 5.2 s, past the slowest case of four seconds up and
    // one to fade.
    step(60 + 5);
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_LT(picture->color().a, 0.01f);

    // The next cell clears the finished one two seconds later.
    mc->addTiktoCell();
    // One second after the new cell the finished one must still exist; the 65 frames below make it
    // 125, just past the two seconds.
    step(60);
    EXPECT_TRUE(ref);
    step(65);
    EXPECT_FALSE(ref);
    // The one left is the second cell.
    EXPECT_EQ(cells().size(), 1u);
}

TEST_F(SceneBehavioursTest, TheCellsRideWithTheCamera) {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(mc->tikto->transform()->parent(), camera->transform());
}

TEST_F(SceneBehavioursTest, LevelUpBuysTheNextObjectWhenTheMoneyCoversIt) {
    engine::GameObject* a = engine::GameObject::Create("a");
    engine::GameObject* b = engine::GameObject::Create("b");
    a->SetActive(false);
    b->SetActive(false);
    mc->objects = {a, b};
    // Three prices for two objects, so that the last step below has a price it could pay but
    // nothing to show for it.
    mc->currencyList = {10, 20, 30};
    mc->currentObjectLevel = 0;

    mc->currency = 5;
    mc->LevelUp();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(mc->currency, 5);
    // A refused purchase must not write to the store either, so the keys have to be absent and not
    // merely unchanged.
    EXPECT_FALSE(PlayerPrefs::HasKey("currency"));
    EXPECT_FALSE(PlayerPrefs::HasKey("currentObjectLevel"));

    // The two purchases cost 10 and then 20: 35 goes to 25 and then 5, and the level goes from 0
    // to 2.
    mc->currency = 35;
    mc->LevelUp();
    mc->LevelUp();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(mc->currency, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("currency", -1), 5);
    EXPECT_EQ(mc->currentObjectLevel, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("currentObjectLevel", -1), 2);

    // Everything shown: the third price is there but the shop only says
    // "coming soon".
    mc->currency = 100;
    mc->LevelUp();
    EXPECT_EQ(mc->currency, 100);
    EXPECT_EQ(mc->currentObjectLevel, 2);
    engine::Animator* soon = UIManager::Instance()->skinsComingSoon.get();
    ASSERT_NE(soon, nullptr);
    EXPECT_TRUE(soon->GetCurrentAnimatorStateInfo().IsName("comingSoon"));
}

TEST_F(SceneBehavioursTest, UpdateObjectsShowsTheBoughtOnesAndLeavesTheRest) {
    std::vector<engine::GameObject*> made;
    mc->objects.clear();
    for (int i = 0; i < 4; ++i) {
        made.push_back(engine::GameObject::Create("o" + std::to_string(i)));
        // The last object starts visible although it lies beyond the level of 2. UpdateObjects
        // switches on entries 0 and 1 and must not switch anything off, so "o3" stays visible and
        // "o2" stays hidden.
        made.back()->SetActive(i == 3);
        mc->objects.emplace_back(made.back());
    }
    mc->currentObjectLevel = 2;
    mc->UpdateObjects();
    EXPECT_TRUE(made[0]->activeSelf());
    EXPECT_TRUE(made[1]->activeSelf());
    EXPECT_FALSE(made[2]->activeSelf());
    EXPECT_TRUE(made[3]->activeSelf());
}

}  // namespace
