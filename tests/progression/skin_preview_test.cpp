// The single-skin preview: progress bar, claim button and icons by the
// values it was opened with, the claims by unlock kind, and the small close
// handlers of the skin screen.
#include <ostream>

#include "progression/HideSkinUI.h"
#include "progression/ShowSkin.h"
#include "progression/SkinUIHandle.h"
#include "tests/ui/skin_offers_fixture.h"

using engine::PlayerPrefs;
using skinofferstest::SkinOffersTest;

namespace {

// These tests open the preview with ui->showSkin(id, type, now, need, desc) and then read the
// ShowSkin component on UISKINSHOW, or call its gotskin() directly. The fourth argument serves
// both as the progress target and as the price of a coin claim.
class SkinPreviewTest : public SkinOffersTest {
protected:
    ShowSkin* preview() const { return ui->UISKINSHOW->GetComponent<ShowSkin>(); }
    // A reference that is not set counts as hidden, the same as an inactive object. Only the
    // object's own flag is read, so a hidden parent does not make it false.
    static bool shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
};

// One opening of the preview. The field bar is the expected state of three things at once: the
// bar, the rate text and the unlock icon.
struct OpenCase {
    const char* what;
    int now, need;
    bool owned;
    bool bar;
    float fill;
    bool claim;
};

// GoogleTest finds this overload through the argument's namespace and uses the case name in its
// messages instead of dumping the struct's bytes.
void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.what;
}

class PreviewOpenTest : public SkinPreviewTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(PreviewOpenTest, BarRateClaimAndLockFollowTheProgress) {
    const OpenCase c = GetParam();
    // Ownership and coins are set before the opening, because the claim button and the coin text
    // are expected to reflect them as soon as showSkin returns.
    BaseManager::SetSkinData(8, c.owned);
    BaseManager::currentCoin = 321;
    ui->showSkin(8, 1, c.now, c.need, "desc");
    ShowSkin* p = preview();
    EXPECT_EQ(shown(p->BAR), c.bar);
    EXPECT_EQ(p->RATETEXT->gameObject()->activeSelf(), c.bar);
    EXPECT_EQ(shown(p->UNLOCKICON), c.bar);
    EXPECT_EQ(shown(p->GOTBTN), c.claim);
    // The text is checked even when its object is hidden, so a full 5 of 5 still has to read
    // "5/5".
    EXPECT_EQ(p->RATETEXT->text(), std::to_string(c.now) + "/" + std::to_string(c.need));
    // 3 of 5 gives 0.6. With 0 of 0 the fill must be 0; an unguarded float division would give NaN
    // and fail this check.
    EXPECT_NEAR(p->BARIMG->fillAmount(), c.fill, 1e-6f);
    EXPECT_EQ(p->COIN->text(), "321");
    EXPECT_TRUE(ui->UISKINSHOW->activeSelf());
}

// The second and third rows differ only in ownership, which takes the claim button away but leaves
// the bar hidden. The last row shows that a target of 0 gives neither a bar nor a claim. The names
// become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, PreviewOpenTest,
                         ::testing::Values(OpenCase{"ThreeOfFive", 3, 5, false, true, 0.6f, false},
                                           OpenCase{"FiveOfFive", 5, 5, false, false, 1.f, true},
                                           OpenCase{"FiveOfFiveOwned", 5, 5, true, false, 1.f, false},
                                           OpenCase{"NoneOfNone", 0, 0, false, false, 0.f, false}),
                         [](const ::testing::TestParamInfo<OpenCase>& info) { return info.param.what; });

