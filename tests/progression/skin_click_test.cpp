// Clicks on the condition page's cells: wearing, the advert unlock, the coin
// purchase and the limit boxes; and the callers that refresh the page.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "framework/Debug.h"
#include "gameplay/NowSkinIndex.h"
#include "gameplay/SkinsListInfo.h"
#include "progression/SkinChooseOnClick.h"
#include "tests/progression/skins_fixture.h"

using engine::PlayerPrefs;
using skinstest::SkinsTest;

namespace {

// The first column is the id, the second whether the row is in use, the third whether the skin is
// released, the fourth the page kind. The fifth to seventh hold the level, depth and login days to
// reach, the tenth the coin price. Skin 2 carries both a level and a price, which the advert test
// relies on.
constexpr const char* kRows =
    "0,1,1,0,0,0,0,0,0,0,SKIN_NAME_0,SKIN_DESC_FREE\n"
    "1,1,1,0,5,0,0,0,0,0,SKIN_NAME_1,SKIN_DESC_LEVEL\n"
    "2,1,1,0,5,0,0,0,0,100,SKIN_NAME_2,SKIN_DESC_LEVEL\n"
    "8,1,1,0,0,10,0,0,0,0,SKIN_NAME_8,SKIN_DESC_DIG\n"
    "13,1,1,0,0,0,3,0,0,0,SKIN_NAME_13,SKIN_DESC_DAYS\n"
    "18,1,1,0,0,0,0,0,0,500,SKIN_NAME_18,SKIN_DESC_COIN\n"
    "24,1,1,0,0,0,0,0,0,0,SKIN_NAME_24,SKIN_DESC_FREE\n"
    "48,1,0,0,200,0,0,0,0,0,SKIN_NAME_48,SKIN_DESC_LEVEL\n";

// The search starts from the beginning after each replacement, so a value must not contain its own
// mark or the loop would not end. The {0} pass runs first, and a {1} in the text is removed when
// no second value is given.
std::string formatted(std::string text, const std::string& zero, const std::string& one = {}) {
    for (auto [mark, value] : {std::pair{std::string("{0}"), zero}, {std::string("{1}"), one}})
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
            text.replace(at, mark.size(), value);
    return text;
}

class SkinClickTest : public SkinsTest {
protected:
    void SetUp() override {
        SkinsTest::SetUp();
        load();
        skinTable(kRows);
        ui->OpenSkinBox();
        step(30);
    }
    void state(int level, int days, int coins) {
        BaseManager::currentLevel = level;
        BaseManager::loginDays = days;
        LevelManager::setPrefs("coin", coins);
        rebuild();
    }
    // The click as the cell's own button makes it.
    void click(int id) {
        CSCell* c = cell(id);
        ASSERT_NE(c, nullptr) << "no cell for skin " << id;
        // click(int) would hide the inherited overload that takes an object; the using declaration
        // below keeps both callable from the tests.
        GameSceneTest::click(c->gameObject());
    }
    using GameSceneTest::click;
};

TEST_F(SkinClickTest, AnOwnedCellIsWornWithoutAnyBox) {
    state(0, 1, 0);
    ASSERT_EQ(BaseManager::currentSkin, 0);
    click(24);
    EXPECT_EQ(BaseManager::currentSkin, 24);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 24);
    EXPECT_FALSE(ui->messagebox->activeSelf());
    engine::GameObject* holder = engine::GameObject::Find(NowSkinIndex::kObjectName);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetComponent<NowSkinIndex>()->NowIndex, 24);
    auto* models = engine::GameObject::Find(SkinsListInfo::kObjectName)->GetComponent<SkinsListInfo>();
    EXPECT_EQ(mc->currentCharacter.get(), models->skin(24));
    step();
    EXPECT_TRUE(shown(cell(24)->selected));
    EXPECT_FALSE(shown(cell(0)->selected));
    // The click was reported as a button event.
    const auto& log = Debug::logList();
    EXPECT_NE(std::find(log.begin(), log.end(), "Event_SkinMenu_Skin_24"), log.end());
}

