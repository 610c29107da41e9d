// The reward buttons of the shipped scene, pressed as a player presses them:
// the advert buttons, the shop cells, the skin cells and tabs, the draw and
// the sign-in cells. Each press is checked for what it grants, what it
// refuses and why, the button events that reach the statistics server, and
// the reward-badge impressions the store SDK hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/web_request.h"
#include "engine/platform/plexora.h"
#include "engine/platform/settings.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/qzutil/SingletonManager.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "gameplay/LevelManager.h"
#include "progression/Acitivity7DayInit.h"
#include "progression/LevelRewardControlB.h"
#include "progression/SkinSetting.h"
#include "progression/SkinTagHandle.h"
#include "progression/initGiftItem1.h"
#include "services/ApplicationManager.h"
#include "services/ShowSdkData.h"
#include "services/UIInfoData.h"
#include "tests/scene/game_scene_fixture.h"
#include "tests/support/http_server.h"
#include "tests/support/json_lines.h"
#include "ui/CenterTip.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

class RewardButtonsTest;

// Why a press was turned down: the red tip or the box the player reads.
struct Refusal {
    const char* key = nullptr;  // null: nothing is refused
    std::string value;          // put in for "XXX" or "{0}"
    bool box = false;
};

struct Press {
    const char* name;
    // The store and the SDK before the load.
    std::function<void()> seed;
    // From the load to the screen of the button.
    std::function<void(RewardButtonsTest&)> reach;
    std::function<GameObject*(RewardButtonsTest&)> button;
    // What the press leads to: coins and revive coins gained (negative: paid).
    int coins = 0;
    int revives = 0;
    // The coins are the level's times the finish multiplier, as the menu showed them.
    bool levelCoins = false;
    // The press puts the ball back into play, whose pickups count no further.
    bool resumesPlay = false;
    // A skin that becomes owned and one that is worn; -1: none.
    int owned = -1;
    int worn = -1;
    Refusal refusal;
    // Button events reported by the press, in any order.
    std::vector<std::string> events;
    // Sub-placements of the badge impressions from the load to the end.
    std::vector<std::string> badges;
    // The reward code the dispatch counts, -1 for none.
    int adCode = -1;
    // A further step of the player (Yes on a box), and anything else to check.
    std::function<void(RewardButtonsTest&)> then;
    std::function<void(RewardButtonsTest&)> check;
};

// Cases print as their names.
[[maybe_unused]] void PrintTo(const Press& p, std::ostream* os) {
    *os << p.name;
}

class RewardButtonsTest : public scenetest::GameSceneTest, public ::testing::WithParamInterface<Press> {
public:
    // The table's steps reach the scene as the fixture does.
    using GameSceneTest::mc;
    using GameSceneTest::ui;
    using GameTest::scriptReady;
    using GameTest::seconds;
    using GameTest::tapOn;
    using GameTest::until;

    testsupport::HttpServer server;

    void SetUp() override {
        GameSceneTest::SetUp();
        // A first launch: nothing stored, no run going.
        PlayerPrefs::DeleteAll();
        LevelManager::go2Next = false;
        LevelManager::stat = userstat::WAITTING;
        settledStart();
        server.reply(UIInfoData::kEventPath, 200, "ok");
        statsUrl_ = engine::Settings::GetString(engine::Settings::kStatsServerUrl);
        ASSERT_TRUE(engine::Settings::Set(engine::Settings::kStatsServerUrl, server.baseUrl()));
        engine::Plexora::simulation().rewardedSeconds = 0.5f;
        // As at launch: no focus event yet.
        ShowSdkData::StartGame = false;
        impressionsBefore_ = impressions().size();
    }
    void TearDown() override {
        engine::Settings::Set(engine::Settings::kStatsServerUrl, statsUrl_);
        GameSceneTest::TearDown();
    }

