// The scene's pictures are made in code and painted the first time they are
// drawn, once a run: a headless run paints none, and the next level's load
// makes no new picture and paints nothing that was drawn before.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/window/frontend.h"
#include "tests/scene/game_scene_fixture.h"

namespace scenetest {
namespace {

using engine::Texture2D;

class ScenePicturesTest : public GameSceneTest {
protected:
    // Every texture that an image of the scene holds, shown or not, and the
    // card backgrounds that the gift shop's cells take.
    std::set<const Texture2D*> sceneTextures() {
        std::set<const Texture2D*> out;
        for (engine::Image* image : engine::FindObjectsOfType<engine::Image>(true))
            if (image->sprite() && image->sprite()->texture()) out.insert(image->sprite()->texture().get());
        for (const auto& sprite : UIManager::Instance()->UIIMGS)
            if (sprite && sprite->texture()) out.insert(sprite->texture().get());
        return out;
    }
    // The load after a win: the run starts at once with the next level.
    void nextLevelLoad(int frames) {
        LevelManager::go2Next = true;
        loadScene(frames);
    }
};

TEST_F(ScenePicturesTest, AHeadlessRunPaintsNoPicture) {
    settledStart();
    const uint64_t before = Texture2D::paintedCount();
    loadScene(30);
    // The shop's cells come from templates as it opens.
    click(engine::GameObject::Find("giftShopButton"));
    seconds(1);
    nextLevelLoad(30);
    seconds(2);
    EXPECT_FALSE(sceneTextures().empty());
    EXPECT_EQ(Texture2D::paintedCount(), before) << "nothing is drawn, so nothing is painted";
}

TEST_F(ScenePicturesTest, TheNextLevelLoadMakesNoNewPictureAndPaintsNothingDrawnBefore) {
    settledStart();
    engine::window::FrontendOptions o;
    o.target = engine::window::FrontendOptions::Target::Offscreen;
    o.width = 360;
    o.height = 640;
    auto frontend = engine::window::Frontend::Open(o);
    if (!frontend) GTEST_SKIP() << "no offscreen OpenGL here";

    nextLevelLoad(5);
    const std::set<const Texture2D*> first = sceneTextures();
    const uint64_t afterFirstFrames = Texture2D::paintedCount();
    for (int load = 0; load < 2; ++load) {
        nextLevelLoad(5);
        EXPECT_EQ(sceneTextures(), first) << "load " << load << ": every picture, tints too, is the same one";
        EXPECT_EQ(Texture2D::paintedCount(), afterFirstFrames)
            << "load " << load << ": the same screen shows the same, already painted, pictures";
    }
}

}  // namespace
}  // namespace scenetest
