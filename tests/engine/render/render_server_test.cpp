// The render server's lists, the backend seam and the sky setting.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

class RecordingBackend : public RenderBackend {
  public:
    std::vector<RenderFrame>* frames;
    explicit RecordingBackend(std::vector<RenderFrame>* f) : frames(f) {}
    std::string name() const override { return "recording"; }
    void Render(const RenderFrame& frame) override { frames->push_back(frame); }
};

class RenderServerTest : public WorldTest {
  protected:
    void TearDown() override { RenderServer::setBackend(nullptr); }
};

TEST_F(RenderServerTest, LiveRenderersAreListedInOrder) {
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    auto* c = GameObject::Create("c")->AddComponent<MeshRenderer>();
    EXPECT_EQ(RenderServer::renderers(), (std::vector<Renderer*>{a, b, c}));

    b->setEnabled(false);
    EXPECT_EQ(RenderServer::renderers(), (std::vector<Renderer*>{a, c}));
    b->setEnabled(true);
    EXPECT_EQ(RenderServer::renderers(), (std::vector<Renderer*>{a, c, b}));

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
    step(3);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2].cameras, std::vector<Camera*>{cam});
    EXPECT_EQ(frames[2].renderers, std::vector<Renderer*>{r});
    EXPECT_EQ(frames[2].frame, Time::frameCount());
    EXPECT_EQ(RenderServer::backend().name(), "recording");
}

TEST_F(RenderServerTest, NullBackendCountsFrames) {
    RenderServer::setBackend(nullptr);
    GameObject::Create("r")->AddComponent<MeshRenderer>();
    step(4);
    auto* null = dynamic_cast<NullRenderBackend*>(&RenderServer::backend());
    ASSERT_NE(null, nullptr);
    EXPECT_EQ(null->framesRendered(), 4);
    EXPECT_EQ(null->lastRendererCount(), 1);
    EXPECT_EQ(null->lastCameraCount(), 0);
}

TEST_F(RenderServerTest, SkyIsASharedMaterialAndForgottenAtShutdown) {
    auto sky = Material::Create(shaders::SkyGradient, "Sky");
    RenderSettings::setSkybox(sky);
    sky->SetColor("_Color2", Color::blue());
    EXPECT_EQ(RenderSettings::skybox()->GetColor("_Color2"), Color::blue());
    World::Get().Shutdown();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST_F(RenderServerTest, ListsStayRightAcrossShutdown) {
    GameObject::Create("r")->AddComponent<MeshRenderer>();
    World::Get().Shutdown();
    EXPECT_TRUE(RenderServer::renderers().empty());
    std::vector<RenderFrame> frames;
    RenderServer::setBackend(std::make_unique<RecordingBackend>(&frames));
    GameObject::Create("r2")->AddComponent<MeshRenderer>();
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
    EXPECT_EQ(tex->GetPixels32()[7], (Color32{255, 0, 0, 255})) << "rows from the bottom";

    auto whole = Sprite::Create(tex);
    EXPECT_EQ(whole->rect(), (Rect{0, 0, 4, 2}));
    EXPECT_EQ(whole->uvRect(), Vector4(0, 0, 1, 1));
    auto part = Sprite::Create(tex, {2, 0, 2, 2}, {0, 0}, 2.f);
    EXPECT_EQ(part->uvRect(), Vector4(0.5f, 0, 1, 1));
    EXPECT_EQ(part->size(), Vector2(1, 1));

    testsupport::LogCapture log;
    auto clipped = Sprite::Create(tex, {2, 0, 5, 2});
    EXPECT_EQ(clipped->rect(), (Rect{2, 0, 2, 2}));
    EXPECT_TRUE(log.contains("clipped"));
}

TEST_F(RenderServerTest, SpriteRendererStartsWithTheSharedSpriteMaterial) {
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial()->shader(), shaders::Sprite);
    EXPECT_EQ(a->color(), Color::white());
    a->setColor({1, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(a->color().a, 0.5f);
}

}  // namespace
