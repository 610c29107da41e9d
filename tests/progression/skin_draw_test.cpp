// The prize-draw page: its cells and pictures, the coin draw, the advert
// draw's checks, the grant of a drawn skin and the page's tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "progression/SkinSettingType1.h"
#include "progression/SkinTagHandle.h"
#include "scene/scene_check.h"
#include "tests/progression/skins_fixture.h"
#include "ui/CenterTip.h"

using engine::PlayerPrefs;
using skinstest::SkinsTest;

namespace {

// The prize skins of the shipped table.
constexpr int kFirstPrize = 30;
// Both ends count, so there are 41 - 30 + 1 = 12 prize skins; the counts of owned skins in the
// tests start from that.
constexpr int kLastPrize = 41;
constexpr const char* kDrawEvent = "Event_SkinSgin_choujiang";

class SkinDrawTest : public SkinsTest {
protected:
    SkinTagHandle* tabs = nullptr;
    SkinSettingType1* draw = nullptr;
    // Tests clear it right before the action they watch, so that entries from loading and opening
    // the page are not counted.
    testsupport::LogCapture log;

    // Loads the scene; the page is found but not shown yet.
    void loadPage() {
        load();
        tabs = ui->skinTag->GetComponent<SkinTagHandle>();
        ASSERT_NE(tabs, nullptr);
        ASSERT_GE(tabs->gos.size(), 2u);
        // gos holds the tab pages: 0 is the condition page, 1 the prize draw. tabs and draw stay
        // null until this has run, so it has to come before openPage.
        draw = tabs->gos[1]->GetComponent<SkinSettingType1>();
        ASSERT_NE(draw, nullptr);
    }
    // Opens the skin screen and its prize-draw tab, as the player does.
    void openPage() {
        ui->OpenSkinBox();
        step(5);
        click(tabs->transform()->Find("tab2")->gameObject());
        step(2);
        ASSERT_TRUE(tabs->gos[1]->activeInHierarchy());
    }

    std::vector<CSCell*> prizeCells() const { return cellsIn(draw->itemList); }
    CSCell* prizeCell(int id) const { return cellIn(draw->itemList, id); }
    // Sprites are compared by address, so two pictures match only when they are the very same
    // sprite; null means that the icon has no image.
    static const engine::Sprite* picture(const CSCell* c) {
        auto* image = c->icon->GetComponent<engine::Image>();
        return image ? image->sprite().get() : nullptr;
    }
    // Index 0 is the picture of a skin not owned and 1 that of an owned one. The index is not
    // checked, and an id without an entry gives the first entry's picture rather than null.
    const engine::Sprite* infoPicture(int id, int index) const {
        const Type1SkinInfo* info = draw->getInfoByID(id);
        return info ? info->sprites[static_cast<size_t>(index)].get() : nullptr;
    }
    // Owns every prize skin but those given.
    static void ownPrizesBut(std::set<int> except) {
        // The skins in except are actively set to not owned, not just left alone, so a case can
        // start afresh after an earlier draw has granted one of them.
        for (int id = kFirstPrize; id <= kLastPrize; ++id) BaseManager::SetSkinData(id, !except.count(id));
    }
    static std::vector<int> ownedPrizes() {
        std::vector<int> out;
        for (int id = kFirstPrize; id <= kLastPrize; ++id)
            if (BaseManager::hasGotSkin(id)) out.push_back(id);
        return out;
    }
    static std::vector<std::string> tipTexts() {
        std::vector<std::string> out;
        for (CenterTip* tip : engine::FindObjectsOfType<CenterTip>()) out.push_back(tip->text);
        return out;
    }
    static bool isRefusal(const CenterTip* tip) {
        // The floats are compared exactly, which works as long as the page assigns the very same
        // literals.
        return tip->color.r == 1 && tip->color.g == 0 && tip->color.b == 0 && tip->size == 50 &&
               tip->standTime == 1.6f && tip->moveSpeed == 999 && tip->scaler == 1.11f;
    }
};

TEST_F(SkinDrawTest, TheCoinDrawPaysThePriceOrNamesIt) {
    struct Case {
        const char* what;
        int coins;
        int left;
        bool grants;
    } cases[] = {
        {"exactly the price leaves nothing", 1000, 0, true},
        {"more than the price keeps the rest", 2500, 1500, true},
        {"one coin short is refused with the price", 999, 999, false},
    };
    loadPage();
    openPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three prize skins stay open, so 12 - 3 = 9 are owned before the draw: a paid draw makes
        // 10, a refused one leaves 9.
        ownPrizesBut({kFirstPrize, kFirstPrize + 1, kFirstPrize + 2});
        LevelManager::setPrefs("coin", c.coins);
        log.clear();
        draw->ChouJiang(false);
        step();
        EXPECT_EQ(BaseManager::currentCoin, c.left);
        EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", -1), c.left);
        EXPECT_EQ(ownedPrizes().size(), c.grants ? 10u : 9u);
        EXPECT_EQ(log.count(kDrawEvent), c.grants ? 1 : 0);
        const auto tips = engine::FindObjectsOfType<CenterTip>();
        if (c.grants) {
            EXPECT_TRUE(tips.empty());
        } else {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0]->text, localized("LESSCOINS", 1000));
            EXPECT_TRUE(isRefusal(tips[0]));
        }
        // Tips outlive the case that raised them. These frames let them go, since the next case
        // counts the tips in the scene.
        step(200);
    }
}

