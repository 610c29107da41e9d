// The ball controller's start: the player-state parts it loads, the HUD, the
// banner, the play record over pauses, the network state and the debug
// cohort buttons.
#include "engine/platform/application.h"
#include "engine/platform/plexora.h"
#include "framework/qzutil/SingletonManager.h"
#include "services/ApplicationManager.h"
#include "services/PlayerInfoCollecte.h"
#include "tests/gameplay/level_flow_fixture.h"

using engine::PlayerPrefs;

namespace {

// The scene is loaded by each test after it has prepared the store.
class StartupTest : public gameplaytest::TowerTest {
protected:
    // The scene is registered before it is loaded by name, and the frame stepped afterwards lets
    // the start code run before a test looks at its results.
    void load() {
        flowtest::RegisterFlowScene();
        tw.load(flowtest::kFlowScene);
        tw.step();
    }
    LevelManager* lm() const { return LevelManager::Instance(); }
};

TEST_F(StartupTest, EmptyStoreWearsTheDefaultSkins) {
    // A value other than the default, so the check below can tell a real reset from a field that
    // was never touched.
    BaseManager::strSkin = "1";
    load();
    EXPECT_EQ(BaseManager::strSkin, BaseManager::kDefaultSkinString);
    EXPECT_EQ(PlayerPrefs::GetString("strSkin"), BaseManager::kDefaultSkinString);
    EXPECT_EQ(BaseManager::currentSkin, 0);
    EXPECT_EQ(lm()->tmpLevelCoin, 0);
}

TEST_F(StartupTest, UnownedSkinFallsBackToSkinZero) {
    PlayerPrefs::SetString("strSkin", BaseManager::kDefaultSkinString);
    // The stored skin string is the default one, which does not own skin 3, so the stored choice
    // has to be dropped.
    PlayerPrefs::SetInt("currentSkin", 3);
    load();
    EXPECT_EQ(BaseManager::currentSkin, 0);
}

TEST_F(StartupTest, StoredListsAreReadBack) {
    PlayerPrefs::SetString("strMaterial", "0,0,0,0,0,0,4,2,0,0,0,0,0,0,0,0,0,0,0,0");
    PlayerPrefs::SetString("strDieTimes", "1,2,3,4,5,6,7,8,9,10,11");
    PlayerPrefs::SetString("strPlayTimes", "5,5,5");
    PlayerPrefs::SetInt("playTime", 321);
    PlayerPrefs::SetInt("currentObjectLevel", 2);
    // The sevens tell an ignored list from one replaced by zeros: the array keeps its 7 while the
    // text in memory becomes eleven zeros and the stored text stays as it was.
    BaseManager::PlayTimes.fill(7);
    load();
    EXPECT_EQ(BaseManager::skinMaterial[6], 4);
    EXPECT_EQ(BaseManager::skinMaterial[7], 2);
    EXPECT_EQ(BaseManager::DieTimes[9], 10);
    EXPECT_EQ(BaseManager::DieTimes[10], 0) << "the eleventh value is not read";
    // A list of three values is ignored and not saved over.
    EXPECT_EQ(BaseManager::PlayTimes[0], 7);
    EXPECT_EQ(BaseManager::strPlayTimes, "0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(PlayerPrefs::GetString("strPlayTimes"), "5,5,5");
    EXPECT_EQ(lm()->playTime, 321);
    EXPECT_EQ(lm()->currentObjectLevel, 2);
}

TEST_F(StartupTest, MaterialListOfAnotherCountIsIgnored) {
    PlayerPrefs::SetString("strMaterial", "1,2,3");
    // As with the play times, a filler value shows that the three stored numbers never reach the
    // array, although the text in memory is reset to twenty zeros.
    BaseManager::skinMaterial.fill(9);
    load();
    EXPECT_EQ(BaseManager::skinMaterial[0], 9);
    EXPECT_EQ(BaseManager::strMaterial, BaseManager::ListText(std::array<int, 20>{}));
    EXPECT_EQ(PlayerPrefs::GetString("strMaterial"), "1,2,3");
}

TEST_F(StartupTest, HudShowsTheLevelAndTheBest) {
    PlayerPrefs::SetInt("currentLevel", 4);
    PlayerPrefs::SetInt("bestScore", 77);
    BaseManager::currentLevel = 4;
    load();
    // Levels are stored from 0 and shown from 1: stored level 4 appears as 5, with 6 as the one to
    // reach.
    EXPECT_EQ(lm()->levelFrom->text(), "5");
    EXPECT_EQ(lm()->levelTo->text(), "6");
    EXPECT_EQ(lm()->best->text(), "Best: 77");
    EXPECT_FLOAT_EQ(lm()->progression->fillAmount(), 0.f);
}

TEST_F(StartupTest, NetworkStateFollowsReachability) {
    using engine::NetworkReachability;
    const std::pair<NetworkReachability, int> cases[] = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, 1},
        {NetworkReachability::ReachableViaCarrierDataNetwork, 4},
        {NetworkReachability::NotReachable, 255},
    };
    for (const auto& [reach, state] : cases) {
        engine::Application::setInternetReachability(reach);
        // No scene is loaded here; the state is read through a static method, straight from the
        // reachability just set.
        EXPECT_EQ(LevelManager::getNetState(), state);
    }
}

