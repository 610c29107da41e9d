// The render server's lists, the backend seam and the sky setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Copies each frame into a vector owned by the test, because the backend itself is handed over to
// the server as a unique_ptr. It holds only a raw pointer, so no frame may be rendered once that
// vector is gone.
class RecordingBackend : public RenderBackend {
public:
    std::vector<RenderFrame>* frames;
    explicit RecordingBackend(std::vector<RenderFrame>* f) : frames(f) {}
    std::string name() const override { return "recording"; }
    void Render(const RenderFrame& frame) override { frames->push_back(frame); }
};

class RenderServerTest : public WorldTest {
protected:
    // Puts the null backend back, so the next test does not render into a vector that lived in
    // this one.
    void TearDown() override { RenderServer::setBackend(nullptr); }
};

TEST_F(RenderServerTest, LiveRenderersAreListedInOrder) {
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    auto* c = GameObject::Create("c")->AddComponent<MeshRenderer>();
    EXPECT_EQ(RenderServer::renderers(), (std::vector<Renderer*>{a, b, c}));

    // The list follows the order in which renderers were enabled, not the order of creation:
    // switching b off gives {a, c}, and switching it on again appends it, giving {a, c, b}.
    b->setEnabled(false);
    EXPECT_EQ(RenderServer::renderers(), (std::vector<Renderer*>{a, c}));
    b->setEnabled(true);
    EXPECT_EQ(RenderServer::renderers(), (std::vector<Renderer*>{a, c, b}));

    // An inactive object and a destroyed one both take their renderer off the list. The check
    // comes after a step, so it does not pin down whether Destroy acts at once or later in the
    // frame.
    a->gameObject()->SetActive(false);
    Destroy(c->gameObject());
    step();
    EXPECT_EQ(RenderServer::renderers(), (std::vector<Renderer*>{b}));
}

TEST_F(RenderServerTest, BackendGetsOneFrameEachRenderPhase) {
    std::vector<RenderFrame> frames;
    RenderServer::setBackend(std::make_unique<RecordingBackend>(&frames));
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    // Three steps must give three frames. frames[2] is the newest, so its number can be compared
    // with the current Time::frameCount().
    step(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].cameras, std::vector<Camera*>{cam});
    EXPECT_EQ(frames[2].renderers, std::vector<Renderer*>{r});
    EXPECT_EQ(frames[2].frame, Time::frameCount());
    EXPECT_EQ(RenderServer::backend().name(), "recording");
}

TEST_F(RenderServerTest, NullBackendCountsFrames) {
    // Passing null installs a NullRenderBackend and not an empty slot, so backend() can still
    // return a reference. Its count has to start at zero here for the exact 4 below to hold.
    RenderServer::setBackend(nullptr);
    GameObject::Create("r")->AddComponent<MeshRenderer>();
    step(4);
    auto* null = dynamic_cast<NullRenderBackend*>(&RenderServer::backend());
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(null->framesRendered(), 4);
    EXPECT_EQ(null->lastRendererCount(), 1);
    // No camera was created, which shows that a frame reaches the backend even when its camera
    // list is empty.
    EXPECT_EQ(null->lastCameraCount(), 0);
}

