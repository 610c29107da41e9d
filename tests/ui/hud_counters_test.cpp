// The HUD's currency labels, the coin icon's pop, the number counter and the
// level progress bar.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "tests/ui/screens_fixture.h"
#include "ui/CountNumber.h"
#include "ui/LvProgress.h"
#include "ui/UpdateCointCounjt.h"
#include "ui/uicoin.h"

using screenstest::ScreensTest;
using screenstest::uiLabel;
using screenstest::uiObject;

namespace {

// Adds currency labels, the coin icon and the revive counter to the shared screen world. They are
// wired inside build(), before the controller wakes.
class HudTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The callback runs while the canvas is still inactive, but ui and its default screens
        // already exist, so it can parent new objects to them.
        build([this] {
            engine::Transform* hud = ui->gameScence->transform();
            // The fixture leaves this screen off; labels and the coin icon below it need it active
            // in order to update.
            ui->gameScence->SetActive(true);
            ui->UICoin = uiObject("UICoin", hud);
            // Starts disabled, so a refresh that enables it can be observed.
            ui->UICoin->AddComponent<uicoin>()->setEnabled(false);
            ui->UICoinCount = uiLabel("UICoinCount", hud)->GetComponent<engine::Text>();
            ui->ReviveCount = uiObject("ReviveCount", hud);
            uiLabel("count", ui->ReviveCount->transform());
            ui->skinTag2Coin = uiObject("skinTag2Coin", hud);
            uiLabel("coin", ui->skinTag2Coin->transform());
        });
        step();
    }
    engine::Text* label() { return ui->UICoinCount.get(); }
    // Enough frames for the given seconds to pass.
    void seconds(double s) { step(static_cast<int>(s * 60.0) + 2); }
};

}  // namespace

TEST_F(HudTest, CurrencyLabelsShowTheStoredCurrencies) {
    // Writing the statics directly leaves the labels alone; updateDataCurrency() is what copies
    // the values into them.
    BaseManager::currentCoin = 1234;
    BaseManager::currentReverseMoney = 5;
    ui->updateDataCurrency();
    EXPECT_EQ(label()->text(), "1234");
    EXPECT_EQ(textIn(ui->skinTag2Coin.get()), "1234");
    EXPECT_EQ(textIn(ui->ReviveCount.get()), "5");
}

TEST_F(HudTest, TheCurrencyWriterRefreshesTheLabels) {
    // No refresh call follows, so the new text must come from setPrefs() itself.
    LevelManager::setPrefs("revivemoney", 9);
    EXPECT_EQ(textIn(ui->ReviveCount.get()), "9");
}

