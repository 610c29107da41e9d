// The coins-to-cash screen in the real scene: the money line, the tier
// choice that remembers the last affordable tier, and the confirmation.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "progression/WithDrawDesposit.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace {

// Tint expected on the mark of the tier clicked last. The other marks are plain white, so color
// alone tells the tiers apart.
const engine::Color kChosen{239.f / 255.f, 127.f / 255.f, 127.f / 255.f, 1.f};

class CashScreenTest : public scenetest::GameSceneTest {
protected:
    // Belongs to the loaded scene, so a test that loads the scene again must look it up again
    // before using it.
    WithDrawDesposit* cash = nullptr;

    void SetUp() override {
        GameSceneTest::SetUp();
        loadScene();
        cash = engine::FindObjectOfType<WithDrawDesposit>(true);
        ASSERT_NE(cash, nullptr);
    }

    // Opens the screen with the menu's button, as a player would.
    void open() {
        engine::GameObject* entry =
            UIManager::Instance()->mainScence->transform()->Find("CashButton")->gameObject();
        click(entry);
        step();
        ASSERT_TRUE(cash->cashUI->activeSelf());
    }
    // Fires the button's own listeners without going through a pointer click. Tiers count from 0
    // here, while _isEnough counts from 1 and keeps 0 for "none yet".
    void choose(int tier) { cash->conversionButtons[static_cast<size_t>(tier)]->onClick().Invoke(); }
    engine::Color mark(int tier) const {
        return cash->conversionButtons[static_cast<size_t>(tier)]
            ->transform()
            ->Find("Image")
            ->gameObject()
            ->GetComponent<engine::Image>()
            ->color();
    }
    // Matches a whole line anywhere in the log, so it proves that the line was written but not
    // when or how often.
    static bool logged(const std::string& line) {
        const auto& lines = Debug::logList();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(CashScreenTest, TheMoneyLineShowsTenThousandCoinsAYuan) {
    struct Case {
        int coins;
        const char* text;
    };
    open();
    // The amount is coins / 10000 without trailing zeros: 12345 gives 1.2345 and 1000000 gives
    // 100. The last case is cut to seven significant digits, 12345.6789 becoming 12345.68.
    for (const Case& c : {Case{12345, "12345=1.2345元"}, Case{0, "0=0元"}, Case{1000000, "1000000=100元"},
                          Case{5, "5=0.0005元"}, Case{123456789, "123456789=12345.68元"}}) {
        BaseManager::currentCoin = c.coins;
        // The line is refreshed by the running screen, so a frame must pass between setting the
        // coins and reading the text.
        step();
        EXPECT_EQ(cash->coinText->text(), c.text);
    }
}

TEST_F(CashScreenTest, EachTierButtonIsBoundWhenTheScreenFirstShows) {
    // Static, so it is set by hand to start from "no tier yet".
    WithDrawDesposit::_isEnough = 0;
    open();
    // Binding logs the tiers as 1 to 4, though the click below reports the index 3 for the fourth.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(logged("idex:" + std::to_string(i)));
    BaseManager::currentCoin = 3000000;
    choose(3);
    EXPECT_TRUE(logged("idex11:3"));
    EXPECT_TRUE(logged("300万"));
    EXPECT_EQ(WithDrawDesposit::_isEnough, 4);
}

TEST_F(CashScreenTest, AnAffordableTierConfirmsWithoutTakingCoins) {
    open();
    // Exactly the price of the first tier (100万 is 1,000,000), so this also pins that an equal
    // amount is enough.
    BaseManager::currentCoin = 1000000;
    choose(0);
    EXPECT_EQ(WithDrawDesposit::_isEnough, 1);
    EXPECT_TRUE(logged("100万"));
    cash->Conversion();
    EXPECT_TRUE(logged("100"));
    EXPECT_TRUE(cash->completeTip->activeSelf());
    EXPECT_EQ(BaseManager::currentCoin, 1000000);
}

TEST_F(CashScreenTest, TooFewCoinsOnAFreshStartSaysSo) {
    open();
    // One coin below the first tier. An unaffordable choice leaves _isEnough as it was, so the 0
    // expected below is its starting value.
    BaseManager::currentCoin = 999999;
    choose(0);
    EXPECT_EQ(WithDrawDesposit::_isEnough, 0);
    cash->Conversion();
    EXPECT_EQ(cash->tipText->text(), "您的金币不足！");
    EXPECT_FALSE(cash->completeTip->activeSelf());
}

TEST_F(CashScreenTest, AnUnaffordableTierKeepsTheLastAffordableOneButIsMarked) {
    open();
    BaseManager::currentCoin = 1200000;
    choose(0);
    // 1,200,000 covers tier 0 but not the 3,000,000 of tier 3. The mark moves to the click while
    // _isEnough stays 1, so Conversion still confirms.
    choose(3);
    EXPECT_EQ(WithDrawDesposit::_isEnough, 1);
    EXPECT_EQ(mark(3), kChosen);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(mark(i), engine::Color(1, 1, 1, 1));
    cash->Conversion();
    EXPECT_TRUE(cash->completeTip->activeSelf());
}

TEST_F(CashScreenTest, AChoiceOutsideTheTiersOnlyClearsTheMarks) {
    open();
    BaseManager::currentCoin = 5000000;
    choose(2);
    // Called directly because no button stands behind index 7; choose(7) would read past the end
    // of conversionButtons.
    cash->OnClickButton(7);
    EXPECT_TRUE(logged("idex11:7"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mark(i), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(WithDrawDesposit::_isEnough, 3);
}

TEST_F(CashScreenTest, TheChosenTierOutlivesASceneLoad) {
    open();
    BaseManager::currentCoin = 2000000;
    choose(2);
    // The tier is a static of the class and not part of the scene, so Conversion confirms on the
    // new object with no screen opened and no tier clicked.
    loadScene();
    cash = engine::FindObjectOfType<WithDrawDesposit>(true);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(WithDrawDesposit::_isEnough, 3);
    cash->Conversion();
    EXPECT_TRUE(cash->completeTip->activeSelf());
}

TEST_F(CashScreenTest, TheCloseButtonHidesTheScreen) {
    open();
    click(cash->cashUI->transform()->Find("panel/close")->gameObject());
    EXPECT_FALSE(cash->cashUI->activeSelf());
}

}  // namespace