TEST_F(StartupTest, PauseLeavesThePausedTimeOutOfThePlayRecord) {
    load();
    engine::GameObject* holder = engine::GameObject::Create("PlayerInfo");
    auto* collector = holder->AddComponent<PlayerInfoCollecte>();
    lm()->_infoCollector = collector;
    // The collector is attached after the scene has already started, so Start() is called again by
    // hand to open a record with it.
    lm()->Start();
    ASSERT_TRUE(PlayerInfoCollecte::info.has_value());
    EXPECT_EQ(PlayerInfoCollecte::info->level, 1);

    tw.clock().advance(10);
    tw.world().SendApplicationPause(true);
    tw.clock().advance(60);
    tw.world().SendApplicationPause(false);
    tw.clock().advance(5);
    // The record's time is brought up to date on a pause, so a second pause is needed to count the
    // last stretch: 10 + 5 = 15 seconds, with the 60 paused seconds left out.
    tw.world().SendApplicationPause(true);
    EXPECT_NEAR(PlayerInfoCollecte::info->dTime.TotalSeconds(), 15, 0.01);
}

class BannerTest : public StartupTest {
protected:
    engine::Plexora* sdk = nullptr;
    void SetUp() override {
        StartupTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("PlexoraSDK");
        // The tests load a scene after this setup, and an ordinary object would be destroyed by
        // that load before the banner could be asked for.
        engine::DontDestroyOnLoad(go);
        sdk = go->AddComponent<engine::Plexora>();
        qzutil::SingletonManager<ApplicationManager>::SingletonAndCreate(false, true);
    }
};

TEST_F(BannerTest, StartShowsTheBanner) {
    load();
    // The banner is not expected in the first frame; 120 frames give the request two seconds of
    // game time. The test without adverts waits equally long, so its missing banner is not just a
    // late one.
    tw.step(120);
    EXPECT_TRUE(sdk->screen().banner);
}

TEST_F(BannerTest, NoBannerOnceAdvertsWereRemoved) {
    // Both the stored value and the static flag are set, so the two agree when the scene starts.
    PlayerPrefs::SetInt("NoAds", 1);
    BaseManager::isNoAds = true;
    load();
    tw.step(120);
    EXPECT_FALSE(sdk->screen().banner);
}

// The buttons that erase the whole store are for the developers' builds.
template <class T>
constexpr bool kHasCohortButtons = requires(T& t) {
    // Because T is a template parameter, a missing method makes the whole expression false instead
    // of stopping the build. One missing method out of the four is enough for false.
    t.StartBase();
    t.StartWorld();
    t.StartShort();
    t.StartAnimations();
};

TEST(CohortButtons, ExistOnlyInDebugBuilds) {
#ifdef NDEBUG
    EXPECT_FALSE(kHasCohortButtons<LevelManager>);
#else
    EXPECT_TRUE(kHasCohortButtons<LevelManager>);
#endif
}

#ifndef NDEBUG
// Compiled under the same condition as the buttons, since the direct call to StartShort() would
// not build without them.
TEST_F(StartupTest, CohortButtonErasesTheStoreAndReloads) {
    load();
    // The coins are there to be erased. The cohort name must be written after the erasing, or it
    // would be lost with them.
    PlayerPrefs::SetInt("currentCoin", 500);
    const uint64_t serial = tw.world().sceneSerial();
    lm()->StartShort();
    EXPECT_FALSE(PlayerPrefs::HasKey("currentCoin"));
    EXPECT_EQ(PlayerPrefs::GetString("TrevanSetting_Cohort"), "ShorterLevels");
    tw.step();
    // One frame is enough here, unlike a restart, which waits 0.2 s before it reloads.
    EXPECT_GT(tw.world().sceneSerial(), serial);
}
#endif

}  // namespace
