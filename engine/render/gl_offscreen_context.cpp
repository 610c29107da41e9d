/*
 * Creates an OpenGL 3.3 core context that needs no window, using EGL's surfaceless platform.
 * Create gets the process-wide display, selects desktop OpenGL, makes the context and binds it,
 * giving null at the first step that fails. Each object owns its context but not the display,
 * which all of them share.
 */
#include "engine/render/gl_offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// eglGetError resets the code as it reads it, so call this once, straight after the call that
// failed and before any other EGL call.
std::string eglError() {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", eglGetError());
    return code;
}

// One display for the life of the process. It is never terminated: that
// would unload Mesa's driver (and LLVM with it) while its by-design leaks are
// still being attributed to it at exit, and a second start would pay the
// driver load again.
EGLDisplay surfacelessDisplay() {
    // The static runs this once, and a failure is kept as well: after EGL_NO_DISPLAY, later calls
    // get the same answer without another try.
    static EGLDisplay display = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (!getPlatformDisplay) {
            log::error("EGL: no eglGetPlatformDisplayEXT; no offscreen rendering");
            return EGL_NO_DISPLAY;
        }
        EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (d == EGL_NO_DISPLAY || !eglInitialize(d, &major, &minor)) {
            log::error("EGL: the surfaceless platform does not start (" + eglError() + ")");
            return EGL_NO_DISPLAY;
        }
        return d;
    }();
    return display;
}

}  // namespace

std::unique_ptr<GlOffscreenContext> GlOffscreenContext::Create() {
    EGLDisplay d = surfacelessDisplay();
    if (d == EGL_NO_DISPLAY) return nullptr;
    // EGL starts each thread on OpenGL ES, and context creation follows the bound API, so this has
    // to come before eglCreateContext.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        log::error("EGL: desktop OpenGL is not available (" + eglError() + ")");
        return nullptr;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 3,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    // No config is given because there is no window or pbuffer surface for it to describe.
    EGLContext c = eglCreateContext(d, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (c == EGL_NO_CONTEXT) {
        log::error("EGL: no OpenGL 3.3 core context (" + eglError() + ")");
        return nullptr;
    }
    auto out = std::unique_ptr<GlOffscreenContext>(new GlOffscreenContext());
    out->display_ = d;
    out->context_ = c;
    // The object already owns the context by now, so its destructor destroys it on this failure.
    if (!out->MakeCurrent()) return nullptr;
    return out;
}

GlOffscreenContext::~GlOffscreenContext() {
    if (!context_) return;
    // A context that is still current is only marked for destruction, so it is released first.
    // Another context that happens to be current stays bound.
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

bool GlOffscreenContext::MakeCurrent() {
    if (eglGetCurrentContext() == context_) return true;
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        log::error("EGL: cannot make the offscreen context current (" + eglError() + ")");
        return false;
    }
    return true;
}

}  // namespace engine
