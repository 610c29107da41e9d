// The HUD feeds: floating score lines (at most 11) and pumpkin outcome icons
// (at most 3), and the items removing themselves when their clip ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/ui/screens_fixture.h"
#include "ui/HideOnAnimationEnd.h"
#include "ui/NewAddCoreText.h"
#include "ui/NewAddNanGuaReward.h"

using screenstest::uiObject;

namespace {

// Prefab names. A feed creates its items from the prefab named in its _template, so a test can
// switch templates by assigning another name.
constexpr const char* kLine = "FeedTestLine";
constexpr const char* kIcon = "FeedTestIcon";
constexpr const char* kFadingLine = "FeedTestFadingLine";

// Needs no screen controller: both feeds hang under a plain object and build their items from
// prefabs registered in SetUp().
class FeedTest : public testsupport::WorldTest {
protected:
    engine::GameObject* hud = nullptr;
    NewAddCoreText* lines = nullptr;
    NewAddNanGuaReward* icons = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    void SetUp() override {
        engine::log::setQuiet(true);
        engine::World& w = engine::World::Get();
        // The factories create their objects without a parent. The feed attaches them to itself,
        // which is why childCount() can count what is still on screen.
        w.RegisterPrefab(kLine, [] {
            engine::GameObject* go = uiObject(kLine, nullptr);
            go->AddComponent<engine::Text>();
            return go;
        });
        w.RegisterPrefab(kIcon, [] {
            engine::GameObject* go = uiObject(kIcon, nullptr);
            go->AddComponent<engine::Image>();
            return go;
        });
        // A line that floats away over half a second, then goes.
        w.RegisterPrefab(kFadingLine, [] {
            engine::GameObject* go = uiObject(kFadingLine, nullptr);
            go->AddComponent<engine::Text>();
            auto clip = engine::AnimationClip::Create("float");
            // Rises 100 units in half a second, which is 30 frames at 60 a second.
            clip->AddPosition("", {{0.f, engine::Vector3(0)}, {0.5f, engine::Vector3(0, 100, 0)}});
            auto* anim = go->AddComponent<engine::Animation>();
            anim->setClip(clip);
            auto* hide = go->AddComponent<HideOnAnimationEnd>();
            hide->anim = anim;
            // Must equal the clip's name, since that is the clip whose end the component waits
            // for.
            hide->strName = "float";
            return go;
        });
        hud = uiObject("hud", nullptr);
        lines = uiObject("CoreTextFeed", hud->transform())->AddComponent<NewAddCoreText>();
        lines->_template = kLine;
        icons = uiObject("NanGuaFeed", hud->transform())->AddComponent<NewAddNanGuaReward>();
        icons->_template = kIcon;
        // Eight separate sprites, one for each index from 0 to 7 that SpriteIndex() returns in
        // these tests. They are compared by pointer, so their equal size does not matter.
        for (int i = 0; i < 8; ++i)
            sprites.push_back(engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4)));
        icons->m_SpriteList = sprites;
    }
    // The quiet setting is global and would otherwise carry over into later tests.
    void TearDown() override { engine::log::setQuiet(false); }

    static std::string textOf(const engine::Ref<engine::GameObject>& line) {
        return line->GetComponent<engine::Text>()->text();
    }
    int childCount(engine::Behaviour* feed) { return feed->transform()->childCount(); }
};

}  // namespace

