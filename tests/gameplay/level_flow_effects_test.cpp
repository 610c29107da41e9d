// The ball's effects: skin effects by slot, scene effects by id and game
// type, decorations, background cells and the camera-shake request.
#include "engine/render/particle_system.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/MainCamera.h"
#include "tests/gameplay/level_flow_fixture.h"

namespace {

// These strings serve both as prefab keys and as object names, which is how children() recognises
// the effects made.
constexpr const char* kTinted = "FlowTintedFx";
constexpr const char* kSceneFx = "FlowSceneFx";
constexpr const char* kHalfTinted = "FlowHalfTintedFx";

class EffectsTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // An effect whose particle child takes the level colour.
        tw.world().RegisterPrefab(kTinted, [] {
            engine::GameObject* root = engine::GameObject::Create(kTinted);
            engine::GameObject* sparks = engine::GameObject::Create("sparks", root->transform());
            sparks->AddComponent<engine::ParticleSystem>();
            sparks->AddComponent<engine::ParticleSystemRenderer>()->setSharedMaterial(
                engine::Material::Create());
            // objs lists the parts to be tinted; the colour is checked on them, not on the root.
            root->AddComponent<ChangeColor>()->objs = {sparks};
            return root;
        });
        tw.world().RegisterPrefab(kSceneFx, [] { return engine::GameObject::Create(kSceneFx); });
        // One part without a material, one with.
        tw.world().RegisterPrefab(kHalfTinted, [] {
            engine::GameObject* root = engine::GameObject::Create(kHalfTinted);
            engine::GameObject* bare = engine::GameObject::Create("bare", root->transform());
            bare->AddComponent<engine::ParticleSystemRenderer>()->setSharedMaterial(nullptr);
            engine::GameObject* sparks = engine::GameObject::Create("sparks", root->transform());
            sparks->AddComponent<engine::ParticleSystemRenderer>()->setSharedMaterial(
                engine::Material::Create());
            // The part without a material comes first, so a tinted second part proves that the
            // loop carries on past it.
            root->AddComponent<ChangeColor>()->objs = {bare, sparks};
            return root;
        });
    }
    // Counts direct children only; each name comparison adds 0 or 1.
    static int children(engine::GameObject* parent, const std::string& name) {
        int n = 0;
        for (engine::Transform* c : parent->transform()->children()) n += c->name() == name;
        return n;
    }
};

TEST_F(EffectsTest, SkinEffectIsMadeAtTheBallAndTakesTheLevelColour) {
    lm()->levelColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
    lm()->skinEffectList[LevelManager::kBoomEffect] = flowtest::child(kTinted, lm()->gameObject(), false);
    // Moved away from the origin, so that an effect left at a default position would fail the
    // distance check.
    lm()->transform()->setPosition({1, 7, -3});
    lm()->OnPlaySkinEffect(LevelManager::kBoomEffect, false);
    ASSERT_EQ(children(lm()->wEffS, kTinted), 1);
    // New effects are appended, so the last child is the one just made.
    engine::GameObject* made = lm()->wEffS->transform()->children().back()->gameObject();
    EXPECT_TRUE(made->activeSelf());
    EXPECT_NEAR(engine::Distance(made->transform()->position(), engine::Vector3(1, 7, -3)), 0, 1e-4);
    auto* renderer =
        made->transform()->children()[0]->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
    const engine::Color c = renderer->sharedMaterial()->GetColor("_Color");
    EXPECT_FLOAT_EQ(c.g, 0.4f);
    EXPECT_FLOAT_EQ(c.b, 0.6f);

    // The second argument chooses the parent: false leaves the effect under wEffS, true puts it
    // under wEffM.
    lm()->OnPlaySkinEffect(LevelManager::kBoomEffect, true);
    EXPECT_EQ(children(lm()->wEffM, kTinted), 1) << "an effect that follows the ball rides under wEffM";
}

TEST_F(EffectsTest, APartWithoutAMaterialIsSkippedWithAWarning) {
    lm()->levelColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
    lm()->skinEffectList[LevelManager::kBoomEffect] = flowtest::child(kHalfTinted, lm()->gameObject(), false);
    // Must exist before the call, or the warning would be logged with nobody listening.
    testsupport::LogCapture log;
    lm()->OnPlaySkinEffect(LevelManager::kBoomEffect, false);
    ASSERT_EQ(children(lm()->wEffS, kHalfTinted), 1);
    engine::GameObject* made = lm()->wEffS->transform()->children().back()->gameObject();
    EXPECT_TRUE(made->activeSelf());
    EXPECT_TRUE(log.contains("\"bare\" has no material"));
    auto* sparks =
        made->transform()->Find("sparks")->gameObject()->GetComponent<engine::ParticleSystemRenderer>();
    EXPECT_FLOAT_EQ(sparks->sharedMaterial()->GetColor("_Color").b, 0.6f);
}

