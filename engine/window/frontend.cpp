/*
 * Makes a GL context, in a window or offscreen, builds the scene and UI renderers on it, and hands
 * the scene renderer to RenderServer and the sound backend to audio. The servers own what they are
 * given, while Frontend keeps raw pointers and checks that the render server still holds its
 * renderer before presenting or reading pixels. In a loop, PumpEvents comes before the frame and
 * Present after it. SaveScreenshot goes through ReadPixels to WritePng.
 */
#include "engine/window/frontend.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/openal_audio_backend.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/gl_offscreen_context.h"
#include "engine/render/gl_render_backend.h"
#include "engine/render/render_backend.h"
#include "engine/render/screen.h"
#include "engine/ui/imgui_gl_renderer.h"
#include "engine/window/png_file.h"
#include "engine/window/sdl_haptics.h"
#include "engine/window/sdl_window.h"

namespace engine::window {

std::unique_ptr<Frontend> Frontend::Open(const FrontendOptions& o) {
    auto f = std::unique_ptr<Frontend>(new Frontend());
    if (o.target == FrontendOptions::Target::Window) {
        SdlWindow::Options wo;
        wo.width = o.width;
        wo.height = o.height;
        wo.title = o.title;
        wo.vsync = o.vsync;
        f->window_ = SdlWindow::Open(wo);
        if (!f->window_) return nullptr;
    } else {
        f->offscreen_ = GlOffscreenContext::Create();
        if (!f->offscreen_) return nullptr;
        Screen::SetResolution(o.width, o.height);
    }

    // From here a failure drops gl before f, as locals die in reverse order, so the renderer goes
    // while f still holds its GL context. renderer_ is still null then, and the destructor leaves
    // RenderServer alone.
    std::unique_ptr<GlRenderBackend> gl = GlRenderBackend::Create();
    if (!gl) return nullptr;
    f->ui_ = ImGuiGlRenderer::Create(gl->textures());
    if (!f->ui_) return nullptr;
    ImGuiGlRenderer* ui = f->ui_.get();
    gl->setOverlay([ui](int w, int h) { ui->Draw(w, h); });
    Frontend* self = f.get();
    // The raw pointer stays valid when f is returned: only the unique_ptr moves, not the object.
    gl->setMakeCurrent([self] { self->makeCurrent(); });
    f->renderer_ = gl.get();
    RenderServer::setBackend(std::move(gl));

    if (f->window_) {
        if (o.deviceInput) Input::setSource(PointerSource::Device);
        if (o.sound) {
            if (auto al = OpenAlAudioBackend::Open()) {
                f->sound_ = al.get();
                audio::setBackend(std::move(al));
            }
        }
        if (o.haptics) f->rumble_ = SdlRumble::Open();
    }
    return f;
}

void Frontend::makeCurrent() {
    if (window_) window_->MakeCurrent();
    if (offscreen_) offscreen_->MakeCurrent();
}

// The context is made current first because deleting GL objects needs it. window_ and offscreen_
// are destroyed after this body, so the context outlives both renderers.
Frontend::~Frontend() {
    makeCurrent();
    // The UI renderer draws through the scene renderer's texture cache: it goes first.
    if (ownsRenderer()) renderer_->setOverlay(nullptr);
    ui_.reset();
    if (ownsRenderer()) RenderServer::setBackend(nullptr);
    if (sound_ && &audio::backend() == static_cast<AudioBackend*>(sound_)) audio::setBackend(nullptr);
    rumble_.reset();
    if (window_ && Input::source() == PointerSource::Device) Input::setSource(PointerSource::Script);
}

// renderer_ may be used only while this is true: once another backend is installed, the server no
// longer keeps ours alive.
bool Frontend::ownsRenderer() const {
    return renderer_ && &RenderServer::backend() == static_cast<RenderBackend*>(renderer_);
}

GlRenderBackend* Frontend::renderer() const {
    return ownsRenderer() ? renderer_ : nullptr;
}

bool Frontend::PumpEvents() {
    return window_ ? window_->PumpEvents() : true;
}

void Frontend::Present() {
    if (!window_ || !ownsRenderer()) return;
    int w = 0, h = 0;
    window_->DrawableSize(w, h);
    renderer_->Present(w, h);
    window_->SwapBuffers();
}

bool Frontend::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!ownsRenderer()) return false;
    width = renderer_->width();
    height = renderer_->height();
    return renderer_->ReadPixels(rgba);
}

bool Frontend::SaveScreenshot(const std::string& path) const {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) {
        log::error("Screenshot: no frame has been drawn yet");
        return false;
    }
    if (!WritePng(path, rgba, w, h)) return false;
    log::info("Screenshot: " + path + " (" + std::to_string(w) + "x" + std::to_string(h) + ")");
    return true;
}

}  // namespace engine::window
