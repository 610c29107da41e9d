/*
 * Checks how a built tower is dressed: where its pillar ends, which materials the layer pieces
 * carry, which entries get a decoration and how the colours follow the saved level. DressingTest
 * builds a small tower from a one-row table through buildTo, while ShippedPillarTest loads the
 * real scene; both measure the drawn triangles with pillarExtent. The colour scheme tests need no
 * tower and call ApplyScheme on a colorManager of their own. The level is chosen through
 * PlayerPrefs, so currentLevel is stored before the call that reads it.
 */
#include <gtest/gtest.h>

#include "engine/render/render_settings.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/MeshClipFunctions.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/scene/game_scene_fixture.h"

using engine::PlayerPrefs;
using gameplaytest::TowerTest;

namespace {

class DressingTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        PlayerPrefs::SetInt("updated", 1);
        PlayerPrefs::SetInt("roll", 0);
        scene = gameplaytest::BuildTowerScene();
        tower = scene.tower;
    }
    // The level of one layer, built down to the given bottom.
    void buildTo(float bottom) {
        // The table must be in place before GetBaseData reads the level data. Its single row has 4
        // under degree4 and 0 under the other degrees, which gives the build a known height.
        res.write("GradeSet.csv",
                  "id,type,color,combo,degree1,degree2,degree3,degree4,degree5,degree6,degree7,degree8,degree9,degree10,"
                  "playcount,manual,boost,flash,coin,diamond,crown,pumpin\n"
                  "1,0,0,0,0,0,0,4,0,0,0,0,0,0,0,,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0,0#0#0\n");
        PlayerPrefs::SetInt("currentLevel", 0);
        tower->GetBaseData();
        // CreateLevel works downwards from currentYOffset, so the start lies 4 * 18 = 72 above the
        // wanted bottom: for -100 it is -28. A change to the row above needs a new sum here.
        tower->currentYOffset = bottom + 4 * 18;
        tower->CreateLevel();
    }
    // Returned by value, so a caller may destroy the pieces while walking the result. After a
    // rebuild the list has to be fetched again.
    std::vector<engine::Transform*> pillar() const { return scene.mainBranch->transform()->children(); }
    gameplaytest::ResourceOverride res;
    gameplaytest::TowerScene scene;
    BaseManager* tower = nullptr;
};

}  // namespace

// The lowest and highest world heights of the triangles the pillar draws.
static std::pair<float, float> pillarExtent(const std::vector<engine::Transform*>& pieces) {
    // Start values far beyond the tower, replaced by the first triangle corner. Without triangles
    // they come back as they are, low above high, and the callers' checks fail.
    float low = 1e9f, high = -1e9f;
    for (engine::Transform* p : pieces) {
        auto* filter = p->gameObject()->GetComponent<engine::MeshFilter>();
        const auto mesh = filter->mesh();
        // Walks the triangle indices rather than the vertex list: a vertex that no triangle uses
        // is not drawn and must not stretch the extent.
        for (int index : mesh->triangles()) {
            const float y = p->TransformPoint(mesh->vertices()[static_cast<size_t>(index)]).y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
    }
    return {low, high};
}

TEST_F(DressingTest, ThePillarRunsFrom60AndEndsAtTheBottomOfTheStack) {
    struct Case {
        float bottom;
        // Pieces stand 15 apart from 60 down to the first position at or below the bottom. For
        // -100 that is -105, the twelfth piece (60 - 15 * 11); for -105 it is the same piece,
        // standing exactly on the bottom; for -242 it is -255, the twenty-second.
        size_t pieces;
    };
    // Bottoms on a multiple of 15, just past one and between two.
    for (Case c : {Case{-100.f, 12}, Case{-105.f, 12}, Case{-92.f, 12}, Case{-242.f, 22}, Case{-15.f, 6}}) {
        SCOPED_TRACE(c.bottom);
        // The cases share one scene, so the previous pieces must go at once or they would be
        // counted among the new ones.
        for (engine::Transform* p : pillar()) engine::DestroyImmediate(p->gameObject());
        tower->deletePlatforms();
        buildTo(c.bottom);
        ASSERT_FLOAT_EQ(tower->currentYOffset, c.bottom);
        std::vector<engine::Transform*> pieces = pillar();
        ASSERT_EQ(pieces.size(), c.pieces);
        for (size_t i = 0; i < pieces.size(); ++i)
            EXPECT_FLOAT_EQ(pieces[i]->position().y, 60.f - 15.f * static_cast<float>(i));
        // Only the last piece carries a cut plane, at the height of the bottom: for -100 the piece
        // standing at -105 is cut at -100.
        auto* clip = pieces.back()->gameObject()->GetComponent<MeshClipFunctions>();
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(clip->_CutPlane.has_value());
        EXPECT_FLOAT_EQ(clip->_CutPlane->Y, c.bottom);
        for (size_t i = 0; i + 1 < pieces.size(); ++i)
            EXPECT_EQ(pieces[i]->gameObject()->GetComponent<MeshClipFunctions>(), nullptr);
        tw.step(1);
        // One piece on another from above the top down to exactly the bottom.
        const auto [low, high] = pillarExtent(pieces);
        EXPECT_NEAR(low, c.bottom, 1e-3f);
        EXPECT_GT(high, 60.f);
        // The extent covers the pillar as a whole and would not show a last piece with nothing
        // left to draw.
        EXPECT_FALSE(
            pieces.back()->gameObject()->GetComponent<engine::MeshFilter>()->mesh()->triangles().empty());
    }
}

// The shipped scene's levels, whose bottoms fall anywhere between two pieces.
class ShippedPillarTest : public scenetest::GameSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedPillarTest, ThePillarEndsAtTheBottomOfTheStack) {
    settledStart();
    // Both are set before the load: the level selects what is built, and with go2Next the tower is
    // expected to stand without a tap on the menu.
    PlayerPrefs::SetInt("currentLevel", GetParam());
    LevelManager::go2Next = true;
    loadScene(2);
    ASSERT_GT(tower->platforms.size(), 2u);
    const auto [low, high] = pillarExtent(tower->mainBranch->transform()->children());
    EXPECT_NEAR(low, tower->currentYOffset, 1e-3f);
    EXPECT_GT(high, tower->platforms[0]->transform()->position().y);
}
// Level 22 as shown among them.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedPillarTest, ::testing::Values(0, 4, 9, 21, 37, 120));

