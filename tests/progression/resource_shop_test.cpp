// The resource shop in the real scene: its packs per resource, the grant and
// close of a cell, the content fitted to the cells, the no-spirit notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/BuyConfig.h"
#include "progression/addGiftItem.h"
#include "progression/initBuyCellItem.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/TiliAddChild.h"
#include "ui/TiliUpdate.h"
#include "ui/UIManager.h"

namespace {

using BuyType = initBuyCellItem::BuyType;

class ResourceShopTest : public scenetest::GameSceneTest {
protected:
    // Null until load() runs, and replaced by each load.
    TiliAddChild* panel = nullptr;

    // The flag is read while the scene starts, so it is set first; true begins in a run, false in
    // the menu.
    void load(bool playing = false) {
        LevelManager::go2Next = playing;
        loadScene();
        panel = engine::FindObjectOfType<TiliAddChild>(true);
        ASSERT_NE(panel, nullptr);
    }
    // Found by child position and not by name, so reordering the panel's children breaks every
    // test that uses cells().
    engine::Transform* container() const { return panel->transform()->GetChild(1)->GetChild(0); }
    std::vector<initBuyCellItem*> cells() const {
        std::vector<initBuyCellItem*> out;
        for (engine::Transform* t : container()->children())
            if (auto* c = t->gameObject()->GetComponent<initBuyCellItem>()) out.push_back(c);
        return out;
    }
    static std::string text(initBuyCellItem* cell, const char* name) {
        return cell->transform()
            ->Find(name)
            ->gameObject()
            ->GetComponentInChildren<engine::Text>(true)
            ->text();
    }
    // The cell is clicked on its "text" child, not on its root. This overload hides the fixture's
    // click, hence the qualified call.
    static void click(initBuyCellItem* cell) {
        GameSceneTest::click(cell->transform()->Find("text")->gameObject());
    }
    // Opens the panel on a resource and takes the pack at this place.
    void buy(int type, size_t pack) {
        // The frame after ShowType must pass before the cells are read. Packs count from 0.
        panel->ShowType(type);
        step();
        click(cells()[pack]);
    }
};

TEST_F(ResourceShopTest, ACoinPackOf500AddsItAndCloses) {
    load();
    LevelManager::setPrefs("coin", 40);
    panel->ShowType(1);
    step();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(ui->mainScence->activeSelf());
    EXPECT_EQ(panel->transform()->Find("title")->gameObject()->GetComponent<engine::Text>()->text(), "金币");
    const std::vector<initBuyCellItem*> packs = cells();
    // Stops here when the number of packs differs, since packs[1] is used next.
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(text(packs[1], "count"), "X500");
    EXPECT_EQ(packs[1]->_bt, BuyType::Coin);

    click(packs[1]);
    // 40 + 500. The sum must also be in the stored preference, and the purchase closes the panel
    // by itself.
    EXPECT_EQ(BaseManager::currentCoin, 540);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("currentCoin", 0), 540);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(ui->mainScence->activeSelf());
}

TEST_F(ResourceShopTest, ASpiritPackGoesPastTheSpiritMaximum) {
    load();
    LevelManager::setPrefs("spirit", 30);
    buy(0, 2);
    // The third pack adds 60 to the 30 held, and nothing cuts the sum at the maximum.
    EXPECT_EQ(BaseManager::currentSpirit, 90);
}

TEST_F(ResourceShopTest, ARevivePackAddsReviveCoins) {
    load();
    LevelManager::setPrefs("revivemoney", 1);
    buy(2, 1);
    // The second pack adds 3 to the 1 held.
    EXPECT_EQ(BaseManager::currentReverseMoney, 4);
}

