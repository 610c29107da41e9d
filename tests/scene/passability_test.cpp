// Every layer of every level and hell stage, as the shipped scene builds it,
// leaves a gap the ball falls through with room to spare: measured on the
// hulls the physics collides with, at the ball's distance from the tower axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "data/Config.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/layer_templates.h"
#include "scene/game_scene.h"
#include "tests/scene/game_scene_fixture.h"

using engine::PlayerPrefs;

namespace {

// Room the ball keeps from each side of a gap it falls through, in world
// units. The narrowest gap, one 30-degree sector, leaves 0.46 at the ball's
// path: the ball may be about 5 degrees off the gap's middle and still fall.
constexpr float kMinClearance = 0.45f;

float wrap360(float a) {
    a = std::fmod(a, 360.f);
    return a < 0 ? a + 360.f : a;
}

float wrap180(float a) {
    return wrap360(a + 180.f) - 180.f;
}

struct Span {
    float lo, hi;  // degrees in the tower's frame, lo in [0, 360), hi > lo
};

// The angular span of each live piece collider of a layer, in the tower's
// frame: a convex hull lies within the wedge of its points' angles.
void addSpans(engine::GameObject* layer, engine::Transform* towerFrame, std::vector<Span>& out) {
    for (engine::Transform* child : layer->transform()->children()) {
        auto* collider = child->gameObject()->GetComponent<engine::MeshCollider>();
        if (!collider || !collider->enabled() || collider->isTrigger()) continue;
        for (const auto& hull : collider->convexPieces()) {
            std::vector<float> angles;
            float sx = 0, sz = 0;
            for (const engine::Vector3& p : hull) {
                const engine::Vector3 q = towerFrame->InverseTransformPoint(child->TransformPoint(p));
                angles.push_back(std::atan2(q.x, q.z) * engine::Mathf::Rad2Deg);
                sx += q.x;
                sz += q.z;
            }
            if (angles.empty()) continue;
            const float mid = std::atan2(sx, sz) * engine::Mathf::Rad2Deg;
            float lo = 0, hi = 0;
            for (float a : angles) {
                lo = std::min(lo, wrap180(a - mid));
                hi = std::max(hi, wrap180(a - mid));
            }
            out.push_back({wrap360(mid + lo), wrap360(mid + lo) + (hi - lo)});
        }
    }
}

// The widest gap between the spans, in degrees.
float widestGap(std::vector<Span> spans) {
    if (spans.empty()) return 360.f;
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.lo < b.lo; });
    float widest = 0;
    float reach = spans.front().hi;
    for (size_t i = 1; i < spans.size(); ++i) {
        widest = std::max(widest, spans[i].lo - reach);
        reach = std::max(reach, spans[i].hi);
    }
    return std::max(widest, spans.front().lo + 360.f - reach);
}

// Room left each side of the ball in a gap of `width` degrees: a piece's
// side is a plane through the axis.
float clearance(float width, float path, float radius) {
    const float half = std::min(width / 2, 90.f) * engine::Mathf::Deg2Rad;
    return path * std::sin(half) - radius;
}

struct Variant {
    const char* name;
    int uhelix, usecoin, infinity, roll;
    bool dig;   // a dig-mode reward level
    bool hell;  // the level number is the stage
};

struct Case {
    Variant v;
    int from, to;  // levels, counted from 1, both included
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.v.name << " levels " << c.from << " to " << c.to;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.v.name) + "_" + std::to_string(info.param.from) + "_" +
           std::to_string(info.param.to);
}

