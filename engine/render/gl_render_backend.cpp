/*
 * Draws frames with OpenGL into a framebuffer of its own, which ReadPixels copies out and Present
 * blits to the window. Render sizes and clears that target, then renderCamera turns the renderers
 * into DrawItems: a Look worked out from the material plus a mesh instance or a run of quads.
 * Opaque items are sorted and instanced, the sky fills what they leave open, and transparent items
 * follow. Mesh buffers are cached by mesh address and refilled when the version changes. A context
 * must be current for Create; later entry points call makeCurrent_ when it is set.
 */
#include "engine/render/gl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl_common.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// Per-vertex data of a mesh; absent arrays are filled with their defaults so
// every mesh uses one vertex layout.
struct MeshVertex {
    // Twelve floats, 48 bytes a vertex. buffersFor binds the four fields to locations 0 to 3, so a
    // change of type or count here must be made there and in the mesh shader too.
    float position[3];
    float normal[3];
    float uv[2];
    float color[4];
};

// Per-instance data: the model matrix, the tint and the emission.
struct InstanceData {
    // Six groups of four floats, 96 bytes. The matrix columns feed locations 4 to 7, the tint 8
    // and the emission 9; drawMeshes steps through them 16 bytes at a time, so nothing may go in
    // between.
    float model[16];
    float tint[4];
    float emission[4];
};
constexpr int kInstanceAttribute = 4;  // locations 4..9

// Quads arrive in world space with their tint already multiplied into the color, so they need no
// per-instance data.
struct QuadVertex {
    float position[3];
    float uv[2];
    float color[4];
};

// Normals go through the inverse transpose so that they stay perpendicular to a surface under
// uneven scale: with a scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The length is
// put right in the fragment shader. Mesh colors count only when uVertexColor is 1.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aEmission;
uniform mat4 uViewProjection;
uniform int uVertexColor;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv;
    vColor = uVertexColor == 1 ? aTint * aColor : aTint;
    vEmission = aEmission.rgb;
    gl_Position = uViewProjection * world;
}
)";

// uLightDirection is the way the light travels, hence the minus: a face turned straight at the
// light gets a diffuse of 1, and one turned away gets 0 and keeps only the ambient. Emission is
// added after the lighting so that it shows in the dark. Alpha is left as it was.
const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 oColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    if (uLit == 1) {
        vec3 n = vNormal;
        // A mesh without normals is shaded flat, from its own faces (the
        // camera's right and up span the face; their cross points away).
        if (dot(n, n) < 1e-10) n = -cross(dFdx(vWorld), dFdy(vWorld));
        n = normalize(n);
        float diffuse = max(dot(n, -uLightDirection), 0.0);
        base.rgb = base.rgb * (uAmbient + uLightColor * diffuse) + vEmission;
    }
    oColor = base;
}
)";

const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
    oColor = vColor * texture(uTexture, vUv);
}
)";

// One triangle over the whole viewport; each pixel looks up its own view ray.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes the pixel back to a world point on the far plane and uses the direction from the camera to
// it. Straight down gives 0, the horizon 0.5 and straight up 1. With an exponent of 1 the horizon
// is an even mix of both colors; with 2 it holds a quarter of uColor2.
const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec4 uColor1;
uniform vec4 uColor2;
uniform float uExponent;
out vec4 oColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float up = clamp(direction.y * 0.5 + 0.5, 0.0, 1.0);
    oColor = mix(uColor1, uColor2, pow(up, uExponent));
}
)";

enum class Kind { Lit, Unlit, Sprite, ParticleAdditive, ParticleAlpha, Sky };

Kind kindOf(const std::string& shader) {
    if (shader == shaders::Standard) return Kind::Lit;
    if (shader == shaders::Unlit) return Kind::Unlit;
    if (shader == shaders::Sprite) return Kind::Sprite;
    if (shader == shaders::ParticlesAdditive) return Kind::ParticleAdditive;
    if (shader == shaders::ParticlesAlpha) return Kind::ParticleAlpha;
    if (shader == shaders::SkyGradient) return Kind::Sky;
    return Kind::Lit;  // unknown shaders draw as Standard (material.h)
}

