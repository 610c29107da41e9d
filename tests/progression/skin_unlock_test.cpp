// Skin ownership and the unlock rules: the ownership string, the automatic
// unlock of each dug layer, materials, the level sweep and the free-skin offer.
#include <gtest/gtest.h>

#include "engine/storage/player_prefs.h"
#include "progression/freeSkin.h"
#include "tests/progression/skins_fixture.h"

using engine::PlayerPrefs;
using skinstest::SkinsTest;

namespace {

// Puts the progress the unlock rules read back to its start. The ownership string is assigned
// directly, without SetSkinData and the page rebuild that comes with it. Call it before setting a
// case's level, depth or materials, as it zeroes them.
void resetProgress() {
    BaseManager::strSkin = BaseManager::kDefaultSkinString;
    BaseManager::currentLevel = 0;
    BaseManager::currentDepth = 0;
    BaseManager::skinMaterial.fill(0);
}

TEST_F(SkinsTest, AFreshInstallOwnsSkinsZeroTwentyFourAndTwentyFive) {
    load();
    EXPECT_EQ(BaseManager::strSkin, BaseManager::kDefaultSkinString);
    // The ids run from 0 to 49. The loop goes one past each end, where the answer must be a plain
    // "not owned".
    for (int id = -1; id <= 50; ++id)
        EXPECT_EQ(BaseManager::hasGotSkin(id), id == 0 || id == 24 || id == 25) << "skin " << id;
    // The three default skins are not of the counted kind, so the count starts at 0 although skins
    // are owned.
    EXPECT_EQ(BaseManager::GetConstellationCount(), 0);
    BaseManager::SetSkinData(31, true);
    EXPECT_EQ(BaseManager::GetConstellationCount(), 1) << "skin 31 is of the prize-draw kind";
}

TEST_F(SkinsTest, SetSkinDataSavesOneFlagAndAlwaysRebuildsThePage) {
    load();
    // The stored string has one character per id. Index 18 turns its character to 1; 50 and -1 lie
    // outside and must leave the string as it was, yet the page is rebuilt all the same.
    struct Case {
        int index;
        const char* stored;
        bool newCells;
    } cases[] = {
        {18, "10000000000000000010000011000000000000000000000000", true},
        {50, "10000000000000000010000011000000000000000000000000", false},
        {-1, "10000000000000000010000011000000000000000000000000", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The last copied cell stands for the whole grid. Only its address is compared later, to
        // tell new cells from kept ones.
        engine::GameObject* before = page->copyLast.get();
        // A rebuild always sets the free-skin candidates anew.
        ui->LevSkinList = {99};
        BaseManager::SetSkinData(c.index, true);
        EXPECT_EQ(PlayerPrefs::GetString("strSkin", ""), c.stored);
        EXPECT_NE(ui->LevSkinList, std::vector<int>{99}) << "the page was rebuilt";
        // A grid that comes out the same keeps its cells.
        EXPECT_EQ(page->copyLast.get() != before, c.newCells);
        step();
    }
    ASSERT_NE(cell(18), nullptr);
    EXPECT_TRUE(cell(18)->active);
}

TEST_F(SkinsTest, TheAutomaticUnlockGrantsOneSkinAtATimeInItsOrder) {
    // In the rows, the first column is the id, the second is 0 for an unused row, the fifth is the
    // level, the sixth the depth and the eighth the material count. currentLevel counts from 0, so
    // 4 satisfies a level of 5 but not 6. The field grants lists the expected skins in the order
    // they are given.
    struct Case {
        const char* what;
        const char* rows;
        int level, depth, material6;
        std::vector<int> grants;
    } cases[] = {
        {"the lower level first, the other next",
         "1,1,1,0,8,0,0,0,0,0,a,b\n2,1,1,0,5,0,0,0,0,0,a,b\n",
         10,
         0,
         0,
         {2, 1}},
        {"currentLevel 4 reaches a level-5 skin", "3,1,1,0,5,0,0,0,0,0,a,b\n", 4, 0, 0, {3}},
        {"currentLevel 4 does not reach level 6", "3,1,1,0,6,0,0,0,0,0,a,b\n", 4, 0, 0, {}},
        {"depth beats material", "6,1,1,0,0,0,0,9,0,0,a,b\n8,1,1,0,0,50,0,0,0,0,a,b\n", 0, 50, 9, {8, 6}},
        {"a level row before a depth row",
         "8,1,1,0,0,50,0,0,0,0,a,b\n2,1,1,0,5,0,0,0,0,0,a,b\n",
         5,
         50,
         0,
         {2, 8}},
        {"a row short of its level counts its depth", "9,1,1,0,40,10,0,0,0,0,a,b\n", 3, 10, 0, {9}},
        {"a reached level hides the row's depth",
         "9,1,1,0,3,10,0,0,0,0,a,b\n4,1,1,0,2,0,0,0,0,0,a,b\n",
         3,
         10,
         0,
         {4, 9}},
        {"equal levels: the earlier row",
         "4,1,1,0,5,0,0,0,0,0,a,b\n3,1,1,0,5,0,0,0,0,0,a,b\n",
         5,
         0,
         0,
         {4, 3}},
        {"placeholder, owned and unused rows are skipped",
         "-1,1,1,0,1,0,0,0,0,0,,\n0,1,1,0,1,0,0,0,0,0,a,b\n5,0,1,0,1,0,0,0,0,0,a,b\n",
         5,
         0,
         0,
         {}},
        {"the last data row",
         "1,1,1,0,50,0,0,0,0,0,a,b\n2,1,1,0,60,0,0,0,0,0,a,b\n6,1,1,0,0,0,0,3,0,0,a,b\n",
         0,
         0,
         3,
         {6}},
        {"an empty table", "", 99, 999, 99, {}},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        skinTable(c.rows);
        // The reset must come before the three assignments below, which it would otherwise wipe
        // out.
        resetProgress();
        BaseManager::currentLevel = c.level;
        BaseManager::currentDepth = c.depth;
        // Materials are counted per skin, and only slot 6 is filled, so only a row for skin 6 can
        // be met by its material.
        BaseManager::skinMaterial[6] = c.material6;
        std::vector<int> granted;
        // checkSkinById names the next skin and checkSkin grants it; the named one must then be
        // owned. No case expects more than two grants, and the limit of five ends the loop even if
        // a grant fails to register.
        for (int i = 0; i < 5; ++i) {
            const int id = mc->checkSkinById();
            if (id < 0) break;
            granted.push_back(id);
            mc->checkSkin();
            EXPECT_TRUE(BaseManager::hasGotSkin(id));
        }
        EXPECT_EQ(granted, c.grants);
        // Once the grants are used up, the lookup by index must find nothing either.
        EXPECT_EQ(mc->checkSkinByIndex(), -1);
    }
}

TEST_F(SkinsTest, TenDugLayersUnlockAtMostTenSkins) {
    load();
    std::string rows;
    // All twelve rows need level 1, which currentLevel 5 has long passed, so the number of grants
    // is limited only by the number of layers dug.
    for (int id = 1; id <= 12; ++id) rows += std::to_string(id) + ",1,1,0,1,0,0,0,0,0,a,b\n";
    skinTable(rows);
    resetProgress();
    BaseManager::currentLevel = 5;
    BaseManager::currentDepth = 7;
    // Each layer grants at most one skin, so ten layers give skins 1 to 10 and leave 11 and 12.
    // The depth moves from 7 to 17 along the way.
    for (int layer = 0; layer < 10; ++layer) mc->addDepth();
    int owned = 0;
    // The bool adds 1 for each owned skin and 0 otherwise.
    for (int id = 1; id <= 12; ++id) owned += BaseManager::hasGotSkin(id);
    EXPECT_EQ(owned, 10);
    EXPECT_TRUE(BaseManager::hasGotSkin(10)) << "one per layer, in table order";
    EXPECT_FALSE(BaseManager::hasGotSkin(11));
    EXPECT_EQ(BaseManager::currentDepth, 17);
    EXPECT_EQ(PlayerPrefs::GetInt("currentDepth", 0), 17);
    EXPECT_EQ(text(ui->depthBox), localized("DEPTH", 17));
}

TEST_F(SkinsTest, AMaterialCountsOnlyForASkinNotOwned) {
    load();
    // An unowned skin gains one, 3 to 4 or 98 to 99, while an owned one keeps its count.
    struct Case {
        int id;
        bool owned;
        int before, after;
    } cases[] = {{6, false, 3, 4}, {6, true, 3, 3}, {0, true, 0, 0}, {7, false, 98, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The second row leaves skin 6 owned, so each row starts again from the default ownership.
        BaseManager::strSkin = BaseManager::kDefaultSkinString;
        BaseManager::SetSkinData(c.id, c.owned);
        BaseManager::skinMaterial[static_cast<size_t>(c.id)] = c.before;
        mc->getSkinMarerial(c.id);
        EXPECT_EQ(BaseManager::skinMaterial[static_cast<size_t>(c.id)], c.after);
        EXPECT_EQ(BaseManager::hasGotSkin(c.id), c.owned) << "a full count unlocks nothing by itself";
    }
    // The page shows the new count at once.
    BaseManager::SetSkinData(6, false);
    BaseManager::skinMaterial[6] = 4;
    mc->getSkinMarerial(6);
    step();
    ASSERT_NE(cell(6), nullptr);
    EXPECT_EQ(cell(6)->now, 5);
    // The counts are saved as a comma-separated list, so six zeros and then 5 puts the new count
    // in slot 6. Only the beginning is searched for, because slot 7 still holds 99 from the last
    // row above.
    EXPECT_NE(PlayerPrefs::GetString("strMaterial", "").find("0,0,0,0,0,0,5"), std::string::npos);
}

TEST_F(SkinsTest, TheLevelSweepUnlocksEveryReachedRowAndShowsOneBox) {
    load();
    BaseManager::currentLevel = 10;
    // In contrast to the one-at-a-time unlock, a single call here grants all the reached skins
    // together, and one message box covers them.
    page->CheckSkin();
    for (int id : {1, 2, 6, 8, 13, 18, 23, 30, 41}) EXPECT_TRUE(BaseManager::hasGotSkin(id)) << id;
    for (int id : {3, 4, 26, 48, 49}) EXPECT_FALSE(BaseManager::hasGotSkin(id)) << id;
    // The sweep must also save, so the stored string has to match the one in memory.
    EXPECT_EQ(PlayerPrefs::GetString("strSkin", ""), BaseManager::strSkin);
    EXPECT_TRUE(boxShows(localized("GETSKIN")));
    // The box's OK opens the skin screen.
    ui->CloseMessageBox(0);
    EXPECT_TRUE(ui->skinUI->activeSelf());
    EXPECT_FALSE(ui->messagebox->activeSelf());
}

TEST_F(SkinsTest, TheFreeSkinOfferNeedsAReadyVideoAndAReachedLevelSkin) {
    load();
    auto* offer = ui->UIFreeSkin ? ui->UIFreeSkin->GetComponent<freeSkin>() : nullptr;
    ASSERT_NE(offer, nullptr);
    // The field candidates goes into LevSkinList and atThisLevel into showFSkin. A ready video and
    // a non-empty list decide whether there is an offer; the flag only decides which object
    // presents it.
    struct Case {
        const char* what;
        bool ready;
        std::vector<int> candidates;
        bool atThisLevel;
        bool offered;
    } cases[] = {
        {"a video and a skin reached at this level", true, {3, 7}, true, true},
        {"a video and an older reached skin", true, {3}, false, true},
        {"no video", false, {3, 7}, true, false},
        {"no reached skin", true, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scriptReady("loop", "", c.ready);
        // 5 is in none of the candidate lists, so a value left over from before cannot pass for a
        // choice, and a refusal has to write -1 over it.
        ui->unlockSkin = 5;
        ui->LevSkinList = c.candidates;
        ui->showFSkin = c.atThisLevel;
        ui->UIFreeSkin->SetActive(false);
        ui->UIFreeSkinTip->SetActive(false);
        tower->FreeSkinManage();
        if (!c.offered) {
            EXPECT_EQ(ui->unlockSkin, -1);
            EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
            continue;
        }
        // With two candidates either one may be chosen, so the check asks only that the choice
        // comes from the list.
        EXPECT_NE(std::find(c.candidates.begin(), c.candidates.end(), ui->unlockSkin), c.candidates.end());
        for (size_t i = 0; i < offer->Skins.size(); ++i)
            EXPECT_EQ(offer->Skins[i]->activeSelf(), static_cast<int>(i) == ui->unlockSkin) << "model " << i;
        // A skin reached at this level opens the full panel, an older one only the tip, and never
        // both. The flag is used up by the offer.
        EXPECT_EQ(ui->UIFreeSkin->activeSelf(), c.atThisLevel);
        EXPECT_EQ(ui->UIFreeSkinTip->activeSelf(), !c.atThisLevel);
        EXPECT_FALSE(ui->showFSkin);
    }
    // A scene without the panel still gets its offer chosen.
    scriptReady("loop", "", true);
    // A single candidate makes the choice certain, so the result can be compared with 4 exactly.
    ui->LevSkinList = {4};
    ui->UIFreeSkin = nullptr;
    tower->FreeSkinManage();
    EXPECT_EQ(ui->unlockSkin, 4);
}

TEST_F(SkinsTest, TheSceneWakeOffersAReachedSkinWhenAVideoIsReady) {
    // The store SDK is up from the first load on; the offer is chosen at each load.
    load();
    // The level is saved after the first load, so it takes effect only with the scene loads in the
    // loop.
    PlayerPrefs::SetInt("currentLevel", 10);
    struct Case {
        bool ready;
        bool offered;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ready);
        // The video state must be scripted before the load, because the offer is chosen while the
        // scene wakes.
        scriptReady("loop", "", c.ready);
        engine::World::Get().LoadScene(engine::World::Get().activeSceneName());
        step();
        // Loading the scene replaces its objects, so the manager is fetched again before anything
        // is read from it.
        ui = UIManager::Instance();
        EXPECT_EQ(ui->LevSkinList, (std::vector<int>{1, 2}));
        if (c.offered) {
            EXPECT_TRUE(ui->unlockSkin == 1 || ui->unlockSkin == 2) << ui->unlockSkin;
            // Skin 2 opens exactly at level index 10: the panel itself shows.
            EXPECT_TRUE(ui->UIFreeSkin->activeSelf());
            EXPECT_FALSE(ui->UIFreeSkinTip->activeSelf());
        } else {
            // The candidates are the same two skins as in the other round; only the lack of a
            // video withholds the offer.
            EXPECT_EQ(ui->unlockSkin, -1);
            EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
        }
    }
}

TEST_F(SkinsTest, TheFirstLoadAfterLaunchOffersAReachedSkin) {
    // Nothing scripted: the store SDK starts up with its first video cached.
    PlayerPrefs::SetInt("currentLevel", 10);
    // Here the level is saved before the first load, so this load alone has to find the candidates
    // and make the offer, with no second load to help.
    load();
    EXPECT_EQ(ui->LevSkinList, (std::vector<int>{1, 2}));
    EXPECT_TRUE(ui->unlockSkin == 1 || ui->unlockSkin == 2) << ui->unlockSkin;
    EXPECT_TRUE(ui->UIFreeSkin->activeSelf());
}

}  // namespace