    // The events that reached the statistics server since the last forget.
    std::vector<std::string> events() {
        settleReports();
        std::vector<std::string> out;
        const auto requests = server.requests();
        for (size_t i = eventsSeen_; i < requests.size(); ++i) out.push_back(requests[i].param("event"));
        std::sort(out.begin(), out.end());
        return out;
    }
    void forgetEvents() {
        settleReports();
        eventsSeen_ = server.requestCount();
    }
    // Sub-placements of the impressions since the test began.
    std::vector<std::string> impressions() const {
        auto lines =
            testsupport::linesWhere(testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName),
                                    "call", "showRewardedBadgeView");
        std::vector<std::string> out;
        for (size_t i = impressionsBefore_; i < lines.size(); ++i) out.push_back(lines[i]["sub"]);
        return out;
    }

    // ---- the ways to the buttons, as the player goes ----------------------
    void openSkins() {
        tapOn(GameObject::Find("skinButton"));
        // The page pops in.
        seconds(0.5);
    }
    void openPrizePage() {
        openSkins();
        tapOn(tabs()->transform()->Find("tab2")->gameObject());
        seconds(1.2);
    }
    void openShop(int tab) {
        tapOn(GameObject::Find("giftShopButton"));
        seconds(0.6);
        tapOn(ui->ShopBox->transform()->Find("content/giftBt/tab" + std::to_string(tab))->gameObject());
    }
    void openSignIn() { tapOn(GameObject::Find("Canvas/mainScence/signInButton")); }
    // The run lost: the revive menu pops in and its advert rule has looked.
    void failRun() {
        mc->Fail();
        seconds(2.5);
    }
    SkinTagHandle* tabs() const { return ui->skinTag->GetComponent<SkinTagHandle>(); }
    GameObject* skinCell(int id) const {
        for (GameObject* list : {ui->skinBox->GetComponent<SkinSetting>()->itemList.get(),
                                 tabs()->gos[1]->transform()->Find("prizeList/layout")->gameObject()})
            for (engine::Transform* child : list->transform()->children())
                if (auto* c = child->gameObject()->GetComponent<CSCell>(); c && c->id == id)
                    return c->gameObject();
        return nullptr;
    }
    GameObject* shopCell(size_t index) const {
        engine::Transform* list = ui->ShopBox->transform()->Find("content/background/layout");
        std::vector<GameObject*> cells;
        for (engine::Transform* child : list->children())
            if (child->gameObject()->GetComponent<initGiftItem1>()) cells.push_back(child->gameObject());
        return index < cells.size() ? cells[index] : nullptr;
    }
    static GameObject* signInCell(int day) {
        GameObject* found = nullptr;
        engine::World::Get().ForEachObject([&](GameObject* go) {
            if (auto* c = go->GetComponent<Acitivity7DayInit>(); c && c->getDayNum() == day) found = go;
        });
        return found;
    }
    static GameObject* byPath(const std::string& path) { return GameObject::Find(path); }
    // The pointer on the button's centre lands on the button, not on what covers it.
    static bool reaches(GameObject* button) {
        auto* rt = engine::RectTransform::Of(button->transform());
        GameObject* hit = rt ? engine::EventSystem::RaycastTop(rt->screenRect().center()) : nullptr;
        for (engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t == button->transform()) return true;
        return false;
    }

    // The red tip or the open box with their text; empty when neither.
    std::string refusalShown() const {
        for (CenterTip* tip : tips())
            if (tip->color.r == 1 && tip->color.g == 0 && tip->color.b == 0) return "tip: " + tip->text;
        if (ui->messagebox && ui->messagebox->activeSelf())
            return "box: " + ui->messageText->GetComponentInChildren<engine::Text>(true)->text();
        return {};
    }
    static std::string expected(const Refusal& r) {
        if (!r.key) return {};
        std::string text = localized(r.key);
        for (const char* mark : {"XXX", "{0}"})
            if (size_t at = text.find(mark); at != std::string::npos)
                text.replace(at, std::string(mark).size(), r.value);
        return (r.box ? "box: " : "tip: ") + text;
    }

    // Seeds shared by several presses.
    static void ownAlso(int id) {
        std::string flags = BaseManager::kDefaultSkinString;
        flags[static_cast<size_t>(id)] = '1';
        PlayerPrefs::SetString("strSkin", flags);
    }
    // The load starts a run at once, as after "next level".
    static void playing() { LevelManager::go2Next = true; }
    static void wear(int id) {
        ownAlso(id);
        PlayerPrefs::SetInt("currentSkin", id);
    }

    // What the coin multiplier will pay, read as the finish menu shows it.
    int finishCoins = 0;