TEST_F(HudTest, CoinIconPopsOnEveryRefresh) {
    auto* pop = ui->UICoin->GetComponent<uicoin>();
    ui->updateDataCoin(false);
    EXPECT_TRUE(pop->enabled());
    EXPECT_FLOAT_EQ(ui->UICoin->transform()->localScale().x, 0.6f);
    step(2);
    // The icon grows by 0.05 a frame, so two frames take it from 0.6 to 0.7.
    EXPECT_NEAR(ui->UICoin->transform()->localScale().x, 0.7f, 1e-4);
    // A second refresh starts the pop again from 0.6.
    ui->updateDataCoin(false);
    EXPECT_FLOAT_EQ(ui->UICoin->transform()->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(pop->standTime, 1.23f);
    step(5);
    const float grown = ui->UICoin->transform()->localScale().x;
    // Growth stops on reaching 0.8. Four steps make exactly 0.8 on paper, but float rounding can
    // leave the sum just short and allow a fifth step to 0.85, hence the range.
    EXPECT_GE(grown, 0.8f - 1e-5f);
    EXPECT_LT(grown, 0.86f);
    step(60);
    // The stand lasts 1.23 seconds, about 74 frames. After 60 more frames it is still running and
    // after 80 it is over, and the icon keeps its grown size.
    EXPECT_TRUE(pop->enabled());
    step(20);
    EXPECT_FALSE(pop->enabled());
    EXPECT_EQ(ui->UICoin->transform()->localScale().x, grown);
}

TEST_F(HudTest, ACoinRefreshWithoutAPopStillSetsTheLabel) {
    // Removed at once rather than at the end of the frame, so the refresh below already finds no
    // pop.
    engine::DestroyImmediate(ui->UICoin->GetComponent<uicoin>());
    BaseManager::currentCoin = 3;
    ui->updateDataCoin(true);
    EXPECT_EQ(label()->text(), "3");
}

TEST_F(HudTest, CounterEndsOnItsTargetWithBareNumbers) {
    // The format passed here does not reach the label: the text ends as "250", without the sign or
    // the word.
    ui->CountUINumber(label(), 0, 250, 1, "+XXX coins", nullptr);
    step();
    EXPECT_NE(label()->text(), "250");
    seconds(1);
    EXPECT_EQ(label()->text(), "250");
    // One more frame lets the finished counter leave the label's object.
    step();
    EXPECT_TRUE(label()->gameObject()->GetComponents<CountNumber>().empty());
}

TEST_F(HudTest, ANewCountOnALabelEndsOnTheLatestTotal) {
    // The earlier count would end first and take the newer one with it.
    ui->CountUINumber(label(), 0, 100, 1, "", nullptr);
    seconds(0.3);
    // Starts about 0.3 seconds into the first count, which would otherwise end with 0.7 seconds of
    // this one still to run.
    ui->CountUINumber(label(), 100, 180, 1, "", nullptr);
    seconds(1.1);
    EXPECT_EQ(label()->text(), "180");
    EXPECT_TRUE(label()->gameObject()->GetComponents<CountNumber>().empty());
}

TEST_F(HudTest, AShortCountAfterALongOneKeepsItsTotal) {
    ui->CountUINumber(label(), 0, 100, 2, "", nullptr);
    seconds(0.3);
    // Here the older count is the one that would outlive the newer: it has about 1.7 seconds left
    // when this half-second count begins, and could write its own smaller numbers over 180.
    ui->CountUINumber(label(), 100, 180, 0.5f, "", nullptr);
    seconds(0.6);
    EXPECT_EQ(label()->text(), "180");
    // Waits past the moment the two-second count would have ended.
    seconds(2);
    EXPECT_EQ(label()->text(), "180");
}

TEST_F(HudTest, RapidCoinCreditsEndOnTheLastTotal) {
    BaseManager::currentCoin = 0;
    for (int coins : {10, 20, 30, 40, 50}) {
        // Credits arrive three frames apart while a count lasts a second, so each one interrupts
        // the count before it and starts from the previous total.
        ui->CountUINumber(label(), BaseManager::currentCoin, coins, 1, "", nullptr);
        BaseManager::currentCoin = coins;
        step(3);
    }
    EXPECT_LE(label()->gameObject()->GetComponents<CountNumber>().size(), 1u);
    seconds(1);
    EXPECT_EQ(label()->text(), "50");
    EXPECT_TRUE(label()->gameObject()->GetComponents<CountNumber>().empty());
}

TEST_F(HudTest, CountNumberShowsItsFormatWhenGiven) {
    auto* counter = label()->gameObject()->AddComponent<CountNumber>();
    counter->text = label();
    // Used directly, the counter does apply its format and replaces both XXX marks, so the final 7
    // reads "7 / 7".
    counter->count(0, 7, 0.2f, "linear", "XXX / XXX");
    seconds(0.2);
    EXPECT_EQ(label()->text(), "7 / 7");
}

TEST_F(HudTest, CoinLabelComponentShowsTheCoinsAndRegistersItself) {
    BaseManager::currentCoin = 42;
    engine::GameObject* go = uiLabel("coinLabel", ui->transform());
    auto* coinLabel = go->AddComponent<UpdateCointCounjt>();
    // Checked before any frame has run: adding the component to an active object fills the label
    // at once.
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "42");
    step();
    EXPECT_EQ(UpdateCointCounjt::Instance.get(), coinLabel);
    BaseManager::currentCoin = 43;
    coinLabel->RefreshData();
    EXPECT_EQ(go->GetComponent<engine::Text>()->text(), "43");
}