TEST_F(ResourceShopTest, AnUnknownTypeHasNoPacks) {
    load();
    auto* packs = panel->GetComponent<BuyConfig>();
    // Types run from 0 to 2. For 3 the result is an empty configuration with a null sprite, so a
    // caller can test len.
    const BuyConfigInstance none = packs->GetConfig(static_cast<BuyType>(3));
    EXPECT_TRUE(none.counts.empty());
    EXPECT_TRUE(none.texts.empty());
    EXPECT_EQ(none.sprite, nullptr);
    EXPECT_EQ(none.len, 0);
    EXPECT_EQ(packs->GetConfig(BuyType::Revive).len, 3);
    // With no packs to show, the panel does not open at all.
    panel->ShowType(3);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

// Place and height of the last cell, with the content height that must follow from them.
struct FitCase {
    float lastY;
    float cellHeight;
    float contentHeight;
};

class ResourceShopFitTest : public ResourceShopTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(ResourceShopFitTest, TheContentHoldsTheLastCellAndNeverLessThan800) {
    load();
    // Creates the cells and raises isChange, which asks Update for one new fit.
    panel->ShowType(1);
    auto* last = engine::RectTransform::Of(panel->copyLast->transform());
    // Only the height is replaced; the cell keeps its width.
    last->setSizeDelta({last->sizeDelta().x, GetParam().cellHeight});
    last->setAnchoredPosition({0, GetParam().lastY});
    ASSERT_TRUE(panel->isChange);
    // Called directly and not through step(), so the fit works on the values just set before
    // anything else in a frame can move the cell.
    panel->Update();
    auto* content = engine::RectTransform::Of(container());
    EXPECT_FLOAT_EQ(content->sizeDelta().y, GetParam().contentHeight);
    // The content is shifted down by its own height, so the position must change together with the
    // size.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -GetParam().contentHeight);
    // Cleared once the fit is done, so it is not repeated on every frame.
    EXPECT_FALSE(panel->isChange);
}

// The height is the distance down to the last cell plus its own height, but at least 800. The
// first case gives 300 + 200 = 500 and is raised to 800; the second gives 900 + 200 = 1100.
INSTANTIATE_TEST_SUITE_P(Cases, ResourceShopFitTest,
                         ::testing::Values(FitCase{-300, 200, 800}, FitCase{-900, 200, 1100}));

TEST_F(ResourceShopTest, ClosingDuringARevivalOfferBringsTheHudBack) {
    load(true);
    // Set by hand to stand for a pending revival offer. A dead player is still in a run, so
    // closing must return to the HUD and not to the menu.
    LevelManager::stat = userstat::DEAD;
    panel->ShowType(2);
    EXPECT_FALSE(ui->gameScence->activeSelf());
    panel->Close();
    EXPECT_TRUE(ui->gameScence->activeSelf());
    EXPECT_FALSE(ui->mainScence->activeSelf());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(ResourceShopTest, TheSpiritFeedIsOffAndTheNoSpiritNoticeLeadsToTheEmptySpiritList) {
    load();
    auto* feed = ui->UISpirit->GetComponent<TiliUpdate>();
    ASSERT_NE(feed, nullptr);
    EXPECT_FALSE(feed->enabled());
    EXPECT_FALSE(ui->UISpirit->activeSelf());

    ui->showNoSpiritUI();
    EXPECT_TRUE(ui->UINoSpirit->activeSelf());
    // Hiding the notice also opens the gift shop on type 1, so the player lands there and not back
    // in the menu.
    ui->hideNoSpiritUI();
    step();
    EXPECT_FALSE(ui->UINoSpirit->activeSelf());
    EXPECT_TRUE(ui->ShopBox->activeSelf());
    EXPECT_EQ(ui->_giftShop->shopType, 1);
    // Type 1 never lists any rows, so the box is open with nothing in it.
    EXPECT_EQ(ui->_giftShop->transform()->Find("content/background/layout")->childCount(), 0);

    // The gift shop box opened by the notice is closed through this method too, and it leads back
    // to the menu.
    ui->CloseRsourceBox();
    EXPECT_FALSE(ui->ShopBox->activeSelf());
    EXPECT_TRUE(ui->mainScence->activeSelf());
}

}  // namespace