TEST_F(SkinDrawTest, TheDrawnSkinIsOwnedWornSavedAndShown) {
    loadPage();
    LevelManager::setPrefs("coin", 1000);
    openPage();
    log.clear();
    click(draw->paybtn.get());
    step();
    const std::vector<int> owned = ownedPrizes();
    // The draw is random, so the test learns the id from ownership: no prize skin is owned
    // beforehand, and exactly one is afterwards.
    ASSERT_EQ(owned.size(), 1u);
    const int id = owned[0];
    EXPECT_EQ(BaseManager::currentSkin, id);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), id);
    // strSkin holds one character for each skin at the position of its id, and '1' means owned.
    EXPECT_EQ(PlayerPrefs::GetString("strSkin", "")[static_cast<size_t>(id)], '1');
    EXPECT_TRUE(log.contains("skin=" + std::to_string(id)));
    // The button's own binding and the paid draw both report the event.
    EXPECT_EQ(log.count(kDrawEvent), 2);
    for (CSCell* c : prizeCells()) {
        SCOPED_TRACE(c->id);
        EXPECT_EQ(c->active, c->id == id);
        EXPECT_EQ(shown(c->selected), c->id == id);
        // Picture 1 belongs to the drawn skin alone; the other eleven keep picture 0.
        EXPECT_EQ(picture(c), infoPicture(c->id, c->id == id ? 1 : 0));
    }
}

TEST_F(SkinDrawTest, TheLastSkinNotOwnedIsDrawnForCertain) {
    loadPage();
    openPage();
    for (uint32_t seed : {1u, 7u, 12345u}) {
        SCOPED_TRACE(seed);
        // With one skin left the random pick has a single outcome, so three different seeds must
        // give the same result. Skin 36 is taken away again and the balance set back to 1000 for
        // each seed.
        engine::Random::InitState(seed);
        ownPrizesBut({36});
        LevelManager::setPrefs("coin", 1000);
        draw->ChouJiang(false);
        EXPECT_TRUE(BaseManager::hasGotSkin(36));
        EXPECT_EQ(BaseManager::currentSkin, 36);
        EXPECT_EQ(BaseManager::currentCoin, 0);
    }
}

TEST_F(SkinDrawTest, WithEveryPrizeSkinOwnedTheButtonsHideAndTheDrawDoesNothing) {
    loadPage();
    // Ownership is complete before the page opens, so the buttons have to be hidden without any
    // draw taking place.
    ownPrizesBut({});
    // 5000 coins rule out a missing price as the reason why nothing is drawn.
    LevelManager::setPrefs("coin", 5000);
    openPage();
    step();
    EXPECT_FALSE(shown(draw->paybtn));
    EXPECT_FALSE(shown(draw->payadbtn));
    const int worn = BaseManager::currentSkin;
    log.clear();
    // Both entry points are tried: ChouJiang in its coin and its advert form, and
    // PrizeDrawSkinWithAD directly.
    for (bool useAD : {false, true}) {
        draw->ChouJiang(useAD);
        draw->PrizeDrawSkinWithAD();
    }
    step();
    EXPECT_EQ(BaseManager::currentCoin, 5000);
    EXPECT_EQ(BaseManager::currentSkin, worn);
    EXPECT_EQ(log.count(kDrawEvent), 0);
    EXPECT_TRUE(tipTexts().empty());
    EXPECT_EQ(draw->GetHasCount(), kLastPrize - kFirstPrize + 1);
}

