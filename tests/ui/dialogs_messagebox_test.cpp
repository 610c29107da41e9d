// The one message box: OK and Yes/No forms, one open at a time, closing.
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "scene/game_scene.h"
#include "tests/ui/dialogs_fixture.h"

using dialogstest::DialogsTest;

// Drives the UIManager's message box through MessageBox, MessageBoxYes_No and CloseMessageBox, and
// reads the results off the widgets that the fixture built. A box holds its text and callbacks
// from opening until CloseMessageBox, and requests made in between are dropped. The OK form closes
// on an argument of 0 or 1, the Yes/No form on 0 but not on 1. The last test repeats the OK form
// on the box of the loaded game scene.
class MessageBoxTest : public DialogsTest {
protected:
    static void click(engine::GameObject* button) {
        button->GetComponent<engine::Button>()->onClick().Invoke();
    }
    static std::string textOf(engine::GameObject* go) { return go->GetComponent<engine::Text>()->text(); }
    static std::string labelOf(engine::GameObject* button) {
        return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text();
    }
    // Reads the box's own flag, which stays set when a parent is hidden.
    bool open() const { return ui->messagebox->activeSelf(); }
};

TEST_F(MessageBoxTest, TheOkBoxShowsItsTextAndTitle) {
    ui->MessageBox("HELLO", "TITLE", nullptr);
    EXPECT_TRUE(open());
    EXPECT_EQ(ui->messageboxType, 0);
    EXPECT_EQ(textOf(ui->messageText), "HELLO");
    EXPECT_EQ(textOf(ui->messageTitle), "TITLE");
    EXPECT_TRUE(ui->messageTitle->activeSelf());
    EXPECT_TRUE(ui->messageBG->activeSelf());
    EXPECT_TRUE(ui->messageClose->activeSelf());
    EXPECT_FALSE(ui->messageYes->activeSelf());
    EXPECT_FALSE(ui->messageNo->activeSelf());
    EXPECT_FALSE(ui->messageICON->activeSelf());

    ui->CloseMessageBox(0);
    EXPECT_FALSE(open());
    EXPECT_FALSE(ui->messageTitle->activeSelf());
    // An empty title leaves the title hidden.
    ui->MessageBox("AGAIN", "", nullptr);
    // The close above had already hidden the title, so this shows that an empty one does not
    // switch it back on.
    EXPECT_FALSE(ui->messageTitle->activeSelf());
}

