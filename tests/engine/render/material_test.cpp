// Shared materials against per-renderer copies, and property defaults.
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "tests/support/test_world.h"

using namespace engine;
using testsupport::WorldTest;

namespace {

// Separates the two ways to reach a renderer's material: sharedMaterial() hands out the object
// that other renderers may use too, while material() replaces it with a private copy on first use.
// The fixture builds renderers around a given material, and the tests change one side and look for
// the effect on the other. The remaining tests need no world and check a Material alone: which
// properties a shader brings, how unknown names and shaders behave, and that a clone is
// independent.
class MaterialTest : public WorldTest {
  protected:
    MeshRenderer* makeRenderer(const char* name, std::shared_ptr<Material> m) {
        auto* go = GameObject::Create(name);
        go->AddComponent<MeshFilter>();
        auto* r = go->AddComponent<MeshRenderer>();
        // A null material is allowed here, and two tests start that way.
        r->setSharedMaterial(std::move(m));
        return r;
    }
};

TEST_F(MaterialTest, ChangeToSharedMaterialShowsOnEveryUser) {
    auto shared = Material::Create(shaders::Standard, "Layer");
    auto* a = makeRenderer("a", shared);
    auto* b = makeRenderer("b", shared);
    auto* c = makeRenderer("c", shared);

    // Set by property name but read below through color(), so both must reach the same value.
    shared->SetColor("_Color", Color::red());

    for (auto* r : {a, b, c}) {
        EXPECT_EQ(r->sharedMaterial(), shared);
        EXPECT_EQ(r->sharedMaterial()->color(), Color::red());
    }
}

TEST_F(MaterialTest, MaterialCopiesOnceAndStopsFollowingTheShared) {
    auto shared = Material::Create(shaders::Standard, "Layer");
    shared->setColor(Color::green());
    auto* own = makeRenderer("own", shared);
    auto* other = makeRenderer("other", shared);

    // This call has a side effect: it makes the copy and puts it in the renderer's slot in place
    // of the shared material.
    std::shared_ptr<Material> first = own->material();
    ASSERT_NE(first, shared);
    EXPECT_EQ(first->name(), "Layer (Instance)");
    EXPECT_EQ(first->color(), Color::green()) << "the copy starts with the shared values";
    EXPECT_EQ(own->material(), first) << "a second use returns the same copy";
    EXPECT_EQ(own->sharedMaterial(), first) << "the copy is now what the renderer draws";

    first->setColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::green()) << "the copy never writes back";
    EXPECT_EQ(other->sharedMaterial()->color(), Color::green());

    // Only the renderer that never called material() still sees changes to the shared one.
    shared->setColor(Color::red());
    EXPECT_EQ(own->material()->color(), Color::blue()) << "the copy no longer follows the shared one";
    EXPECT_EQ(other->sharedMaterial()->color(), Color::red());
}

TEST_F(MaterialTest, AssigningASharedMaterialAgainStartsFollowingIt) {
    auto shared = Material::Create(shaders::Standard, "Layer");
    auto* r = makeRenderer("r", shared);
    auto copy = r->material();
    // setMaterial installs the given object itself without copying it, so the earlier private copy
    // is dropped from the renderer.
    r->setMaterial(shared);
    EXPECT_EQ(r->sharedMaterial(), shared);
    shared->setColor(Color::yellow());
    EXPECT_EQ(r->sharedMaterial()->color(), Color::yellow());
    // Reading material() splits the renderer off once more, so this check has to come after those
    // on the shared material.
    EXPECT_NE(r->material(), shared) << "material() copies the newly assigned one";
}

TEST_F(MaterialTest, MaterialsListCopiesEverySlotOnce) {
    auto m0 = Material::Create(shaders::Standard, "m0");
    auto m1 = Material::Create(shaders::Unlit, "m1");
    auto* r = makeRenderer("r", nullptr);
    r->setSharedMaterials({m0, m1});

    auto own = r->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], m0);
    EXPECT_NE(own[1], m1);
    EXPECT_EQ(own[1]->shader(), shaders::Unlit);
    // Comparing vectors of shared_ptr compares addresses, so equality here means the same two
    // objects and not merely equal contents.
    EXPECT_EQ(r->materials(), own);
    EXPECT_EQ(r->material(), own[0]) << "the main material is slot 0's copy";
}

