// The gift shop in the real scene: which rows each list shows, what a cell
// shows, the price check and the grants, the road from the revive menu, and
// the table's reading with broken rows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/CSV.h"
#include "data/LanguageManager.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/plexora.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/GiftShopConfig.h"
#include "progression/ShopShowControll.h"
#include "progression/addGiftItem.h"
#include "progression/initGiftItem1.h"
#include "services/ApplicationManager.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// Every row given to useTable must fill these 19 columns in this order. For example
// "5,0,0,500,0,0,2,0,0,0,0,0,0,0,40,0,0,1,1" is id 5 of type 0, giving 500 coins and 2 revives for
// 40 spirit, with img 1 and version 1.
constexpr const char* kHeader =
    "nid,type,noad,coin,crown,spirit,revive,infiniteSpirit,infiniteRevive,skin,time,limit,daycount,seead,"
    "usespirit,usecoin,usecrown,img,version\n";

class GiftShopTest : public scenetest::GameSceneTest {
protected:
    // These three are null until load() runs and are taken again from the new scene at each load.
    ShopShowControll* shop = nullptr;
    addGiftItem* list = nullptr;
    GiftShopConfig* config = nullptr;

    // The flag has to be set before the scene loads, since it decides whether the scene starts in
    // the menu or in a run. Call this first in a test: the other helpers use the pointers it sets.
    void load(bool playing = false) {
        LevelManager::go2Next = playing;
        // A fatal failure inside a helper only leaves that helper. This wrapper makes load() stop
        // too, before it reads from a scene that did not come up.
        ASSERT_NO_FATAL_FAILURE(loadScene());
        shop = ui->shopShowControll.get();
        list = ui->_giftShop.get();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(list, nullptr);
        config = GiftShopConfig::instance();
        ASSERT_NE(config, nullptr);
    }
    // A table of the given rows in place of the shipped one.
    void useTable(const std::string& rows) {
        // Changing the text is not enough: the parsed rows are kept in _Gifts, so they are dropped
        // to have the new text read at the next use.
        config->text = std::string(kHeader) + rows;
        config->_Gifts.reset();
    }

    engine::Transform* layout() const { return list->transform()->Find("content/background/layout"); }
    // The cells listed now (a frame after a fill, when the old ones are gone).
    std::vector<initGiftItem1*> cells() const {
        std::vector<initGiftItem1*> out;
        // Children without the cell component, such as a header tagged "ignore", are passed over,
        // so the result can be shorter than the child count.
        for (engine::Transform* t : layout()->children())
            if (auto* c = t->gameObject()->GetComponent<initGiftItem1>()) out.push_back(c);
        return out;
    }
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (initGiftItem1* c : cells()) ids.push_back(c->itemConfig()->nID);
        return ids;
    }
    // Opens the shop on a list; the cells start on the next frame.
    std::vector<int> fill(int type) {
        shop->ShowShop(type);
        step();
        return listedIds();
    }
    // A missing child gives a marker text, so the comparison fails with a readable message and no
    // null pointer is followed.
    static std::string textOf(initGiftItem1* cell, const char* path) {
        engine::Transform* t = cell->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "<missing>";
    }
    static GameObject* childOf(initGiftItem1* cell, const char* path) {
        engine::Transform* t = cell->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    // Names of the icon objects under the cell, in child order. Tests compare them with the names
    // held in the cell's own fields, such as Coin or Skin.
    static std::vector<std::string> iconNames(initGiftItem1* cell) {
        std::vector<std::string> names;
        for (engine::Transform* t : cell->transform()->Find("itemIcon")->children())
            names.push_back(t->name());
        return names;
    }
    // This overload hides the fixture's click(GameObject*), which is why the base version is
    // called by its full name.
    static void click(initGiftItem1* cell) { GameSceneTest::click(cell->gameObject()); }
    // A running total for the clip on the null audio backend. Tests take it before and after a
    // click and compare the difference.
    int diamondSounds() const { return engine::audio::nullBackend()->playCount(mc->diamond->clip()->name()); }
};

