// Every handler that the game binds to a button of the shipped scene, one
// row each: the row brings its button on screen, the scripted pointer
// presses it, and the handler's effect must follow. A handler whose button
// goes missing fails its row. Kept without a button, and so not here: the
// level-up purchase (nothing grants its currency), the next-level routine's
// own start (a win starts it, once), the resource shop's opener (its cells
// grant for free), the level-reward dialog's claim and the single-claim
// pop-up (the dialog's pop-up claims the row), the leaderboard (this
// platform has none, so its button is hidden; see GameSceneTest), and the
// debug buttons of builds without NDEBUG.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/CSCell.h"
#include "gameplay/LevelManager.h"
#include "gameplay/StageCell.h"
#include "progression/RewardUIControl.h"
#include "progression/ShopShowControll.h"
#include "progression/WithDrawDesposit.h"
#include "progression/addGiftItem.h"
#include "progression/initGiftItem1.h"
#include "scene/game_scene.h"
#include "services/ApplicationManager.h"
#include "tests/scene/game_scene_fixture.h"
#include "tests/support/json_lines.h"
#include "ui/TiliAddChild.h"
#include "ui/UIManager.h"

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

// Declared ahead because Binding's callbacks take the fixture by reference, while the fixture in
// turn names Binding as its parameter type.
class BindingsTest;

// One table row. The test body calls open, runs two frames, looks the button up, presses it and
// calls effect, in that order. Rows carry functions as well as data because many buttons show up
// only after some state is stored, a box is opened or time has passed.
struct Binding {
    // Free text that is not looked up anywhere: it serves in failure messages and, up to its first
    // comma, as the test's name.
    const char* handler;
    // Brings the button on screen (the scene is loaded on the menu first).
    std::function<void(BindingsTest&)> open;
    // The button: a path from the canvas, or found by `find`.
    const char* button;
    // Wins over button when set, and such rows leave button null. It runs after open, so it can
    // find list cells that have no fixed path of their own.
    std::function<GameObject*()> find;
    // The body adds no wait between the press and this call, so a row whose result takes time has
    // to wait here itself.
    std::function<void(BindingsTest&)> effect;
    // Pressed near its corner, clear of what lies over its middle.
    bool corner = false;
};

// GoogleTest prints a parameter through this function instead of dumping the struct's bytes. It
// has to stay in Binding's namespace to be found.
void PrintTo(const Binding& b, std::ostream* os) {
    *os << b.handler;
}

// The helpers are public because the rows' lambdas are not members of the fixture. The using
// declarations make the inherited tapOn and until callable from them too.
class BindingsTest : public scenetest::GameSceneTest, public ::testing::WithParamInterface<Binding> {
public:
    using GameTest::tapOn;
    using GameTest::until;
    // The lambdas reach the managers through these two calls. Each reads the current pointer, so
    // after a reload it gives the manager that findManagers() fetched last.
    UIManager& screens() { return *ui; }
    LevelManager& ball() { return *mc; }

