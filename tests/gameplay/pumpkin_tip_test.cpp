// The material tip of a pumpkin box in the shipped scene: it shows the
// picture of the skin the material is for, and goes after its time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "tests/gameplay/tower_fixture.h"
#include "tests/scene/game_scene_fixture.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

namespace {

class PumpkinTipTest : public scenetest::GameSceneTest {
protected:
    // Every box gives the outcome of one row; row 1 keeps a weight of 0.
    void onlyRow(int row) {
        std::string table = "id,rate\n";
        for (int r = 1; r <= 7; ++r) table += std::to_string(r) + "," + (r == row ? "100" : "0") + "\n";
        res = std::make_unique<gameplaytest::ResourceOverride>();
        res->write("pumpin.csv", table);
    }
    void startRun() {
        settledStart();
        LevelManager::go2Next = true;
        loadScene();
        ASSERT_EQ(LevelManager::stat, userstat::PLAYING);
    }
    engine::GameObject* tip() const { return ui->skinTip.get(); }
    std::string tipText() const { return ui->skinText->GetComponent<engine::Text>()->text(); }
    std::unique_ptr<gameplaytest::ResourceOverride> res;
};

TEST_F(PumpkinTipTest, TheTipShowsTheSkinsPicture) {
    struct Case {
        int row;
        const char* strSkin;  // skin 6 owned or not
        int skin;
        size_t sprite;
    };
    onlyRow(6);
    startRun();
    ASSERT_GE(ui->icons.size(), 9u);
    // Sprite 0 is the locked picture, and the skins' pictures differ from it.
    EXPECT_NE(ui->icons[7], ui->icons[0]);
    EXPECT_NE(ui->icons[8], ui->icons[0]);
    EXPECT_NE(ui->icons[7], ui->icons[8]);
    for (Case c : {Case{6, "10000000000000000000000011000000000000000000000000", 6, 7},
                   Case{6, "10000010000000000000000011000000000000000000000000", 7, 8}}) {
        SCOPED_TRACE(c.skin);
        BaseManager::strSkin = c.strSkin;
        BaseManager::skinMaterial.fill(0);
        tip()->SetActive(false);
        mc->pumpin();
        ASSERT_TRUE(tip()->activeSelf());
        EXPECT_EQ(BaseManager::skinMaterial[static_cast<size_t>(c.skin)], 1);
        EXPECT_EQ(ui->skinIcon->sprite(), ui->icons[c.sprite]);
        EXPECT_NE(tipText().find(c.skin == 6 ? "8" : "98"), std::string::npos) << tipText();
    }
}

TEST_F(PumpkinTipTest, TheTipGoesAfterItsTimeAndEachBoxStartsItAgain) {
    onlyRow(7);
    startRun();
    ASSERT_FLOAT_EQ(ui->skinTipTime, 2.6f);
    mc->pumpin();
    ASSERT_TRUE(tip()->activeSelf());
    seconds(2.0);
    EXPECT_TRUE(tip()->activeSelf());
    // A second box while it stands: its own full time from now.
    mc->pumpin();
    seconds(2.0);
    EXPECT_TRUE(tip()->activeSelf());
    EXPECT_NE(tipText().find("97"), std::string::npos) << tipText();
    seconds(0.8);
    EXPECT_FALSE(tip()->activeSelf());
    // And it comes again with the next box.
    mc->pumpin();
    EXPECT_TRUE(tip()->activeSelf());
    seconds(2.8);
    EXPECT_FALSE(tip()->activeSelf());
}

}  // namespace