TEST_F(MessageBoxTest, TheOkBoxCallbackRunsOnceWhenItCloses) {
    int closed = 0;
    ui->MessageBox("HELLO", "", [&] { ++closed; });
    EXPECT_EQ(closed, 0);
    ui->CloseMessageBox(1);
    EXPECT_FALSE(open());
    EXPECT_EQ(closed, 1);
    // The box is already closed here, and a second close must not run the callback again.
    ui->CloseMessageBox(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(MessageBoxTest, OnlyOneBoxIsOpenAndLaterRequestsAreDropped) {
    int yes = 0, no = 0, dropped = 0;
    ui->MessageBoxYes_No(
        "FIRST", "", [&] { ++yes; }, [&] { ++no; }, -1);
    ui->MessageBox("SECOND", "TITLE", [&] { ++dropped; });
    ui->MessageBoxYes_No(
        "THIRD", "", [&] { ++dropped; }, [&] { ++dropped; }, 0);
    EXPECT_EQ(textOf(ui->messageText), "FIRST");
    EXPECT_EQ(ui->messageboxType, 1);
    EXPECT_FALSE(ui->messageTitle->activeSelf());
    click(ui->messageYes);
    click(ui->messageNo);
    // Both buttons and a close have now had their chance to run a callback, so a zero in dropped
    // shows the later requests left nothing behind.
    ui->CloseMessageBox(0);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(MessageBoxTest, ABoxUnderAHiddenPanelStillCountsAsOpen) {
    ui->MessageBox("FIRST", "", nullptr);
    // Hiding the parent leaves the box's own active flag set. A check of the effective state would
    // take the box for closed and let SECOND replace FIRST.
    ui->gameObject()->SetActive(false);
    ui->MessageBox("SECOND", "", nullptr);
    EXPECT_EQ(textOf(ui->messageText), "FIRST");
}

TEST_F(MessageBoxTest, YesAndNoRunTheirCallbacksWithoutClosing) {
    int yes = 0, no = 0;
    ui->MessageBoxYes_No(
        "SURE?", "", [&] { ++yes; }, [&] { ++no; }, -1);
    EXPECT_EQ(labelOf(ui->messageYes), localized("Yes"));
    EXPECT_EQ(labelOf(ui->messageNo), localized("No"));
    EXPECT_FALSE(ui->messageClose->activeSelf());
    click(ui->messageYes);
    click(ui->messageYes);
    EXPECT_EQ(yes, 2);
    EXPECT_TRUE(open());
    click(ui->messageNo);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(open());

    ui->CloseMessageBox(1);
    EXPECT_TRUE(open());
    ui->CloseMessageBox(0);
    EXPECT_FALSE(open());
}

TEST_F(MessageBoxTest, ButtonsNeverRunAnEarlierBoxsCallbacks) {
    int first = 0, second = 0;
    ui->MessageBoxYes_No(
        "ONE", "", [&] { ++first; }, nullptr, -1);
    ui->CloseMessageBox(0);
    ui->MessageBoxYes_No(
        "TWO", "", [&] { ++second; }, nullptr, -1);
    // A listener left on the button from the first box would raise first here as well as second.
    click(ui->messageYes);
    // A null No callback is a button that does nothing.
    click(ui->messageNo);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, TheIconFallsBackToTheFirstSprite) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    ui->icons = {engine::Sprite::Create(texture), engine::Sprite::Create(texture),
                 engine::Sprite::Create(texture)};
    auto* image = ui->messageICON->GetComponent<engine::Image>();
    struct Case {
        int iconid;
        bool shown;
        size_t sprite;
    };
    // With three icons, id 1 picks its own sprite, id 7 is past the end and falls back to index 0,
    // and -1 hides the icon.
    for (const Case& c : {Case{1, true, 1}, Case{7, true, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(c.iconid);
        // Cleared so that a sprite left by the row before cannot pass for this row's.
        image->setSprite(nullptr);
        ui->MessageBoxYes_No("ICON", "", nullptr, nullptr, c.iconid);
        EXPECT_EQ(ui->messageICON->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(image->sprite(), ui->icons[c.sprite]);
        }
        ui->CloseMessageBox(0);
    }
}

TEST_F(MessageBoxTest, ACloseCallbackMayOpenTheNextBox) {
    // The box must count as closed before its callback runs, or NEXT would be dropped as a second
    // request. Hiding it after the callback would close NEXT instead.
    ui->MessageBox("FIRST", "", [&] { ui->MessageBox("NEXT", "", nullptr); });
    ui->CloseMessageBox(0);
    EXPECT_TRUE(open());
    EXPECT_EQ(textOf(ui->messageText), "NEXT");
    ui->CloseMessageBox(0);
    EXPECT_FALSE(open());
}

namespace {
class SceneMessageBoxTest : public scenetest::GameSceneTest {};
}  // namespace

TEST_F(SceneMessageBoxTest, TheHellStageRefusalOpensTheScenesBox) {
    loadScene();
    BaseManager::currentLevel = 0;

    ui->showHellModeBox();
    ASSERT_TRUE(ui->messagebox->activeSelf());
    // The true argument makes the search include inactive objects.
    EXPECT_EQ(ui->messageText->GetComponentInChildren<engine::Text>(true)->text(),
              localized("HELLSTAGELIMIT"));
    EXPECT_TRUE(ui->messageClose->activeSelf());
    ui->CloseMessageBox(1);
    EXPECT_FALSE(ui->messagebox->activeSelf());
}