private:
    void settleReports() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::WebRequest::activeCount() > 0 && std::chrono::steady_clock::now() < end) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string statsUrl_;
    size_t eventsSeen_ = 0;
    size_t impressionsBefore_ = 0;
};

TEST_P(RewardButtonsTest, APressDoesWhatTheButtonSays) {
    const Press& p = GetParam();
    if (p.seed) p.seed();
    loadScene();
    if (p.reach) p.reach(*this);
    forgetEvents();
    const int coins = BaseManager::currentCoin, revives = BaseManager::currentReverseMoney;
    const bool ownedBefore = p.owned >= 0 && BaseManager::hasGotSkin(p.owned);
    const int adsBefore = p.adCode >= 0 ? counter("finish_ads_" + std::to_string(p.adCode)) : 0;

    GameObject* button = p.button(*this);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy()) << button->name() << " is not on screen";
    ASSERT_TRUE(reaches(button)) << "the pointer does not reach " << button->name();
    tapOn(button);
    if (p.then) p.then(*this);
    seconds(2);
    // Some presses load the scene anew (next level, restart).
    ASSERT_NO_FATAL_FAILURE(findManagers());

    if (!p.resumesPlay) {
        EXPECT_EQ(BaseManager::currentCoin - coins, p.levelCoins ? finishCoins : p.coins);
    }
    EXPECT_EQ(BaseManager::currentReverseMoney - revives, p.revives);
    if (p.owned >= 0) {
        EXPECT_FALSE(ownedBefore);
        EXPECT_TRUE(BaseManager::hasGotSkin(p.owned));
    }
    if (p.worn >= 0) {
        EXPECT_EQ(BaseManager::currentSkin, p.worn);
    }
    EXPECT_EQ(refusalShown(), expected(p.refusal));
    std::vector<std::string> reported = p.events;
    std::sort(reported.begin(), reported.end());
    EXPECT_EQ(events(), reported);
    EXPECT_EQ(impressions(), p.badges);
    if (p.adCode >= 0) {
        EXPECT_EQ(counter("finish_ads_" + std::to_string(p.adCode)), adsBefore + 1);
    }
    if (p.check) p.check(*this);
}

using T = RewardButtonsTest;

