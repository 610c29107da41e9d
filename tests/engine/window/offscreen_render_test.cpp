// Frames drawn offscreen (EGL, no display) and read back at known pixels.
#include <cmath>

#include "engine/render/particle_system.h"
#include "tests/engine/window/scene_kit.h"

namespace windowtest {
namespace {

// The gradient sky's colour for a camera at rest looking along +Z with a
// 60 degree field of view: blended by how far up the pixel's view ray points.
Rgb skyAt(int px, int py, int w, int h, const Color& bottom, const Color& top, float exponent) {
    // Half the 60 degree vertical field of view: at distance 1 the view reaches t, about 0.577,
    // above and below the axis, and t * aspect to either side.
    float t = std::tan(30.f * Mathf::Deg2Rad);
    float aspect = static_cast<float>(w) / h;
    // The 0.5 takes the pixel's centre before scaling to -1..1. Row 320 of 640 gives 0.0016, so a
    // ray there is almost level.
    Vector3 ray((2.f * (px + 0.5f) / w - 1.f) * t * aspect, (2.f * (py + 0.5f) / h - 1.f) * t, 1.f);
    // Turns the unit ray's height, -1..1, into a blend factor, 0..1, with a level ray at 0.5. The
    // frame's edges are not the pure end colours: pixel (345, 5) on a 360 x 640 frame has a ray
    // height of -0.48, so the factor is about 0.26.
    float up = Normalized(ray).y * 0.5f + 0.5f;
    return rgbOf(Color::Lerp(bottom, top, std::pow(up, exponent)));
}

class OffscreenRenderTest : public FrameTest {};

TEST_F(OffscreenRenderTest, KnownSceneLandsOnKnownPixels) {
    const Color bottom(1.f, 0.4f, 0.f), top(0.f, 0.2f, 1.f);
    auto sky = Material::Create(shaders::SkyGradient);
    sky->SetColor("_Color1", bottom);
    sky->SetColor("_Color2", top);
    sky->SetFloat("_Exponent", 1.f);
    RenderSettings::setSkybox(sky);
    mainCamera();

    // At 10 units a 2-unit square is 111 pixels wide on this 360 x 640 frame.
    meshObject("green", squareMesh(), colored(shaders::Unlit, Color::green()), {0, 2, 0});
    // With a black base colour the lighting adds nothing, so the pixel read later shows the
    // emission alone: 0.5 * 255 rounds to 128.
    auto glow = colored(shaders::Standard, Color::black());
    glow->SetColor("_EmissionColor", Color(1.f, 0.5f, 0.f));
    meshObject("glow", squareMesh(), glow, {-2, -3, 0});
    meshObject("lit", squareMesh(), colored(shaders::Standard, Color::white()), {2, -3, 0});
    auto glass = colored(shaders::Unlit, Color(1, 0, 0, 0.5f));
    glass->setRenderQueue(3000);
    // One unit nearer the camera, so 61.6 pixels a unit instead of 55.4. The glass covers x
    // 149..272 while the green square covers x 125..235: x 226 sees both and x 135 sees plain
    // green.
    meshObject("glass", squareMesh(), glass, {0.5f, 2, -1});

    // The reference size equals the frame size, so one canvas unit is one pixel, and a position
    // counts from the centre (180, 320). The plain image at (-90, -250) is therefore centred on
    // pixel (90, 70).
    Canvas* canvas = pixelCanvas({360, 640});
    uiRect("plain", canvas->transform(), {-90, -250}, {100, 40})
        ->gameObject()
        ->AddComponent<Image>()
        ->setColor(Color::yellow());
    auto tex = std::make_shared<Texture2D>(2, 1, "halves");
    tex->SetPixel(0, 0, Color::red());
    tex->SetPixel(1, 0, Color::white());
    // Point sampling keeps the two texels as flat red and white halves with no blend between them.
    tex->setFilterMode(FilterMode::Point);
    tex->Apply();
    auto* filled =
        uiRect("filled", canvas->transform(), {90, -250}, {100, 40})->gameObject()->AddComponent<Image>();
    filled->setSprite(Sprite::Create(tex));
    filled->setType(Image::Type::Filled);
    filled->setFillMethod(Image::FillMethod::Horizontal);
    // The rect covers x 220..320, so half a horizontal fill from the left ends at x 270. The
    // checks read x 235 inside the filled part and x 305 beyond it.
    filled->setFillAmount(0.5f);
    auto* label =
        uiRect("label", canvas->transform(), {0, 190}, {300, 60})->gameObject()->AddComponent<Text>();
    label->setText("HI");
    label->setFontSize(40);
    label->setColor(Color::white());
    label->setAlignment(TextAnchor::MiddleCenter);
    auto* rich = uiRect("rich", canvas->transform(), {0, 260}, {300, 60})->gameObject()->AddComponent<Text>();
    // No colour is set on this label, so the tag has to override the component's own default. The
    // last check of this test looks for that default in the same box.
    rich->setText("<color=#00ff00>GG</color>");
    rich->setFontSize(40);
    rich->setAlignment(TextAnchor::MiddleCenter);

    frame();
    // The pixel coordinates below are worked out for exactly this size, so a different one stops
    // the test before it reads them.
    ASSERT_EQ(width, 360);
    ASSERT_EQ(height, 640);

    // Sky: _Color1 at the bottom, _Color2 at the top.
    for (int y : {5, 320, 634})
        EXPECT_TRUE(near(at(345, y), skyAt(345, y, 360, 640, bottom, top, 1), 3)) << y;
    // At 55.4 pixels a unit the square's centre, two units up, lies at (180, 431). This pixel is
    // near its left edge, clear of the glass.
    EXPECT_TRUE(near(at(135, 420), {0, 255, 0}, 2)) << "unlit green square";
    EXPECT_TRUE(near(at(69, 154), {255, 128, 0}, 2)) << "emission on a black lit square";
    const DirectionalLight& sun = frontend->renderer()->light();
    // The square's normal is -Z. The dot product with the direction back to the sun gives the
    // diffuse share, and the max drops a sun that stands behind the square.
    float diffuse = std::max(0.f, Dot(Vector3(0, 0, -1), -Normalized(sun.direction)));
    // The square is white, so its colour is just the light that reaches it. rgbOf clamps a sum
    // above 1 to 255.
    Color lit = RenderSettings::ambientLight() + sun.color * (sun.intensity * diffuse);
    EXPECT_TRUE(near(at(291, 154), rgbOf(lit), 3)) << "one directional light and the ambient";
    // Half of red plus half of what lies behind gives 128, 128, 0 only if the green square is in
    // the frame before the glass is blended.
    EXPECT_TRUE(near(at(226, 443), {128, 128, 0}, 3)) << "half-transparent red over green";

    EXPECT_TRUE(near(at(90, 70), {255, 235, 4}, 2)) << "plain image";
    EXPECT_TRUE(near(at(235, 70), {255, 0, 0}, 2)) << "the filled half shows the sprite's left texel";
    EXPECT_TRUE(near(at(305, 70), skyAt(305, 70, 360, 640, bottom, top, 1), 3))
        << "the unfilled half is empty";
    // The box is the label's rect: centre y 320 + 190 = 510, 30 pixels to each side. Soft glyph
    // edges fall outside the tolerance, so the limit of 150 counts solid pixels and leaves the
    // glyph shapes open.
    EXPECT_GT(count(30, 480, 330, 540, {255, 255, 255}, 40), 150) << "white glyphs of the label";
    EXPECT_GT(count(30, 550, 330, 610, {0, 255, 0}, 40), 150) << "the rich-text colour";
    // The sky cannot be counted by mistake here: its blue is near 180 at this height, far above
    // the 90 that the tolerance admits.
    EXPECT_EQ(count(30, 550, 330, 610, {50, 50, 50}, 40), 0) << "no glyph in the label's own grey";
}

TEST_F(OffscreenRenderTest, CameraViewportRectsSplitTheScreen) {
    meshObject("green", squareMesh(0.5f), colored(shaders::Unlit, Color::green()), {0, 0, 0});
    Camera* left = mainCamera(CameraClearFlags::SolidColor);
    left->setBackgroundColor(Color::red());
    // Rects are fractions of the screen: this one is pixels 0..180 and the right camera's is
    // 180..360.
    left->setRect({0, 0, 0.5f, 1});
    Camera* right = mainCamera(CameraClearFlags::SolidColor);
    right->setBackgroundColor(Color::blue());
    right->setRect({0.5f, 0, 0.5f, 1});
    frame();
    EXPECT_TRUE(near(at(20, 600), {255, 0, 0}, 1));
    EXPECT_TRUE(near(at(340, 600), {0, 0, 255}, 1));
    // The square sits in the middle of each half, at that half's own aspect.
    EXPECT_TRUE(near(at(90, 320), {0, 255, 0}, 1));
    EXPECT_TRUE(near(at(270, 320), {0, 255, 0}, 1));
    // Three pixels to each side of the seam show the two backgrounds meeting at x 180. The squares
    // end well before it, about 28 pixels from x 90 and x 270.
    EXPECT_TRUE(near(at(180 - 3, 320), {255, 0, 0}, 1));
    EXPECT_TRUE(near(at(180 + 3, 320), {0, 0, 255}, 1));

    // A rect pushed past the left edge keeps its projection and is cut at the edge.
    right->gameObject()->SetActive(false);
    // The rect now spans pixels -90..90 with its centre at x 0, so the square covers about
    // -28..28. Refitting the view to the visible 0..90 would centre the square on x 45 instead,
    // and both x 2 and x 60 would show the other colour.
    left->setRect({-0.25f, 0, 0.5f, 1});
    frame();
    EXPECT_TRUE(near(at(2, 320), {0, 255, 0}, 1)) << "the rect's centre is the screen's left edge";
    EXPECT_TRUE(near(at(60, 320), {255, 0, 0}, 1));
    EXPECT_TRUE(near(at(200, 320), {0, 0, 0}, 1)) << "no camera draws there";
}

TEST_F(OffscreenRenderTest, HigherDepthCameraDrawsOnTopAndDepthOnlyKeepsColour) {
    Camera* back = mainCamera(CameraClearFlags::SolidColor);
    back->setBackgroundColor(Color::blue());
    // This camera clears depth and leaves colour alone, so what the back camera drew stays visible
    // wherever the front one draws nothing.
    Camera* front = mainCamera(CameraClearFlags::Depth);
    front->setDepth(1);
    // Three units at 55.4 pixels each move the square 166 pixels left in this view, to about x 14.
    // The single object thus appears twice in the frame.
    front->transform()->setPosition({3, 0, -10});  // sees the square shifted left
    meshObject("green", squareMesh(0.5f), colored(shaders::Unlit, Color::green()), {0, 0, 0});
    frame();
    EXPECT_TRUE(near(at(180, 320), {0, 255, 0}, 1)) << "the back camera's square";
    EXPECT_TRUE(near(at(180 - 166, 320), {0, 255, 0}, 1))
        << "the front camera's square over the back's clear";
    EXPECT_TRUE(near(at(100, 600), {0, 0, 255}, 1));
}

TEST_F(OffscreenRenderTest, SpritesAndParticlesDraw) {
    Camera* cam = mainCamera(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(Color::black());
    auto tex = std::make_shared<Texture2D>(100, 100, "white");
    tex->Fill(Color::white());
    tex->Apply();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->transform()->setPosition({0, 2, 0});
    sprite->setSprite(Sprite::Create(tex));
    sprite->setColor(Color(1, 0, 1));

    GameObject* fx = GameObject::Create("fx");
    fx->transform()->setPosition({0, -2, 0});
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main().startSpeed = 0;
    ps->main().startSize = 2;
    ps->main().startLifetime = 10;
    ps->main().startColor = Color::blue();
    // No steady rate and a burst of one give exactly one particle. With zero speed it stays at the
    // emitter, and its ten second lifetime outlasts the two frames.
    ps->emission().rateOverTime = 0;
    ps->emission().burstCount = 1;
    fx->AddComponent<ParticleSystemRenderer>()->setSharedMaterial(Material::Create(shaders::ParticlesAlpha));
    ps->Play();
    frame(2);
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_TRUE(near(at(180, 320 + 111), {255, 0, 255}, 2)) << "the sprite's quad, tinted";
    EXPECT_TRUE(near(at(180, 320 - 111), {0, 0, 255}, 12)) << "the particle's centre";
    // A particle of size 2 reaches 55 pixels from its centre, so 50 pixels out is still inside the
    // quad. Black there shows that the spot fades and is not a filled square.
    EXPECT_TRUE(near(at(180 + 50, 320 - 111), {0, 0, 0}, 8)) << "a round spot, faded at its rim";
    EXPECT_GT(frontend->renderer()->lastStats().quads, 0);
}

TEST_F(OffscreenRenderTest, EditedMeshesAndTexturesShowTheirNewData) {
    Camera* cam = mainCamera(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(Color::black());
    auto mesh = squareMesh(0.5f);
    auto tex = std::make_shared<Texture2D>(1, 1);
    tex->Fill(Color::red());
    tex->Apply();
    // A white tint leaves the texture's colour unchanged, so the pixels read are the texels.
    auto mat = colored(shaders::Unlit, Color::white());
    mat->setMainTexture(tex);
    meshObject("sq", mesh, mat, {0, 0, 0});
    frame();
    EXPECT_TRUE(near(at(180, 320), {255, 0, 0}, 1));
    EXPECT_TRUE(near(at(180 + 80, 320), {0, 0, 0}, 1));

    // The same mesh and texture objects are edited after they have been drawn once, so data kept
    // from the first frame would show up as a small red square. Half the side grows from 28 to 83
    // pixels, which takes in the pixel at 80.
    std::vector<Vector3> v = mesh->vertices();
    for (auto& p : v) p *= 3.f;
    mesh->setVertices(v);
    tex->Fill(Color::green());
    tex->Apply();
    frame();
    EXPECT_TRUE(near(at(180 + 80, 320), {0, 255, 0}, 1)) << "the bigger mesh in the new colour";
}

TEST_F(OffscreenRenderTest, ManySectorsOfOneMeshDrawInOneCall) {
    Camera* cam = mainCamera(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(Color::black());
    auto mesh = squareMesh(0.1f);
    auto a = colored(shaders::Standard, Color::red());
    auto b = colored(shaders::Standard, Color::blue());
    for (int i = 0; i < 40; ++i) {
        MeshRenderer* r = meshObject("s" + std::to_string(i), mesh, i % 2 ? a : b, {i * 0.1f - 2.f, 0, 0});
        // Index 7 is odd and would share red. Taking its own material makes a third one in the
        // row, and the single draw call expected below has to carry all three colours.
        if (i == 7) r->material()->setColor(Color::green());  // its own copy, still the same mesh
    }
    frame();
    // The row runs from about -2.1 to 2.0 units, at most 117 pixels from the centre, so all 40
    // squares are in view.
    EXPECT_EQ(frontend->renderer()->lastStats().meshInstances, 40);
    EXPECT_EQ(frontend->renderer()->lastStats().drawCalls, 1);
}

TEST_F(OffscreenRenderTest, ScreenSizeChangesResizeTheFrame) {
    mainCamera(CameraClearFlags::SolidColor);
    frame();
    EXPECT_EQ(width, 360);
    // The frontend is not told directly: the next frame has to pick up the new size from Screen,
    // and width and height come from the read-back.
    Screen::SetResolution(200, 300);
    frame();
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 300);
}

}  // namespace
}  // namespace windowtest

namespace windowtest {
namespace {

TEST_F(FrameTest, ANewFrontendTakesOverFromTheOldOne) {
    Camera* cam = mainCamera(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(Color::red());
    // The first frame puts the old frontend to use before it is replaced. The world and its camera
    // carry on through the switch.
    frame();
    // The new one opens while the old one still lives, then the old one goes.
    openFrontend(200, 300);
    frame();
    EXPECT_EQ(width, 200);
    EXPECT_TRUE(near(at(100, 150), {255, 0, 0}, 1));
    // openFrontend assigns the new frontend over the old, so the old one is destroyed after the
    // new one has opened. Its destruction must leave the new renderer registered as the backend.
    EXPECT_EQ(frontend->renderer(), &RenderServer::backend());
}

}  // namespace
}  // namespace windowtest