// How one material draws.
struct Look {
    Kind kind = Kind::Lit;
    int queue = 2000;
    bool blended = false;
    bool additive = false;
    bool vertexColor = false;
    bool cull = true;
    Color tint = Color::white();
    Color emission = Color::black();
    std::shared_ptr<Texture2D> texture;
};

Look lookOf(const Material& m) {
    Look l;
    l.kind = kindOf(m.shader());
    l.queue = m.renderQueue();
    switch (l.kind) {
        case Kind::Lit:
            l.tint = m.color();
            l.emission = m.GetColor("_EmissionColor");
            l.texture = m.mainTexture();
            break;
        case Kind::Unlit:
            l.tint = m.color();
            l.texture = m.mainTexture();
            break;
        case Kind::Sprite:
            l.tint = m.color();
            l.texture = m.mainTexture();
            l.vertexColor = true;
            l.blended = true;
            // A quad runs bottom-left, bottom-right, top-right, which is counter-clockwise from
            // the front, while Render makes clockwise the front face. With culling on, the sprite
            // would vanish.
            l.cull = false;
            break;
        case Kind::ParticleAdditive:
        case Kind::ParticleAlpha:
            // The particle shaders double their tint: the default half grey is neutral.
            l.tint = m.GetColor("_TintColor") * 2.f;
            // Doubling can push the colors above 1 to brighten the texture, but an alpha above 1
            // would upset the blend factors, so 0.8 doubled is held at 1.
            l.tint.a = std::min(l.tint.a, 1.f);
            l.texture = m.mainTexture();
            l.vertexColor = true;
            l.blended = true;
            l.additive = l.kind == Kind::ParticleAdditive;
            l.cull = false;
            break;
        case Kind::Sky:
            l.tint = m.GetColor("_Color2");
            break;
    }
    // The queue can turn blending on for a shader that has none of its own: a Standard material at
    // 3000 is blended. The reverse case follows: a sprite left at 2000 moves to 3000, while one
    // set to 2450 stays there and is still blended.
    if (l.queue > 2500) l.blended = true;
    // Blended shaders live in the transparent queue unless moved on purpose.
    if (l.blended && l.queue == 2000) l.queue = 3000;
    return l;
}

void copyColor(float* out, const Color& c) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// A soft round spot: what a particle looks like with no texture of its own.
std::shared_ptr<Texture2D> makeParticleTexture() {
    const int n = 64;
    return std::make_shared<Texture2D>(n, n, "Default-Particle", [](std::vector<Color32>& px, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Texel centers mapped to -1..1, so the spot is symmetric about the middle of the
                // texture.
                float dx = (x + 0.5f) / w * 2.f - 1.f, dy = (y + 0.5f) / h * 2.f - 1.f;
                float d = std::sqrt(dx * dx + dy * dy);
                // The fade reaches 0 at the inscribed circle and stays 0 in the corners, where d
                // goes up to about 1.4. The smoothstep below softens both ends: halfway out a is
                // 0.5 and the alpha comes to 128.
                float a = std::clamp(1.f - d, 0.f, 1.f);
                px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = {
                    255, 255, 255, static_cast<uint8_t>(std::lround(255.f * a * a * (3.f - 2.f * a)))};
            }
    });
}

// What the camera sees of one renderer with one material.
struct DrawItem {
    Look look;
    // Used only to compare items, so the square root is spared.
    float distance = 0;  // squared, from the camera
    int sortingOrder = 0;
    // A mesh instance...
    void* buffers = nullptr;
    // An index into the instances as gathered, not as uploaded; it stays -1 for quads.
    int instance = -1;
    // ...or a run of quads.
    int firstVertex = 0;
    int vertexCount = 0;
};

}  // namespace

struct GlRenderBackend::MeshBuffers {
    // Weak, so that the cache does not keep a mesh alive; it also tells whether the address used
    // as the key still belongs to the same mesh.
    std::weak_ptr<Mesh> model;
    // The mesh version last uploaded; buffersFor refills the buffers when it differs from the
    // mesh's own.
    uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    ~MeshBuffers() {
        // Needs the owning context to be current, so entries may be erased only after makeCurrent_
        // has run.
        glDeleteVertexArrays(1, &vao);
        glDeleteBuffers(1, &vbo);
        glDeleteBuffers(1, &ebo);
    }
};