TEST_F(GiftShopTest, TheSceneOpensTheShippedReviveListWithItsPrices) {
    load();
    shop->ShowShop(2);
    step();
    EXPECT_TRUE(ui->ShopBox->activeSelf());
    EXPECT_TRUE(shop->giftBt->activeSelf());
    EXPECT_EQ(list->shopType, 2);
    EXPECT_FALSE(ui->mainScence->activeSelf());
    const std::vector<initGiftItem1*> listed = cells();
    // Only a lower bound, so the shipped table may gain revive rows without breaking this test;
    // the three checks on listed[0] do depend on its first row.
    ASSERT_GE(listed.size(), 3u);
    for (initGiftItem1* c : listed) {
        EXPECT_EQ(c->itemConfig()->nType, 2);
        EXPECT_TRUE(c->itemConfig()->item.Has(GiftItemType::Revive));
    }
    // The first: one revive coin for 100 coins, the coin as price icon.
    EXPECT_EQ(textOf(listed[0], "moneyBack/money"), "    100");
    EXPECT_EQ(textOf(listed[0], "count"), "x1");
    EXPECT_EQ(childOf(listed[0], "moneyIcon")->GetComponent<engine::Image>()->sprite(), listed[0]->_Coin);
    EXPECT_EQ(iconNames(listed[0]), std::vector<std::string>{listed[0]->Revive});
}

TEST_F(GiftShopTest, NoShippedItemIsPaidByAVideo) {
    // No advert purchase exists: a cell saying "free" could never be bought.
    load();
    // Without this an empty table would pass, as the loop would have nothing to check.
    ASSERT_FALSE(config->_Gifts->empty());
    for (const GiftItemConfigInstanceCSV& row : *config->_Gifts) EXPECT_EQ(row.money.seead, 0) << row.nID;
}

TEST_F(GiftShopTest, TheSpiritListAndTheHiddenTypeNeverShow) {
    load();
    // One row for each of the types 0, 1, 2 and 4, with the id counting up from 0, so the ids
    // listed below tell which types got through.
    useTable(
        "0,0,0,100,0,0,0,0,0,0,0,0,0,0,0,10,0,0,1\n"
        "1,1,0,0,0,10,0,0,0,0,0,0,0,0,0,10,0,0,1\n"
        "2,2,0,0,0,0,1,0,0,0,0,0,0,0,0,10,0,0,1\n"
        "3,4,0,0,0,0,0,1,0,0,0,0,0,0,0,10,0,0,1\n");
    // Type 1 still opens the box; it is the list inside that stays empty.
    shop->ShowShop(1);
    step();
    EXPECT_TRUE(ui->ShopBox->activeSelf());
    EXPECT_TRUE(listedIds().empty());
    EXPECT_TRUE(fill(4).empty());
    EXPECT_EQ(fill(0), std::vector<int>{0});
    EXPECT_EQ(fill(2), std::vector<int>{2});
    // Even the list of all types leaves out types 1 and 4, so rows 1 and 3 are missing.
    EXPECT_EQ(fill(-1), (std::vector<int>{0, 2}));
}

TEST_F(GiftShopTest, MinusOneListsEveryRowNotPaidByVideo) {
    load();
    // Rows 0 and 3 have seead set to 1; the other three are paid in coins.
    useTable(
        "0,0,0,100,0,0,0,0,0,0,0,0,0,1,0,0,0,0,1\n"
        "1,2,0,0,0,0,1,0,0,0,0,0,0,0,0,100,0,0,1\n"
        "2,3,1,0,0,0,0,0,0,0,0,0,0,0,0,3000,0,0,1\n"
        "3,2,0,0,0,0,1,0,0,0,0,0,0,1,0,0,0,0,1\n"
        "4,0,0,0,0,0,0,0,1,0,0,0,0,0,0,9000,0,0,1\n");
    EXPECT_EQ(fill(-1), (std::vector<int>{1, 2, 4}));
    // A list of a single type keeps its video rows: row 0 is back here although -1 left it out.
    EXPECT_EQ(fill(0), (std::vector<int>{0, 4}));
}

