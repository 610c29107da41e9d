#pragma once
// The render "server": it keeps the lists of live cameras and renderers and,
// once a frame in the render phase, hands them to the backend in force. The
// default backend is the null one, which draws nothing and counts frames, so
// headless runs and tests share every line of game code with a windowed run.
// The OpenGL backend plugs in through setBackend.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Renderer;

// What the backend gets each frame. Pointers are valid for the call only.
struct RenderFrame {
    std::vector<Camera*> cameras;      // lowest depth first
    std::vector<Renderer*> renderers;  // in the order they went live
    int frame = 0;                     // Time::frameCount()
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    virtual std::string name() const = 0;
    virtual void Render(const RenderFrame& frame) = 0;
};

class NullRenderBackend : public RenderBackend {
  public:
    std::string name() const override { return "null"; }
    void Render(const RenderFrame& frame) override;
    int framesRendered() const { return frames_; }
    // Sizes of the last frame handed over.
    int lastCameraCount() const { return lastCameras_; }
    int lastRendererCount() const { return lastRenderers_; }

  private:
    int frames_ = 0;
    int lastCameras_ = 0;
    int lastRenderers_ = 0;
};

class RenderServer {
  public:
    // Null restores the null backend.
    static void setBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend& backend();

    static std::vector<Camera*> cameras();
    static const std::vector<Renderer*>& renderers();
    // The frame the render phase would hand over now.
    static RenderFrame currentFrame();

    // Internal: components join and leave here from onLiveChanged.
    static void addRenderer(Renderer* r);
    static void removeRenderer(Renderer* r);
    static void addCamera(Camera* c);
    static void removeCamera(Camera* c);
    // Installs the render, particle and shutdown hooks (once per world life).
    static void ensureHooks();
};

}  // namespace engine