namespace {

// Holds a bar and its five step images. The "before" sprite is what a step shows until LvProgress
// touches it, which tells an untouched step from one set to notyet.
struct Bar {
    engine::GameObject* root;
    LvProgress* progress;
    std::shared_ptr<engine::Sprite> notyet, finish, before;
    engine::Image* steps[5];
};

Bar makeBar(engine::Transform* parent) {
    Bar b{};
    b.notyet = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    b.finish = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    b.before = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    b.root = uiObject("progressBox", parent);
    // Kept inactive while it is wired, so LvProgress does not wake before its sprites and steps
    // are set. Tests activate the root when they are ready.
    b.root->SetActive(false);
    b.progress = b.root->AddComponent<LvProgress>();
    b.progress->notyet = b.notyet;
    b.progress->finish = b.finish;
    // Pointers to the five separately named fields let the loop below fill them by index.
    engine::Ref<engine::GameObject>* refs[] = {&b.progress->lv1, &b.progress->lv2, &b.progress->lv3,
                                               &b.progress->lv4, &b.progress->lv5};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* go = uiObject("lv" + std::to_string(i + 1), b.root->transform());
        b.steps[i] = go->AddComponent<engine::Image>();
        b.steps[i]->setSprite(b.before);
        *refs[i] = go;
    }
    return b;
}

}  // namespace

TEST_F(HudTest, LevelBarFillsTheStepsOfTheCurrentGroupOfFive) {
    struct Case {
        int currentLevel;
        // The number of filled steps is the level modulo five, plus one: level 12 gives 2 + 1 = 3,
        // level 5 starts a new group with 1, and level 9 fills all five.
        int finished;
    } cases[] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {5, 1}, {9, 5}, {12, 3}};
    BaseManager::gametype = 0;
    for (const Case& c : cases) {
        BaseManager::currentLevel = c.currentLevel;
        Bar bar = makeBar(ui->gameScence->transform());
        bar.root->SetActive(true);
        step();
        EXPECT_TRUE(bar.root->activeSelf());
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(bar.steps[k]->sprite(), k < c.finished ? bar.finish : bar.notyet)
                << "level " << c.currentLevel << " step " << k + 1;
        // Destroyed at once, so the next case starts with a fresh bar under the same parent.
        engine::DestroyImmediate(bar.root);
    }
}

TEST_F(HudTest, LevelBarIsHiddenInDigModeAndKeepsItsSprites) {
    BaseManager::gametype = 2;
    BaseManager::currentLevel = 3;
    Bar bar = makeBar(ui->gameScence->transform());
    // The bar is switched on here and turns itself off again, without changing a step's picture.
    bar.root->SetActive(true);
    step();
    EXPECT_FALSE(bar.root->activeSelf());
    for (engine::Image* image : bar.steps) EXPECT_EQ(image->sprite(), bar.before);
}

TEST_F(HudTest, LevelBarWithMissingStepsFillsThoseThatExist) {
    BaseManager::gametype = 0;
    BaseManager::currentLevel = 2;
    Bar bar = makeBar(ui->gameScence->transform());
    // Two kinds of missing step: the fourth loses its reference but keeps its image, while the
    // fifth loses its object, so steps[4] must not be read afterwards.
    bar.progress->lv4 = {};
    engine::DestroyImmediate(bar.steps[4]->gameObject());
    bar.root->SetActive(true);
    step();
    EXPECT_EQ(bar.steps[2]->sprite(), bar.finish);
    // Level 2 fills three steps. The unlinked fourth keeps its first picture instead of changing
    // to notyet.
    EXPECT_EQ(bar.steps[3]->sprite(), bar.before);
}
