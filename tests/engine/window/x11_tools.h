#pragma once
// A private X server for window tests, and the X tools that drive it the way
// a player and a window manager would.
#include <memory>
#include <string>
#include <vector>

namespace windowtest {

class VirtualDisplay {
public:
    // Starts Xvfb on a display number it picks itself (-displayfd) and points
    // DISPLAY at it. Null with the reason in *error when it cannot.
    static std::unique_ptr<VirtualDisplay> Start(int width, int height, std::string* error);
    ~VirtualDisplay();
    const std::string& name() const { return name_; }

private:
    VirtualDisplay() = default;
    int pid_ = -1;
    std::string name_;
};

// Runs a program found on PATH and waits for it; its exit status (-1 when it
// could not start).
int RunTool(const std::vector<std::string>& argv);

// What a window manager sends when the close button is pressed.
bool SendCloseRequest(unsigned long window);

// The window's pixels as the X server shows them (xwd), RGB, top row first.
bool CaptureWindow(unsigned long window, std::vector<uint8_t>& rgb, int& width, int& height);

// The X window of SDL's current GL context (0 if none).
unsigned long CurrentGlWindow();
// A small extra window to move the focus to; 0 when it cannot open.
struct ExtraWindow {
    void* sdl = nullptr;
    unsigned long x11 = 0;
};
ExtraWindow OpenExtraWindow();
void CloseExtraWindow(ExtraWindow& w);

}  // namespace windowtest