    static GameObject* at(const std::string& path) { return GameObject::Find("Canvas/" + path); }
    // False for an object that is not found as well as for one that is inactive or sits under an
    // inactive parent.
    static bool shown(const std::string& path) {
        GameObject* go = at(path);
        return go && go->activeInHierarchy();
    }
    // The game's own log, where button events and advert refusals are written.
    static bool logged(const std::string& line) {
        // Matches part of an entry, so callers can leave out whatever surrounds the event's name.
        // The whole list is searched, not just the entries written since the press.
        for (const std::string& l : Debug::logList())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    // Counts the showRewardedAd calls in the log file kept in the test's data directory. The rows
    // expect exactly 1, so a press that asks for two adverts fails just as one that asks for none.
    int advertsShown() const {
        return static_cast<int>(
            testsupport::linesWhere(testsupport::readJsonLines(tw.dataDir() / engine::Plexora::kLogFileName),
                                    "call", "showRewardedAd")
                .size());
    }
    // Scripts an advert as ready for this placement. Rows call it before they open the screen, so
    // the advert is already there when the button appears. A null subPlacement is passed on as an
    // empty string.
    static void ready(const ApplicationManager::RewardedPlacement& p) {
        loopReady();
        scriptReady(p.scenePlacement, p.subPlacement ? p.subPlacement : "");
    }
    void wait(double secs) { seconds(secs); }
    // Runs two frames for a requested scene load, then looks the managers up again, since ui and
    // mc were fetched from the scene that has been replaced. Call it after anything that loads a
    // scene, including a handler that does so.
    void reload() {
        step(2);
        findManagers();
    }
    // The menu again, as the next launch would show it.
    void reloadMenu() {
        // Values a row puts in PlayerPrefs beforehand are there for the new scene to read at its
        // start. The rows that need a certain level or owned skin rely on this order.
        engine::World::Get().LoadScene(scene::kGameSceneName);
        reload();
    }
    bool engineLogged(const std::string& text) const { return engineLog.contains(text); }

    // A run of the level, started at once as after the level before.
    void run() {
        // Has to be set before the scene loads: it makes the level start by itself instead of
        // waiting on the menu, which the assertion below confirms.
        LevelManager::go2Next = true;
        loadScene();
        ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    }
    // Wins a level with this many coins and waits for the finish menu. The rows pass 5 to press
    // the coin buttons and 0 to press the plain continue button.
    void finished(int coins) {
        run();
        // Set after run(), whose scene load begins a new level, and before Win(), which ends it.
        mc->tmpLevelCoin = coins;
        mc->Win();
        seconds(1.5);
    }
    // Fails a level and waits for the revive menu. A row that needs stored values must write them
    // before this call, because run() loads the scene.
    void dead() {
        run();
        mc->Fail();
        seconds(1.2);
    }
    // The type is the one the shop later reports as _giftShop->shopType, which is how the tab rows
    // check where a press led.
    void shop(int type) {
        ui->OpenResourceBox(type);
        // The close button pops in a moment later.
        seconds(0.8);
    }
    // The argument true includes inactive objects, so the component is found while the cash screen
    // is still closed.
    void cash() { engine::FindObjectOfType<WithDrawDesposit>(true)->CashButton(); }
    // Used for a button whose middle is covered by something else, such as the background behind
    // the message panel: a press in the middle would land on the panel.
    void pressCorner(GameObject* go) {
        // The rectangle is in screen coordinates, as the pointer is. A button at x 0, y 0 is
        // pressed at 20, 20, so it must be larger than 20 each way.
        const engine::Rect r = engine::RectTransform::Of(go->transform())->screenRect();
        engine::Input::setSource(engine::PointerSource::Script);
        engine::Input::press(r.x + 20, r.y + 20);
        // Press and release fall in separate frames, so that the input code sees the button go
        // down in one and up in the next.
        step();
        engine::Input::release(r.x + 20, r.y + 20);
        step();
    }
    // Level 7 as shown: the first reward row is reached, and its dialog is up.
    void levelRewardDialog() {
        // Levels are stored from 0 and shown from 1, so 6 is level 7. Stored before the reload,
        // which reads it.
        PlayerPrefs::SetInt("currentLevel", 6);
        reloadMenu();
        ui->ShowLevelReward();
        seconds(0.2);
    }
    // Skin 7 offered free for a video that is ready.
    void freeSkinOffered() {
        ready(ApplicationManager::kGetSkin);
        // The list and the current choice are set together so that both name skin 7. This needs no
        // reload, as it changes the live manager.
        ui->LevSkinList = {7};
        ui->unlockSkin = 7;
    }
    // Level 20 as shown, with the hell-stage box open.
    void hellBox() {
        // Stored 19 is shown as level 20, the first at which the box opens. On a fresh start the
        // same call ends in a message, as the menu row for this button checks.
        PlayerPrefs::SetInt("currentLevel", 19);
        reloadMenu();
        ui->showHellModeBox();
    }
    void skins() {
        ui->OpenSkinBox();
        seconds(0.5);
    }

protected:
    testsupport::LogCapture engineLog;
    void SetUp() override {
        GameSceneTest::SetUp();
        settledStart();
    }
};

// Looks among active cells only, so it finds nothing until the hell box is open. The null result
// then stops the row at its first assertion. The matching cell must have a child named play.
GameObject* firstStagePlay() {
    for (StageCell* cell : engine::FindObjectsOfType<StageCell>())
        if (cell->id == 1) return cell->transform()->Find("play")->gameObject();
    return nullptr;
}

// Takes whichever active cell the engine lists first. The purchase row counts on that cell giving
// one revive for 100 coins.
GameObject* firstGiftCell() {
    std::vector<initGiftItem1*> cells = engine::FindObjectsOfType<initGiftItem1>();
    return cells.empty() ? nullptr : cells.front()->gameObject();
}

// Picks the cell by its id and not by its place in the list, so the order of the cells does not
// matter. Gives null when the list or the id is absent.
GameObject* skinCell(int id) {
    GameObject* list = BindingsTest::at("secondFuncBox/skinUI/skinPage/backgroundSkin/layout");
    if (!list) return nullptr;
    for (engine::Transform* c : list->transform()->children())
        if (auto* cell = c->gameObject()->GetComponent<CSCell>(); cell && cell->id == id)
            return c->gameObject();
    return nullptr;
}

// Nothing to prepare: the body has just loaded the scene, which comes up on the menu.
void onMenu(BindingsTest&) {}

// Each row becomes a test of its own with a freshly loaded scene, so no row may count on what
// another one did. The row's position ends up in the test's name, so a row inserted in the middle
// renumbers those after it.
const Binding kBindings[] = {
    // ---- the menu ----
    {"startGameWithAnimation.StartAnimation(0)", onMenu, "mainScence/mainstart", nullptr,
     [](BindingsTest& t) {
         // The start animation plays before the level begins, so the state is checked only after
         // it has had time to end.
         t.wait(1.2);
         EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
     }},
    {"UIManager.OpenNewSettingBox", onMenu, "mainScence/settingButton", nullptr,
     [](BindingsTest&) {
         EXPECT_TRUE(BindingsTest::shown("settingBox"));
         EXPECT_TRUE(BindingsTest::logged("UI_btnSetting"));
     }},
    {"UIManager.showHellModeBox", [](BindingsTest&) {}, "mainScence/hellButton", nullptr,
     [](BindingsTest& t) {
         // Below level 20 the box is refused with a message.
         EXPECT_FALSE(BindingsTest::shown("hellModeBox"));
         EXPECT_TRUE(t.screens().messagebox->activeSelf());
     }},
    {"UIManager.OpenSkinBox, ClickMinBtn.Mian_OpenSkin", onMenu, "mainScence/skinButton", nullptr,
     [](BindingsTest&) {
         EXPECT_TRUE(BindingsTest::shown("secondFuncBox/skinUI"));
         EXPECT_FALSE(BindingsTest::shown("mainScence"));
         EXPECT_TRUE(BindingsTest::logged("UI_Mian_OpenSkin"));
     }},
    {"UIManager.OpenResourceBox, ClickMinBtn.Mian_ShowShop", onMenu, "mainScence/giftShopButton", nullptr,
     [](BindingsTest& t) {
         EXPECT_TRUE(t.screens().ShopBox->activeSelf());
         EXPECT_TRUE(BindingsTest::logged("UI_Mian_ShowShop"));
     }},
    {"WithDrawDesposit.CashButton", onMenu, "mainScence/CashButton", nullptr,
     [](BindingsTest&) { EXPECT_TRUE(BindingsTest::shown("cashUI")); }},
    {"sign-in panel", onMenu, "mainScence/signInButton", nullptr,
     [](BindingsTest&) { EXPECT_TRUE(BindingsTest::shown("7day")); }},
    {"adcoin200.onClick",
     [](BindingsTest& t) {
         // The body requires the button to be active right after open, so the row first gives it
         // time to appear.
         BindingsTest::ready(ApplicationManager::kMoreCoin200);
         t.wait(1.5);
     },
     "mainScence/adcoin200/adcoin200Btn", nullptr, [](BindingsTest& t) { EXPECT_EQ(t.advertsShown(), 1); }},
    {"UIManager.showFreeSkin",
     [](BindingsTest& t) {
         t.freeSkinOffered();
         t.wait(0.1);
     },
     "mainScence/UIFreeSkinTip", nullptr,
     [](BindingsTest&) { EXPECT_TRUE(BindingsTest::shown("UIFreeSkin")); }},
    {"UIManager.ShowLevelReward",
     [](BindingsTest& t) {
         // Level 7 as shown: the first reward row is reached.
         PlayerPrefs::SetInt("currentLevel", 6);
         t.reloadMenu();
     },
     "UIButton/UILevRwdIcon", nullptr,
     [](BindingsTest&) { EXPECT_TRUE(BindingsTest::shown("UILevelReward")); }},

    // ---- settings and the hell box ----
    {"UIManager.SoundsClicked", [](BindingsTest& t) { t.screens().OpenNewSettingBox(); },
     "settingBox/panel/sound", nullptr,
     [](BindingsTest&) {
         // The default of -1 tells a stored 0 apart from a key that was never written.
         EXPECT_EQ(PlayerPrefs::GetInt("soundsOn", -1), 0);
         EXPECT_TRUE(BindingsTest::shown("settingBox/panel/sound/off"));
     }},
    {"UIManager.VibrateClicked", [](BindingsTest& t) { t.screens().OpenNewSettingBox(); },
     "settingBox/panel/vibrate", nullptr,
     [](BindingsTest&) {
         EXPECT_EQ(PlayerPrefs::GetInt("vibrateOn", -1), 0);
         // The live value must change along with the stored one, or the setting would take hold
         // only at the next start.
         EXPECT_EQ(BaseManager::vibrateOn, 0);
     }},
    {"UIManager.CloseNewSettingBox", [](BindingsTest& t) { t.screens().OpenNewSettingBox(); },
     "settingBox/panel/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("settingBox")); }},
    {"UIManager.closeHellModeBox", [](BindingsTest& t) { t.hellBox(); }, "hellModeBox/panel/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("hellModeBox")); }},
    {"SkinStageCheck.onClickStageCess",
     [](BindingsTest& t) {
         t.hellBox();
         // Gives the box a moment before firstStagePlay looks for its cells.
         t.wait(0.1);
     },
     nullptr, firstStagePlay,
     [](BindingsTest& t) {
         EXPECT_EQ(BaseManager::GameMode, 1);
         // Checked before the wait, so the ticket count must already be right at the press and not
         // only once the level runs.
         EXPECT_EQ(BaseManager::currentTickets, 2);
         t.wait(1.5);
         EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
     }},

    // ---- the finish menu ----
    {"UIManager.x5Coin, ClickMinBtn.CoinClearingDouble",
     [](BindingsTest& t) {
         // Made ready before the level is won, so that the advert is available when the finish
         // menu opens.
         BindingsTest::ready(ApplicationManager::kMoreCoin);
         t.finished(5);
     },
     "finishMenu/panel/coinFinishMenu/finishMoreCoin/coinx5Holder/coinx5btn", nullptr,
     [](BindingsTest& t) {
         EXPECT_EQ(t.advertsShown(), 1);
         EXPECT_TRUE(BindingsTest::logged("Event_CoinClearing_Double"));
     }},
    {"UIManager.CloseNOADBox(6), ClickMinBtn.CoinClearingNoThanks", [](BindingsTest& t) { t.finished(5); },
     "finishMenu/panel/coinFinishMenu/finishCoin", nullptr,
     [](BindingsTest& t) {
         EXPECT_TRUE(BindingsTest::logged("Event_CoinClearing_NoThanks"));
         t.wait(2);
         // The 5 coins of the level must have reached the balance within two seconds. At least 5
         // is asked for, so other income does not break the row.
         EXPECT_GE(BaseManager::currentCoin, 5);
     }},
    {"LevelManager.NextStage", [](BindingsTest& t) { t.finished(0); }, "finishMenu/panel/finishGoON", nullptr,
     [](BindingsTest& t) {
         t.wait(0.2);
         // The handler loads the scene again, so the managers have to be fetched anew. The stored
         // level goes from 0 to 1, and the run starts without the menu.
         t.reload();
         EXPECT_EQ(BaseManager::currentLevel, 1);
         EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
     }},

    // ---- the revive menu ----
    {"UIManager.Revive(false), ClickMinBtn.BtnContine",
     [](BindingsTest& t) {
         // Written before dead(), whose scene load picks it up. One revive costs one: 3 - 1 leaves
         // the 2 checked below.
         PlayerPrefs::SetInt("revivemoney", 3);
         t.dead();
     },
     "restartMenu/panel/reviveBTN", nullptr,
     [](BindingsTest&) {
         EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
         EXPECT_EQ(BaseManager::currentReverseMoney, 2);
         EXPECT_TRUE(BindingsTest::logged("Event_IURestart_BtnContine"));
     }},
    {"seeAdGetRevive.onClick, ClickMinBtn.BtnADSRestart",
     [](BindingsTest& t) {
         BindingsTest::ready(ApplicationManager::kLifeUp);
         t.dead();
         // Comes on top of the 1.2 seconds in dead(), so this button is looked for 2.4 seconds
         // after the failure, later than the other two on the menu.
         t.wait(1.2);
     },
     "restartMenu/panel/restartADHolder/restartADBTN", nullptr,
     [](BindingsTest& t) {
         EXPECT_EQ(t.advertsShown(), 1);
         EXPECT_TRUE(BindingsTest::logged("Event_IURestart_BtnADSRestart"));
     }},
    {"LevelManager.Restart", [](BindingsTest& t) { t.dead(); }, "restartMenu/panel/restartBTN", nullptr,
     [](BindingsTest& t) {
         t.wait(0.3);
         t.reload();
         // One restart takes the count from its default of 0 to 1, so a handler that ran twice
         // would show here.
         EXPECT_EQ(PlayerPrefs::GetInt("sessionsCount", 0), 1);
         EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
     }},

    // ---- the message box ----
    {"UIManager.CloseMessageBox(0)", [](BindingsTest& t) { t.screens().MessageBox("a notice", "", nullptr); },
     "messagebox/panel/messageClose", nullptr,
     [](BindingsTest& t) { EXPECT_FALSE(t.screens().messagebox->activeSelf()); }},
    {"UIManager.CloseMessageBox(1)", [](BindingsTest& t) { t.screens().MessageBox("a notice", "", nullptr); },
     "messagebox/messageBG", nullptr,
     [](BindingsTest& t) { EXPECT_FALSE(t.screens().messagebox->activeSelf()); }, true},

    // ---- the level-reward dialog and the coin pop-up ----
    {"LevelRewardControlB.Reward(1)", [](BindingsTest& t) { t.levelRewardDialog(); },
     "UILevelReward/panel/getButton/get", nullptr,
     [](BindingsTest& t) {
         // Leaves the reward's pop-up time to run, since the claim is recorded in the course of
         // it.
         t.wait(5);
         EXPECT_EQ(BaseManager::currentReverseMoney, 1);
         // The mark for row 1 in the claimed list, checked next to the revive it granted.
         EXPECT_EQ(BaseManager::GotStrData(1, BaseManager::strLevelRewards), 1);
     }},
    {"LevelRewardControlB.getRewardX10",
     [](BindingsTest& t) {
         BindingsTest::ready(ApplicationManager::kTenTimesReward);
         t.levelRewardDialog();
     },
     "UILevelReward/panel/getButton/getX10", nullptr,
     [](BindingsTest& t) { EXPECT_EQ(t.advertsShown(), 1); }},
    {"UIManager.HideLevelReward", [](BindingsTest& t) { t.levelRewardDialog(); },
     "UILevelReward/panel/closeButton", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("UILevelReward")); }},
    {"RewardUIControl.Close",
     [](BindingsTest& t) {
         // Opened directly with 30 coins, so this row needs no level reward or advert.
         t.screens().ShowRewad(30);
         // A tap closes it once its animation is over.
         auto* popup = t.screens().UIReward->GetComponent<RewardUIControl>();
         ASSERT_TRUE(t.until([popup] { return popup->exitting; }));
     },
     "UIReward", nullptr, [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("UIReward")); }},

