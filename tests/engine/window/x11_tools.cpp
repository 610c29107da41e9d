// X11 and SDL's window-system headers stay in this file: their macros
// (None, Bool, Status...) clash with ordinary names elsewhere.
#include "tests/engine/window/x11_tools.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

extern char** environ;

// The game keeps every library it loads until it ends. The window tests bring
// SDL's video up and down once per test; a driver unloaded on the way would
// leave the leak check at exit thread-local blocks and allocations it can no
// longer read or tell apart. In this program nothing is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

namespace windowtest {

std::unique_ptr<VirtualDisplay> VirtualDisplay::Start(int width, int height, std::string* error) {
    int fds[2];
    if (pipe(fds) != 0) {
        *error = "no pipe";
        return nullptr;
    }
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd,    "-screen", "0",
                                     screen, "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // It reports every display number it finds taken on its way to a free one.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        *error = "Xvfb does not start (is the xvfb package installed?)";
        return nullptr;
    }
    auto d = std::unique_ptr<VirtualDisplay>(new VirtualDisplay());
    d->pid_ = pid;
    // Xvfb writes its display number once it accepts clients.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        *error = "Xvfb gave no display number";
        return nullptr;
    }
    d->name_ = ":" + number;
    setenv("DISPLAY", d->name_.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    return d;
}

VirtualDisplay::~VirtualDisplay() {
    // The game keeps SDL's video up for the whole process; a test's display
    // takes it along, so that the next test opens its own connection.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

int RunTool(const std::vector<std::string>& args) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool SendCloseRequest(unsigned long window) {
    // libX11 is loaded here rather than linked: only this test needs it.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_GLOBAL);
    if (!x11) return false;
    auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
    auto intern = reinterpret_cast<Atom (*)(Display*, const char*, int)>(dlsym(x11, "XInternAtom"));
    auto send = reinterpret_cast<int (*)(Display*, Window, int, long, XEvent*)>(dlsym(x11, "XSendEvent"));
    auto sync = reinterpret_cast<int (*)(Display*, int)>(dlsym(x11, "XSync"));
    auto closeDisplay = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
    if (!open || !intern || !send || !sync || !closeDisplay) return false;
    Display* d = open(nullptr);
    if (!d) return false;
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = intern(d, "WM_PROTOCOLS", 0);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(intern(d, "WM_DELETE_WINDOW", 0));
    e.xclient.data.l[1] = CurrentTime;
    bool ok = send(d, window, 0, NoEventMask, &e) != 0;
    sync(d, 0);
    closeDisplay(d);
    return ok;
}

namespace {
uint32_t be32(const std::string& b, size_t at) {
    auto u = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(b[at + i])); };
    return (u(0) << 24) | (u(1) << 16) | (u(2) << 8) | u(3);
}
int shiftOf(uint32_t mask) {
    int s = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++s;
    }
    return s;
}
}  // namespace

bool CaptureWindow(unsigned long window, std::vector<uint8_t>& rgb, int& width, int& height) {
    char path[] = "/tmp/zandorin-xwd-XXXXXX";
    int fd = mkstemp(path);
    if (fd < 0) return false;
    close(fd);
    int rc = RunTool({"xwd", "-silent", "-id", std::to_string(window), "-out", path});
    std::ifstream in(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    unlink(path);
    if (rc != 0 || b.size() < 100) return false;
    // XWD: a header of big-endian 32-bit fields, the window name, the colour
    // map (12 bytes an entry), then the pixels.
    uint32_t headerSize = be32(b, 0), format = be32(b, 8);
    width = static_cast<int>(be32(b, 16));
    height = static_cast<int>(be32(b, 20));
    uint32_t byteOrder = be32(b, 28), bitsPerPixel = be32(b, 44), bytesPerLine = be32(b, 48);
    uint32_t rMask = be32(b, 56), gMask = be32(b, 60), bMask = be32(b, 64), colors = be32(b, 76);
    if (format != 2 || bitsPerPixel != 32) return false;  // ZPixmap, 32 bits a pixel
    size_t at = headerSize + static_cast<size_t>(colors) * 12;
    if (b.size() < at + static_cast<size_t>(bytesPerLine) * height) return false;
    rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p =
                reinterpret_cast<const unsigned char*>(b.data()) + at + y * bytesPerLine + x * 4;
            uint32_t v = byteOrder == 0 ? (p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24))
                                        : ((uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
            uint8_t* o = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            o[0] = static_cast<uint8_t>((v & rMask) >> shiftOf(rMask));
            o[1] = static_cast<uint8_t>((v & gMask) >> shiftOf(gMask));
            o[2] = static_cast<uint8_t>((v & bMask) >> shiftOf(bMask));
        }
    return true;
}

unsigned long CurrentGlWindow() {
    SDL_Window* w = SDL_GL_GetCurrentWindow();
    if (!w) return 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<unsigned long>(info.info.x11.window);
}

ExtraWindow OpenExtraWindow() {
    ExtraWindow out;
    SDL_Window* w = SDL_CreateWindow("other", 0, 0, 64, 64, SDL_WINDOW_SHOWN);
    if (!w) return out;
    out.sdl = w;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11)
        out.x11 = static_cast<unsigned long>(info.info.x11.window);
    return out;
}

void CloseExtraWindow(ExtraWindow& w) {
    if (w.sdl) SDL_DestroyWindow(static_cast<SDL_Window*>(w.sdl));
    w = ExtraWindow();
}

}  // namespace windowtest