TEST_F(SkinDrawTest, TheAdvertDrawOnlyChecksTheNetworkAndHalfThePrice) {
    struct Case {
        const char* what;
        engine::NetworkReachability net;
        int coins;
        std::string tip;  // empty: none
        bool reports;
    } cases[] = {
        {"online with 600 coins it reports and changes nothing",
         engine::NetworkReachability::ReachableViaLocalAreaNetwork, 600, "", true},
        {"exactly half the price is enough", engine::NetworkReachability::ReachableViaCarrierDataNetwork, 500,
         "", true},
        {"offline it is refused", engine::NetworkReachability::NotReachable, 600, "NONETWORK", false},
        {"below half the price it names the half", engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         499, "LESSCOINS", false},
    };
    loadPage();
    openPage();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Application::setInternetReachability(c.net);
        LevelManager::setPrefs("coin", c.coins);
        // A copy, because the string itself is what a grant would change.
        const std::string strSkin = BaseManager::strSkin;
        const int worn = BaseManager::currentSkin;
        log.clear();
        // ChouJiang(true) passes its checks, reports the event and stops: no coin is taken and no
        // skin granted. The half price is 1000 / 2 = 500, so 500 passes and 499 is refused with a
        // tip that names 500.
        draw->ChouJiang(true);
        step();
        EXPECT_EQ(BaseManager::currentCoin, c.coins);
        EXPECT_EQ(BaseManager::strSkin, strSkin);
        EXPECT_EQ(BaseManager::currentSkin, worn);
        EXPECT_EQ(log.count(kDrawEvent), c.reports ? 1 : 0);
        const auto tips = engine::FindObjectsOfType<CenterTip>();
        if (c.tip.empty()) {
            EXPECT_TRUE(tips.empty());
        } else {
            ASSERT_EQ(tips.size(), 1u);
            EXPECT_EQ(tips[0]->text, c.tip == "LESSCOINS" ? localized("LESSCOINS", 500) : localized(c.tip));
            EXPECT_TRUE(isRefusal(tips[0]));
        }
        step(200);
    }
}

TEST_F(SkinDrawTest, TheHalfPriceDrawThatNoButtonCallsGrantsForHalfThePrice) {
    loadPage();
    openPage();
    // Ten of the twelve are owned. At 499 coins the call does nothing; at 600 it takes 500, leaves
    // 100 and brings the count to 11.
    ownPrizesBut({33, 40});
    LevelManager::setPrefs("coin", 499);
    draw->PrizeDrawSkinWithAD();
    EXPECT_EQ(BaseManager::currentCoin, 499);
    EXPECT_EQ(draw->GetHasCount(), 10);

    LevelManager::setPrefs("coin", 600);
    draw->PrizeDrawSkinWithAD();
    EXPECT_EQ(BaseManager::currentCoin, 100);
    EXPECT_EQ(draw->GetHasCount(), 11);
}