TEST_F(GiftShopTest, AfterANoAdsBundleTheNoAdsListIsGone) {
    load();
    useTable(
        "0,3,1,0,0,0,0,0,0,0,0,1,0,0,0,3000,0,1,1\n"
        "1,3,1,1000,0,0,5,0,0,0,0,1,0,0,0,6000,0,2,1\n"
        "2,0,0,0,0,0,1,0,0,0,0,0,0,0,0,100,0,0,1\n");
    // Enough for row 0 only: 3500 - 3000 leaves the 500 checked below.
    LevelManager::setPrefs("coin", 3500);
    ASSERT_EQ(fill(3), (std::vector<int>{0, 1}));
    click(cells()[0]);
    EXPECT_TRUE(BaseManager::isNoAds);
    EXPECT_EQ(PlayerPrefs::GetInt("NoAds", 0), 1);
    EXPECT_EQ(BaseManager::currentCoin, 500);
    // Row 1 was not bought, and it also holds coins and revives, yet it goes as well: owning
    // no-ads empties the whole type 3 list.
    EXPECT_TRUE(fill(3).empty());
    // Other lists are untouched by the purchase.
    EXPECT_EQ(fill(0), std::vector<int>{2});
}

TEST_F(GiftShopTest, ACoinAndReviveBundleShowsTheCoinAndGrantsBoth) {
    load();
    // 500 coins and 2 revives for 40 spirit. From the balances set below this must end at 50 - 40
    // = 10 spirit, 20 + 500 = 520 coins and 1 + 2 = 3 revives.
    useTable("5,0,0,500,0,0,2,0,0,0,0,0,0,0,40,0,0,1,1\n");
    LevelManager::setPrefs("spirit", 50);
    LevelManager::setPrefs("coin", 20);
    LevelManager::setPrefs("revivemoney", 1);
    ASSERT_EQ(fill(0), std::vector<int>{5});
    initGiftItem1* cell = cells()[0];
    // With more than one kind in the bundle no single number fits, so the count stays empty and
    // only the coin icon stands for the whole.
    EXPECT_EQ(textOf(cell, "count"), "");
    EXPECT_EQ(iconNames(cell), std::vector<std::string>{cell->Coin});
    // A spirit price has no leading spaces, unlike the padded coin price in the shipped list.
    EXPECT_EQ(textOf(cell, "moneyBack/money"), "40");
    EXPECT_EQ(childOf(cell, "moneyIcon")->GetComponent<engine::Image>()->sprite(), cell->_spirit);
    // A featured row: its background and mark.
    EXPECT_TRUE(cell->IMG->activeSelf());
    EXPECT_EQ(cell->BG->GetComponent<engine::Image>()->sprite(), ui->UIIMGS[1]);

    const int sounds = diamondSounds();
    click(cell);
    EXPECT_EQ(BaseManager::currentSpirit, 10);
    EXPECT_EQ(BaseManager::currentCoin, 520);
    EXPECT_EQ(BaseManager::currentReverseMoney, 3);
    // The balances must reach the stored preferences as well as the statics, or the grant would be
    // lost at the next start.
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", 0), 520);
    EXPECT_EQ(PlayerPrefs::GetInt("revivemoney", 0), 3);
    // One click on a bundle of two kinds plays the sound twice.
    EXPECT_EQ(diamondSounds() - sounds, 2);
}

TEST_F(GiftShopTest, ASkinBundleGrantsAndWearsTheSkinBeforeItsValue) {
    load();
    // The skin column holds 13, which is one more than the skin it grants: the purchase unlocks
    // and wears skin 12. The picture index is one lower again, 11.
    useTable("7,0,0,0,0,0,0,0,0,13,0,1,0,0,0,2000,0,0,1\n");
    LevelManager::setPrefs("coin", 2500);
    ASSERT_EQ(fill(0), std::vector<int>{7});
    initGiftItem1* cell = cells()[0];
    // One skin, whatever its id.
    EXPECT_EQ(textOf(cell, "count"), "x1");
    ASSERT_EQ(iconNames(cell), std::vector<std::string>{cell->Skin});
    // Stops the test before the lookup of skinSprites[11] below could run past the end.
    ASSERT_GT(cell->skinSprites.size(), 11u);
    auto* picture =
        cell->transform()->Find("itemIcon")->GetChild(0)->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(picture->sprite(), cell->skinSprites[11]);

    click(cell);
    EXPECT_EQ(BaseManager::currentCoin, 500);
    // Position 12 of the string is the flag of skin 12. at() throws when the string is shorter, so
    // a short string fails the test.
    EXPECT_EQ(PlayerPrefs::GetString("strSkin").at(12), '1');
    EXPECT_EQ(BaseManager::currentSkin, 12);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", 0), 12);
}