struct GlRenderBackend::Programs {
    GLuint mesh = 0, quad = 0, sky = 0;
    // GL ignores a uniform set at location -1, so one the driver optimised away does no harm.
    GLint meshViewProjection = -1, meshVertexColor = -1, meshLit = -1, meshLightDirection = -1,
          meshLightColor = -1, meshAmbient = -1, meshTexture = -1;
    GLint quadViewProjection = -1, quadTexture = -1;
    GLint skyInverse = -1, skyCamera = -1, skyColor1 = -1, skyColor2 = -1, skyExponent = -1;
    ~Programs() {
        glDeleteProgram(mesh);
        glDeleteProgram(quad);
        glDeleteProgram(sky);
    }
};

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create() {
    auto b = std::unique_ptr<GlRenderBackend>(new GlRenderBackend());
    // On failure the destructor frees whatever init had made; GL skips names that are still 0.
    if (!b->init()) return nullptr;
    log::info("Render: " + gl::DescribeContext());
    return b;
}

bool GlRenderBackend::init() {
    programs_ = std::make_unique<Programs>();
    Programs& p = *programs_;
    p.mesh = gl::BuildProgram("mesh", kMeshVertex, kMeshFragment);
    p.quad = gl::BuildProgram("quad", kQuadVertex, kQuadFragment);
    p.sky = gl::BuildProgram("sky", kSkyVertex, kSkyFragment);
    if (!p.mesh || !p.quad || !p.sky) return false;
    p.meshViewProjection = glGetUniformLocation(p.mesh, "uViewProjection");
    p.meshVertexColor = glGetUniformLocation(p.mesh, "uVertexColor");
    p.meshLit = glGetUniformLocation(p.mesh, "uLit");
    p.meshLightDirection = glGetUniformLocation(p.mesh, "uLightDirection");
    p.meshLightColor = glGetUniformLocation(p.mesh, "uLightColor");
    p.meshAmbient = glGetUniformLocation(p.mesh, "uAmbient");
    p.meshTexture = glGetUniformLocation(p.mesh, "uTexture");
    p.quadViewProjection = glGetUniformLocation(p.quad, "uViewProjection");
    p.quadTexture = glGetUniformLocation(p.quad, "uTexture");
    p.skyInverse = glGetUniformLocation(p.sky, "uInverseViewProjection");
    p.skyCamera = glGetUniformLocation(p.sky, "uCameraPosition");
    p.skyColor1 = glGetUniformLocation(p.sky, "uColor1");
    p.skyColor2 = glGetUniformLocation(p.sky, "uColor2");
    p.skyExponent = glGetUniformLocation(p.sky, "uExponent");

    glGenVertexArrays(1, &emptyVao_);
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadBuffer_);
    // The vertex array remembers the buffer bound when each pointer is set. Later uploads refill
    // the same buffer name, so this layout is set up once.
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glBindVertexArray(0);
    particleTexture_ = makeParticleTexture();
    return gl::CheckErrors("GlRenderBackend init");
}

