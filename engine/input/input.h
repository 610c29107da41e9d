#pragma once
// Pointer input, as the game reads it once a frame: the primary pointer's
// position in pixels with the origin at the bottom-left of the screen and y
// up, the mouse buttons held, pressed this frame (Down) and released this
// frame (Up), and the number of touches down. Down and Up last exactly the
// frame in which the change is applied.
//
// Changes never apply mid-frame: they queue and are applied at the start of
// the next frame, in the input phase, in the order they came. Two sources
// feed the queue, and the app picks one with setSource:
//   - Device: the window feeds SDL events through feedPointer (the window
//     converts to y-up pixels first);
//   - Script (the default, for headless runs, tests and the autoplayer):
//     press / move / release calls, or a PointerScript of timed steps.
// Events from the source not in force are dropped.
//
// A touch also drives mouse button 0 and the position, as phones do.
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/screen.h"

namespace engine {

enum class PointerSource { Device, Script };

struct PointerEvent {
    enum class Type { Press, Move, Release };
    Type type = Type::Move;
    Vector2 position{0, 0};  // pixels, bottom-left origin, y up
    int button = 0;          // mouse button 0..2 (ignored for Move)
    int finger = -1;         // touch id, or -1 for the mouse
};

// Steps at frame offsets counted from the frame the script starts in (0 =
// the first frame after Input::setScript).
class PointerScript {
  public:
    PointerScript& press(int frame, float x, float y, int button = 0);
    PointerScript& move(int frame, float x, float y);
    PointerScript& release(int frame, float x, float y, int button = 0);
    // A press at frame, a move each frame after it in even steps and the
    // release at frame + frames (frames at least 1).
    PointerScript& drag(int frame, const Vector2& from, const Vector2& to, int frames);

    struct Step {
        int frame;
        PointerEvent event;
    };
    const std::vector<Step>& steps() const { return steps_; }
    // The last frame offset with a step (-1 when empty).
    int lastFrame() const;

  private:
    PointerScript& add(int frame, PointerEvent e);
    std::vector<Step> steps_;
};

class Input {
  public:
    static Vector3 mousePosition();  // z is always 0
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();

    static PointerSource source();
    // Switching drops what the old source had queued.
    static void setSource(PointerSource source);

    // Device source.
    static void feedPointer(const PointerEvent& e);

    // Script source.
    static void press(float x, float y, int button = 0);
    static void move(float x, float y);
    static void release(float x, float y, int button = 0);
    static void release(int button = 0);  // where the pointer is
    static void setScript(PointerScript script);
    // True while a script has steps left.
    static bool scriptRunning();

    // Forgets all state and queues (World::Shutdown does this too).
    static void Reset();
};

}  // namespace engine