TEST_F(GiftShopTest, AShortPriceTakesNothingAndGrantsNothing) {
    load();
    // Three revives for 300 coins and 2 crowns together. Both prices are due, although the cell
    // shows only one of them.
    useTable("0,0,0,0,0,0,3,0,0,0,0,0,0,0,0,300,2,0,1\n");
    LevelManager::setPrefs("coin", 300);
    // The coins suffice and the crowns do not. Each price must be checked before any is taken, or
    // the 300 coins would be gone with nothing granted.
    LevelManager::setPrefs("crown", 1);
    LevelManager::setPrefs("revivemoney", 0);
    ASSERT_EQ(fill(0), std::vector<int>{0});
    // Crowns before coins: the crown price is shown.
    EXPECT_EQ(textOf(cells()[0], "moneyBack/money"), "2");
    const int sounds = diamondSounds();
    click(cells()[0]);
    EXPECT_EQ(BaseManager::currentCoin, 300);
    EXPECT_EQ(BaseManager::currentCrown, 1);
    EXPECT_EQ(BaseManager::currentReverseMoney, 0);
    EXPECT_EQ(diamondSounds(), sounds);

    // One more crown completes the price, and the same cell can be clicked again without a refill:
    // both balances drop to 0 and the 3 revives arrive.
    LevelManager::setPrefs("crown", 2);
    click(cells()[0]);
    EXPECT_EQ(BaseManager::currentCoin, 0);
    EXPECT_EQ(BaseManager::currentCrown, 0);
    EXPECT_EQ(BaseManager::currentReverseMoney, 3);
}

TEST_F(GiftShopTest, AnIgnoredChildOfTheListSurvivesEveryRefill) {
    load();
    GameObject* keep = GameObject::Create<engine::RectTransform>("header", layout());
    // The tag is what spares this child when a refill clears the old cells.
    keep->setTag("ignore");
    // Three fills, since a child could survive the first clearing and still be lost or doubled in
    // a later one.
    fill(2);
    fill(0);
    fill(2);
    ASSERT_NE(layout()->Find("header"), nullptr);
    EXPECT_EQ(layout()->Find("header")->gameObject(), keep);
    // The one extra child is the header, so no cell of an earlier fill is left behind.
    EXPECT_EQ(static_cast<int>(layout()->childCount()), static_cast<int>(cells().size()) + 1);
}

TEST_F(GiftShopTest, ALimitReachedByTheStoredCountsHidesTheRow) {
    load();
    // Row 0 has a limit of 2. Row 1 has a limit of 0, which means no limit.
    useTable(
        "0,2,0,0,0,0,1,0,0,0,0,2,0,0,0,100,0,0,1\n"
        "1,2,0,0,0,0,3,0,0,0,0,0,0,0,0,250,0,0,1\n");
    // Counts are kept by row id. At 1 of 2 the row still shows; at 2 of 2 it is gone from the next
    // fill.
    BaseManager::shopDatas[0] = 1;
    EXPECT_EQ(fill(2), (std::vector<int>{0, 1}));
    BaseManager::shopDatas[0] = 2;
    EXPECT_EQ(fill(2), std::vector<int>{1});
}