TEST_F(MaterialTest, RendererWithoutMaterialGivesNull) {
    auto* r = makeRenderer("r", nullptr);
    // With nothing to copy, material() returns null and does not make a default material. The same
    // holds for a renderer that was never given one.
    EXPECT_EQ(r->material(), nullptr);
    auto* bare = GameObject::Create("bare")->AddComponent<MeshRenderer>();
    EXPECT_EQ(bare->sharedMaterial(), nullptr);
    EXPECT_EQ(bare->material(), nullptr);
}

TEST(MaterialProperties, ShaderDefaultsAndHasProperty) {
    struct Case {
        const char* shader;
        const char* property;
        bool has;
    };
    // The sky gradient has _Color1 and _Color2 but no plain _Color, and Standard the reverse, so
    // the names cannot be swapped between these shaders.
    const Case cases[] = {
        {shaders::Standard, "_Color", true},
        {shaders::Standard, "_EmissionColor", true},
        {shaders::Standard, "_MainTex", true},
        {shaders::Standard, "_Color1", false},
        {shaders::SkyGradient, "_Color1", true},
        {shaders::SkyGradient, "_Color2", true},
        {shaders::SkyGradient, "_Exponent", true},
        {shaders::SkyGradient, "_Color", false},
        {shaders::ParticlesAdditive, "_TintColor", true},
    };
    for (const Case& c : cases) {
        Material m(c.shader);
        EXPECT_EQ(m.HasProperty(c.property), c.has) << c.shader << " " << c.property;
    }
}

TEST(MaterialProperties, SetGetAndUnknownNames) {
    Material sky(shaders::SkyGradient, "Sky");
    // The value comes from the shader's defaults, as nothing has been set yet.
    EXPECT_FLOAT_EQ(sky.GetFloat("_Exponent"), 1.f);
    sky.SetColor("_Color2", Color(0.2f, 0.4f, 0.8f));
    sky.SetColor("_Color1", Color::black());
    sky.SetFloat("_Exponent", 2.5f);
    EXPECT_EQ(sky.GetColor("_Color2"), Color(0.2f, 0.4f, 0.8f));
    EXPECT_EQ(sky.GetColor("_Color1"), Color::black());
    EXPECT_FLOAT_EQ(sky.GetFloat("_Exponent"), 2.5f);

    // Reading an unknown name gives a zero value of its type: a colour with zero alpha as well, 0
    // or null.
    EXPECT_EQ(sky.GetColor("_Nope"), Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(sky.GetFloat("_Nope"), 0.f);
    EXPECT_EQ(sky.GetTexture("_Nope"), nullptr);
    // The sky gradient shader is not known for this property; setting it adds it to this material.
    sky.SetColor("_TintColor", Color::white());
    EXPECT_TRUE(sky.HasProperty("_TintColor")) << "a property set is a property held";

    auto tex = std::make_shared<Texture2D>(4, 4, "dots");
    Material m;
    m.setMainTexture(tex);
    // The main texture is stored under _MainTex, so both ways of access see the same one.
    EXPECT_EQ(m.GetTexture("_MainTex"), tex);
    uint64_t v = m.version();
    m.setColor(Color::red());
    // Only growth is promised here, not a step of exactly one.
    EXPECT_GT(m.version(), v);
}

TEST(MaterialProperties, UnknownShaderIsKeptWithAWarning) {
    // The capture has to exist before the material, because the warning comes from its
    // constructor.
    testsupport::LogCapture log;
    Material m("Custom/Thing", "x");
    EXPECT_EQ(m.shader(), "Custom/Thing");
    EXPECT_TRUE(log.contains("unknown shader"));
    // An unknown shader brings no defaults, so even the common _Color is missing.
    EXPECT_FALSE(m.HasProperty("_Color"));
}

TEST(MaterialProperties, CloneIsDeep) {
    Material m(shaders::Standard, "base");
    m.SetFloat("_Glow", 3);
    auto c = m.Clone();
    c->SetFloat("_Glow", 7);
    c->setColor(Color::red());
    EXPECT_FLOAT_EQ(m.GetFloat("_Glow"), 3);
    // The base never had its colour set, so white is the Standard default, untouched by the red
    // given to the clone.
    EXPECT_EQ(m.color(), Color::white());
    EXPECT_EQ(c->shader(), shaders::Standard);
}

}  // namespace