const Press kPresses[] = {
    // ---- the menu -----------------------------------------------------------
    {.name = "MenuSkins",
     .button = [](T&) { return T::byPath("skinButton"); },
     .events = {"UI_Mian_OpenSkin"},
     .check = [](T& t) { EXPECT_TRUE(t.ui->skinUI->activeSelf()); }},
    {.name = "MenuShop",
     .button = [](T&) { return T::byPath("giftShopButton"); },
     .events = {"UI_Mian_ShowShop"},
     .check = [](T& t) { EXPECT_TRUE(t.ui->ShopBox->activeSelf()); }},

    // ---- the advert buttons -------------------------------------------------
    {.name = "MenuCoinVideo",
     .seed = [] { T::scriptReady("GameScene", "MoreCoin200"); },
     .reach = [](T& t) { t.seconds(1.1); },
     .button = [](T&) { return T::byPath("adcoin200Btn"); },
     .coins = 200,
     .adCode = 11,
     .check = [](T&) { EXPECT_EQ(BaseManager::daycoin, 1); }},
    {.name = "SkinPageCoinVideo",
     .seed = [] { T::scriptReady("GameScene", "MoreSkinCoin200"); },
     .reach = [](T& t) { t.openPrizePage(); },
     .button = [](T&) { return T::byPath("Add200CoinBtn"); },
     .coins = 200,
     .badges = {"MoreSkinCoin200"},
     .adCode = 11},
    {.name = "SkinPageCoinVideoPastTheLimit",
     .seed =
         [] {
             PlayerPrefs::SetInt("daycoin", 2);
             T::scriptReady("GameScene", "MoreSkinCoin200");
         },
     .reach = [](T& t) { t.openPrizePage(); },
     .button = [](T&) { return T::byPath("Add200CoinBtn"); },
     // The third video of the day pays; a tap before the button hides starts no fourth.
     .coins = 200,
     .badges = {"MoreSkinCoin200"},
     .adCode = 11,
     .then =
         [](T& t) {
             ASSERT_TRUE(t.until([] { return BaseManager::daycoin == 3; }));
             GameObject* again = T::byPath("Add200CoinBtn");
             ASSERT_NE(again, nullptr) << "the button's rule has not looked again yet";
             t.tapOn(again);
         },
     .check = [](T&) { EXPECT_EQ(BaseManager::daycoin, 3); }},
    {.name = "SkinPageCoinVideoNotReady",
     .seed = [] { T::scriptReady("GameScene", "MoreSkinCoin200", false); },
     .reach = [](T& t) { t.openPrizePage(); },
     .button = [](T&) { return T::byPath("Add200CoinBtn"); },
     .refusal = {"ADNOTREADY"},
     .badges = {"MoreSkinCoin200"}},
    {.name = "FinishCoinVideo",
     .seed =
         [] {
             T::scriptReady("GameScene", "MoreCoin");
             T::playing();
         },
     .reach =
         [](T& t) {
             // Coins of the run; the video shows once its check has seen them.
             t.mc->tmpLevelCoin = 4;
             t.seconds(1.2);
             t.mc->Win();
             t.seconds(2);
             t.finishCoins = t.mc->tmpLevelCoin * t.mc->cointRate;
             ASSERT_GT(t.finishCoins, 0);
         },
     .button = [](T& t) { return t.ui->coinx5btn.get(); },
     .levelCoins = true,
     .events = {"Event_CoinClearing_Double"},
     .badges = {"MoreCoin"},
     .adCode = 9},
    {.name = "ReviveVideo",
     .seed =
         [] {
             T::scriptReady("GameScene", "LifeUp");
             T::playing();
         },
     .reach = [](T& t) { t.failRun(); },
     .button = [](T& t) { return t.mc->restartADBTN.get(); },
     .resumesPlay = true,
     .events = {"Event_IURestart_BtnADSRestart", "Event_PlayeADSGainShield_Get"},
     .badges = {"LifeUp"},
     .adCode = 3,
     .check = [](T&) { EXPECT_EQ(LevelManager::stat, userstat::PLAYING) << "revived for free"; }},
    {.name = "PaidRevive",
     .seed =
         [] {
             PlayerPrefs::SetInt("revivemoney", 3);
             T::playing();
         },
     .reach = [](T& t) { t.failRun(); },
     .button = [](T&) { return T::byPath("reviveBTN"); },
     .revives = -1,
     .resumesPlay = true,
     .events = {"Event_IURestart_BtnContine"},
     .badges = {"LifeUp"},
     .check = [](T&) { EXPECT_EQ(LevelManager::stat, userstat::PLAYING); }},
    {.name = "RestartTurnsTheShieldDown",
     .seed = [] { T::playing(); },
     .reach = [](T& t) { t.failRun(); },
     .button = [](T&) { return T::byPath("restartBTN"); },
     .resumesPlay = true,
     .events = {"Event_PlayeADSGainShield_Off"},
     .badges = {"LifeUp"},
     .check = [](T&) { EXPECT_EQ(LevelManager::stat, userstat::PLAYING) << "a new attempt runs"; }},
    {.name = "LevelRewardTenTimes",
     .seed =
         [] {
             PlayerPrefs::SetInt("currentLevel", 6);
             T::scriptReady("RewardScene", "TenTimesReward");
         },
     .reach =
         [](T& t) {
             t.tapOn(t.ui->UILevRwdIcon.get());
             t.seconds(1.5);
         },
     .button =
         [](T& t) {
             auto* popup = t.ui->UILevelReward->GetComponent<LevelRewardControlB>();
             return popup->getButton->transform()->Find("getX10")->gameObject();
         },
     // The first milestone's revive coin, ten times, once the dialog has played its claim.
     .revives = 10,
     .badges = {"TenTimesReward"},
     .adCode = 10,
     .then = [](T& t) { ASSERT_TRUE(t.until([&] { return !t.ui->UILevelReward->activeSelf(); })); }},
    {.name = "FreeSkinTake",
     .seed =
         [] {
             // Skin 2 unlocks at this very level: the offer opens at the load.
             PlayerPrefs::SetInt("currentLevel", 10);
             T::scriptReady("SkinScene", "GetSkin");
         },
     .reach = [](T& t) { t.seconds(1.2); },
     .button = [](T& t) { return t.ui->UIFreeSkin->transform()->Find("panel/take")->gameObject(); },
     .badges = {"GetSkin"},
     .adCode = 12,
     .check =
         [](T& t) {
             EXPECT_TRUE(t.ui->unlockSkin == 1 || t.ui->unlockSkin == 2);
             EXPECT_TRUE(BaseManager::hasGotSkin(t.ui->unlockSkin));
             EXPECT_EQ(BaseManager::currentSkin, t.ui->unlockSkin);
         }},
    {.name = "SkinCellAdvert",
     .seed =
         [] {
             // Skin 1 is reached, and it alone.
             PlayerPrefs::SetInt("currentLevel", 6);
             T::scriptReady("SkinScene", "GetSkin");
         },
     .reach =
         [](T& t) {
             t.openSkins();
             t.seconds(1.1);
         },
     .button = [](T& t) { return t.skinCell(1); },
     .owned = 1,
     .worn = 1,
     .events = {"Event_SkinMenu_Skin_1", "UI_SkinBtnMin"},
     .badges = {"GetSkin"},
     .adCode = 12},

    // ---- the shop -----------------------------------------------------------
    {.name = "ShopReviveCell",
     .seed = [] { PlayerPrefs::SetInt("currentCoin", 100); },
     .reach = [](T& t) { t.openShop(2); },
     .button = [](T& t) { return t.shopCell(0); },
     .coins = -100,
     .revives = 1,
     .events = {"UI_StoreBtnMin"}},
    {.name = "ShopCellTooDear",
     .seed = [] { PlayerPrefs::SetInt("currentCoin", 99); },
     .reach = [](T& t) { t.openShop(2); },
     .button = [](T& t) { return t.shopCell(0); },
     .events = {"UI_StoreBtnMin"}},
    {.name = "ShopNoAds",
     .seed = [] { PlayerPrefs::SetInt("currentCoin", 3000); },
     .reach =
         [](T& t) {
             t.seconds(2);
             ASSERT_TRUE(engine::Plexora::Instance()->screen().banner);
             t.openShop(3);
         },
     .button = [](T& t) { return t.shopCell(0); },
     .coins = -3000,
     .events = {"UI_StoreBtnMin"},
     .then =
         [](T&) {
             // At once, not at the next launch.
             EXPECT_TRUE(BaseManager::isNoAds);
             EXPECT_FALSE(engine::Plexora::Instance()->screen().banner);
         }},

    // ---- the skin page ------------------------------------------------------
    {.name = "SkinCellOwned",
     .seed = [] { T::wear(25); },
     .reach = [](T& t) { t.openSkins(); },
     .button = [](T& t) { return t.skinCell(24); },
     .worn = 24,
     .events = {"Event_SkinMenu_Skin_24", "UI_SkinBtnMin"}},
    {.name = "SkinCellBoughtForCoins",
     .seed =
         [] {
             PlayerPrefs::SetInt("currentCoin", 600);
             // Worn next to it, so the page scrolls to it.
             T::wear(19);
         },
     .reach = [](T& t) { t.openSkins(); },
     .button = [](T& t) { return t.skinCell(18); },
     .coins = -500,
     .owned = 18,
     .worn = 18,
     .events = {"Event_SkinMenu_Skin_18", "UI_SkinBtnMin"},
     .then = [](T& t) { t.tapOn(t.ui->messageYes.get()); }},
    {.name = "SkinCellDepthShort",
     .seed = [] { T::wear(9); },
     .reach = [](T& t) { t.openSkins(); },
     .button = [](T& t) { return t.skinCell(8); },
     .refusal = {"COIN_UNLOCK_LIMIT", "50", true},
     .events = {"Event_SkinMenu_Skin_8", "UI_SkinBtnMin"}},
    {.name = "SkinCellDaysShort",
     .seed = [] { T::wear(14); },
     .reach = [](T& t) { t.openSkins(); },
     .button = [](T& t) { return t.skinCell(15); },
     .refusal = {"COIN_UNLOCK_LIMIT", "5", true},
     .events = {"Event_SkinMenu_Skin_15", "UI_SkinBtnMin"}},
    {.name = "SkinCellLevelShort",
     .reach = [](T& t) { t.openSkins(); },
     .button = [](T& t) { return t.skinCell(1); },
     .refusal = {"LEVEL_UNLOCK_LIMIT", "6", true},
     .events = {"Event_SkinMenu_Skin_1", "UI_SkinBtnMin"}},
    {.name = "SkinTabPrizes",
     .reach = [](T& t) { t.openSkins(); },
     .button = [](T& t) { return t.tabs()->transform()->Find("tab2")->gameObject(); },
     .events = {"UI_BtnSkin_Sign"},
     .badges = {"MoreSkinCoin200"},
     .check = [](T& t) { EXPECT_TRUE(t.tabs()->gos[1]->activeSelf()); }},
    {.name = "SkinTabConditions",
     .reach = [](T& t) { t.openPrizePage(); },
     .button = [](T& t) { return t.tabs()->transform()->Find("tab1")->gameObject(); },
     .events = {"UI_BtnSkin_Old"},
     .badges = {"MoreSkinCoin200"},
     .check = [](T& t) { EXPECT_TRUE(t.tabs()->gos[0]->activeSelf()); }},
    {.name = "CoinDraw",
     .seed = [] { PlayerPrefs::SetInt("currentCoin", 1000); },
     .reach = [](T& t) { t.openPrizePage(); },
     .button = [](T&) { return T::byPath("paybtn"); },
     .coins = -1000,
     // The button's own report and the draw's: the same name twice.
     .events = {"Event_SkinSgin_choujiang", "Event_SkinSgin_choujiang"},
     .badges = {"MoreSkinCoin200"},
     .check =
         [](T&) {
             EXPECT_GE(BaseManager::currentSkin, 30);
             EXPECT_LE(BaseManager::currentSkin, 41);
             EXPECT_TRUE(BaseManager::hasGotSkin(BaseManager::currentSkin));
         }},
    {.name = "CoinDrawShort",
     .seed = [] { PlayerPrefs::SetInt("currentCoin", 999); },
     .reach = [](T& t) { t.openPrizePage(); },
     .button = [](T&) { return T::byPath("paybtn"); },
     .refusal = {"LESSCOINS", "1000"},
     .events = {"Event_SkinSgin_choujiang"},
     .badges = {"MoreSkinCoin200"}},
    {.name = "PrizeCellOwned",
     .seed = [] { T::ownAlso(33); },
     .reach = [](T& t) { t.openPrizePage(); },
     .button = [](T& t) { return t.skinCell(33); },
     .worn = 33,
     .events = {"Event_SkinMenu_Skin_33", "UI_SkinBtnMin"},
     .badges = {"MoreSkinCoin200"}},

    // ---- the sign-in --------------------------------------------------------
    {.name = "SignInToday",
     .reach = [](T& t) { t.openSignIn(); },
     .button = [](T&) { return T::signInCell(1); },
     .coins = 50,
     .revives = 1},
    {.name = "SignInDayToCome",
     .reach = [](T& t) { t.openSignIn(); },
     .button = [](T&) { return T::signInCell(2); }},
    {.name = "SignInLoop",
     .seed =
         [] {
             PlayerPrefs::SetInt("rewardsTimes", 8);
             PlayerPrefs::SetString("lastrewards",
                                    BaseManager::DateStamp(engine::DateTime::Now().AddDays(-1)));
         },
     .reach = [](T& t) { t.openSignIn(); },
     .button = [](T&) { return T::byPath("7day")->transform()->Find("C/button")->gameObject(); },
     .coins = 200,
     .revives = 2},
};

