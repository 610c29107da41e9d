// Closing the free-skin offer: the panel goes, its tip stays only while the
// offer stands.
#include <gtest/gtest.h>

#include "tests/ui/dialogs_fixture.h"

using dialogstest::DialogsTest;

namespace {

// Runs closeFreeSkin over a table of offers and checks the panel and its tip after each one. The
// first row meets every condition, and each later row breaks one of them: an empty candidate list,
// a chosen skin of -1, skin 0, or no video ready.
TEST_F(DialogsTest, ClosingTheFreeSkinOfferKeepsTheTipOnlyWhileItStands) {
    struct Case {
        const char* what;
        std::vector<int> candidates;
        int unlockSkin;
        bool videoReady;
        bool tipShown;
    } cases[] = {
        {"every condition holds", {3, 7}, 3, true, true}, {"no candidate", {}, 3, true, false},
        {"no skin chosen", {3}, -1, true, false},         {"skin 0 is never offered", {0}, 0, true, false},
        {"no video ready", {3}, 3, false, false},
    };
    ui->UIFreeSkin = engine::GameObject::Create("UIFreeSkin", ui->transform());
    ui->UIFreeSkinTip = engine::GameObject::Create("UIFreeSkinTip", ui->transform());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scriptReady("loop", "", c.videoReady);
        ui->LevSkinList = c.candidates;
        ui->unlockSkin = c.unlockSkin;
        ui->UIFreeSkin->SetActive(true);
        // The tip starts in the opposite state to the expected one, so a close that left it alone
        // would fail.
        ui->UIFreeSkinTip->SetActive(!c.tipShown);
        ui->closeFreeSkin();
        EXPECT_FALSE(ui->UIFreeSkin->activeSelf());
        EXPECT_EQ(ui->UIFreeSkinTip->activeSelf(), c.tipShown);
    }
}

}  // namespace