TEST_F(FeedTest, TheTwelfthLineDropsTheFirst) {
    for (int i = 1; i <= 12; ++i) lines->AddText("$ +" + std::to_string(i), {1, 1, 0, 1});
    // The list is already trimmed when AddText() returns.
    ASSERT_EQ(lines->_ListAddScore.size(), 11u);
    EXPECT_EQ(textOf(lines->_ListAddScore.front()), "$ +2");
    EXPECT_EQ(textOf(lines->_ListAddScore.back()), "$ +12");
    EXPECT_EQ(lines->_ListAddScore.back()->GetComponent<engine::Text>()->color(), engine::Color(1, 1, 0, 1));
    // The dropped line's object may last until the end of the frame, so the children are counted
    // after a step.
    step();
    EXPECT_EQ(childCount(lines), 11);
    for (int i = 13; i <= 30; ++i) lines->AddText(std::to_string(i), {1, 0.92f, 0.02f, 1});
    step();
    EXPECT_EQ(childCount(lines), 11);
    // With 30 lines added in all, the last 11 are 20 to 30, so 20 is now the oldest.
    EXPECT_EQ(textOf(lines->_ListAddScore.front()), "20");
}

TEST_F(FeedTest, TheFourthIconDropsTheFirst) {
    // The first name, boost, is dropped. The others keep their order and map to sprites 1, 5 and
    // 4.
    for (const char* name : {"boost", "flash", "lihua", "frank"}) icons->Add(name);
    ASSERT_EQ(icons->_List.size(), 3u);
    auto spriteOf = [](const engine::Ref<engine::GameObject>& icon) {
        return icon->GetComponent<engine::Image>()->overrideSprite();
    };
    EXPECT_EQ(spriteOf(icons->_List[0]), sprites[1]);
    EXPECT_EQ(spriteOf(icons->_List[1]), sprites[5]);
    EXPECT_EQ(spriteOf(icons->_List[2]), sprites[4]);
    step();
    EXPECT_EQ(childCount(icons), 3);
}

TEST_F(FeedTest, IconSpriteByName) {
    // Names are matched by exact case. "Boost", "ticket" and the empty name match no entry and get
    // index 5, the same picture as lihua.
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"boost", 0},   {"flash", 1}, {"spirit", 2}, {"revivemoney", 3}, {"frank", 4}, {"lihua", 5},
                 {"vampire", 6}, {"jsxn", 7},  {"Boost", 5},  {"ticket", 5},      {"", 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(NewAddNanGuaReward::SpriteIndex(c.name), c.index) << c.name;
        icons->Add(c.name);
        // The newest icon is at the back even after the feed has begun dropping older ones at the
        // limit of three.
        EXPECT_EQ(icons->_List.back()->GetComponent<engine::Image>()->overrideSprite(), sprites[c.index])
            << c.name;
    }
}

TEST_F(FeedTest, AShortSpriteListLeavesTheTemplatePicture) {
    // Leaves indices 0 and 1. The name vampire maps to 6, past the end, so its icon is still added
    // but gets no override, while flash maps to 1 and does.
    icons->m_SpriteList.resize(2);
    icons->Add("vampire");
    ASSERT_EQ(icons->_List.size(), 1u);
    EXPECT_EQ(icons->_List[0]->GetComponent<engine::Image>()->overrideSprite(), nullptr);
    icons->Add("flash");
    EXPECT_EQ(icons->_List[1]->GetComponent<engine::Image>()->overrideSprite(), sprites[1]);
}

TEST_F(FeedTest, ALineLeavesTheFeedWhenItsClipEnds) {
    lines->_template = kFadingLine;
    lines->AddText("first", {1, 1, 1, 1});
    // The second line starts 15 frames after the first, so their 30-frame clips end at different
    // times.
    step(15);
    lines->AddText("second", {1, 1, 1, 1});
    ASSERT_EQ(lines->_ListAddScore.size(), 2u);
    // The first line is now 35 frames old and gone, the second is 20 and still rising. Another 20
    // frames take the second past its end as well.
    step(20);
    ASSERT_EQ(lines->_ListAddScore.size(), 1u);
    // The ended line must leave the list as well as the screen; a leftover entry would still count
    // toward the limit and refer to a destroyed object.
    EXPECT_EQ(textOf(lines->_ListAddScore.front()), "second");
    EXPECT_EQ(childCount(lines), 1);
    step(20);
    EXPECT_TRUE(lines->_ListAddScore.empty());
    EXPECT_EQ(childCount(lines), 0);
}
