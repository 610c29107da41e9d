// The worn skin's tint with the level colour, and trying a skin on without
// saving the choice.
#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/ActiveSkinEffect.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/NowSkinIndex.h"
#include "gameplay/SkinsListInfo.h"
#include "tests/gameplay/tower_fixture.h"

using engine::Color;
using engine::PlayerPrefs;

namespace {

// Must stay at 60 or less, since the last test uses 60 as an index past the end of the list, and
// above 12, the highest skin the tests tint.
constexpr int kModels = 50;
// Must differ from kLevelColor: a part still at this colour was left alone, one at kLevelColor was
// tinted.
const Color kModelColor{0.2f, 0.3f, 0.4f, 1};
const Color kLevelColor{0.9f, 0.1f, 0.5f, 1};

class SkinTintTest : public gameplaytest::TowerTest {
protected:
    // Every even model has a tinted part and an untinted one; odd models
    // have no ChangeColor.
    void makeScene() {
        PlayerPrefs::SetInt("updated", 1);
        // The list is looked up by this object name; the test that renames the object relies on
        // that.
        engine::GameObject* go = engine::GameObject::Create(SkinsListInfo::kObjectName);
        list = go->AddComponent<SkinsListInfo>();
        shared = engine::Material::Create(engine::shaders::Standard, "skin");
        shared->setColor(kModelColor);
        for (int i = 0; i < kModels; ++i) {
            engine::GameObject* model =
                engine::GameObject::Create("skin" + std::to_string(i), go->transform());
            model->AddComponent<ActiveSkinEffect>();
            engine::GameObject* trim = part("trim", model);
            part("body", model);
            // The null entry makes tinting an even model run over an empty slot as well. The body
            // is not in objs, so it has to keep its colour.
            if (i % 2 == 0) model->AddComponent<ChangeColor>()->objs = {trim, nullptr};
            model->SetActive(i == 0);
            list->Skins.emplace_back(model);
        }
        s = gameplaytest::BuildTowerScene();
        s.level->levelColor = kLevelColor;
        tw.step(1);
    }
    engine::GameObject* part(const char* name, engine::GameObject* model) {
        engine::GameObject* go = engine::GameObject::Create(name, model->transform());
        // Every part of every model holds the same material in both slots, so a tint written into
        // that material instead of a copy would show on the other skins too.
        go->AddComponent<engine::MeshRenderer>()->setSharedMaterials({shared, shared});
        return go;
    }
    Color colorOf(int model, const char* partName, size_t slot = 0) const {
        engine::Transform* t = list->Skins[static_cast<size_t>(model)]->transform()->Find(partName);
        return t->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterials()[slot]->color();
    }
    SkinsListInfo* list = nullptr;
    std::shared_ptr<engine::Material> shared;
    gameplaytest::TowerScene s;
};

TEST_F(SkinTintTest, WearingASkinTintsItsMarkedPartsOnly) {
    makeScene();
    BaseManager::SetSkinData(8, true);
    BaseManager::UISetSkin(8);
    EXPECT_EQ(colorOf(8, "trim", 0), kLevelColor);
    EXPECT_EQ(colorOf(8, "trim", 1), kLevelColor);
    EXPECT_EQ(colorOf(8, "body"), kModelColor);
    // The trim has its own copies: the shared look of other skins stays.
    EXPECT_EQ(shared->color(), kModelColor);
    EXPECT_EQ(colorOf(10, "trim"), kModelColor);
}

TEST_F(SkinTintTest, ASkinWithoutChangeColorIsLeftAlone) {
    makeScene();
    BaseManager::SetSkinData(9, true);
    BaseManager::UISetSkin(9);
    EXPECT_EQ(colorOf(9, "trim"), kModelColor);
}

TEST_F(SkinTintTest, NoObjectTintsTheWornSkinAndAMissingListDoesNothing) {
    makeScene();
    // Set directly, without UISetSkin, so the trim of model 12 is still untinted and the null
    // argument has to lead ChangeCharColor to the worn skin.
    BaseManager::currentSkin = 12;
    s.level->ChangeCharColor(nullptr);
    EXPECT_EQ(colorOf(12, "trim"), kLevelColor);

    // The new colour gives the check its meaning: if the list were still found, the trim would
    // turn green instead of keeping the earlier tint.
    s.level->levelColor = {0, 1, 0, 1};
    list->gameObject()->setName("Elsewhere");
    s.level->ChangeCharColor(nullptr);
    EXPECT_EQ(colorOf(12, "trim"), kLevelColor);
}

TEST_F(SkinTintTest, TryingASkinOnShowsAndTintsItWithoutSaving) {
    makeScene();
    const int worn = BaseManager::currentSkin;
    // The default of -1 lets the later comparison hold when no choice was ever stored, and fail if
    // trying a skin on stores one.
    const int stored = PlayerPrefs::GetInt("currentSkin", -1);
    BaseManager::UITestSkin(6);
    EXPECT_TRUE(list->Skins[6]->activeSelf());
    // Model 0 was the active one after makeScene, so this also shows that the previous model is
    // switched off.
    for (int i = 0; i < kModels; ++i) {
        if (i != 6) {
            EXPECT_FALSE(list->Skins[static_cast<size_t>(i)]->activeSelf()) << i;
        }
    }
    EXPECT_EQ(engine::GameObject::Find(NowSkinIndex::kObjectName)->GetComponent<NowSkinIndex>()->NowIndex, 6);
    EXPECT_EQ(s.level->currentCharacter.get(), list->Skins[6].get());
    EXPECT_EQ(colorOf(6, "trim"), kLevelColor);
    EXPECT_EQ(BaseManager::currentSkin, worn);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), stored);

    // Out of the list: nothing moves.
    BaseManager::UITestSkin(60);
    EXPECT_TRUE(list->Skins[6]->activeSelf());
}

}  // namespace