TEST_F(DressingTest, LayerPiecesTakeTheSchemeMaterialExceptHazards) {
    buildTo(-100);
    const auto& platformMaterial = scene.colors->currentMaterial;
    const auto& hazardMaterial = towertemplates::Materials().hazard;
    // Counted so that a tower lacking one of the two kinds cannot pass with its checks never run.
    int hazards = 0, plain = 0;
    for (auto& entry : tower->platforms)
        for (engine::Transform* child : entry->transform()->children()) {
            auto* r = child->gameObject()->GetComponent<engine::MeshRenderer>();
            // rfind from position 0 tests for the prefix alone; children with other names are
            // skipped.
            if (!r || child->gameObject()->name().rfind("piece", 0) != 0) continue;
            if (child->CompareTag("Fail")) {
                EXPECT_EQ(r->sharedMaterial(), hazardMaterial);
                ++hazards;
            } else {
                EXPECT_EQ(r->sharedMaterial(), platformMaterial);
                ++plain;
            }
        }
    EXPECT_GT(hazards, 0);
    EXPECT_GT(plain, 0);
    // The pillar keeps its own material.
    EXPECT_EQ(pillar()[0]->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
              towertemplates::Materials().pillar);
}

TEST_F(DressingTest, DecorationRatesOfNoneAndAll) {
    // The rates have to be in place before CreateLevel places the decorations.
    scene.colors->tiktospARate = 100;
    scene.colors->tiktospBRate = 0;
    buildTo(-100);
    for (size_t e = 0; e < tower->platforms.size(); ++e) {
        int decorations = 0;
        engine::GameObject* entry = tower->platforms[e].get();
        for (engine::Transform* c : entry->transform()->children()) {
            // Both names are let through, so a decoration of the other kind fails the name check
            // below instead of being passed over.
            if (c->gameObject()->name() != towertemplates::kDecorA && c->gameObject()->name() != towertemplates::kDecorB)
                continue;
            ++decorations;
            EXPECT_EQ(c->gameObject()->name(), towertemplates::kDecorA);
            EXPECT_FLOAT_EQ(c->position().y, entry->transform()->position().y);
            EXPECT_NEAR(c->eulerAngles().x, 270.f, 1e-2);
            auto* r = c->gameObject()->GetComponent<engine::MeshRenderer>();
            EXPECT_EQ(r->material()->GetColor("_Color"), scene.colors->SPAC1Ref);
            EXPECT_EQ(r->material()->GetColor("_EmissionColor"), scene.colors->SPAC2Ref);
        }
        // Entry 0, the scene's top platform, is decorated too.
        EXPECT_EQ(decorations, e % 2 == 0 ? 1 : 0) << "entry " << e;
    }
}