TEST_F(GiftShopTest, AVideoRowIsFreeButCannotBeBought) {
    load();
    // One revive with seead set to 1 and all three prices 0.
    useTable("4,2,0,0,0,0,1,0,0,0,0,0,0,1,0,0,0,0,1\n");
    // Must be set before the fill, because the cell picks between limitText and ADICON when it
    // starts.
    loopReady(false);
    ASSERT_EQ(fill(2), std::vector<int>{4});
    initGiftItem1* cell = cells()[0];
    EXPECT_EQ(textOf(cell, "moneyBack/money"), localized("FORFREE"));
    EXPECT_TRUE(childOf(cell, "moneyBack")->activeSelf());
    EXPECT_FALSE(childOf(cell, "moneyIcon")->activeSelf());
    EXPECT_TRUE(childOf(cell, "limitText")->activeSelf());
    EXPECT_FALSE(cell->ADICON->activeSelf());
    // The view counter shows only with a limit above one.
    EXPECT_FALSE(cell->LimitCount->activeSelf());

    click(cell);
    EXPECT_TRUE(ui->messagebox->activeSelf());
    EXPECT_EQ(ui->messageText->GetComponentInChildren<engine::Text>(true)->text(), localized("ADNOTREADY"));
    EXPECT_EQ(BaseManager::currentReverseMoney, 0);
    // Closed here so that the later check sees only a box opened by the second click.
    ui->CloseMessageBox(0);

    loopReady(true);
    // Static, so it reaches the cells made by the next fill; the counter then reads 0 of 3 views.
    initGiftItem1::ADSLimitCountMax = 3;
    fill(2);
    // The refill replaced the cells, so the pointer taken earlier must not be used any more.
    cell = cells()[0];
    EXPECT_FALSE(childOf(cell, "limitText")->activeSelf());
    EXPECT_TRUE(cell->ADICON->activeSelf());
    EXPECT_TRUE(cell->LimitCount->activeSelf());
    EXPECT_EQ(cell->LimitCount->GetComponent<engine::Text>()->text(), "0/3");
    click(cell);
    EXPECT_FALSE(ui->messagebox->activeSelf());
    // Even in the ready state a click grants nothing; it merely stays silent where the first one
    // opened the message box.
    EXPECT_EQ(BaseManager::currentReverseMoney, 0);
}

TEST_F(GiftShopTest, ClosingReturnsToTheMenuOrToTheRun) {
    load();
    ui->OpenResourceBox(0);
    step();
    EXPECT_TRUE(ui->ShopBox->activeSelf());
    EXPECT_EQ(list->shopType, 0);
    ui->CloseGiftBox(0);
    EXPECT_FALSE(ui->ShopBox->activeSelf());
    EXPECT_TRUE(ui->mainScence->activeSelf());

    // Closing looks at the state to choose where to return, so it is set by hand, with no real run
    // started.
    LevelManager::stat = userstat::PLAYING;
    // The scene came up in the menu. Hiding it here lets the last check show that closing during a
    // run does not bring it back.
    ui->mainScence->SetActive(false);
    shop->ShowShop(2);
    EXPECT_FALSE(ui->gameScence->activeSelf());
    // The list's own Close must lead to the same place as the manager's CloseGiftBox used above.
    list->Close();
    EXPECT_FALSE(ui->ShopBox->activeSelf());
    EXPECT_TRUE(ui->gameScence->activeSelf());
    EXPECT_FALSE(ui->mainScence->activeSelf());
}

TEST_F(GiftShopTest, TheCloseButtonPopsInAfterTheShopOpens) {
    load();
    shop->ShowShop(0);
    step();
    GameObject* close = ui->ShopBox->transform()->Find("content/close")->gameObject();
    // One frame after opening the button is still hidden; it has to be there within the 60 frames
    // that follow.
    EXPECT_FALSE(close->activeSelf());
    step(60);
    EXPECT_TRUE(close->activeSelf());
    // The click helper of this fixture takes a cell, so the listeners are fired directly.
    close->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(ui->ShopBox->activeSelf());
    EXPECT_TRUE(ui->mainScence->activeSelf());
}