TEST_F(RewardButtonsTest, TheFinishVideoShowsOnlyOnceTheLevelHasPaidCoins) {
    struct Case {
        int coins;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        LevelManager::go2Next = true;
        loadScene();
        GameObject* video = ui->coinx5btn->transform()->parent()->gameObject();
        EXPECT_FALSE(video->activeSelf());
        mc->tmpLevelCoin = c.coins;
        seconds(1.2);
        // Its check looks once a second during the run.
        EXPECT_EQ(video->activeSelf(), c.shown);
        mc->Win();
        seconds(1);
        EXPECT_EQ(video->activeInHierarchy(), c.shown);
    }
}

TEST_F(RewardButtonsTest, ABadgeInTheSceneReportsOnceASecondAfterItShows) {
    // The level-reward dialog pops its panel in: its video badge shows twice
    // within a moment, and is one look.
    PlayerPrefs::SetInt("currentLevel", 6);
    loadScene();
    tapOn(ui->UILevRwdIcon.get());
    seconds(0.9);
    EXPECT_TRUE(impressions().empty());
    seconds(0.3);
    EXPECT_EQ(impressions(), std::vector<std::string>{"TenTimesReward"});
    seconds(3);
    EXPECT_EQ(impressions(), std::vector<std::string>{"TenTimesReward"});
}

