// The condition page: which rows get cells, how each cell shows its skin's
// condition, the badges, the scroll to the worn skin, and the screen itself.
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animation.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "gameplay/ChangeColor.h"
#include "gameplay/PlayAnimationOnstart.h"
#include "gameplay/SkinsListInfo.h"
#include "progression/SkinTagHandle.h"
#include "tests/progression/skins_fixture.h"

using engine::PlayerPrefs;
using skinstest::SkinsTest;

namespace {

// One row of each kind, plus rows the page leaves out and a placeholder.
constexpr const char* kRows =
    "1,1,1,0,5,0,0,0,0,0,SKIN_NAME_1,SKIN_DESC_LEVEL\n"
    "2,1,1,0,5,0,0,0,0,100,SKIN_NAME_2,SKIN_DESC_LEVEL\n"
    "8,1,1,0,0,10,0,0,0,0,SKIN_NAME_8,SKIN_DESC_DIG\n"
    "13,1,1,0,0,0,3,0,0,0,SKIN_NAME_13,SKIN_DESC_DAYS\n"
    "18,1,1,0,0,0,0,0,0,500,SKIN_NAME_18,SKIN_DESC_COIN\n"
    "6,1,1,0,0,0,0,9,0,0,SKIN_NAME_6,SKIN_DESC_MATERIAL\n"
    "24,1,1,0,0,0,0,0,0,0,SKIN_NAME_24,SKIN_DESC_FREE\n"
    "48,1,0,0,200,0,0,0,0,0,SKIN_NAME_48,SKIN_DESC_LEVEL\n"
    "30,1,1,1,0,0,0,0,1,0,SKIN_NAME_30,SKIN_DESC_DRAW\n"
    "49,0,1,0,0,0,0,0,0,0,SKIN_NAME_49,SKIN_DESC_FREE\n"
    "-1,1,1,0,0,0,0,0,0,0,,\n";

// apply() writes straight into BaseManager and saves nothing itself; a caller needs rebuild()
// afterwards for the cells to follow.
struct Progress {
    int level = 0, depth = 0, days = 1, coins = 0, material6 = 0;
    void apply() const {
        // The default string takes back whatever an earlier case owned; it includes skin 24, which
        // is worn below.
        BaseManager::strSkin = BaseManager::kDefaultSkinString;
        BaseManager::currentLevel = level;
        BaseManager::currentDepth = depth;
        BaseManager::loginDays = days;
        BaseManager::currentCoin = coins;
        BaseManager::skinMaterial.fill(0);
        // Only skin 6 has a material condition in kRows, so one count is enough.
        BaseManager::skinMaterial[6] = material6;
        BaseManager::currentSkin = 24;
    }
};

class SkinPageTest : public SkinsTest {
protected:
    void SetUp() override {
        SkinsTest::SetUp();
        load();
        skinTable(kRows);
    }
};

TEST_F(SkinPageTest, OnlyUsedRowsOfTheConditionKindGetCells) {
    Progress{}.apply();
    rebuild();
    std::vector<int> ids;
    for (CSCell* c : cells()) ids.push_back(c->id);
    // Skin 30 is a prize row and 49 is not in use, so both are left out; 48 is in use and gets a
    // cell although it is not released.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 8, 13, 18, 6, 24, 48, -1}));
    // copyLast is the cell made last; the height of the scrolled content is measured from it.
    EXPECT_EQ(page->copyLast.get(), cell(-1)->gameObject());

    // The placeholder: the locked icon, the template's own texts.
    CSCell* placeholder = cell(-1);
    auto* icon = placeholder->icon->GetComponent<engine::Image>();
    EXPECT_TRUE(icon->enabled());
    EXPECT_EQ(icon->sprite(), ui->icons[0]);
    EXPECT_EQ(placeholder->icon->transform()->childCount(), 0);
    for (auto& part : placeholder->notGetList) EXPECT_FALSE(part->activeSelf());
    EXPECT_EQ(text(placeholder->iname), "");
    EXPECT_EQ(text(placeholder->desc), "");
    // -1 stands for no condition, as it does for an owned skin.
    EXPECT_EQ(placeholder->type, -1);

    // An open skin shows its own icon instead of the image.
    CSCell* open = cell(8);
    EXPECT_FALSE(open->icon->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(open->icon->transform()->childCount(), 1);
}

TEST_F(SkinPageTest, EachCellShowsItsConditionAndProgress) {
    struct Case {
        const char* what;
        int id;
        Progress p;
        // type tells which condition the cell shows: 0 level, 1 depth, 2 login days, 4 materials,
        // 5 coins. Skin 2 has both a level and a price, and with its level reached it is shown as
        // type 5.
        int type, now, need;
        // The fill is now divided by need, but not below 0.1: 4 of 5 gives 0.8, and 0 of 10 gives
        // 0.1.
        float fill;  // -1: not checked
        bool pbar, unlock, coin, ads, mask, desc;
        std::string descbak;
        // True for the level skins that are reached and not yet owned, even when the skin also has
        // a price.
        bool listed;
    } cases[] = {
        // clang-format off
        // what; id, progress, type, now, need, fill, pbar, unlock, coin, ads, mask, desc, descbak, listed
        {"level 5 at level index 4 is not reached",
         1, {.level = 4}, 0, 4, 5, 0.8f, true, false, false, false, true, false, localized("GETBYLEVEL", 5), false},
        {"level 5 at level index 5",
         1, {.level = 5}, 0, 5, 5, 1.f, true, true, false, true, true, false, localized("GETBYLEVEL", 5), true},
        {"a reached level with a coin price shows the price",
         2, {.level = 5}, 5, 0, 100, -1, true, false, true, true, true, false, localized("GETBYCOIN", 100), true},
        {"depth 3 of 10",
         8, {.depth = 3}, 1, 3, 10, 0.3f, true, false, false, false, true, false, localized("GETBYDEEPTH", 10), false},
        {"a small share still shows a sliver",
         8, {.depth = 0}, 1, 0, 10, 0.1f, true, false, false, false, true, false, localized("GETBYDEEPTH", 10), false},
        {"login days reached",
         13, {.days = 3}, 2, 3, 3, 1.f, true, true, false, false, true, true, localized("GETBYDAYS", 3), false},
        {"coins exactly the price",
         18, {.coins = 500}, 5, 500, 500, -1, false, false, true, false, false, false, localized("GETBYCOIN", 500), false},
        {"coins short of the price",
         18, {.coins = 499}, 5, 499, 500, -1, false, false, true, false, true, false, localized("GETBYCOIN", 500), false},
        {"materials complete",
         6, {.material6 = 9}, 4, 9, 9, 1.f, false, true, false, false, true, false, localized("GETBYMATERIAL", 9), false},
        {"materials partly collected",
         6, {.material6 = 3}, 4, 3, 9, 3.f / 9.f, true, false, false, false, true, false, localized("GETBYMATERIAL", 9), false},
        // clang-format on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.p.apply();
        // Rebuilding after apply() can replace the cells, so the cell is looked up afterwards and
        // not kept across cases.
        rebuild();
        CSCell* x = cell(c.id);
        ASSERT_NE(x, nullptr);
        EXPECT_FALSE(x->active);
        EXPECT_EQ(x->type, c.type);
        EXPECT_EQ(x->now, c.now);
        EXPECT_EQ(x->need, c.need);
        if (c.fill >= 0) {
            EXPECT_FLOAT_EQ(fill(x), c.fill);
        }
        EXPECT_EQ(shown(x->pbar), c.pbar);
        EXPECT_EQ(shown(x->unlock), c.unlock);
        EXPECT_EQ(shown(x->coin), c.coin);
        EXPECT_EQ(shown(x->ads), c.ads);
        // In these cases the mask goes away only for the coin skin whose price is covered; a
        // reached level, day count or material count keeps it.
        EXPECT_EQ(shown(x->mask), c.mask);
        EXPECT_EQ(shown(x->desc), c.desc);
        EXPECT_TRUE(shown(x->descbak));
        EXPECT_EQ(text(x->descbak), c.descbak);
        EXPECT_EQ(text(x->iname), localized("SKIN_NAME_" + std::to_string(c.id)));
        const bool listed =
            std::find(ui->LevSkinList.begin(), ui->LevSkinList.end(), c.id) != ui->LevSkinList.end();
        EXPECT_EQ(listed, c.listed);
    }
}

TEST_F(SkinPageTest, PricesTurnYellowOnceAffordable) {
    Progress{.coins = 499}.apply();
    rebuild();
    EXPECT_EQ(cell(18)->coinText->text(), "$500");
    EXPECT_EQ(cell(18)->coinText->color(), (engine::Color{0.5f, 0.5f, 0.5f, 1}));
    Progress{.coins = 500}.apply();
    rebuild();
    // 499 coins miss the price by one and leave it grey; exactly 500 is enough for yellow.
    EXPECT_EQ(cell(18)->coinText->color(), (engine::Color{1, 235.f / 255.f, 4.f / 255.f, 1}));
    EXPECT_EQ(cell(24)->coinText->text(), "FREE") << "a cell without a price keeps the fixed text";
}

TEST_F(SkinPageTest, OwnedWornAndUnreleasedSkins) {
    Progress{}.apply();
    rebuild();
    CSCell* owned = cell(24);
    EXPECT_TRUE(owned->active);
    EXPECT_EQ(owned->type, -1);
    EXPECT_FALSE(shown(owned->mask));
    EXPECT_EQ(text(owned->desc), "");
    for (auto& part : owned->notGetList) EXPECT_FALSE(part->activeSelf());
    EXPECT_TRUE(shown(owned->selected)) << "skin 24 is worn";
    EXPECT_FALSE(shown(cell(13)->selected));

    CSCell* closed = cell(48);
    EXPECT_FALSE(closed->open);
    EXPECT_EQ(text(closed->iname), localized("NOTOPEN"));
    EXPECT_EQ(text(closed->desc), "");
    EXPECT_EQ(closed->icon->GetComponent<engine::Image>()->sprite(), ui->icons[0]);

    // The testing switch owns everything for the page without saving it.
    tower->getAllSkin = true;
    rebuild();
    EXPECT_TRUE(cell(13)->active);
    // The saved string still has only the default skins, so the switch works on the cells and not
    // on the stored progress.
    EXPECT_EQ(engine::PlayerPrefs::GetString("strSkin", ""), BaseManager::kDefaultSkinString);
}

TEST_F(SkinPageTest, TheBadgesLightWhenSomethingCanBeClaimed) {
    struct Case {
        const char* what;
        Progress p;
        // badges covers both UISkinTip marks, which light for any kind of claim in the table;
        // levelTab is the tab's own tip and answers to level skins only.
        bool badges, levelTab;
        // Skin 1 opens at level 5: at level 5 showFSkin is set, at 7 it stays off because the
        // level was passed earlier.
        bool atThisLevel;
    } cases[] = {
        {"nothing to claim", {}, false, false, false},
        {"a skin opens at this very level", {.level = 5}, true, true, true},
        {"a level skin reached earlier", {.level = 7}, true, true, false},
        {"login days reached", {.days = 3}, true, false, false},
        {"a price covered", {.coins = 500}, true, false, false},
        {"materials complete", {.material6 = 9}, true, false, false},
        {"a depth reached", {.depth = 10}, true, false, false},
    };
    auto* tabs = ui->skinTag->GetComponent<SkinTagHandle>();
    ASSERT_NE(tabs, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.p.apply();
        // Cleared first, so that a true left by the case before cannot pass for this one's result.
        ui->showFSkin = false;
        rebuild();
        EXPECT_EQ(shown(ui->UISkinTip), c.badges);
        EXPECT_EQ(shown(ui->UISkinTipBIG), c.badges);
        EXPECT_EQ(shown(tabs->tip1), c.levelTab);
        EXPECT_EQ(ui->showFSkin, c.atThisLevel);
    }
}

TEST_F(SkinsTest, TheScrollBringsTheWornCellFullyIntoView) {
    // Every kind of place: the first rows, ids beyond the prize skins (which
    // have no cell here), the owned-from-the-start 24 and 25, the last rows.
    const int worn[] = {0, 1, 3, 5, 6, 12, 17, 18, 19, 23, 24, 25, 28, 29, 42, 44, 46, 47, 48};
    for (int id : worn) {
        SCOPED_TRACE(id);
        // All 50 ids are owned, and both prefs are written before the load because the load reads
        // the worn skin from them.
        PlayerPrefs::SetString("strSkin", std::string(50, '1'));
        PlayerPrefs::SetInt("currentSkin", id);
        load();
        ASSERT_EQ(BaseManager::currentSkin, id);
        tapOn(engine::GameObject::Find("skinButton"));
        step(30);
        // isChange asks for the scroll to the worn skin; it is false once that has been done.
        EXPECT_FALSE(page->isChange);
        CSCell* c = cell(id);
        ASSERT_NE(c, nullptr);
        // A skin that is worn but not released has a cell without the mark.
        EXPECT_EQ(shown(c->selected), c->open) << "the worn mark";
        const engine::Rect view = engine::RectTransform::Of(page->transform())->screenRect();
        const engine::Rect seen = engine::RectTransform::Of(c->transform())->screenRect();
        // Half a unit of tolerance absorbs rounding in the layout.
        EXPECT_GE(seen.yMin(), view.yMin() - 0.5f);
        EXPECT_LE(seen.yMax(), view.yMax() + 0.5f);
        // The content keeps its fitted height and stands still.
        auto* last = engine::RectTransform::Of(page->copyLast->transform());
        auto* content = engine::RectTransform::Of(page->transform()->Find("layout"));
        // Cells hang below the top at a negative y, so subtracting it adds the distance: a last
        // cell 200 high at y = -1500 needs 1700. Below 800 the height stays at 800.
        EXPECT_FLOAT_EQ(content->rect().height,
                        std::max(last->rect().height - last->anchoredPosition().y, 800.f));
        // A leftover velocity would carry the content away from the worn cell after the frames
        // checked here.
        EXPECT_EQ(page->GetComponent<engine::ScrollRect>()->velocity(), (engine::Vector2{0, 0}));
    }
}

TEST_F(SkinsTest, AWornSkinWithoutACellHereShowsTheTopOfTheGrid) {
    PlayerPrefs::SetString("strSkin", std::string(50, '1'));
    // Skin 35 is a prize skin, so the condition page has no cell to scroll to.
    PlayerPrefs::SetInt("currentSkin", 35);
    load();
    ui->OpenSkinBox();
    step(30);
    auto* content = engine::RectTransform::Of(page->transform()->Find("layout"));
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, -content->rect().height);
}

// The band of a model that takes the level colour; null for any other.
static engine::MeshRenderer* bandOf(int id) {
    auto* list = engine::GameObject::Find(SkinsListInfo::kObjectName)->GetComponent<SkinsListInfo>();
    auto* marks = list->skin(id)->GetComponent<ChangeColor>();
    // A model without the component, with an empty list or with an empty first slot has no band.
    // The model itself must exist, since the result of skin(id) is used without a check.
    if (!marks || marks->objs.empty() || !marks->objs[0]) return nullptr;
    return marks->objs[0]->GetComponent<engine::MeshRenderer>();
}

TEST_F(SkinsTest, TheSkinsWonByLevelsWearTheLevelColour) {
    struct Case {
        int id;
        bool banded;
    } cases[] = {{1, true},  {5, true},  {26, true}, {29, true},  {44, true},  {45, true},  {48, true},
                 {0, false}, {6, false}, {8, false}, {13, false}, {18, false}, {24, false}, {33, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        PlayerPrefs::SetString("strSkin", std::string(50, '1'));
        PlayerPrefs::SetInt("currentSkin", c.id);
        load();
        // The load wears the stored skin.
        engine::MeshRenderer* band = bandOf(c.id);
        ASSERT_EQ(band != nullptr, c.banded);
        if (band) {
            // The colour is compared with what mc holds after the load, so the test needs no fixed
            // value.
            EXPECT_EQ(band->materials()[0]->color(), mc->levelColor);
        }
    }
}

TEST_F(SkinsTest, WearingALevelSkinFromItsCellTintsItsBand) {
    PlayerPrefs::SetString("strSkin", std::string(50, '1'));
    PlayerPrefs::SetInt("currentSkin", 1);
    load();
    const engine::Color green{0.2f, 0.9f, 0.3f, 1};
    // The colour changes after the load, when the band of skin 1 is already tinted with the
    // earlier one. Only the skin put on afterwards may show green.
    mc->levelColor = green;
    tapOn(engine::GameObject::Find("skinButton"));
    step(30);
    tapOn(cell(2)->gameObject());
    EXPECT_EQ(BaseManager::currentSkin, 2);
    EXPECT_EQ(bandOf(2)->materials()[0]->color(), green);
    EXPECT_NE(bandOf(1)->materials()[0]->color(), green);
}

TEST_F(SkinsTest, TheMenuButtonOpensTheSkinScreenAndCloseReturns) {
    load();
    engine::GameObject* button = engine::GameObject::Find("skinButton");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(ui->skinUI->activeInHierarchy());
    EXPECT_FALSE(ui->mainScence->activeSelf());
    EXPECT_FALSE(ui->gameScence->activeSelf());
    EXPECT_EQ(tower->m_Skin_UI.get(), ui->skinUI.get()) << "the tower reads no drags meanwhile";
    step(30);
    EXPECT_TRUE(ui->skinBox->activeInHierarchy());
    // The shipped table is in use here, so the count is a lower limit and not an exact number.
    EXPECT_GT(static_cast<int>(cells().size()), 30);

    ui->CloseSkinBox();
    EXPECT_FALSE(ui->skinUI->activeSelf());
    EXPECT_TRUE(ui->mainScence->activeSelf());

    // The screen is closed by now, and the update must leave the box hidden rather than show it
    // again.
    ui->UpdateSkinBox();
    EXPECT_FALSE(ui->skinBox->activeSelf());
}

TEST_F(SkinsTest, TheCloseButtonReturnsToWhereThePlayerWas) {
    struct Case {
        bool playing;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playing ? "during a run" : "on the menu");
        // go2Next is set before the load, as it decides whether the load ends on the menu or in a
        // run.
        LevelManager::go2Next = c.playing;
        load();
        ui->OpenSkinBox();
        seconds(0.5);
        // Opening hides the run's screen too, so its return after the close is a real change.
        ASSERT_FALSE(ui->gameScence->activeSelf());
        tapOn(ui->skinUI->transform()->Find("skinPage/close")->gameObject());
        EXPECT_FALSE(ui->skinUI->activeSelf());
        EXPECT_EQ(ui->mainScence->activeSelf(), !c.playing);
        EXPECT_EQ(ui->gameScence->activeSelf(), c.playing);
    }
}

TEST_F(SkinPageTest, TheTabHandlerAlwaysOpensTheConditionTab) {
    auto* tabs = ui->skinTag->GetComponent<SkinTagHandle>();
    ASSERT_NE(tabs, nullptr);
    // The pages are closed first and bg1 is switched on below, so that OpenTag has something to
    // change in each check.
    tabs->CloseAllSkinUI();
    EXPECT_FALSE(ui->skinBox->activeSelf());
    tabs->bg1->SetActive(true);
    page->isChange = false;
    // The argument does not choose the page: 3 still opens the condition tab.
    tabs->OpenTag(3);
    EXPECT_TRUE(ui->skinBox->activeSelf());
    EXPECT_FALSE(tabs->bg1->activeSelf());
    EXPECT_TRUE(page->isChange) << "the rebuild asks for the scroll to the worn skin";
}

TEST(PlayAnimationOnstartTest, PlaysItsClipAlone) {
    // The world has to exist before objects are created, and this test needs no game scene.
    testsupport::TestWorld tw;
    engine::GameObject* go = engine::GameObject::Create("anim");
    auto* anim = go->AddComponent<engine::Animation>();
    // Automatic play is off so that a playing clip can come only from the Play call below or from
    // the component.
    anim->setPlayAutomatically(false);
    for (const char* name : {"idle", "wave"}) {
        auto clip = engine::AnimationClip::Create(name, engine::AnimationWrapMode::Loop);
        clip->AddScale("", {{0, {1, 1, 1}}, {1.f, {2, 2, 2}}});
        anim->AddClip(clip);
    }
    // idle is already playing, so the test also shows that starting wave stops it.
    anim->Play("idle");
    auto* starter = go->AddComponent<PlayAnimationOnstart>();
    starter->m_anim = anim;
    starter->m_name = "wave";
    tw.step();
    EXPECT_TRUE(anim->IsPlaying("wave"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
}

}  // namespace

// A coin pickup asks for two rebuilds. When the grid would come out the same,
// its cells stay, and the lists and badges it leaves are as a rebuild leaves
// them; a price newly covered, a new table or a new worn skin rebuild it.
TEST_F(SkinPageTest, ARebuildThatWouldComeOutTheSameKeepsItsCells) {
    auto* tabs = ui->skinTag->GetComponent<SkinTagHandle>();
    ASSERT_NE(tabs, nullptr);
    Progress{.level = 5, .coins = 100}.apply();
    rebuild();
    CSCell* first = cell(18);
    ASSERT_NE(first, nullptr);
    // The Ref turns false once its cell is destroyed, which a plain pointer could not tell;
    // cell(18) is compared with it after the update.
    const engine::Ref<CSCell> kept(first);
    const std::vector<int> levelSkins = ui->LevSkinList;
    ASSERT_FALSE(levelSkins.empty());

    // Whatever else changed the outputs in between, the kept grid restores them.
    ui->LevSkinList.clear();
    ui->showFSkin = false;
    ui->UISkinTip->SetActive(false);
    tabs->tip1->SetActive(false);
    // Going from 100 to 120 crosses no price: skin 2's 100 was already covered and the next one is
    // 500.
    BaseManager::currentCoin = 120;
    page->isChange = false;
    page->UpdateCells(true, 5, true);
    EXPECT_EQ(cell(18), kept.get()) << "a coin count that covers no new price keeps the cells";
    EXPECT_EQ(cell(18)->now, 120) << "the coin cell still knows the balance";
    EXPECT_EQ(ui->LevSkinList, levelSkins);
    EXPECT_TRUE(ui->showFSkin);
    EXPECT_TRUE(shown(ui->UISkinTip));
    EXPECT_TRUE(shown(tabs->tip1));
    EXPECT_TRUE(page->isChange);

    struct Change {
        const char* what;
        std::function<void()> apply;
    } changes[] = {
        {"a price newly covered", [] { BaseManager::currentCoin = 500; }},
        {"another skin worn", [] { BaseManager::currentSkin = 1; }},
        {"a skin owned", [] { BaseManager::strSkin[13] = '1'; }},
        {"a new table",
         [this] { skinTable(std::string(kRows) + "20,1,1,0,9,0,0,0,0,0,SKIN_NAME_20,SKIN_DESC_LEVEL\n"); }},
    };
    // The changes add up: each rebuild starts from the state the one before left, and the checks
    // after the loop see 500 coins, skin 1 worn, 13 owned and row 20 present.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Taken anew each time, because the rebuild before destroyed the earlier cell.
        const engine::Ref<CSCell> before(cell(18));
        c.apply();
        rebuild();
        EXPECT_FALSE(before) << "the old cells went";
        ASSERT_NE(cell(18), nullptr);
    }
    EXPECT_EQ(cell(18)->coinText->color(), (engine::Color{1, 235.f / 255.f, 4.f / 255.f, 1}));
    EXPECT_TRUE(cell(13)->active);
    EXPECT_NE(cell(20), nullptr);
    EXPECT_TRUE(shown(cell(1)->selected));
}
