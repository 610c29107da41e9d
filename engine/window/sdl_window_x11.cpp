// Apart from the rest of the window: the X11 headers behind SDL_syswm.h
// define macros (None, Bool, ...) that clash with ordinary names.
#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/window/sdl_window.h"

namespace engine::window {

unsigned long SdlWindow::x11Window() const {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11) return static_cast<unsigned long>(info.info.x11.window);
#endif
    return 0;
}

}  // namespace engine::window