class PassabilityTest : public scenetest::GameSceneTest, public testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        LevelManager::nextRewards = -1;
        BaseManager::GameMode = 0;
        GameSceneTest::TearDown();
    }

    // A run start of the level as a next-level load makes it.
    void build(const Variant& v, int level) {
        settledStart();
        PlayerPrefs::SetInt("uhelix", v.uhelix);
        PlayerPrefs::SetInt("usecoin", v.usecoin);
        PlayerPrefs::SetInt("infinity", v.infinity);
        PlayerPrefs::SetInt("roll", v.roll);
        PlayerPrefs::SetInt("currentLevel", v.hell ? 19 : level - 1);
        LevelManager::nextRewards = v.dig ? 0 : -1;
        BaseManager::GameMode = v.hell ? level : 0;
        LevelManager::go2Next = true;
        tw.load(scene::kGameSceneName);
        step(1);
        findManagers();
    }

    // The ball's distance from the tower axis and its collider's radius.
    void ballGeometry(float& path, float& radius) {
        engine::GameObject* ballObject = mc->gameObject();
        const engine::Vector3 c = ballObject->transform()->position();
        path = std::sqrt(c.x * c.x + c.z * c.z);
        auto* sphere = ballObject->GetComponent<engine::SphereCollider>();
        ASSERT_NE(sphere, nullptr);
        const engine::Vector3 s = ballObject->transform()->lossyScale();
        radius = sphere->radius() * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        ASSERT_GT(path, radius);
    }

    void expectPassable(const std::string& what) {
        float path = 0, radius = 0;
        ballGeometry(path, radius);
        if (HasFatalFailure()) return;
        const auto& layers = tower->platforms;
        ASSERT_GT(layers.size(), 1u) << what;
        // Layers closer in height than the ball's width and a hazard's
        // thickness stand in its way together.
        const float band = 2 * radius + towertemplates::kLayerThickness + 0.15f;
        size_t i = 0;
        while (i < layers.size()) {
            size_t j = i + 1;
            while (j < layers.size() && layers[j] && layers[j - 1] &&
                   layers[j - 1]->transform()->position().y - layers[j]->transform()->position().y < band)
                ++j;
            std::vector<Span> spans;
            bool finish = false;
            for (size_t k = i; k < j; ++k) {
                ASSERT_NE(layers[k].get(), nullptr) << what << " entry " << k;
                finish |= layers[k]->CompareTag("Finish");
                addSpans(layers[k].get(), tower->transform(), spans);
            }
            if (!finish) {
                const float room = clearance(widestGap(spans), path, radius);
                EXPECT_GE(room, kMinClearance) << what << ", entries " << i << " to " << j - 1;
            }
            i = j;
        }
    }
};

TEST_P(PassabilityTest, EveryLayerLeavesTheBallAWayDown) {
    const Case& c = GetParam();
    for (int level = c.from; level <= c.to; ++level) {
        build(c.v, level);
        expectPassable(std::string(c.v.name) + " " + std::to_string(level));
        if (HasFatalFailure()) return;
    }
}

constexpr Variant kDegree{"degree", 0, 0, 0, 0, false, false};
constexpr Variant kAdapted{"adapted", 0, 1, 0, 1, false, false};
constexpr Variant kHelix{"helix", 1, 1, 1, 0, false, false};
constexpr Variant kDig{"dig", 0, 1, 0, 0, true, false};
constexpr Variant kEndlessDig{"endlessDig", 1, 1, 1, 0, true, false};
constexpr Variant kHell{"hell", 0, 0, 0, 1, false, true};

std::vector<Case> cases() {
    std::vector<Case> out;
    for (const Variant& v : {kDegree, kHelix, kDig, kEndlessDig})
        for (int from = 1; from <= 300; from += 50) out.push_back({v, from, from + 49});
    out.push_back({kAdapted, 1, 101});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Levels, PassabilityTest, testing::ValuesIn(cases()), caseName);

class DesignPassabilityTest : public PassabilityTest {};

TEST_F(DesignPassabilityTest, EveryHellStageLeavesTheBallAWayDown) {
    const int stages = Config::Instance()->helldata()->getCount() - 1;
    ASSERT_GE(stages, 1);
    for (int stage = 1; stage <= stages; ++stage) {
        build(kHell, stage);
        EXPECT_EQ(BaseManager::GameMode, stage);
        expectPassable("hell stage " + std::to_string(stage));
    }
}

// Every layer design on its own, the ones endless dig mode recycles into at
// the bottom of the tower included.
TEST_F(DesignPassabilityTest, EveryLayerDesignLeavesTheBallAWayDown) {
    build(kDegree, 1);
    float path = 0, radius = 0;
    ballGeometry(path, radius);
    ASSERT_FALSE(HasFatalFailure());
    using namespace towertemplates;
    for (const auto* list :
         {&BeginDesigns(), &EasyDesigns(), &MidDesigns(), &HardDesigns(), &HarderDesigns(), &HellDesigns()})
        for (const LayerDesign& design : *list) {
            engine::GameObject* layer = engine::Instantiate(design.name, engine::Vector3(0, 500, 0),
                                                            engine::Euler(0, 37, 0), tower->transform());
            ASSERT_NE(layer, nullptr) << design.name;
            std::vector<Span> spans;
            addSpans(layer, tower->transform(), spans);
            EXPECT_GE(clearance(widestGap(spans), path, radius), kMinClearance) << design.name;
            engine::DestroyImmediate(layer);
        }
}

}  // namespace