TEST_F(GiftShopTest, BrokenRowsAreReadSafely) {
    load();
    // Capturing starts before the table is replaced, because its rows are read, and complained
    // about, only when the shop is filled.
    testsupport::LogCapture log;
    // Row 0 costs -100 coins, a blank line follows, and row 25 gives -50 coins with 2 revives and
    // has a limit of 3.
    useTable(
        "0,2,0,0,0,0,1,0,0,0,0,0,0,0,0,-100,0,0,1\n"
        "\n"
        "25,2,0,-50,0,0,2,0,0,0,0,3,0,0,0,100,0,0,1\n");
    // The negative price drops its whole row and the blank line adds none. Row 25 is still
    // offered, although its id is outside the range named in the log.
    EXPECT_EQ(fill(2), std::vector<int>{25});
    EXPECT_TRUE(log.contains("negative price"));
    EXPECT_TRUE(log.contains("outside 0 to 19"));
    // The negative coin cell is no part of the bundle.
    const GiftItem& bundle = cells()[0]->itemConfig()->item;
    EXPECT_FALSE(bundle.Has(GiftItemType::Coin));
    EXPECT_EQ(bundle.Count(GiftItemType::Revive), 2);
}

// Needs no scene: it parses a table from bytes and reads one row into a bundle.
TEST(GiftItemTest, BundleColumnsAreReadInTableOrder) {
    CSV table;
    const std::string text = std::string(kHeader) + "3,0,1,200,0,0,0,0,1,5,7,0,0,0,0,0,0,0,1\n";
    ASSERT_TRUE(table.loadDataByte(std::vector<uint8_t>(text.begin(), text.end())));
    GiftItem item;
    // The bundle already holds coins, so the row's 200 must be added to that entry, 50 + 200 =
    // 250, and not make a second one.
    item.Add(GiftItemType::Coin, 50);
    // Row 1 is the first data row, as the header line counts as row 0.
    GiftItem::loadItemData(1, item, table);
    // Coin leads because it was there before the read; the rest follow the columns from left to
    // right. Columns at 0 leave no entry, and neither does the 7 under time.
    const std::vector<GiftItem::Entry> want = {{GiftItemType::Coin, 250},
                                               {GiftItemType::Removead, 1},
                                               {GiftItemType::InfiniteRevive, 1},
                                               {GiftItemType::Skin, 5}};
    EXPECT_EQ(item._typecounts, want);
}

// Uses the shop helpers unchanged, but its test starts in a run and not in the menu.
class ReviveRoadTest : public GiftShopTest {};

TEST_F(ReviveRoadTest, ShortOfReviveCoinsTheRevivePaysThroughTheShop) {
    load(true);
    ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    LevelManager::setPrefs("revivemoney", 0);
    // Enough for one revive coin at 100, leaving 50.
    LevelManager::setPrefs("coin", 150);
    mc->Fail();
    ASSERT_EQ(LevelManager::stat, userstat::DEAD);
    ui->ShowRevive(0);

    // With no revive coin this opens the shop on the revive list. The player stays dead and no use
    // is counted, as nothing has been paid yet.
    ui->Revive(false);
    step();
    EXPECT_EQ(LevelManager::stat, userstat::DEAD);
    EXPECT_TRUE(ui->ShopBox->activeSelf());
    EXPECT_EQ(list->shopType, 2);
    EXPECT_FALSE(ui->gameScence->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveUseCount", 0), 0);

    // One revive coin for 100 coins, then back to the revive menu.
    initGiftItem1* one = cells()[0];
    // Pins the shipped price that the coin sums below rest on, so a changed table fails here with
    // a clear cause.
    ASSERT_EQ(one->itemConfig()->money.usecoin, 100);
    click(one);
    EXPECT_EQ(BaseManager::currentCoin, 50);
    EXPECT_EQ(BaseManager::currentReverseMoney, 1);
    ui->CloseGiftBox(0);
    EXPECT_FALSE(ui->ShopBox->activeSelf());
    EXPECT_TRUE(ui->gameScence->activeSelf());
    EXPECT_TRUE(mc->restartMenu->activeSelf());

    // The same call now finds a revive coin: it takes it, resumes the run and counts one use.
    ui->Revive(false);
    EXPECT_EQ(LevelManager::stat, userstat::PLAYING);
    EXPECT_EQ(BaseManager::currentReverseMoney, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("ReviveUseCount", 0), 1);
}

}  // namespace
