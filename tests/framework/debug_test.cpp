/*
 * Checks that Debug keeps its newest lines in a list of its own, shows them in the text of an
 * object named "LogUI" and sends them to the console at a matching level. The tests log first,
 * then compare the list, the text and the recorded console lines. The text is filled in while a
 * line is being logged, so a freshly made log object stays empty until the next line arrives.
 */
#include "framework/Debug.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "tests/framework/world_fixture.h"

namespace {

engine::Text* makeLogUI() {
    auto* go = engine::GameObject::Create<engine::RectTransform>("LogUI");
    return go->AddComponent<engine::Text>();
}

std::string linesFrom(int first, int last) {
    std::string s;
    for (int i = first; i <= last; ++i) s += "line " + std::to_string(i) + "\n";
    return s;
}

using DebugTest = WorldTest;

TEST_F(DebugTest, KeepsTheLastElevenLinesOnScreenEachEndingWithABreak) {
    engine::Text* text = makeLogUI();
    for (int i = 1; i <= 12; ++i) Debug::Log("line " + std::to_string(i));
    EXPECT_EQ(text->text(), linesFrom(2, 12));
    ASSERT_EQ(Debug::logList().size(), 11u);
    EXPECT_EQ(Debug::logList().front(), "line 2");
}

TEST_F(DebugTest, EveryKindOfLineReachesTheConsoleAtItsLevel) {
    Debug::Log("plain");
    Debug::LogWarning("table missing");
    Debug::LogError("broken");
    EXPECT_EQ(consoleCount(engine::log::Level::Info, "plain"), 1);
    EXPECT_EQ(consoleCount(engine::log::Level::Warning, "[Warning] table missing"), 1);
    EXPECT_EQ(consoleCount(engine::log::Level::Error, "[Error] broken"), 1);
    EXPECT_EQ(console_.size(), 3u);
    // An exact count of three needs a list that was empty when the test began.
    ASSERT_EQ(Debug::logList().size(), 3u);
    EXPECT_EQ(Debug::logList()[1], "[Warning] table missing");
    EXPECT_EQ(Debug::logList()[2], "[Error] broken");
}

TEST_F(DebugTest, LinesKeptWithoutALogObjectShowOnceOneExistsAndTheNextLineArrives) {
    Debug::Log("line 1");
    Debug::Log("line 2");
    // An object named "LogUI" without a text component is passed over.
    engine::GameObject::Create("LogUI");
    Debug::Log("line 3");
    // Clears the object without a text, while the three logged lines stay in Debug, so the fourth
    // brings out all four.
    engine::World::Get().Shutdown();

    engine::Text* text = makeLogUI();
    EXPECT_EQ(text->text(), "");
    Debug::Log("line 4");
    EXPECT_EQ(text->text(), linesFrom(1, 4));
}

TEST_F(DebugTest, LinesSurviveASceneReloadAndReachTheNewScenesLogObject) {
    world().RegisterScene({"Game", [] { makeLogUI(); }});
    world().LoadSceneNow("Game");
    Debug::Log("line 1");
    reload("Game");
    auto* text = engine::GameObject::Find("LogUI")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), "");
    Debug::Log("line 2");
    EXPECT_EQ(text->text(), linesFrom(1, 2));
}

}  // namespace
