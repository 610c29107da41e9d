#pragma once
// An OpenGL 3.3 core context with no window and no display server: EGL on
// Mesa's surfaceless platform. Everything draws into framebuffer objects
// (the GL backend's own target), so offscreen frames and windowed frames go
// through the same code.
#include <memory>

namespace engine {

class GlOffscreenContext {
public:
    // Null (with a log line saying why) when EGL or the driver cannot give
    // such a context. The new context is current on return.
    static std::unique_ptr<GlOffscreenContext> Create();
    ~GlOffscreenContext();
    GlOffscreenContext(const GlOffscreenContext&) = delete;
    GlOffscreenContext& operator=(const GlOffscreenContext&) = delete;

    bool MakeCurrent();

private:
    GlOffscreenContext() = default;
    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