TEST_F(SkinDrawTest, ACellShowsItsPictureByOwnershipAndAMissingIdTakesTheFirstEntrys) {
    // The page's picture entries are made while loading, from the shipped table. The table put in
    // afterwards gives skin 45 a cell but no entry, which is how an id comes to be missing here.
    loadPage();
    skinTable(
        "0,1,1,0,0,0,0,0,0,0,SKIN_NAME_0,SKIN_DESC_FREE\n"
        "30,1,1,1,0,0,0,0,1,0,SKIN_NAME_30,SKIN_DESC_DRAW\n"
        "31,0,1,1,0,0,0,0,2,0,SKIN_NAME_31,SKIN_DESC_DRAW\n"
        "45,1,1,1,0,0,0,0,3,0,SKIN_NAME_45,SKIN_DESC_DRAW\n"
        "32,1,0,1,0,0,0,0,4,0,SKIN_NAME_32,SKIN_DESC_DRAW\n"
        "-1,1,1,1,0,0,0,0,0,0,SKIN_NAME_30,SKIN_DESC_DRAW\n");
    openPage();
    std::vector<int> ids;
    for (CSCell* c : prizeCells()) ids.push_back(c->id);
    // Row 31 is absent because it is not in use; 32 is not released and -1 is a placeholder, yet
    // both get cells.
    EXPECT_EQ(ids, (std::vector<int>{30, 45, 32, -1})) << "prize rows in use, in table order";
    for (CSCell* c : prizeCells()) EXPECT_EQ(c->skintype, 1);

    ASSERT_EQ(draw->getInfoByID(45), &draw->infos.front());
    CSCell* stranger = prizeCell(45);
    EXPECT_EQ(picture(stranger), draw->infos.front().sprites[0].get());
    EXPECT_EQ(text(stranger->iname), localized("SKIN_NAME_45"));
    EXPECT_EQ(text(stranger->desc), localized("SKIN_DESC_DRAW"));
    auto* rect = engine::RectTransform::Of(stranger->icon->transform());
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(165, 165));
    // getSkin updates the cell in place, so the pointer taken above can still be read.
    draw->getSkin(45);
    EXPECT_EQ(picture(stranger), draw->infos.front().sprites[1].get());
    EXPECT_TRUE(stranger->active);
    EXPECT_TRUE(shown(stranger->selected));

    // Not released: the locked icon, named as such, also after a refresh.
    CSCell* closed = prizeCell(32);
    EXPECT_EQ(text(closed->iname), localized("NOTOPEN"));
    EXPECT_EQ(text(closed->desc), "");
    EXPECT_EQ(picture(closed), ui->icons[0].get());
    draw->RefreshData();
    EXPECT_EQ(picture(closed), ui->icons[0].get());

    // A placeholder keeps the locked icon and the template's texts.
    CSCell* placeholder = prizeCell(-1);
    EXPECT_EQ(picture(placeholder), ui->icons[0].get());
    EXPECT_TRUE(placeholder->icon->GetComponent<engine::Image>()->enabled());
    // The row does carry the key SKIN_NAME_30, but a placeholder's id of -1 keeps it from being
    // used.
    EXPECT_EQ(text(placeholder->iname), "");
}

TEST_F(SkinDrawTest, AClickOnAnOwnedPrizeCellWearsItAndOneNotOwnedDoesNothing) {
    loadPage();
    // Skin 33 is owned before the page opens, so its cell is built as an owned one.
    BaseManager::SetSkinData(33, true);
    openPage();
    const int worn = BaseManager::currentSkin;
    log.clear();
    click(prizeCell(34)->gameObject());
    EXPECT_EQ(BaseManager::currentSkin, worn);
    EXPECT_FALSE(BaseManager::hasGotSkin(34));

    click(prizeCell(33)->gameObject());
    EXPECT_EQ(BaseManager::currentSkin, 33);
    EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), 33);
    EXPECT_TRUE(shown(prizeCell(33)->selected));
    EXPECT_TRUE(log.contains("Event_SkinMenu_Skin_33"));
    // A second refresh does not pile up click listeners.
    draw->Refresh();
    step();
    // With two listeners a single click would be handled twice, so the count has to stay at 1
    // after the page is refreshed.
    EXPECT_EQ(prizeCell(33)->GetComponent<engine::Button>()->onClick().runtimeListenerCount(), 1);
    EXPECT_EQ(prizeCells().size(), static_cast<size_t>(kLastPrize - kFirstPrize + 1));
}

TEST_F(SkinDrawTest, TheTabsSwitchBetweenThePages) {
    loadPage();
    ui->OpenSkinBox();
    step(5);
    EXPECT_TRUE(tabs->gos[0]->activeSelf());
    EXPECT_FALSE(tabs->gos[1]->activeSelf());
    EXPECT_FALSE(shown(tabs->bg1));
    EXPECT_FALSE(shown(tabs->bg2));

    click(tabs->transform()->Find("tab2")->gameObject());
    step();
    EXPECT_FALSE(tabs->gos[0]->activeSelf());
    EXPECT_TRUE(tabs->gos[1]->activeSelf());
    EXPECT_TRUE(shown(tabs->bg1));
    EXPECT_TRUE(shown(tabs->bg2));
    EXPECT_EQ(prizeCells().size(), static_cast<size_t>(kLastPrize - kFirstPrize + 1));
    EXPECT_TRUE(shown(draw->paybtn));
    // No video pays for a draw: no advert draw is offered.
    EXPECT_EQ(draw->payadbtn.get(), nullptr);

    click(tabs->transform()->Find("tab1")->gameObject());
    step();
    EXPECT_TRUE(tabs->gos[0]->activeSelf());
    EXPECT_FALSE(tabs->gos[1]->activeSelf());
    EXPECT_FALSE(shown(tabs->bg1));
    EXPECT_FALSE(shown(tabs->bg2));
}

