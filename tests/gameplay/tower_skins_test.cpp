// Skin ownership writes, wearing a skin and the worn skin at scene start.
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"
#include "gameplay/ActiveSkinEffect.h"
#include "gameplay/NowSkinIndex.h"
#include "gameplay/SkinsListInfo.h"
#include "tests/gameplay/tower_fixture.h"

using engine::PlayerPrefs;

namespace {

// Valid skin indexes run from 0 to 49, which makes 50 the first one past the end in the tests
// below.
constexpr int kModels = 50;

class TowerSkinsTest : public gameplaytest::TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        // Written before makeScene, so that the manager's wake finds it in the store.
        PlayerPrefs::SetInt("updated", 1);
    }
    // The skin models exist before the game manager wakes, as in the scene.
    void makeScene() {
        engine::GameObject* go = engine::GameObject::Create(SkinsListInfo::kObjectName);
        list = go->AddComponent<SkinsListInfo>();
        for (int i = 0; i < kModels; ++i) {
            engine::GameObject* model =
                engine::GameObject::Create("skin" + std::to_string(i), go->transform());
            auto* fx = model->AddComponent<ActiveSkinEffect>();
            fx->_BoomEffect = engine::GameObject::Create("boom" + std::to_string(i), model->transform());
            // Odd models rotate and even ones do not, so the flag handed to the level tells
            // whether the right model's settings arrived: skin 9 must give true.
            fx->_isRot = i % 2 == 1;
            // The scene shows model 0 until a skin is worn.
            model->SetActive(i == 0);
            list->Skins.emplace_back(model);
        }
        s = gameplaytest::BuildTowerScene();
        // The list's start shows the remembered model.
        tw.step(1);
    }
    // Collects the index of every active model. Comparing the result with a one-element list
    // therefore also proves that the other 49 are hidden.
    std::vector<int> shown() const {
        std::vector<int> out;
        for (int i = 0; i < kModels; ++i)
            if (list->Skins[static_cast<size_t>(i)]->activeSelf()) out.push_back(i);
        return out;
    }
    // Gives -99 when the holder object or its component is missing, a value that no test uses as a
    // skin index. The holder is looked up by name at each call, so one that was replaced is not
    // missed.
    int holderIndex() const {
        engine::GameObject* go = engine::GameObject::Find(NowSkinIndex::kObjectName);
        auto* holder = go ? go->GetComponent<NowSkinIndex>() : nullptr;
        return holder ? holder->NowIndex : -99;
    }
    SkinsListInfo* list = nullptr;
    gameplaytest::TowerScene s;
};

TEST_F(TowerSkinsTest, OwnershipOnAFreshInstallAndOutOfRange) {
    makeScene();
    // With no skin string saved, skins 0, 24 and 25 are owned from the beginning.
    for (int id : {0, 24, 25}) EXPECT_TRUE(BaseManager::hasGotSkin(id)) << id;
    // Covers the neighbours of the owned skins, the last valid index 49, and 50 and -1, which are
    // answered with false instead of being read from the string.
    for (int id : {1, 23, 26, 49, 50, -1}) EXPECT_FALSE(BaseManager::hasGotSkin(id)) << id;
}

TEST_F(TowerSkinsTest, SetSkinDataWritesOneFlagAndSavesTheString) {
    makeScene();
    BaseManager::SetSkinData(7, true);
    EXPECT_TRUE(BaseManager::hasGotSkin(7));
    EXPECT_EQ(PlayerPrefs::GetString("strSkin", ""), BaseManager::strSkin);
    // The character at a skin's index is its flag, '1' when owned.
    EXPECT_EQ(BaseManager::strSkin[7], '1');
    BaseManager::SetSkinData(7, false);
    EXPECT_FALSE(BaseManager::hasGotSkin(7));
    const std::string before = BaseManager::strSkin;
    // Ids outside 0 to 49 must neither lengthen the string nor change a flag, in memory or in the
    // store.
    for (int id : {-1, 50, 1000}) BaseManager::SetSkinData(id, true);
    EXPECT_EQ(BaseManager::strSkin, before);
    EXPECT_EQ(PlayerPrefs::GetString("strSkin", ""), before);
}