TEST_F(EffectsTest, MissingSlotsPlayNothing) {
    // Compared with the count from before, so children the scene already had do not matter.
    const size_t before = lm()->wEffS->transform()->children().size();
    // Covers an index past the end, a negative one and a valid slot with nothing in it; none may
    // create an object or crash.
    lm()->OnPlaySkinEffect(9, false);
    lm()->OnPlaySkinEffect(-1, false);
    lm()->OnPlaySkinEffect(LevelManager::kBoomEffect, false);  // empty slot
    EXPECT_EQ(lm()->wEffS->transform()->children().size(), before);
}

TEST_F(EffectsTest, WinPlaysTheFinishEffect) {
    lm()->Win();
    EXPECT_EQ(children(lm()->wEffS, flowtest::kFinishFx), 1);
}

TEST_F(EffectsTest, SceneEffectsByIdAndGameType) {
    // Ids index this list from 0. Id 2 is the last entry and plays, id 0 finds an empty name, and
    // id 3 lies past the end, so three calls make one effect.
    lm()->wScenceEffect = {"", kSceneFx, kSceneFx};
    lm()->OnPlayScenceEffect(2, false);
    lm()->OnPlayScenceEffect(0, false);
    lm()->OnPlayScenceEffect(3, false);
    EXPECT_EQ(children(lm()->wEffM, kSceneFx), 1);

    // Two entries: dig mode (type 2) has no end or random effect.
    lm()->endScenceEffect = {kSceneFx, kSceneFx};
    lm()->randomScenceEffect = {kSceneFx, kSceneFx};
    // The game type is the index into both lists. Type 2 is past the end of two entries, so both
    // calls do nothing and the counts stay at 0 and 1.
    BaseManager::gametype = 2;
    lm()->playScenceEndEffect();
    lm()->playRandomScenceEffect();
    EXPECT_EQ(children(lm()->wEffS, kSceneFx), 0);
    EXPECT_EQ(children(lm()->wEffM, kSceneFx), 1);
    BaseManager::gametype = 1;
    lm()->playScenceEndEffect();
    lm()->playRandomScenceEffect();
    // With type 1 the end effect lands under wEffS, and the random one joins the earlier scene
    // effect under wEffM, making two there.
    EXPECT_EQ(children(lm()->wEffS, kSceneFx), 1);
    EXPECT_EQ(children(lm()->wEffM, kSceneFx), 2);
    engine::GameObject* random = lm()->wEffM->transform()->children().back()->gameObject();
    // Tilt must stay at zero on x and z; yaw is left unchecked, as it may vary from run to run.
    const engine::Vector3 e = random->transform()->eulerAngles();
    EXPECT_NEAR(e.x, 0, 1e-3);
    EXPECT_NEAR(e.z, 0, 1e-3);
}

TEST_F(EffectsTest, DecorationsShowOneByGameType) {
    std::vector<engine::Ref<engine::GameObject>> decorations;
    for (int i = 0; i < 3; ++i) decorations.emplace_back(flowtest::child("deco", nullptr));
    lm()->backScenceEffect = decorations;
    // Type 1 selects the second of three decorations, and the others must be off.
    BaseManager::gametype = 1;
    lm()->playBackScenceEffect();
    EXPECT_FALSE(decorations[0]->activeSelf());
    EXPECT_TRUE(decorations[1]->activeSelf());
    EXPECT_FALSE(decorations[2]->activeSelf());
}

TEST_F(EffectsTest, FinishedBackgroundCellsGoTwoSecondsLater) {
    lm()->addTiktoCell();
    ASSERT_EQ(children(lm()->tikto, flowtest::kCellFx), 1);
    engine::GameObject* finished = lm()->tikto->transform()->children()[0]->gameObject();
    // An inactive cell counts as finished. The next addTiktoCell call notices it and starts its
    // removal delay.
    finished->SetActive(false);
    // A raw pointer would dangle after the removal; the Ref turns empty and can still be tested.
    engine::Ref<engine::GameObject> watch = finished;
    lm()->addTiktoCell();
    // The finished cell is still a child during the delay, so there are two for a while.
    EXPECT_EQ(children(lm()->tikto, flowtest::kCellFx), 2);
    seconds(1.5);
    EXPECT_TRUE(watch.get());
    // 2.5 seconds have now passed since the second call, beyond the two-second delay; at 1.5 the
    // cell was still there.
    seconds(1);
    EXPECT_FALSE(watch.get());
    EXPECT_EQ(children(lm()->tikto, flowtest::kCellFx), 1);
}

TEST_F(EffectsTest, CameraShakesOnlyWithVibrationOn) {
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    // The shake request reaches the component on the object named Main Camera, so the test has to
    // add one.
    auto* follow = camera->AddComponent<MainCamera>();
    BaseManager::vibrateOn = 0;
    // With vibration off the request is dropped, not kept for later: the flag stays false.
    lm()->mcshark(3, 0.26f);
    EXPECT_FALSE(follow->isshakeCamera);
    BaseManager::vibrateOn = 1;
    lm()->mcshark(3, 0.26f);
    EXPECT_TRUE(follow->isshakeCamera);
    EXPECT_FLOAT_EQ(follow->shakeTime, 0.26f);
}

}  // namespace