TEST_F(RewardButtonsTest, AReturnToTheGameReportsTheBadgesOnScreenButNotTheFirstOrAfterAnInterstitial) {
    loadScene();
    openPrizePage();
    const std::vector<std::string> shown{"MoreSkinCoin200"};
    ASSERT_EQ(impressions(), shown);
    auto comeBack = [this] {
        engine::World::Get().SendApplicationFocus(false);
        engine::World::Get().SendApplicationFocus(true);
        seconds(1.2);
    };
    // The first focus after launch only arms the report.
    comeBack();
    EXPECT_EQ(impressions(), shown);
    comeBack();
    EXPECT_EQ(impressions(), (std::vector<std::string>{"MoreSkinCoin200", "MoreSkinCoin200"}));

    // A level end's interstitial takes the focus and gives it back: no new look.
    auto* ads = qzutil::SingletonManager<ApplicationManager>::Singleton();
    ads->ShowInterstitial();
    step(3);
    ASSERT_EQ(engine::Plexora::Instance()->screen().showing, engine::Plexora::AdKind::Interstitial);
    seconds(engine::Plexora::simulation().interstitialSeconds + 1.5);
    EXPECT_EQ(impressions().size(), 2u);
    comeBack();
    EXPECT_EQ(impressions().size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RewardButtonsTest, ::testing::ValuesIn(kPresses),
                         [](const ::testing::TestParamInfo<Press>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