TEST_F(SkinClickTest, CellsThatCannotBeClaimedExplainWhatIsMissing) {
    struct Case {
        const char* what;
        // Skin 1 needs level index 5, and at index 3 its box names 6, one more than the table's
        // number. Days, coins and depth share one text that shows the table's number as it stands,
        // so 3 of 3 login days still opens a box naming 3.
        int id, level, days, coins;
        std::string box;  // empty: no box
    } cases[] = {
        {"a level not reached names the level to reach", 1, 3, 1, 0,
         formatted(localized("LEVEL_UNLOCK_LIMIT"), "6")},
        {"reached login days still name a count", 13, 0, 3, 0,
         formatted(localized("COIN_UNLOCK_LIMIT"), "3")},
        {"a price not covered", 18, 0, 1, 499, formatted(localized("COIN_UNLOCK_LIMIT"), "500")},
        {"a depth not reached", 8, 0, 1, 0, formatted(localized("COIN_UNLOCK_LIMIT"), "10")},
        {"a skin not released", 48, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state(c.level, c.days, c.coins);
        click(c.id);
        if (c.box.empty()) {
            EXPECT_FALSE(ui->messagebox->activeSelf());
        } else {
            EXPECT_TRUE(boxShows(c.box));
            EXPECT_FALSE(ui->messageYes->activeSelf()) << "an OK box";
        }
        EXPECT_FALSE(BaseManager::hasGotSkin(c.id));
        // Closing the box keeps one case's text from being taken for the next one's, and lets the
        // last case prove that no box opens.
        ui->CloseMessageBox(0);
    }
}

TEST_F(SkinClickTest, ACoinSkinWithExactlyThePriceIsBoughtOnYes) {
    state(0, 1, 500);
    click(18);
    EXPECT_TRUE(boxShows(formatted(localized("USECOIN_BUYSKIN"), "500", localized("SKIN_NAME_18"))));
    // No keeps everything.
    click(ui->messageNo);
    EXPECT_FALSE(ui->messagebox->activeSelf());
    EXPECT_EQ(BaseManager::currentCoin, 500);
    EXPECT_FALSE(BaseManager::hasGotSkin(18));

    click(18);
    click(ui->messageYes);
    EXPECT_FALSE(ui->messagebox->activeSelf());
    EXPECT_EQ(BaseManager::currentCoin, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", -1), 0);
    EXPECT_TRUE(BaseManager::hasGotSkin(18));
    EXPECT_EQ(BaseManager::currentSkin, 18);
}

TEST_F(SkinClickTest, YesPaysNothingWhenTheCoinsAreGoneMeanwhile) {
    state(0, 1, 500);
    click(18);
    // The balance falls to 300 while the box for a price of 500 is already open, so the cost has
    // to be checked again on Yes and not only on the first click.
    LevelManager::setPrefs("coin", 300);
    click(ui->messageYes);
    EXPECT_EQ(BaseManager::currentCoin, 300);
    EXPECT_FALSE(BaseManager::hasGotSkin(18));
    EXPECT_FALSE(ui->messagebox->activeSelf());
}

TEST_F(SkinClickTest, AReachedLevelStartsTheAdvertUnlockEvenWithAPrice) {
    scriptReady("SkinScene", "GetSkin");
    state(5, 1, 1000);
    ASSERT_TRUE(shown(cell(2)->ads));
    // Type 5 marks a coin cell, and 1000 coins would cover its price of 100; still, the advert
    // wins and the click starts a video.
    ASSERT_EQ(cell(2)->type, 5);
    click(2);
    EXPECT_EQ(ui->unlockSkin, 2);
    EXPECT_FALSE(ui->messagebox->activeSelf()) << "no purchase box";
    // The wait is the simulated video's own length plus a second, so the reward has arrived before
    // ownership is read.
    seconds(engine::Plexora::simulation().rewardedSeconds + 1);
    EXPECT_TRUE(BaseManager::hasGotSkin(2));
    EXPECT_EQ(BaseManager::currentCoin, 1000) << "the video paid for it";
}

TEST_F(SkinsTest, TheDirectSkinButtonsWearAndSave) {
    load();
    auto* chooser = engine::GameObject::Create("chooser")->AddComponent<SkinChooseOnClick>();
    chooser->OnClick(3);
    EXPECT_EQ(BaseManager::currentSkin, 3);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 3);
    EXPECT_EQ(SkinSetting::GetSkin(), 3);
    SkinSetting::SetSkin(60);
    EXPECT_EQ(BaseManager::currentSkin, 3) << "no model 60";
    SkinSetting::SetSkin(7);
    EXPECT_EQ(SkinSetting::GetSkin(), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 7);
}

TEST_F(SkinsTest, CoinChangesRefreshTheCoinSkins) {
    load();
    LevelManager::setPrefs("coin", 499);
    // No rebuild is called here: the coin change alone has to refresh the page, and the step gives
    // it a frame to do so.
    step();
    ASSERT_NE(cell(18), nullptr);
    EXPECT_TRUE(shown(cell(18)->mask));
    LevelManager::setPrefs("coin", 500);
    step();
    EXPECT_FALSE(shown(cell(18)->mask));
    EXPECT_EQ(cell(18)->now, 500);
}

TEST_F(SkinsTest, OnlyADugLayerCountsTowardTheDepth) {
    load();
    struct Case {
        int gametype;
        int depth;
    } cases[] = {{2, 1}, {0, 0}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gametype);
        // Of the three game types only 2 adds the broken layer to the depth; 0 and 1 leave it at
        // 0.
        BaseManager::gametype = c.gametype;
        BaseManager::currentDepth = 0;
        engine::GameObject* layer = engine::GameObject::Create("layer", tower->transform());
        mc->breakLayer(layer, false);
        EXPECT_EQ(BaseManager::currentDepth, c.depth);
        EXPECT_EQ(PlayerPrefs::GetInt("currentDepth", 0), c.depth);
        // The first case saves a depth of 1, which would otherwise be read back as the result of
        // the next.
        PlayerPrefs::SetInt("currentDepth", 0);
    }
}

TEST_F(SkinsTest, APumpkinMaterialGoesToTheFirstSkinNotOwned) {
    load();
    skinTable("6,1,1,0,0,0,0,9,0,0,a,b\n7,1,1,0,0,0,0,99,0,0,a,b\n");
    resources->write("pumpin.csv", "rate\n0\n0\n0\n0\n0\n1000\n");
    BaseManager::skinMaterial.fill(0);
    mc->pumpin();
    EXPECT_EQ(BaseManager::skinMaterial[6], 1);
    // Skin 6 has only 1 of its 9 materials, but owning it is enough to send the next one on to
    // skin 7.
    BaseManager::SetSkinData(6, true);
    mc->pumpin();
    EXPECT_EQ(BaseManager::skinMaterial[6], 1);
    EXPECT_EQ(BaseManager::skinMaterial[7], 1);
    step();
    EXPECT_EQ(cell(7)->now, 1) << "the page shows the new count";
}

}  // namespace