// The progress is a full 1 of 1 in every round, so only the type can change the icon.
TEST_F(SkinPreviewTest, TheAdvertIconMarksTheFreeKinds) {
    for (int type : {0, 1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(type);
        ui->showSkin(8, type, 1, 1, "");
        EXPECT_EQ(shown(preview()->ADICON), type == 0 || type == 4 || type == 6);
    }
}

TEST_F(SkinPreviewTest, AFreeClaimOwnsWearsAndClosesThePreview) {
    for (int type : {0, 4, 6}) {
        SCOPED_TRACE(type);
        // The ids are 10, 14 and 16, a different skin each round, so an earlier claim cannot make
        // the next one already owned.
        const int id = 10 + type;
        // The counter keeps growing over the rounds, so each claim is measured against the value
        // just before it.
        const int ads = counter("finish_ads_0");
        ui->showSkin(id, type, 2, 2, "");
        preview()->gotskin();
        EXPECT_TRUE(BaseManager::hasGotSkin(id));
        EXPECT_EQ(BaseManager::currentSkin, id);
        EXPECT_EQ(PlayerPrefs::GetInt("currentSkin", -1), id);
        EXPECT_EQ(counter("finish_ads_0"), ads + 1);
        EXPECT_FALSE(ui->UISKINSHOW->activeSelf());
    }
}

// The price of 80 comes off the 100 coins and leaves 20, both in memory and in the saved
// preferences.
TEST_F(SkinPreviewTest, ACoinClaimPaysThePrice) {
    BaseManager::currentCoin = 100;
    ui->showSkin(30, 5, 80, 80, "");
    preview()->gotskin();
    EXPECT_EQ(BaseManager::currentCoin, 20);
    EXPECT_EQ(PlayerPrefs::GetInt("currentCoin", -1), 20);
    EXPECT_TRUE(BaseManager::hasGotSkin(30));
    EXPECT_EQ(BaseManager::currentSkin, 30);
    EXPECT_FALSE(ui->UISKINSHOW->activeSelf());
}

TEST_F(SkinPreviewTest, ClaimsThatDoNothingLeaveThePreviewOpen) {
    // Each row blocks the claim for a different reason. With 50 coins a price of 80 is too high,
    // and a price of -1 must not be subtracted, which would raise the balance to 51. The last row
    // is a free kind that is refused only because the skin is owned.
    struct Case {
        const char* what;
        int id, type, price;
        bool owned;
    } cases[] = {
        {"too few coins", 30, 5, 80, false},
        {"a coin skin without a price", 31, 5, -1, false},
        {"a kind with no claim", 32, 2, 1, false},
        {"already owned", 33, 0, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BaseManager::currentCoin = 50;
        BaseManager::SetSkinData(c.id, c.owned);
        // The worn skin carries over from earlier rounds, so the check compares with the value
        // before the claim rather than with a fixed id.
        const int worn = BaseManager::currentSkin;
        const int ads = counter("finish_ads_0");
        ui->showSkin(c.id, c.type, 1, c.price, "");
        // Calling gotskin() directly bypasses the button, so the refusal has to come from the
        // claim itself and not from a hidden button.
        preview()->gotskin();
        EXPECT_EQ(BaseManager::currentCoin, 50);
        EXPECT_EQ(BaseManager::hasGotSkin(c.id), c.owned);
        EXPECT_EQ(BaseManager::currentSkin, worn);
        EXPECT_EQ(counter("finish_ads_0"), ads);
        EXPECT_TRUE(ui->UISKINSHOW->activeSelf());
    }
}

TEST_F(SkinPreviewTest, TheClaimButtonInTheSceneClaims) {
    ui->showSkin(14, 0, 3, 3, "");
    step(2);
    // Unlike the direct calls above, this depends on the button being shown, which 3 of 3
    // provides, and on its click being wired to the claim.
    tapOn(preview()->GOTBTN.get());
    EXPECT_TRUE(BaseManager::hasGotSkin(14));
    EXPECT_FALSE(ui->UISKINSHOW->activeSelf());
}

TEST_F(SkinPreviewTest, TheSkinScreensCloseHandlerShowsTheHudOnlyDuringARun) {
    engine::GameObject* root = engine::GameObject::Create("SkinGoRoot", ui->transform());
    // The panel hangs under secondFuncBox, not under the skin root, so the handler has to hide it
    // separately from the root.
    engine::GameObject* panel = engine::GameObject::Create("panel", ui->secondFuncBox->transform());
    auto* handle = root->AddComponent<SkinUIHandle>();
    // The component is created here rather than loaded with a scene, so its root reference must be
    // set by hand.
    handle->SkinGoRoot = root;
    struct Case {
        userstat stat;
        bool hud;
        bool menu;
    } cases[] = {
        {userstat::PLAYING, true, false}, {userstat::DEAD, true, false}, {userstat::WAITTING, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stat));
        LevelManager::stat = c.stat;
        // Each round starts from the opposite of what closing should leave: root and panel on,
        // both screens off. A screen that is on afterwards was therefore turned on by the handler.
        root->SetActive(true);
        panel->SetActive(true);
        ui->gameScence->SetActive(false);
        ui->mainScence->SetActive(false);
        handle->ColseSkinUI();
        EXPECT_EQ(ui->gameScence->activeSelf(), c.hud);
        EXPECT_EQ(ui->mainScence->activeSelf(), c.menu);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_FALSE(root->activeSelf());
    }
}

TEST_F(SkinPreviewTest, HideSkinUIHidesThePanelTwoLevelsUp) {
    engine::GameObject* panel = engine::GameObject::Create("panel");
    engine::GameObject* frame = engine::GameObject::Create("frame", panel->transform());
    engine::GameObject* button = engine::GameObject::Create("close", frame->transform());
    // From "close" the parent is "frame" and the grandparent is "panel". Only the panel's own flag
    // changes; the frame keeps its flag although its parent is now off.
    button->AddComponent<HideSkinUI>()->OnClick();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(frame->activeSelf());
    // At the top there is nothing to hide.
    engine::GameObject* lone = engine::GameObject::Create("lone");
    lone->AddComponent<HideSkinUI>()->OnClick();
    EXPECT_TRUE(lone->activeSelf());
}

}  // namespace