    // ---- the skin screen ----
    {"SkinTagHandle.OpenTag, ClickMinBtn.UISkin_Old",
     [](BindingsTest& t) {
         t.skins();
         GameObject* draw = BindingsTest::at("secondFuncBox/skinUI/skinPage/skinTag/tab2");
         // Moves to the second tab first, so that pressing the first is a real switch back and not
         // a press on the page already open.
         t.tapOn(draw);
     },
     "secondFuncBox/skinUI/skinPage/skinTag/tab1", nullptr,
     [](BindingsTest&) {
         EXPECT_TRUE(BindingsTest::shown("secondFuncBox/skinUI/skinPage/backgroundSkin"));
         EXPECT_FALSE(BindingsTest::shown("secondFuncBox/skinUI/skinPage/backgroundSkin1"));
         EXPECT_TRUE(BindingsTest::logged("UI_BtnSkin_Old"));
     }},
    {"prize-draw tab, ClickMinBtn.UISkin_Sign", [](BindingsTest& t) { t.skins(); },
     "secondFuncBox/skinUI/skinPage/skinTag/tab2", nullptr,
     [](BindingsTest&) {
         EXPECT_TRUE(BindingsTest::shown("secondFuncBox/skinUI/skinPage/backgroundSkin1"));
         EXPECT_TRUE(BindingsTest::logged("UI_BtnSkin_Sign"));
     }},
    {"SkinChooseOnClick.OnClickSkin",
     [](BindingsTest& t) {
         // One flag per skin, by position. The second character marks skin 1 as owned, so that
         // pressing its cell can select it.
         PlayerPrefs::SetString("strSkin", "11000000000000000000000011000000000000000000000000");
         t.reloadMenu();
         t.skins();
     },
     nullptr, [] { return skinCell(1); },
     [](BindingsTest&) {
         EXPECT_EQ(BaseManager::currentSkin, 1);
         EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 1);
     }},
    {"SkinSettingType1.ChouJiang(false), ClickMinBtn.Skin_Choujiang",
     [](BindingsTest& t) {
         // One draw costs 1000 coins: 1500 - 1000 leaves the 500 checked below.
         LevelManager::setPrefs("coin", 1500);
         t.skins();
         t.tapOn(BindingsTest::at("secondFuncBox/skinUI/skinPage/skinTag/tab2"));
     },
     "secondFuncBox/skinUI/skinPage/backgroundSkin1/paybtn", nullptr,
     [](BindingsTest&) {
         EXPECT_EQ(BaseManager::currentCoin, 500);
         EXPECT_TRUE(BindingsTest::logged("Event_SkinSgin_choujiang"));
     }},
    {"UIManager.Add200Coin",
     [](BindingsTest& t) {
         BindingsTest::ready(ApplicationManager::kMoreSkinCoin200);
         t.skins();
         t.tapOn(BindingsTest::at("secondFuncBox/skinUI/skinPage/skinTag/tab2"));
         // The button sits on the draw page, so the tab is opened first and the button then gets
         // time to appear.
         t.wait(1.5);
     },
     "secondFuncBox/skinUI/skinPage/backgroundSkin1/Add200Coin/Add200CoinBtn", nullptr,
     [](BindingsTest& t) { EXPECT_EQ(t.advertsShown(), 1); }},
    {"UIManager.CloseSkinBox", [](BindingsTest& t) { t.skins(); }, "secondFuncBox/skinUI/skinPage/close",
     nullptr,
     [](BindingsTest&) {
         EXPECT_FALSE(BindingsTest::shown("secondFuncBox/skinUI"));
         EXPECT_TRUE(BindingsTest::shown("mainScence"));
     }},

    // ---- the skin offers and the preview ----
    {"UIManager.UnlockSkin",
     [](BindingsTest& t) {
         // The offer has to be in place before the dialog opens on it.
         t.freeSkinOffered();
         t.screens().showFreeSkin();
     },
     "UIFreeSkin/panel/take", nullptr, [](BindingsTest& t) { EXPECT_EQ(t.advertsShown(), 1); }},
    {"UIManager.closeFreeSkin",
     [](BindingsTest& t) {
         t.freeSkinOffered();
         t.screens().showFreeSkin();
     },
     "UIFreeSkin/panel/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("UIFreeSkin")); }},
    {"UIManager.showSkillInfoBox", [](BindingsTest& t) { t.screens().showSkin(3, 1, 1, 2, "three"); },
     "UISKINSHOW/panel/info", nullptr,
     [](BindingsTest&) { EXPECT_TRUE(BindingsTest::shown("skillInfoBox")); }},
    {"UIManager.closeSkillInfoBox", [](BindingsTest& t) { t.screens().showSkillInfoBox(); },
     "skillInfoBox/panel/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("skillInfoBox")); }},
    {"UIManager.showSkinChance", [](BindingsTest& t) { t.screens().showSkin(3, 1, 1, 2, "three"); },
     "UISKINSHOW/panel/UNLOCKICON", nullptr,
     [](BindingsTest&) { EXPECT_TRUE(BindingsTest::shown("skinChanceBox")); }},
    {"UIManager.closeSkinChance", [](BindingsTest& t) { t.screens().showSkinChance(); },
     "skinChanceBox/panel/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("skinChanceBox")); }},
    {"ShowSkin.gotskin",
     [](BindingsTest& t) {
         LevelManager::setPrefs("coin", 500);
         // The last two numbers are equal here, 100 and 100, while the rows that only look at the
         // preview pass 1 and 2. The claim takes 100 coins: 500 - 100 = 400.
         t.screens().showSkin(3, 5, 100, 100, "three");
     },
     "UISKINSHOW/panel/GOTBTN", nullptr,
     [](BindingsTest&) {
         EXPECT_TRUE(BaseManager::hasGotSkin(3));
         EXPECT_EQ(BaseManager::currentCoin, 400);
     }},
    {"UIManager.closeSkinShow", [](BindingsTest& t) { t.screens().showSkin(3, 1, 1, 2, "three"); },
     "UISKINSHOW/panel/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("UISKINSHOW")); }},

    // ---- the shops ----
    {"initGiftItem1.Buy",
     [](BindingsTest& t) {
         // The first item costs 100 coins: 150 - 100 leaves 50, with one revive gained. The
         // balance covers one purchase but not two.
         LevelManager::setPrefs("coin", 150);
         t.shop(2);
     },
     nullptr, firstGiftCell,
     [](BindingsTest&) {
         EXPECT_EQ(BaseManager::currentReverseMoney, 1);
         EXPECT_EQ(BaseManager::currentCoin, 50);
     }},
    {"UIManager.OpenResourceBox(2), ClickMinBtn.ClickedBtnResurgence", [](BindingsTest& t) { t.shop(0); },
     "secondFuncBox/ShopBox/content/giftBt/tab2", nullptr,
     [](BindingsTest& t) {
         // The shop was opened on type 0, so a 2 here can only come from the press. The other tab
         // rows also start from a different type.
         EXPECT_EQ(t.screens()._giftShop->shopType, 2);
         EXPECT_TRUE(BindingsTest::logged("UI_StoreBtnResurgence"));
     }},
    {"UIManager.OpenResourceBox(0)", [](BindingsTest& t) { t.shop(2); },
     "secondFuncBox/ShopBox/content/giftBt/tab0", nullptr,
     [](BindingsTest& t) { EXPECT_EQ(t.screens()._giftShop->shopType, 0); }},
    {"UIManager.OpenResourceBox(3)", [](BindingsTest& t) { t.shop(0); },
     "secondFuncBox/ShopBox/content/giftBt/tab3", nullptr,
     [](BindingsTest& t) { EXPECT_EQ(t.screens()._giftShop->shopType, 3); }},
    {"UIManager.CloseGiftBox", [](BindingsTest& t) { t.shop(0); }, "secondFuncBox/ShopBox/content/close",
     nullptr,
     [](BindingsTest& t) {
         EXPECT_FALSE(t.screens().ShopBox->activeSelf());
         EXPECT_TRUE(BindingsTest::shown("mainScence"));
     }},
    {"TiliAddChild.Close",
     [](BindingsTest& t) {
         // The resource shop lies under secondFuncBox. Without this parent active, its close
         // button would not count as active in the hierarchy.
         t.screens().OpenSecondBox();
         engine::FindObjectOfType<TiliAddChild>(true)->ShowType(0);
     },
     "secondFuncBox/ResourceShop/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("secondFuncBox/ResourceShop")); }},
    {"UIManager.hideNoSpiritUI, ClickMinBtn.ClickedBtnPower",
     [](BindingsTest& t) { t.screens().showNoSpiritUI(); }, "UINoSpirit/panel/ok", nullptr,
     [](BindingsTest& t) {
         EXPECT_FALSE(BindingsTest::shown("UINoSpirit"));
         EXPECT_TRUE(t.screens().ShopBox->activeSelf());
         // The ok button does two things: it closes its own dialog and opens the shop on type 1.
         EXPECT_EQ(t.screens()._giftShop->shopType, 1);
         EXPECT_TRUE(BindingsTest::logged("UI_StoreBtnPower"));
     }},

    // ---- the cash screen and the coin boost ----
    {"WithDrawDesposit.Conversion", [](BindingsTest& t) { t.cash(); }, "cashUI/panel/confirm", nullptr,
     [](BindingsTest&) {
         // Too few coins for any tier.
         EXPECT_FALSE(engine::FindObjectOfType<WithDrawDesposit>()->tipText->text().empty());
     }},
    {"WithDrawDesposit.CloseCashUI", [](BindingsTest& t) { t.cash(); }, "cashUI/panel/close", nullptr,
     [](BindingsTest&) { EXPECT_FALSE(BindingsTest::shown("cashUI")); }},
    {"Coin_Boost.OffUICoinBoost", [](BindingsTest& t) { t.screens().UICoinBoost->SetActive(true); },
     "UIDontDestroy/UICoinBoost/panel/collect", nullptr,
     [](BindingsTest& t) { EXPECT_FALSE(t.screens().UICoinBoost->activeSelf()); }},
};

// Runs once per row of kBindings. The press goes through the scripted pointer and not through a
// direct call, so a button that is hidden, covered or bound to something else fails the row.
TEST_P(BindingsTest, PressingTheButtonRunsItsHandler) {
    const Binding& b = GetParam();
    loadScene();
    // The button is looked up only after this call, because open may load the scene again and a
    // pointer taken earlier would belong to the old one.
    b.open(*this);
    // Two frames for what open has switched on or created to settle before the lookup.
    step(2);
    GameObject* button = b.find ? b.find() : at(b.button);
    ASSERT_NE(button, nullptr) << "no button for " << b.handler;
    // Stricter than the object's own active flag: a closed screen above the button fails the row
    // here, with the handler's name, before anything is pressed.
    ASSERT_TRUE(button->activeInHierarchy()) << b.handler;
    if (b.corner)
        pressCorner(button);
    else
        tapOn(button);
    b.effect(*this);
}

// Builds a test name from the handler, since GoogleTest accepts only letters, digits and
// underscores. The fourth row, "UIManager.OpenSkinBox, ClickMinBtn.Mian_OpenSkin", becomes
// UIManagerOpenSkinBox_3.
std::string rowName(const ::testing::TestParamInfo<Binding>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.handler; *c; ++c) {
        // The cast matters because isalnum and toupper are undefined for negative char values.
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else if (*c == ',') {
            // Only the first handler of a row goes into the name.
            break;
        } else {
            // Other characters are dropped and the next letter is raised, so "sign-in panel" gives
            // SignInPanel.
            upper = true;
        }
    }
    // The index keeps names unique even when two handlers reduce to the same letters.
    return name + "_" + std::to_string(info.index);
}

// The full name reads like
// Scene/BindingsTest.PressingTheButtonRunsItsHandler/UIManagerOpenSkinBox_3, which can be used as
// a filter to run one row.
INSTANTIATE_TEST_SUITE_P(Scene, BindingsTest, ::testing::ValuesIn(kBindings), rowName);

}  // namespace