TEST_F(TowerSkinsTest, WearingShowsOneModelHandsOverItsEffectsAndSaves) {
    makeScene();
    // Skin 9 is not owned on a fresh install, so ownership is granted before it is worn.
    BaseManager::SetSkinData(9, true);
    BaseManager::UISetSkin(9);
    EXPECT_EQ(shown(), std::vector<int>{9});
    EXPECT_EQ(BaseManager::currentSkin, 9);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 9);
    EXPECT_EQ(holderIndex(), 9);
    // Compares the objects themselves: the level must hold the model from the list and not a copy.
    EXPECT_EQ(s.level->currentCharacter.get(), list->Skins[9].get());
    ASSERT_EQ(s.level->skinEffectList.size(), 9u);
    // Each model's effect carries its own index in its name, so "boom9" shows that the effects
    // came from skin 9.
    EXPECT_EQ(s.level->skinEffectList[LevelManager::kBoomEffect]->name(), "boom9");
    EXPECT_TRUE(s.level->isRot);
    // The same skin again: shown, handed over and saved again.
    BaseManager::UISetSkin(9);
    EXPECT_EQ(shown(), std::vector<int>{9});
}

TEST_F(TowerSkinsTest, WearingASkinOutsideTheListChangesNothing) {
    makeScene();
    const int worn = BaseManager::currentSkin;
    const std::vector<int> before = shown();
    // 50 is just past the end, 60 well beyond it and -1 below it. A call that hid the old model
    // before checking the index would leave nothing shown.
    for (int id : {60, 50, -1}) BaseManager::UISetSkin(id);
    EXPECT_EQ(BaseManager::currentSkin, worn);
    EXPECT_EQ(shown(), before);
}

TEST_F(TowerSkinsTest, TheWakeShowsTheStoredOwnedSkin) {
    // Index 5 holds '1', so the saved skin 5 counts as owned and the wake keeps it.
    PlayerPrefs::SetString("strSkin", "10000100000000000000000011000000000000000000000000");
    PlayerPrefs::SetInt("currentSkin", 5);
    makeScene();
    EXPECT_EQ(BaseManager::currentSkin, 5);
    EXPECT_EQ(shown(), std::vector<int>{5});
    EXPECT_EQ(holderIndex(), 5);
    EXPECT_EQ(s.level->currentCharacter.get(), list->Skins[5].get());
}

TEST_F(TowerSkinsTest, AStoredSkinNotOwnedOrOutOfRangeFallsBackToSkinZero) {
    // 7 is a valid index but not owned on a fresh install; 55 and -3 lie outside the list on
    // either side.
    for (int stored : {7, 55, -3}) {
        PlayerPrefs::SetInt("currentSkin", stored);
        // The holder and the list are found by name, so those of the previous round are destroyed
        // at once, before makeScene creates new ones. Otherwise a lookup could return the old
        // object with its old index.
        if (engine::GameObject* old = engine::GameObject::Find(NowSkinIndex::kObjectName))
            engine::DestroyImmediate(old);
        if (engine::GameObject* old = engine::GameObject::Find(SkinsListInfo::kObjectName))
            engine::DestroyImmediate(old);
        makeScene();
        EXPECT_EQ(BaseManager::currentSkin, 0) << stored;
        // The fallback is also written back: the store held 7, 55 or -3 before and must now hold
        // 0.
        EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 0) << stored;
        EXPECT_EQ(shown(), std::vector<int>{0}) << stored;
    }
}

TEST_F(TowerSkinsTest, TheListStartRestoresTheRememberedModel) {
    makeScene();
    engine::GameObject* holderObject = engine::GameObject::Find(NowSkinIndex::kObjectName);
    ASSERT_NE(holderObject, nullptr);
    struct Case {
        // The index put into the holder, and the model expected to show afterwards.
        int remembered, worn;
    };
    // An index outside the list, negative included, shows model 0.
    for (Case c : {Case{12, 12}, Case{55, 0}, Case{-4, 0}}) {
        holderObject->GetComponent<NowSkinIndex>()->NowIndex = c.remembered;
        // Puts the models back to the scene's opening state, with model 0 alone showing, so that
        // one round's result cannot carry over into the next.
        for (auto& m : list->Skins) m->SetActive(false);
        list->Skins[0]->SetActive(true);
        // Called directly to run the restore again on the same list. For index 12 it must also
        // hide model 0, since exactly one model may show.
        list->Start();
        EXPECT_EQ(shown(), std::vector<int>{c.worn}) << c.remembered;
        EXPECT_EQ(s.level->currentCharacter.get(), list->Skins[static_cast<size_t>(c.worn)].get());
    }
}

}  // namespace