GlRenderBackend::~GlRenderBackend() {
    // GL names belong to one context: free them in ours, whatever is current.
    if (makeCurrent_) makeCurrent_();
    // Cleared by hand while our context is known to be current, since the destructors of these
    // entries delete GL objects.
    meshes_.clear();
    programs_.reset();
    glDeleteVertexArrays(1, &emptyVao_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void GlRenderBackend::ensureTarget(int width, int height) {
    // Called every frame, so an unchanged size must cost nothing. On a resize the names are kept
    // and only their storage is allocated again, which loses the old picture.
    if (framebuffer_ && width == width_ && height == height_) return;
    if (!framebuffer_) {
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::error("GL: the frame target is incomplete at " + std::to_string(width) + "x" +
                   std::to_string(height));
    width_ = width;
    height_ = height;
}

GlRenderBackend::MeshBuffers* GlRenderBackend::buffersFor(const std::shared_ptr<Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    // A new mesh can be allocated at the address of a dead one. The weak pointer then no longer
    // locks to the same mesh, and the stale entry is dropped instead of drawing the old shape.
    if (it != meshes_.end() && it->second->model.lock() != mesh) {
        meshes_.erase(it);
        it = meshes_.end();
    }
    if (it == meshes_.end()) {
        auto b = std::make_unique<MeshBuffers>();
        b->model = mesh;
        glGenVertexArrays(1, &b->vao);
        glGenBuffers(1, &b->vbo);
        glGenBuffers(1, &b->ebo);
        glBindVertexArray(b->vao);
        glBindBuffer(GL_ARRAY_BUFFER, b->vbo);
        // The element buffer binding is part of the vertex array's state, so the vertex array has
        // to be bound first; drawing then needs only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b->ebo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        for (int i = 0; i < 6; ++i) {
            // Enabled here without pointers, as those depend on where a batch starts and are set
            // by drawMeshes. The divisor of 1 moves these attributes on once per instance rather
            // than per vertex.
            glEnableVertexAttribArray(kInstanceAttribute + i);
            glVertexAttribDivisor(kInstanceAttribute + i, 1);
        }
        glBindVertexArray(0);
        it = meshes_.emplace(mesh.get(), std::move(b)).first;
    }
    MeshBuffers& b = *it->second;
    // Static meshes pass this test after their first upload and cost only the lookup.
    if (b.version != mesh->version()) {
        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto& uv = mesh->uv();
        const auto& c = mesh->colors();
        std::vector<MeshVertex> data(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            MeshVertex& d = data[i];
            d.position[0] = v[i].x, d.position[1] = v[i].y, d.position[2] = v[i].z;
            // Each array may be shorter than the vertices or empty. A missing normal becomes zero,
            // which the fragment shader takes as a request for flat shading; a missing color
            // becomes white, which leaves the tint alone.
            Vector3 ni = i < n.size() ? n[i] : Vector3(0);
            d.normal[0] = ni.x, d.normal[1] = ni.y, d.normal[2] = ni.z;
            Vector2 ti = i < uv.size() ? uv[i] : Vector2(0);
            d.uv[0] = ti.x, d.uv[1] = ti.y;
            copyColor(d.color, i < c.size() ? c[i] : Color::white());
        }
        std::vector<GLuint> indices(mesh->triangles().begin(), mesh->triangles().end());
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(MeshVertex)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
                     indices.data(), GL_STATIC_DRAW);
        b.indexCount = static_cast<GLsizei>(indices.size());
        b.version = mesh->version();
    }
    return &b;
}

void GlRenderBackend::collectMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();)
        it = it->second->model.expired() ? meshes_.erase(it) : std::next(it);
    textures_.Collect();
}

void GlRenderBackend::Render(const RenderFrame& frame) {
    if (makeCurrent_) makeCurrent_();
    stats_ = Stats();
    // Follows Screen's size on every frame, so a resize takes effect at the next Render.
    ensureTarget(Screen::width(), Screen::height());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the write masks and the scissor, so they are reset first; settings left over
    // from the last frame or the overlay would otherwise leave parts uncleared.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // What no camera covers is black, as on a device.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Front faces run clockwise on screen, so culling drops the counter-clockwise ones.
    glFrontFace(GL_CW);

    for (Camera* cam : frame.cameras) renderCamera(*cam, frame);

    glDisable(GL_SCISSOR_TEST);
    // The last camera may have left a smaller viewport and scissor; the overlay gets the whole
    // target.
    glViewport(0, 0, width_, height_);
    if (overlay_) overlay_(width_, height_);
    glBindVertexArray(0);
    // Until this is set, ReadPixels returns false and Present does nothing, as there is no target
    // to read yet.
    drawn_ = true;
    // Every few seconds: drop the GL copies of meshes and textures that died.
    if (frame.frame % 120 == 0) collectMeshes();
    gl::CheckErrors("GlRenderBackend::Render");
}

