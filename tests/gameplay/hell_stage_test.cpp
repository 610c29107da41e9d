// The hell-stage list: one cell per stage of the table with its best
// percent, rebuilt on each scene load; a cell's play button starts its stage
// through the start object, which spends a ticket.
#include <algorithm>

#include "engine/anim/animation.h"
#include "scene/scene_check.h"
#include "tests/gameplay/hell_stage_fixture.h"
#include "ui/startGameWithAnimation.h"

using engine::PlayerPrefs;

namespace hellstagetest {
namespace {

// Each table size in a process of its own, as the tables load once a process.
class StageCountTest : public HellStageTest, public ::testing::WithParamInterface<int> {};

TEST_P(StageCountTest, OneCellPerStageRowInTableOrder) {
    const int stages = GetParam();
    // Must come before loadScene, as the table is read once. The override keeps the header row and
    // the first rows after it, so a count of 0 leaves the header alone.
    useStages(stages);
    loadScene();
    openBox();
    std::vector<StageCell*> got = cells();
    ASSERT_EQ(static_cast<int>(got.size()), stages);
    CSV* table = Config::Instance()->helldata();
    // List positions count from 0, stage ids and table keys from 1: position 0 shows row 1.
    for (int i = 0; i < stages; ++i) {
        EXPECT_EQ(got[i]->id, i + 1);
        EXPECT_EQ(got[i]->name->text(), table->getString(i + 1, "name"));
        EXPECT_EQ(got[i]->desc->text(), table->getString(i + 1, "desc"));
        // Two blank strings would match above, so the name must also hold text.
        EXPECT_FALSE(got[i]->name->text().empty());
    }
}
// 0 covers a table without stages, which has to give an empty list.
INSTANTIATE_TEST_SUITE_P(Tables, StageCountTest, ::testing::Values(5, 1, 0, 15));

TEST_F(HellStageTest, TheShippedTableListsItsFifteenStages) {
    loadScene();
    openBox();
    std::vector<StageCell*> got = cells();
    ASSERT_EQ(got.size(), 15u);
    EXPECT_EQ(got.front()->name->text(), "Ember Steps");
    EXPECT_EQ(got.back()->name->text(), "Abyss Gate");
}

TEST_F(HellStageTest, EachCellShowsItsSavedBestPercent) {
    // Slots go by stage id, so slot 0 belongs to no cell: the 47 in slot 2 shows at list position
    // 1 and the 100 in slot 3 at position 2.
    PlayerPrefs::SetString("strHellData", "0,0,47,100,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    loadScene();
    openBox();
    std::vector<StageCell*> got = cells();
    ASSERT_GE(got.size(), 4u);
    struct Row {
        int index;
        const char* rate;
    };
    // Stage 1 was never played.
    for (Row r : {Row{0, "0%"}, Row{1, "47%"}, Row{2, "100%"}, Row{3, "0%"}}) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(rateOf(got[r.index]), r.rate);
    }
}

TEST_F(HellStageTest, TheListIsBuiltOnceWhenTheBoxFirstShows) {
    loadScene();
    EXPECT_TRUE(cells().empty());
    openBox();
    ASSERT_EQ(cells().size(), 15u);
    StageCell* first = cells().front();
    ui->closeHellModeBox();
    step();
    openBox();
    // The same pointer after closing and reopening shows that the cells were kept, not built
    // again.
    EXPECT_EQ(cells().front(), first);
    EXPECT_EQ(cells().size(), 15u);
}

TEST_F(HellStageTest, RebuildingStartsFromNothing) {
    loadScene();
    openBox();
    BaseManager::setHellData(1, 12);
    list()->UpdateCells();
    // The old cells are gone at once, not at the end of the frame.
    std::vector<StageCell*> got = cells();
    ASSERT_EQ(got.size(), 15u);
    // Counts every child of the holder, so old objects left beside the new ones would make 30.
    EXPECT_EQ(list()->itemList->transform()->childCount(), 15);
    EXPECT_EQ(rateOf(got[0]), "12%");
}

TEST_F(HellStageTest, WithoutHolderOrTemplateNothingIsBuilt) {
    loadScene();
    HellStage* l = list();
    ASSERT_NE(l, nullptr);
    // Kept aside because the first case clears itemList while the child count is still needed.
    engine::Ref<engine::GameObject> holder = l->itemList;
    struct Case {
        bool holder;
        const char* cell;
    };
    // The box is not opened here, so the holder starts without children and a count of 0 means
    // that UpdateCells added none. The second case puts the holder back, leaving the cell name as
    // the only obstacle.
    for (Case c : {Case{false, "HellStageCell"}, Case{true, ""}}) {
        SCOPED_TRACE(c.cell);
        l->itemList = c.holder ? holder : engine::Ref<engine::GameObject>();
        l->itemCell = c.cell;
        l->UpdateCells();
        EXPECT_EQ(holder->transform()->childCount(), 0);
    }
}

TEST_F(HellStageTest, ATemplateWithoutACellIsLoggedAndLeavesNoObject) {
    // The name resolves and an object is made, but it has no StageCell, so UpdateCells can notice
    // this only after creating it.
    engine::World::Get().RegisterPrefab("PlainNode", [] { return engine::GameObject::Create("PlainNode"); });
    loadScene();
    HellStage* l = list();
    // Capturing starts after the load, so a message from the load cannot satisfy the check.
    testsupport::LogCapture log;
    l->itemCell = "PlainNode";
    l->UpdateCells();
    // Read straight after the call with no frame between, so the rejected object must leave the
    // holder at once.
    EXPECT_EQ(l->itemList->transform()->childCount(), 0);
    EXPECT_TRUE(log.contains("[HellStage]"));
}

TEST_F(HellStageTest, TappingAStagesPlayBuildsItsTowerAndSpendsATicket) {
    loadScene();
    ASSERT_EQ(BaseManager::currentTickets, 3);
    tapHellButton();
    ASSERT_TRUE(ui->hellModeBox->activeSelf());
    EXPECT_EQ(ui->hellTickets->text(), "x3");
    std::vector<StageCell*> got = cells();
    ASSERT_EQ(got.size(), 15u);

    // Position 1 is stage 2, hence GameMode 2 below. The ticket is paid and the mode set at the
    // tap, before the tower exists. crazyStat is stored at the same moment; the load after the
    // stage reopens the list and sets it back to 0.
    tapPlay(got[1]);
    EXPECT_EQ(BaseManager::currentTickets, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 2);
    EXPECT_EQ(BaseManager::GameMode, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat"), 1);
    EXPECT_FALSE(ui->hellModeBox->activeSelf());
    EXPECT_FALSE(towerBuilt());

    // The camera clip runs, then the stage's tower stands.
    seconds(1.5);
    ASSERT_TRUE(towerBuilt());
    BaseManager* tower = BaseManager::Instance();
    // Shows which table the tower was built from; a normal level has basedata here.
    EXPECT_EQ(tower->currentdata, Config::Instance()->helldata());
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_TRUE(ui->HelInfoBox->activeSelf());
    EXPECT_FALSE(ui->InfoBox->activeSelf());
    EXPECT_EQ(ui->stageText->GetComponentInChildren<engine::Text>(true)->text(), "Cinder Coil");
    // Still one ticket less after the run start reloaded the state.
    EXPECT_EQ(BaseManager::currentTickets, 2);
}

TEST_F(HellStageTest, TheLastStageIsReachedByScrollingTheList) {
    loadScene();
    openBox();
    std::vector<StageCell*> got = cells();
    ASSERT_EQ(got.size(), 15u);
    auto* view = engine::RectTransform::Of(list()->transform());
    auto* last = engine::RectTransform::Of(got.back()->transform());
    // Reads both rectangles afresh on each call, since scrolling moves the cell. The cell counts
    // as in view only when its whole height fits.
    auto inView = [&] {
        const engine::Rect v = view->screenRect(), c = last->screenRect();
        return c.yMin() >= v.yMin() && c.yMax() <= v.yMax();
    };
    // The cell must start out of view, or the flicks would prove nothing.
    EXPECT_FALSE(inView());
    // Flicks upwards until the list stops at its end.
    const engine::Rect v = view->screenRect();
    const float x = v.x + v.width / 2;
    // Each flick presses 60 above the lower edge and makes ten moves of 60, ending at 60 + 600 =
    // 660, where it lets go. Four flicks give 2400 of travel, and the second after each lets the
    // list come to rest before the next press.
    for (int flick = 0; flick < 4; ++flick) {
        engine::Input::press(x, v.yMin() + 60);
        step();
        for (int i = 1; i <= 10; ++i) {
            engine::Input::move(x, v.yMin() + 60 + 60.f * i);
            step();
        }
        engine::Input::release(x, v.yMin() + 660);
        seconds(1);
    }
    ASSERT_TRUE(inView());
    tapPlay(got.back());
    EXPECT_EQ(BaseManager::GameMode, 15);
    EXPECT_EQ(BaseManager::currentTickets, 2);
}

TEST_F(HellStageTest, WithNoTicketLeftTheTapShowsNoTicketAndStartsNothing) {
    // Stored before the load, so that the scene starts with no tickets.
    PlayerPrefs::SetInt("currentTickets", 0);
    loadScene();
    openBox();
    std::vector<StageCell*> got = cells();
    ASSERT_FALSE(got.empty());
    tapPlay(got[0]);
    EXPECT_TRUE(messageShows("NOTICKET"));
    EXPECT_EQ(BaseManager::currentTickets, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 0);
    EXPECT_EQ(BaseManager::GameMode, 0);
    // An absent key and a stored 0 both pass.
    EXPECT_FALSE(PlayerPrefs::HasKey("crazyStat") && PlayerPrefs::GetInt("crazyStat") != 0);
    // As long as the other tests wait for a started stage's tower; checked earlier, its absence
    // would mean nothing.
    seconds(1.5);
    EXPECT_FALSE(towerBuilt());
    EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
}

TEST_F(HellStageTest, ACellWithoutAStageStartsNothing) {
    loadScene();
    openBox();
    std::vector<StageCell*> got = cells();
    ASSERT_FALSE(got.empty());
    // Stage ids start at 1, so 0 and below name no stage. The handler is called directly, and a
    // null cell must be ignored in the same way.
    for (int id : {0, -3}) {
        SCOPED_TRACE(id);
        got[0]->id = id;
        list()->onClickCell(got[0]);
        list()->onClickCell(nullptr);
        EXPECT_EQ(BaseManager::currentTickets, 3);
        EXPECT_EQ(BaseManager::GameMode, 0);
        EXPECT_TRUE(ui->hellModeBox->activeSelf());
    }
}

TEST_F(HellStageTest, WithoutTheStartObjectTheTapDoesNothing) {
    loadScene();
    openBox();
    // With the start object off no run can begin, so the click must leave both the ticket and the
    // mode as they were.
    engine::GameObject::Find(startGameWithAnimation::kObjectName)->SetActive(false);
    list()->onClickCell(cells()[0]);
    EXPECT_EQ(BaseManager::currentTickets, 3);
    EXPECT_EQ(BaseManager::GameMode, 0);
}

TEST_F(HellStageTest, AfterAStageTheReopenedListShowsItsNewBest) {
    loadScene();
    openBox();
    tapPlay(cells()[2]);
    seconds(1.5);
    ASSERT_TRUE(towerBuilt());
    ASSERT_EQ(BaseManager::GameMode, 3);
    // The ball's best percent in the stage, as play saves it.
    BaseManager::setHellData(3, 38);
    LevelManager::Instance()->Restart();
    seconds(0.5);
    // The restart reloads the scene, so the UIManager is fetched again instead of using the
    // pointer from before.
    ui = UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(BaseManager::GameMode, 0);
    // The load after a stage opens the box again, once.
    EXPECT_TRUE(ui->hellModeBox->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat"), 0);
    std::vector<StageCell*> got = cells();
    ASSERT_EQ(got.size(), 15u);
    EXPECT_EQ(rateOf(got[2]), "38%");
    // The neighbour stays at 0%, so the percent was stored by stage id and did not slip by one
    // position.
    EXPECT_EQ(rateOf(got[1]), "0%");
}

TEST_F(HellStageTest, TheSceneCheckNamesABrokenList) {
    loadScene();
    // Adds 1 for each message containing the name, so the cleared holder and the unknown template
    // below must be reported separately to reach 2.
    auto mentions = [](const std::vector<std::string>& problems) {
        int n = 0;
        for (const std::string& p : problems) n += p.find("HellStage") != std::string::npos;
        return n;
    };
    EXPECT_EQ(mentions(scene::CheckGameScene()), 0);
    list()->itemCell = "NoSuchCell";
    list()->itemList = engine::Ref<engine::GameObject>();
    const std::vector<std::string> problems = scene::CheckGameScene();
    EXPECT_EQ(mentions(problems), 2);
    EXPECT_NE(std::find(problems.begin(), problems.end(),
                        "HellStage.itemCell names the unknown template \"NoSuchCell\""),
              problems.end());
}

// A stage ends through the finish menu's continue after a win or the revive
// menu's restart after a fail; either way the reloaded scene waits at the
// menu with the list open, and the list works.
class HellReturnTest : public HellStageTest, public ::testing::WithParamInterface<bool> {
protected:
    // The cell is a list position, so 0 plays stage 1. A failed ASSERT leaves only this helper and
    // the calling test goes on, which is why the tests check the state again after the call.
    void playStageAndEnd(int cell, bool won) {
        tapPlay(cells()[static_cast<size_t>(cell)]);
        seconds(1.5);
        ASSERT_TRUE(towerBuilt());
        LevelManager* mc = LevelManager::Instance();
        if (won) {
            mc->tmpLevelCoin = 0;
            mc->Win();
            seconds(0.5);
            tapOn(mc->finishGoON.get());
        } else {
            // The revive menu is given longer to appear than the finish menu, 1.2 seconds against
            // 0.5; a tap before the button shows would miss it.
            mc->Fail();
            seconds(1.2);
            tapOn(mc->restartBTN.get());
        }
        seconds(0.5);
        ui = UIManager::Instance();
        ASSERT_NE(ui, nullptr);
    }
    // Looks the object up anew, as a reload replaces it, and asks for activeInHierarchy because an
    // inactive parent disables it too.
    static bool startTargetLive() {
        engine::GameObject* start = engine::GameObject::Find(startGameWithAnimation::kObjectName);
        return start && start->activeInHierarchy();
    }
};

TEST_P(HellReturnTest, TheReloadWaitsAtTheMenuAndATappedStageStarts) {
    loadScene();
    openBox();
    playStageAndEnd(0, GetParam());
    EXPECT_EQ(BaseManager::GameMode, 0);
    EXPECT_EQ(LevelManager::stat, userstat::WAITTING);
    EXPECT_FALSE(towerBuilt());
    EXPECT_TRUE(ui->mainScence->activeSelf());
    EXPECT_TRUE(startTargetLive());
    ASSERT_TRUE(ui->hellModeBox->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("crazyStat"), 0);
    // Three tickets less the one for the stage just played. Neither ending gives it back or takes
    // another, and the next stage brings the count to 1.
    ASSERT_EQ(BaseManager::currentTickets, 2);

    tapPlay(cells()[1]);
    EXPECT_EQ(BaseManager::currentTickets, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets"), 1);
    EXPECT_EQ(BaseManager::GameMode, 2);
    seconds(1.5);
    ASSERT_TRUE(towerBuilt());
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_EQ(BaseManager::Instance()->currentdata, Config::Instance()->helldata());
    EXPECT_EQ(ui->stageTitle()->text(), "Cinder Coil");
}

TEST_P(HellReturnTest, ClosingTheListLeavesTheMenuAndTheNextTapPlaysTheNormalLevel) {
    loadScene();
    openBox();
    playStageAndEnd(0, GetParam());
    ASSERT_TRUE(ui->hellModeBox->activeSelf());
    engine::Transform* close = ui->hellModeBox->transform()->Find("panel/close");
    ASSERT_NE(close, nullptr);
    tapOn(close->gameObject());
    EXPECT_FALSE(ui->hellModeBox->activeSelf());
    EXPECT_TRUE(ui->mainScence->activeSelf());
    EXPECT_FALSE(towerBuilt());

    // The same object also starts the hell stages; tapped by itself it must run with GameMode 0,
    // the base table and no ticket spent.
    tapOn(engine::GameObject::Find(startGameWithAnimation::kObjectName));
    seconds(1.5);
    ASSERT_TRUE(towerBuilt());
    EXPECT_EQ(BaseManager::GameMode, 0);
    EXPECT_EQ(BaseManager::Instance()->currentdata, Config::Instance()->basedata());
    EXPECT_EQ(BaseManager::currentTickets, 2);
    // The level stored in SetUp still stands: a win in a hell stage does not advance the normal
    // level.
    EXPECT_EQ(BaseManager::currentLevel, 19);
}
INSTANTIATE_TEST_SUITE_P(WonAndLost, HellReturnTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Won" : "Lost"; });

// A revive does nothing in a hell stage, so its menu offers none.
TEST_F(HellStageTest, TheReviveMenuOfAStageOffersTheRestartAlone) {
    struct Case {
        bool hell;
        bool revive;
    };
    // The normal level is the counterpart: it shows that the revive button does appear outside a
    // stage, so its absence in one means something.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.hell);
        loadScene();
        if (c.hell) {
            openBox();
            tapPlay(cells()[0]);
        } else {
            tapOn(engine::GameObject::Find(startGameWithAnimation::kObjectName));
        }
        seconds(1.5);
        ASSERT_TRUE(towerBuilt());
        LevelManager* mc = LevelManager::Instance();
        mc->Fail();
        seconds(1.2);
        ASSERT_TRUE(mc->restartMenu->activeSelf());
        EXPECT_TRUE(mc->restartBTN->activeInHierarchy());
        EXPECT_EQ(mc->reviveBTN->activeInHierarchy(), c.revive);
        if (c.hell) {
            EXPECT_FALSE(mc->restartADBTN->activeInHierarchy());
        }
        // Leaving through the restart lets the reload finish within the case. It sets crazyStat
        // back to 0, so the next loadScene comes up at the menu without the list over it.
        tapOn(mc->restartBTN.get());
        seconds(0.5);
    }
}

// No caller can spend a ticket without starting a run.
TEST_F(HellStageTest, DuringARunAStageStartKeepsTheTicketAndTheMode) {
    loadScene();
    tapOn(engine::GameObject::Find(startGameWithAnimation::kObjectName));
    seconds(1.5);
    ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    // The argument true includes inactive objects, so the starter is found even if it is hidden
    // during a run.
    auto* starter = engine::FindObjectOfType<startGameWithAnimation>(true);
    ASSERT_NE(starter, nullptr);
    testsupport::LogCapture log;
    // Called directly, past the menu: StartAnimation itself has to refuse while a run is on,
    // before it touches the ticket, the mode or crazyStat.
    starter->StartAnimation(3);
    EXPECT_EQ(BaseManager::currentTickets, 3);
    // The default of 3 lets the check pass when the count was never stored; a spent ticket would
    // have left 2.
    EXPECT_EQ(PlayerPrefs::GetInt("currentTickets", 3), 3);
    EXPECT_EQ(BaseManager::GameMode, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("crazyStat") && PlayerPrefs::GetInt("crazyStat") != 0);
    EXPECT_TRUE(log.contains("[startGameWithAnimation]"));
}

}  // namespace
}  // namespace hellstagetest