TEST_F(SkinDrawTest, TheLoadCheckNamesAPrizeSkinWithoutPictures) {
    loadPage();
    std::vector<std::string> found = scene::CheckGameScene();
    EXPECT_TRUE(found.empty());
    // Entry 3 belongs to skin 33, as the entries start at 30. Without its last sprite it has one
    // picture left instead of two.
    draw->infos[3].sprites.pop_back();
    skinTable("45,1,1,1,0,0,0,0,3,0,SKIN_NAME_45,SKIN_DESC_DRAW\n");
    found = scene::CheckGameScene();
    // found is captured by reference, so the lambda reads the second result assigned just above.
    // It matches part of a text, not the whole problem line.
    auto names = [&](const std::string& what) {
        return std::any_of(found.begin(), found.end(),
                           [&](const std::string& p) { return p.find(what) != std::string::npos; });
    };
    // Exactly two: replacing the table by the row of skin 45 alone must not raise further
    // complaints.
    EXPECT_EQ(found.size(), 2u);
    EXPECT_TRUE(names("the prize skin 33 lacks its two pictures"));
    EXPECT_TRUE(names("the prize skin 45 has no pictures on the prize-draw page"));
}

TEST_F(SkinDrawTest, ThePrizeSkinsAreTheTablesPrizeRows) {
    // Prize rows 3 and 44; one not in use and one of the condition page left out.
    skinTable(
        "3,1,1,1,0,0,0,0,1,0,SKIN_NAME_3,SKIN_DESC_DRAW\n"
        "7,1,1,0,5,0,0,0,0,0,SKIN_NAME_7,SKIN_DESC_LEVEL\n"
        "45,0,1,1,0,0,0,0,2,0,SKIN_NAME_45,SKIN_DESC_DRAW\n"
        "44,1,1,1,0,0,0,0,3,0,SKIN_NAME_44,SKIN_DESC_DRAW\n");
    // The table is set before loading here, because the picture entries are built from it during
    // the load.
    loadPage();
    std::vector<int> ids;
    for (const Type1SkinInfo& info : draw->infos) ids.push_back(info.id);
    EXPECT_EQ(ids, (std::vector<int>{3, 44}));
    EXPECT_TRUE(scene::CheckGameScene().empty());
}

TEST_F(SkinDrawTest, TheCoinVideoBesideTheDrawPaysTwoHundred) {
    loopReady();
    scriptReady("GameScene", "MoreSkinCoin200");
    engine::Plexora::simulation().rewardedSeconds = 0.5f;
    loadPage();
    ui->OpenSkinBox();
    seconds(0.5);
    tapOn(tabs->transform()->Find("tab2")->gameObject());
    seconds(1.1);
    engine::GameObject* video = tabs->gos[1]->transform()->Find("Add200Coin/Add200CoinBtn")->gameObject();
    ASSERT_TRUE(tabs->gos[1]->activeInHierarchy());
    ASSERT_TRUE(video->activeInHierarchy());
    const int coins = BaseManager::currentCoin;
    tapOn(video);
    // The claim is awaited through the day's counter, because the tap only starts the video and
    // the coins follow when it ends.
    ASSERT_TRUE(until([] { return BaseManager::daycoin == 1; }));
    seconds(0.5);
    EXPECT_EQ(BaseManager::currentCoin, coins + 200);
    EXPECT_EQ(tipTexts(), std::vector<std::string>{localized("GETREWARDSCOIN", "200")});
    // The third claim of the day takes the button away.
    BaseManager::daycoin = 3;
    seconds(1.1);
    EXPECT_FALSE(video->activeSelf());
}

}  // namespace
