#pragma once
// The OpenGL 3.3 core backend. It draws each frame into its own framebuffer
// object at the Screen's size, camera by camera (lowest depth first, each in
// its viewport rect): the clear or the gradient sky, opaque meshes (instanced
// by mesh), then transparent meshes, sprites and particles back to front.
// Overlays (the UI) draw last over the whole frame. A window then blits the
// frame to its own framebuffer (Present); a screenshot reads it back. So a
// window and an offscreen context share every line of drawing.
//
// World conventions stay the game's: +Y up, +Z forward, clockwise front
// faces; the camera's matrices turn them into GL's.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl_texture_cache.h"
#include "engine/render/render_backend.h"

namespace engine {

class Camera;
class Material;
class Mesh;

// The one light of the scene: the sun of a fresh scene by default.
struct DirectionalLight {
    Vector3 direction = Euler(50.f, -30.f, 0.f) * vec3::forward;  // where the light travels
    Color color{1.f, 0.95686275f, 0.8392157f, 1.f};
    float intensity = 1.f;
};

class GlRenderBackend : public RenderBackend {
public:
    // Needs an OpenGL 3.3 core context current on this thread (and for every
    // later call). Null, with a log line, when the shaders do not build.
    static std::unique_ptr<GlRenderBackend> Create();
    ~GlRenderBackend() override;

    std::string name() const override { return "opengl"; }
    void Render(const RenderFrame& frame) override;

    // Called after the cameras, with the frame's framebuffer bound and its
    // full-size viewport set.
    using Overlay = std::function<void(int width, int height)>;
    void setOverlay(Overlay overlay) { overlay_ = std::move(overlay); }

    // Makes this backend's GL context current; called before every use, so
    // a context made current elsewhere in between (another window or
    // offscreen target coming or going) never takes the drawing.
    void setMakeCurrent(std::function<void()> makeCurrent) { makeCurrent_ = std::move(makeCurrent); }

    const DirectionalLight& light() const { return light_; }
    void setLight(const DirectionalLight& light) { light_ = light; }

    // Size of the last frame drawn (0 before the first).
    int width() const { return width_; }
    int height() const { return height_; }
    // The last frame as RGBA8, top row first (as image files store it).
    // False before the first frame.
    bool ReadPixels(std::vector<uint8_t>& rgba) const;
    // Copies the last frame to the default framebuffer of the current
    // context (a window), scaled to the given size.
    void Present(int drawableWidth, int drawableHeight) const;

    GlTextureCache& textures() { return textures_; }

    struct Stats {
        int cameras = 0;
        int drawCalls = 0;
        int meshInstances = 0;
        int quads = 0;
    };
    const Stats& lastStats() const { return stats_; }

private:
    struct MeshBuffers;
    struct Programs;
    GlRenderBackend() = default;
    bool init();
    void ensureTarget(int width, int height);
    void renderCamera(Camera& camera, const RenderFrame& frame);
    MeshBuffers* buffersFor(const std::shared_ptr<Mesh>& mesh);
    void collectMeshes();

    std::unique_ptr<Programs> programs_;
    std::unordered_map<const Mesh*, std::unique_ptr<MeshBuffers>> meshes_;
    GlTextureCache textures_;
    std::shared_ptr<Texture2D> particleTexture_;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    unsigned emptyVao_ = 0;
    unsigned instanceBuffer_ = 0;
    unsigned quadVao_ = 0, quadBuffer_ = 0;
    int width_ = 0, height_ = 0;
    bool drawn_ = false;
    DirectionalLight light_;
    Overlay overlay_;
    std::function<void()> makeCurrent_;
    Stats stats_;
};

}  // namespace engine
