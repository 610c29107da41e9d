// The play button's relay: a present cell reaches the list on the scene
// object "HellStage"; anything missing on the way stops it quietly.
#include "progression/SkinStageCheck.h"
#include "tests/gameplay/hell_stage_fixture.h"

namespace {

using hellstagetest::HellStageTest;

// The tests call the relay on the first cell or tap a cell's own play button, then judge the
// result by the game mode, the tickets and the hell mode box.
class SkinStageCheckTest : public HellStageTest {
protected:
    // The relay on the first cell, as its play button calls it.
    void relay(StageCell* cell) {
        // A failed ASSERT leaves only this helper, not the calling test, and it compiles here
        // because the helper returns void.
        std::vector<StageCell*> got = cells();
        ASSERT_FALSE(got.empty());
        auto* check = got[0]->GetComponent<SkinStageCheck>();
        ASSERT_NE(check, nullptr);
        check->onClickStageCess(cell);
    }
};

TEST_F(SkinStageCheckTest, APresentCellReachesTheList) {
    loadScene();
    openBox();
    // The relay sits on cell 0 but is handed cell 4. The mode is the index plus one, so 5 proves
    // that the argument decides and not the relay's own cell.
    relay(cells()[4]);
    EXPECT_EQ(BaseManager::GameMode, 5);
    EXPECT_EQ(BaseManager::currentTickets, 2);
    EXPECT_FALSE(ui->hellModeBox->activeSelf());
}

TEST_F(SkinStageCheckTest, NothingHappensWhenAPartIsMissing) {
    enum class Missing { Cell, ListObject, ListComponent };
    for (Missing m : {Missing::Cell, Missing::ListObject, Missing::ListComponent}) {
        SCOPED_TRACE(static_cast<int>(m));
        // Every round loads the scene again, since the later cases rename the list object or
        // destroy its component.
        loadScene();
        openBox();
        std::vector<StageCell*> got = cells();
        ASSERT_FALSE(got.empty());
        auto* check = got[0]->GetComponent<SkinStageCheck>();
        // The object is fetched before the switch, while the list component still exists.
        engine::GameObject* listObject = list()->gameObject();
        switch (m) {
            case Missing::Cell:
                check->onClickStageCess(nullptr);
                break;
            case Missing::ListObject:
                // The component is still there, but the lookup by the name "HellStage" no longer
                // finds its object.
                listObject->setName("SomethingElse");
                check->onClickStageCess(got[0]);
                break;
            case Missing::ListComponent:
                // The object keeps its name and loses only the component. The immediate form
                // matters because the relay runs on the very next line.
                engine::DestroyImmediate(list());
                check->onClickStageCess(got[0]);
                break;
        }
        EXPECT_EQ(BaseManager::GameMode, 0);
        EXPECT_EQ(BaseManager::currentTickets, 3);
        EXPECT_TRUE(ui->hellModeBox->activeSelf());
    }
}

TEST_F(SkinStageCheckTest, EveryCellsPlayButtonRelaysItsOwnCell) {
    loadScene();
    openBox();
    std::vector<StageCell*> got = cells();
    ASSERT_GE(got.size(), 3u);
    // Index 2 must give mode 3; a button that relayed the first cell would give 1.
    tapPlay(got[2]);
    EXPECT_EQ(BaseManager::GameMode, 3);
}

}  // namespace