TEST(ColourSchemeTest, TheSchemeFollowsTheSavedLevel) {
    testsupport::TestWorld tw;
    engine::log::setQuiet(true);
    engine::GameObject* go = engine::GameObject::Create("colorScheme");
    auto* cm = go->AddComponent<colorManager>();
    towercontent::ConfigureColorManager(*cm);
    const int n = static_cast<int>(cm->platform.size());
    // Guards the remainder below as well: with no schemes the loop would still run for level 0 and
    // divide by zero.
    ASSERT_GE(n, 7);
    // Goes one level past the last scheme to see the wrap: with 7 schemes, level 7 uses scheme 0
    // again.
    for (int level = 0; level <= n; ++level) {
        PlayerPrefs::SetInt("currentLevel", level);
        cm->ApplyScheme();
        EXPECT_EQ(cm->color, level % n);
        // Only the preference was written, so ApplyScheme has to carry the stored level into the
        // static.
        EXPECT_EQ(BaseManager::currentLevel, level);
        const size_t c = static_cast<size_t>(level % n);
        EXPECT_EQ(cm->currentMaterial->color(), cm->platform[c]);
        EXPECT_EQ(cm->baseCylinderRef->color(), cm->baseCylinder[c]);
        EXPECT_EQ(cm->badassRef->color(), cm->badass[c]);
        EXPECT_EQ(cm->skyboxRef->GetColor("_Color2"), cm->skyboxUP[c]);
        EXPECT_EQ(cm->skyboxRef->GetColor("_Color1"), cm->skyboxDown[c]);
        EXPECT_FLOAT_EQ(cm->skyboxRef->GetFloat("_Exponent"), cm->skyExponent[c]);
        EXPECT_EQ(cm->tiktospARate, cm->tiktospARates[c]);
        EXPECT_EQ(cm->tiktoBPrb, cm->tiktoBPrbs[c]);
        // Hazards stand apart from the layers in every scheme.
        const engine::Color p = cm->platform[c], h = cm->badass[c];
        // Sums the differences in red, green and blue and leaves out alpha: 0.3, 0.2 and 0.2 give
        // 0.7 and pass, 0.1 in each gives 0.3 and fails.
        EXPECT_GT(std::fabs(p.r - h.r) + std::fabs(p.g - h.g) + std::fabs(p.b - h.b), 0.6f) << c;
    }
}

TEST(ColourSchemeTest, SevenSchemesCycleAndAShortMaterialListKeepsTheScenesMaterial) {
    testsupport::TestWorld tw;
    engine::GameObject* go = engine::GameObject::Create("colorScheme");
    auto* cm = go->AddComponent<colorManager>();
    // Seven colours against a single material: the number of colours, not of materials, sets the
    // length of the cycle.
    for (int i = 0; i < 7; ++i) cm->platform.push_back(engine::Color(0.1f * static_cast<float>(i), 0, 0, 1));
    auto own = engine::Material::Create();
    auto scenes = engine::Material::Create();
    cm->pMaterials = {own};
    cm->platformRef = cm->currentMaterial = scenes;
    std::vector<int> schemes;
    for (int level = 0; level < 8; ++level) {
        PlayerPrefs::SetInt("currentLevel", level);
        cm->ApplyScheme();
        schemes.push_back(cm->color);
    }
    EXPECT_EQ(schemes, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0}));
    PlayerPrefs::SetInt("currentLevel", 3);
    cm->ApplyScheme();
    // Scheme 3 has no material of its own: the last one set keeps serving, coloured.
    EXPECT_EQ(cm->currentMaterial, own);
    EXPECT_EQ(own->color(), cm->platform[3]);
    // With the list empty and the scene's material put back there is nothing to switch to, so that
    // material stays in use and takes the colour of scheme 3.
    cm->pMaterials.clear();
    cm->platformRef = cm->currentMaterial = scenes;
    cm->ApplyScheme();
    EXPECT_EQ(cm->currentMaterial, scenes);
    EXPECT_EQ(scenes->color(), cm->platform[3]);
}