void GlRenderBackend::renderCamera(Camera& camera, const RenderFrame& frame) {
    Rect px = camera.pixelRect();
    // Edges are rounded, not sizes, so that neighbouring cameras meet without a gap or overlap: on
    // a 1001 pixel wide screen two halves cover 0 to 501 and 501 to 1001.
    int x0 = static_cast<int>(std::lround(px.xMin())), y0 = static_cast<int>(std::lround(px.yMin()));
    int x1 = static_cast<int>(std::lround(px.xMax())), y1 = static_cast<int>(std::lround(px.yMax()));
    // A full-width rect moved to x = -0.01 on a 1000 pixel screen has its viewport at -10 to 990
    // and its scissor at 0 to 990, so the picture shifts instead of being squeezed.
    int sx0 = std::clamp(x0, 0, width_), sy0 = std::clamp(y0, 0, height_);
    int sx1 = std::clamp(x1, 0, width_), sy1 = std::clamp(y1, 0, height_);
    // A camera that is empty or wholly off the screen is dropped before it clears anything or
    // counts in the stats.
    if (sx1 <= sx0 || sy1 <= sy0) return;
    ++stats_.cameras;
    // The viewport keeps the rect as given (a shake may push it past the
    // edges); the scissor keeps the clear and the draws inside the screen.
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(sx0, sy0, sx1 - sx0, sy1 - sy0);

    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 viewProjection = camera.projectionMatrix() * view;
    const Vector3 eye = camera.transform()->position();
    const Programs& p = *programs_;

    std::shared_ptr<Material> sky = RenderSettings::skybox();
    bool drawSky = false;
    // The camera before may have ended with depth writes off, and glClear would then leave the
    // depth as it was.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags()) {
        case CameraClearFlags::Skybox:
            // The color is not cleared here, because the sky later covers each pixel the opaque
            // items leave open. Without a skybox material the case falls through to the background
            // color.
            if (sky) {
                glClear(GL_DEPTH_BUFFER_BIT);
                drawSky = true;
                break;
            }
            [[fallthrough]];
        case CameraClearFlags::SolidColor: {
            const Color& bg = camera.backgroundColor();
            // The background's own alpha is ignored, which keeps the frame opaque.
            glClearColor(bg.r, bg.g, bg.b, 1.f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    // The sky goes behind everything opaque, drawn only where nothing is yet
    // (at the far plane), so the pixels the scene covers are shaded once.
    auto drawSkyNow = [&] {
        if (!drawSky) return;
        glEnable(GL_DEPTH_TEST);
        // The sky triangle lies at depth 1, equal to the cleared depth, so a strict less-than test
        // would reject all of it.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(p.sky);
        Matrix4x4 inverse = glm::inverse(viewProjection);
        glUniformMatrix4fv(p.skyInverse, 1, GL_FALSE, &inverse[0][0]);
        glUniform3f(p.skyCamera, eye.x, eye.y, eye.z);
        Color c1 = sky->GetColor("_Color1"), c2 = sky->GetColor("_Color2");
        glUniform4f(p.skyColor1, c1.r, c1.g, c1.b, c1.a);
        glUniform4f(p.skyColor2, c2.r, c2.g, c2.b, c2.a);
        // GLSL leaves pow(0, 0) undefined, and straight down gives a base of 0, so the exponent is
        // kept above 0.
        glUniform1f(p.skyExponent, std::max(sky->GetFloat("_Exponent"), 1e-4f));
        // The core profile refuses to draw without a vertex array, even when no attribute is read.
        glBindVertexArray(emptyVao_);
        // Vertex numbers 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), one triangle that covers
        // the whole viewport.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats_.drawCalls;
    };

    // Gather what this camera draws.
    std::vector<InstanceData> instances;
    std::vector<QuadVertex> quads;
    std::vector<DrawItem> items;
    const Quaternion camRotation = camera.transform()->rotation();
    // Particle quads are spanned by these two axes, so they face the camera however it is turned.
    const Vector3 camRight = camRotation * vec3::right, camUp = camRotation * vec3::up;
    auto distanceTo = [&](const Vector3& at) { return SqrMagnitude(at - eye); };
    auto addQuad = [&](const Vector3 corners[4], const Vector4& uv, const Color& color) {
        // corners: bottom-left, bottom-right, top-right, top-left
        const float us[4] = {uv.x, uv.z, uv.z, uv.x}, vs[4] = {uv.y, uv.y, uv.w, uv.w};
        // Two triangles that share the diagonal from bottom-left to top-right, six vertices a
        // quad; the vertex counts further down rely on that six.
        for (int k : {0, 1, 2, 0, 2, 3}) {
            QuadVertex q;
            q.position[0] = corners[k].x, q.position[1] = corners[k].y, q.position[2] = corners[k].z;
            q.uv[0] = us[k], q.uv[1] = vs[k];
            copyColor(q.color, color);
            quads.push_back(q);
        }
    };

    for (Renderer* r : frame.renderers) {
        if (auto* mr = dynamic_cast<MeshRenderer*>(r)) {
            MeshFilter* f = mr->filter();
            std::shared_ptr<Mesh> mesh = f ? f->sharedMesh() : nullptr;
            if (!mesh || mesh->triangles().empty()) continue;
            MeshBuffers* buffers = buffersFor(mesh);
            const Matrix4x4& model = r->transform()->localToWorldMatrix();
            float distance = -1;
            // Each material draws the entire mesh once more, so two materials give two items that
            // share the same buffers.
            for (const auto& m : r->sharedMaterials()) {
                if (!m) continue;
                DrawItem item;
                item.look = lookOf(*m);
                item.buffers = buffers;
                item.sortingOrder = r->sortingOrder();
                // Worked out once per renderer, at its first usable material; a squared distance
                // cannot be negative, so -1 marks it as not yet known.
                if (distance < 0) distance = distanceTo(mr->bounds().center);
                item.distance = distance;
                InstanceData d;
                std::memcpy(d.model, &model[0][0], sizeof d.model);
                copyColor(d.tint, item.look.tint);
                copyColor(d.emission, item.look.emission);
                item.instance = static_cast<int>(instances.size());
                instances.push_back(d);
                items.push_back(std::move(item));
            }
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
            const auto& sprite = sr->sprite();
            std::shared_ptr<Material> m = sr->sharedMaterial();
            if (!sprite || !m) continue;
            DrawItem item;
            item.look = lookOf(*m);
            // The sprite's own texture wins over the material's, which serves only when the sprite
            // has none.
            if (sprite->texture()) item.look.texture = sprite->texture();
            item.sortingOrder = r->sortingOrder();
            Vector2 size = sprite->size(), pivot = sprite->normalizedPivot();
            // The pivot sits at the local origin: a 2 by 1 sprite with its pivot at (0.5, 0.5)
            // starts at (-1, -0.5). The transform then turns and scales the corners.
            Vector3 lo(-pivot.x * size.x, -pivot.y * size.y, 0);
            const Transform* t = r->transform();
            Vector3 corners[4] = {t->TransformPoint(lo), t->TransformPoint(lo + Vector3(size.x, 0, 0)),
                                  t->TransformPoint(lo + Vector3(size.x, size.y, 0)),
                                  t->TransformPoint(lo + Vector3(0, size.y, 0))};
            item.distance = distanceTo(t->position());
            item.firstVertex = static_cast<int>(quads.size());
            addQuad(corners, sprite->uvRect(), sr->color() * item.look.tint);
            item.vertexCount = 6;
            item.look.vertexColor = true;
            items.push_back(std::move(item));
        } else if (auto* pr = dynamic_cast<ParticleSystemRenderer*>(r)) {
            ParticleSystem* ps = pr->system();
            std::shared_ptr<Material> m = pr->sharedMaterial();
            if (!ps || !m || ps->particles().empty()) continue;
            DrawItem item;
            item.look = lookOf(*m);
            if (!item.look.texture) item.look.texture = particleTexture_;
            // Particles blend whatever their material says, and the queue is moved here again
            // because lookOf did so only for looks it had already found to be blended.
            item.look.blended = true;
            if (item.look.queue == 2000) item.look.queue = 3000;
            item.sortingOrder = r->sortingOrder();
            // One distance for the whole system: it sorts as a unit against other items, and its
            // particles draw in the order they are stored.
            item.distance = distanceTo(pr->bounds().center);
            item.firstVertex = static_cast<int>(quads.size());
            for (const Particle& pt : ps->particles()) {
                Vector3 rx = camRight * (pt.size * 0.5f), uy = camUp * (pt.size * 0.5f);
                Vector3 corners[4] = {pt.position - rx - uy, pt.position + rx - uy, pt.position + rx + uy,
                                      pt.position - rx + uy};
                addQuad(corners, {0, 0, 1, 1}, pt.color * item.look.tint);
            }
            item.vertexCount = static_cast<int>(quads.size()) - item.firstVertex;
            stats_.quads += item.vertexCount / 6;
            item.look.vertexColor = true;
            items.push_back(std::move(item));
        }
    }
    // An empty scene still needs its sky, as the color was not cleared for it.
    if (items.empty()) {
        drawSkyNow();
        return;
    }

    // Opaque: by queue, then grouped so that each mesh with one look draws
    // once, instanced, its instances near to far so that the depth test
    // spares the hidden ones. Transparent: by queue, sorting order, then far
    // to near.
    std::vector<DrawItem*> opaque, transparent;
    // These are pointers into items, and their offsets index firstInstance later, so items must
    // not grow or be reordered from here on.
    for (DrawItem& it : items) (it.look.blended ? transparent : opaque).push_back(&it);
    GLuint whiteTexture = textures_.White();
    auto textureOf = [&](const Look& l) { return l.texture ? textures_.Get(l.texture) : whiteTexture; };
    // Tint and emission are left out because they travel per instance, so differently tinted
    // copies can share a batch. Distance comes last and only orders items within a group. Texture
    // lookups must give the same name throughout the sort, or the comparison would contradict
    // itself.
    auto opaqueKey = [&](const DrawItem* d) {
        return std::make_tuple(d->look.queue, d->buffers, static_cast<int>(d->look.kind), textureOf(d->look),
                               d->look.vertexColor, d->look.cull, d->distance);
    };
    std::sort(opaque.begin(), opaque.end(),
              [&](const DrawItem* a, const DrawItem* b) { return opaqueKey(a) < opaqueKey(b); });
    // Sorting order outranks distance: within one queue, order 1 draws over order 0 even when it
    // is farther away. Items equal in all three keep the order they were gathered in.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->look.queue != b->look.queue) return a->look.queue < b->look.queue;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->distance > b->distance;
    });

    // Instances go in draw order so that each batch is one contiguous run.
    std::vector<InstanceData> ordered;
    ordered.reserve(instances.size());
    std::vector<int> firstInstance(items.size(), -1);
    auto place = [&](DrawItem* d) {
        // Quads have no instance and keep -1 in firstInstance, which drawMeshes never looks up for
        // them.
        if (d->instance < 0) return;
        firstInstance[d - items.data()] = static_cast<int>(ordered.size());
        ordered.push_back(instances[d->instance]);
    };
    for (DrawItem* d : opaque) place(d);
    for (DrawItem* d : transparent) place(d);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered.size() * sizeof(InstanceData)),
                 ordered.data(), GL_STREAM_DRAW);
    if (!quads.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(QuadVertex)),
                     quads.data(), GL_STREAM_DRAW);
    }

    Color ambient = RenderSettings::ambientLight();
    Vector3 lightDirection = Normalized(light_.direction);
    Color lightColor = light_.color * light_.intensity;
    // Uniforms are stored in the program that is in use, so each program is selected before its
    // own are set. They hold for the rest of this camera.
    glUseProgram(p.mesh);
    glUniformMatrix4fv(p.meshViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3f(p.meshLightDirection, lightDirection.x, lightDirection.y, lightDirection.z);
    glUniform3f(p.meshLightColor, lightColor.r, lightColor.g, lightColor.b);
    glUniform3f(p.meshAmbient, ambient.r, ambient.g, ambient.b);
    glUniform1i(p.meshTexture, 0);
    glUseProgram(p.quad);
    glUniformMatrix4fv(p.quadViewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(p.quadTexture, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    GLuint currentProgram = 0;
    // Tracks the program set through this lambda only; code that calls glUseProgram directly has
    // to reset currentProgram.
    auto use = [&](GLuint program) {
        if (program != currentProgram) glUseProgram(program);
        currentProgram = program;
    };
    auto setState = [&](const Look& l) {
        if (l.blended) {
            glEnable(GL_BLEND);
            // Alpha has factors of its own so that the target stays opaque: a source alpha of 0.25
            // over 1 gives 0.25 + 0.75 = 1. Additive looks add their color without dimming what
            // lies behind.
            glBlendFuncSeparate(GL_SRC_ALPHA, l.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            // Transparent items are still hidden by opaque ones, but they write no depth, so one
            // does not cut holes in another drawn after it.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        if (l.cull)
            glEnable(GL_CULL_FACE);
        else
            glDisable(GL_CULL_FACE);
        glBindTexture(GL_TEXTURE_2D, textureOf(l));
    };
    auto drawMeshes = [&](DrawItem* d, int count) {
        auto* b = static_cast<MeshBuffers*>(d->buffers);
        use(p.mesh);
        glUniform1i(p.meshLit, d->look.kind == Kind::Lit ? 1 : 0);
        glUniform1i(p.meshVertexColor, d->look.vertexColor ? 1 : 0);
        glBindVertexArray(b->vao);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // OpenGL 3.3 has no base instance for draw calls, so the attribute pointers are moved to
        // the batch's start instead: a batch starting at instance 3 begins at byte 288, with its
        // emission at 368.
        size_t base = static_cast<size_t>(firstInstance[d - items.data()]) * sizeof(InstanceData);
        for (int i = 0; i < 6; ++i)
            glVertexAttribPointer(kInstanceAttribute + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<void*>(base + i * 4 * sizeof(float)));
        glDrawElementsInstanced(GL_TRIANGLES, b->indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats_.drawCalls;
        stats_.meshInstances += count;
    };
    auto drawQuads = [&](DrawItem* d) {
        use(p.quad);
        glBindVertexArray(quadVao_);
        glDrawArrays(GL_TRIANGLES, d->firstVertex, d->vertexCount);
        ++stats_.drawCalls;
    };

    for (size_t i = 0; i < opaque.size();) {
        DrawItem* d = opaque[i];
        size_t j = i + 1;
        auto key = opaqueKey(d);
        // Grows the batch while the next item matches. Quads have no buffers, so they end the run
        // and draw one item at a time.
        while (j < opaque.size() && d->buffers && opaque[j]->buffers) {
            auto k = opaqueKey(opaque[j]);
            // Distance is made equal before comparing, as it may differ within a batch: the same
            // mesh and look at 4, 9 and 25 become one call with three instances.
            std::get<6>(k) = std::get<6>(key);
            if (k != key) break;
            ++j;
        }
        setState(d->look);
        if (d->buffers)
            drawMeshes(d, static_cast<int>(j - i));
        else
            drawQuads(d);
        i = j;
    }
    drawSkyNow();
    // The sky selected its program behind the back of use, so the tracked value is dropped and the
    // next draw sets its program again.
    currentProgram = 0;
    // No batching here: merging items that are not neighbours would break the far to near order
    // that blending needs.
    for (DrawItem* d : transparent) {
        setState(d->look);
        if (d->buffers)
            drawMeshes(d, 1);
        else
            drawQuads(d);
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

bool GlRenderBackend::ReadPixels(std::vector<uint8_t>& rgba) const {
    if (!drawn_) return false;
    if (makeCurrent_) makeCurrent_();
    std::vector<uint8_t> raw(static_cast<size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Rows come without padding, which the row arithmetic below counts on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width_) * 4;
    // GL's first row is the bottom one and the caller gets the top one first: with a height of 3,
    // output row 0 is taken from raw row 2.
    for (int y = 0; y < height_; ++y)
        std::memcpy(rgba.data() + row * y, raw.data() + row * (height_ - 1 - y), row);
    return gl::CheckErrors("GlRenderBackend::ReadPixels");
}

void GlRenderBackend::Present(int drawableWidth, int drawableHeight) const {
    if (!drawn_) return;
    if (makeCurrent_) makeCurrent_();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit is clipped by the scissor of the target it writes to, so a leftover one would cut the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    bool same = drawableWidth == width_ && drawableHeight == height_;
    // Equal sizes copy pixel for pixel; otherwise the frame is stretched to the drawable, without
    // keeping its proportions. Swapping the window's buffers is left to the caller.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, drawableWidth, drawableHeight, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

}  // namespace engine