TEST_F(RenderServerTest, SkyIsASharedMaterialAndForgottenAtShutdown) {
    auto sky = Material::Create(shaders::SkyGradient, "Sky");
    RenderSettings::setSkybox(sky);
    // The colour is set after the material was handed over and read back through the settings, so
    // a copy taken by setSkybox would fail here.
    sky->SetColor("_Color2", Color::blue());
    EXPECT_EQ(RenderSettings::skybox()->GetColor("_Color2"), Color::blue());
    // The local sky still holds the material, so the null below means that Shutdown cleared the
    // setting, not that the material died.
    World::Get().Shutdown();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(RenderServerTest, ListsStayRightAcrossShutdown) {
    GameObject::Create("r")->AddComponent<MeshRenderer>();
    // Shutdown happens while a renderer is alive; its pointer must leave the list with the world.
    World::Get().Shutdown();
    EXPECT_TRUE(RenderServer::renderers().empty());
    std::vector<RenderFrame> frames;
    RenderServer::setBackend(std::make_unique<RecordingBackend>(&frames));
    GameObject::Create("r2")->AddComponent<MeshRenderer>();
    // Two steps must give exactly two frames: none would mean the render hook was not registered
    // again, four that it was registered twice.
    step(2);
    EXPECT_EQ(frames.size(), 2u) << "hooks come back once, after a shutdown";
}

TEST(Texture, PixelsAndSprites) {
    auto tex = std::make_shared<Texture2D>(4, 2, "icon");
    EXPECT_EQ(tex->GetPixel(0, 0), Color(0, 0, 0, 0));
    tex->Fill(Color::white());
    tex->SetPixel(3, 1, Color::red());
    tex->SetPixel(9, 9, Color::blue());  // outside: ignored
    EXPECT_EQ(tex->GetPixel(3, 1), Color::red());
    EXPECT_EQ(tex->GetPixel(99, 99), Color::red()) << "reads clamp to the edge";
    EXPECT_EQ(tex->GetPixels32().size(), 8u);
    // Pixel (3, 1) of a texture 4 wide sits at index 1 * 4 + 3 = 7.
    EXPECT_EQ(tex->GetPixels32()[7], (Color32{255, 0, 0, 255})) << "rows from the bottom";

    auto whole = Sprite::Create(tex);
    EXPECT_EQ(whole->rect(), (Rect{0, 0, 4, 2}));
    EXPECT_EQ(whole->uvRect(), Vector4(0, 0, 1, 1));
    // The part covers x from 2 to 4 of 4 pixels, so u runs from 0.5 to 1. uvRect holds two
    // corners, not a corner and a size. With 2 pixels per unit, the 2 by 2 pixels measure 1 by 1.
    auto part = Sprite::Create(tex, {2, 0, 2, 2}, {0, 0}, 2.f);
    EXPECT_EQ(part->uvRect(), Vector4(0.5f, 0, 1, 1));
    EXPECT_EQ(part->size(), Vector2(1, 1));

    testsupport::LogCapture log;
    // The rectangle would reach x = 2 + 5 = 7 in a texture 4 wide, so its width is cut to 4 - 2 =
    // 2.
    auto clipped = Sprite::Create(tex, {2, 0, 5, 2});
    EXPECT_EQ(clipped->rect(), (Rect{2, 0, 2, 2}));
    EXPECT_TRUE(log.contains("clipped"));
}

// A painted texture makes its pixels at the first use that needs them, once;
// its size, sprites and settings need none. Writing every pixel first leaves
// nothing to paint.
TEST(Texture, PixelsArePaintedAtTheFirstUseThatNeedsThemAndOnlyOnce) {
    using TexturePtr = std::shared_ptr<Texture2D>;
    const Color32 painted{10, 20, 30, 40}, red{255, 0, 0, 255};
    struct Case {
        const char* use;
        std::function<void(const TexturePtr&)> act;
        bool paints;         // whether the use itself paints
        Color32 pixelAfter;  // pixel (1, 0) afterwards
    };
    // Writing one pixel must paint first, since the other pixels keep their painted values.
    // Writing all of them, by SetPixels32 or Fill, leaves no painted value to keep, so the painter
    // is skipped.
    const std::vector<Case> cases = {
        {"size and settings", [](const TexturePtr& t) { t->setFilterMode(FilterMode::Point), t->Apply(); },
         false, painted},
        {"a sprite of it",
         [](const TexturePtr& t) {
             Sprite::Create(t, {1, 0, 2, 2});
         },
         false, painted},
        {"GetPixels32", [](const TexturePtr& t) { (void)t->GetPixels32(); }, true, painted},
        {"GetPixel", [](const TexturePtr& t) { (void)t->GetPixel(0, 0); }, true, painted},
        {"GetPixelBilinear", [](const TexturePtr& t) { (void)t->GetPixelBilinear(0.5f, 0.5f); }, true,
         painted},
        {"SetPixel of one", [](const TexturePtr& t) { t->SetPixel(0, 0, Color::red()); }, true, painted},
        {"SetPixels32 of all", [&](const TexturePtr& t) { t->SetPixels32(std::vector<Color32>(6, red)); },
         false, red},
        {"Fill", [](const TexturePtr& t) { t->Fill(Color::red()); }, false, red},
    };
    for (const Case& c : cases) {
        int runs = 0;
        auto tex = std::make_shared<Texture2D>(3, 2, "painted", [&](std::vector<Color32>& px, int w, int h) {
            ++runs;
            ASSERT_EQ(px.size(), static_cast<size_t>(w * h));
            EXPECT_EQ(px[0], (Color32{0, 0, 0, 0})) << "pixels start transparent black";
            std::fill(px.begin(), px.end(), painted);
        });
        EXPECT_EQ(tex->width(), 3);
        EXPECT_EQ(tex->height(), 2);
        // The counter is shared by all textures, so only its growth during this case means
        // anything.
        const uint64_t before = Texture2D::paintedCount();
        c.act(tex);
        EXPECT_EQ(runs, c.paints ? 1 : 0) << c.use;
        // A full write also counts as having pixels: for Fill, painted() is true and the counter
        // grows by one although the painter never ran.
        const bool hasPixels = c.paints || c.pixelAfter == red;
        EXPECT_EQ(tex->painted(), hasPixels) << c.use;
        EXPECT_EQ(Texture2D::paintedCount() - before, hasPixels ? 1u : 0u) << c.use;
        // This read makes the pixels for the cases that had none yet, so the checks of the use
        // itself must come before it. Index 1 is pixel (1, 0), which the single SetPixel at (0, 0)
        // leaves alone.
        EXPECT_EQ(tex->GetPixels32()[1], c.pixelAfter) << c.use;
        (void)tex->GetPixel(2, 1);
        EXPECT_EQ(runs, c.pixelAfter == painted ? 1 : 0) << c.use << ": the painter runs once at most";
    }
}

TEST_F(RenderServerTest, SpriteRendererStartsWithTheSharedSpriteMaterial) {
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    // Neither renderer was given a material, so both must have picked up the same one by
    // themselves.
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial()->shader(), shaders::Sprite);
    EXPECT_EQ(a->color(), Color::white());
    a->setColor({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(a->color().a, 0.5f);
}

}  // namespace
