// The real window on a private X server: what it shows, a real click on a
// button, focus changes reaching scripts, resizing, and closing.
#include <SDL.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/storage/player_prefs.h"
#include "engine/window/app_runner.h"
#include "engine/window/png_file.h"
#include "engine/window/sdl_window.h"
#include "tests/engine/window/scene_kit.h"
#include "tests/engine/window/x11_tools.h"

namespace windowtest {
namespace {

// Records what the app-level hooks tell scripts.
struct AppEvents : Behaviour {
    // Borrowed from the test and used by both hooks without a null check, so it has to be set
    // before the first focus change arrives.
    std::vector<std::string>* log = nullptr;
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus true" : "focus false"); }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause true" : "pause false"); }
};

class WindowTest : public testsupport::WorldTest {
protected:
    std::unique_ptr<VirtualDisplay> display;
    // Declared after the display so that it is also destroyed before it, should TearDown not have
    // done so.
    std::unique_ptr<window::Frontend> frontend;

    void SetUp() override {
        std::string error;
        // The virtual screen is larger than the 720 x 1280 window, so the whole window fits on it.
        display = VirtualDisplay::Start(1024, 1400, &error);
        ASSERT_TRUE(display) << "the window tests need their own X server: " << error;
        window::FrontendOptions o;
        o.sound = false;
        frontend = window::Frontend::Open(o);
        ASSERT_TRUE(frontend) << "an SDL window with OpenGL 3.3 must open on " << display->name();
        ASSERT_TRUE(frontend->windowed());
    }
    void TearDown() override {
        // Taken down in reverse order of need: the world's objects while the frontend still
        // exists, then the window, then the X server it is connected to.
        World::Get().Shutdown();
        frontend.reset();
        display.reset();
        // The resolution is shared state, and a test that resizes the window would pass its size
        // on to the next one.
        Screen::SetResolution(720, 1280);
    }
    unsigned long xid() const { return frontend->window()->x11Window(); }
    void frame() {
        // Events come in before the step, so scripts handle them in the same frame, and Present
        // then shows the result.
        frontend->PumpEvents();
        step();
        frontend->Present();
    }
    // Frames until the condition holds; the X server answers in its own
    // time, so each round also yields briefly. Bounded, never a timing check.
    template <class F>
    bool frameUntil(F&& condition, int rounds = 400) {
        for (int i = 0; i < rounds; ++i) {
            frame();
            if (condition()) return true;
            // 400 rounds with 5 ms each give the X server at least two seconds before the wait
            // counts as failed.
            SDL_Delay(5);
        }
        return false;
    }
};

TEST_F(WindowTest, OpensPortraitAndShowsTheFrame) {
    EXPECT_EQ(Screen::width(), 720);
    EXPECT_EQ(Screen::height(), 1280);
    Camera* cam = mainCamera(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(Color(0.2f, 0.4f, 0.6f));
    Canvas* canvas = pixelCanvas({720, 1280});
    uiRect("panel", canvas->transform(), {0, 0}, {200, 200})
        ->gameObject()
        ->AddComponent<Image>()
        ->setColor(Color::red());
    frame();
    frame();
    std::vector<uint8_t> rgb;
    int w = 0, h = 0;
    // Reads the window back from the X server and not from the renderer, so it checks what was
    // really presented. The rows run from the top, with three bytes a pixel.
    ASSERT_TRUE(CaptureWindow(xid(), rgb, w, h));
    ASSERT_EQ(w, 720);
    ASSERT_EQ(h, 1280);
    auto px = [&](int x, int yDown) {
        const uint8_t* p = &rgb[(static_cast<size_t>(yDown) * w + x) * 3];
        return Rgb{p[0], p[1], p[2]};
    };
    EXPECT_TRUE(near(px(360, 640), {255, 0, 0}, 1)) << "the UI over the scene";
    // The clear colour in bytes: 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153.
    EXPECT_TRUE(near(px(20, 20), {51, 102, 153}, 1)) << "the camera's clear";
}

TEST_F(WindowTest, ARealClickReachesAButton) {
    mainCamera(CameraClearFlags::SolidColor);
    Canvas* canvas = pixelCanvas({720, 1280});
    int clicks = 0;
    // 300 units below the middle is y 340. The button covers x 260..460 and y 280..400, counted
    // from the bottom.
    auto* rt = uiRect("play", canvas->transform(), {0, -300}, {200, 120});
    rt->gameObject()->AddComponent<Image>();
    rt->gameObject()->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    frame();
    frame();
    // The button's centre is at (360, 340) with y up: row 1280 - 1 - 340 from the top.
    const std::string id = std::to_string(xid());
    // The first click lands outside the button on purpose. It is sent before the real one, so a
    // wrongly counted click would show up in the total.
    ASSERT_EQ(RunTool({"xdotool", "mousemove", "--window", id, "100", "100", "click", "1"}), 0);
    // xdotool counts rows from the top: 1279 - 340 = 939.
    ASSERT_EQ(RunTool({"xdotool", "mousemove", "--window", id, "360", "939", "click", "1"}), 0);
    ASSERT_TRUE(frameUntil([&] { return clicks > 0; })) << "the click never reached the button";
    EXPECT_EQ(clicks, 1) << "the click beside the button did not count";
    EXPECT_NEAR(Input::mousePosition().x, 360, 1);
    EXPECT_NEAR(Input::mousePosition().y, 340, 1);
}

TEST_F(WindowTest, FocusLossAndReturnReachEveryScript) {
    std::vector<std::string> log;
    GameObject::Create("listener")->AddComponent<AppEvents>()->log = &log;
    const std::string id = std::to_string(xid());
    ASSERT_EQ(RunTool({"xdotool", "windowfocus", "--sync", id}), 0);
    ASSERT_TRUE(frameUntil([&] { return frontend->window()->focused(); }));
    // Gaining the focus may itself have been logged, so the list is emptied to start from a known,
    // focused state.
    log.clear();

    ExtraWindow other = OpenExtraWindow();
    ASSERT_NE(other.x11, 0u);
    ASSERT_EQ(RunTool({"xdotool", "windowfocus", "--sync", std::to_string(other.x11)}), 0);
    ASSERT_TRUE(frameUntil([&] { return log.size() >= 2; }));
    // Losing the focus reports focus first and then pause.
    EXPECT_EQ(log, (std::vector<std::string>{"focus false", "pause true"}));

    ASSERT_EQ(RunTool({"xdotool", "windowfocus", "--sync", id}), 0);
    ASSERT_TRUE(frameUntil([&] { return log.size() >= 4; }));
    // The list keeps growing, so the first two entries are still there. The return mirrors the
    // loss: the pause ends before the focus is reported.
    EXPECT_EQ(log, (std::vector<std::string>{"focus false", "pause true", "pause false", "focus true"}));
    CloseExtraWindow(other);
}

TEST_F(WindowTest, ResizingMovesTheScreenAndTheCanvasScalerFollows) {
    mainCamera(CameraClearFlags::SolidColor);
    Canvas* canvas = pixelCanvas({720, 1280});
    // A match of 0.5 weighs width and height equally. Both halve in this test, so the factor must
    // go from 1 to 0.5.
    canvas->GetComponent<CanvasScaler>()->setMatchWidthOrHeight(0.5f);
    frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.f);
    ASSERT_EQ(RunTool({"xdotool", "windowsize", "--sync", std::to_string(xid()), "360", "640"}), 0);
    // The tool returning does not mean the engine has handled the resize, so frames run until
    // Screen reports the new width.
    ASSERT_TRUE(frameUntil([] { return Screen::width() == 360; }));
    EXPECT_EQ(Screen::height(), 640);
    // One more full frame at the new size, so that the scaler and the renderer have both worked
    // with it before they are checked.
    frame();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    EXPECT_EQ(frontend->renderer()->width(), 360) << "frames are drawn at the new size";
}

// The whole app loop in a window: frames until the window manager's close
// request, then a clean exit that writes the screenshot.
TEST(WindowAppTest, ClosingTheWindowEndsTheRunCleanly) {
    std::string error;
    // No fixture here: RunApp opens the window itself, so the test supplies just the display it
    // opens on.
    auto display = VirtualDisplay::Start(1024, 1400, &error);
    ASSERT_TRUE(display) << error;
    testsupport::TempDir dir;
    const std::string shot = (dir.path() / "window.png").string();
    window::AppOptions o;
    o.sound = false;
    o.frames = 600;  // a safety net only: the close request ends it long before
    o.screenshot = shot;
    o.start = [] {
        Camera* cam = mainCamera(CameraClearFlags::SolidColor);
        cam->setBackgroundColor(Color::green());
    };
    int frames = 0;
    bool sent = false;
    o.done = [&] {
        // The request goes out in the third round, once the loop is really running. Returning
        // false throughout means this callback never ends the run itself.
        if (++frames == 3) sent = SendCloseRequest(CurrentGlWindow());
        return false;
    };
    EXPECT_EQ(window::RunApp(o), 0);
    EXPECT_TRUE(sent);
    EXPECT_GE(frames, 3);
    // Reaching 600 would mean the frame limit stopped the loop and the close request had no
    // effect.
    EXPECT_LT(frames, 600) << "the close request ended the loop";
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(window::ReadPng(shot, rgba, w, h));
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    // Byte 1 is the green channel of the first pixel in the picture.
    EXPECT_EQ(rgba[1], 255) << "green, as the camera cleared";
    EXPECT_EQ(World::Get().objectCount(), 0u) << "the world was shut down";
}

// A won level is saved a moment after the win: closing the window in that
// moment must not lose it.
struct LateSaver : Behaviour {
    void Start() override { StartCoroutine(save()); }
    Routine save() {
        // Held across the wait: it lives in the coroutine until the routine ends, so the save
        // counts as due from before the 0.9 seconds until after SetInt.
        PlayerPrefs::DueSave due;
        co_await WaitForSeconds(0.9f);
        PlayerPrefs::SetInt("saved", 1);
    }
};

TEST(WindowAppTest, ClosingTheWindowLetsADueSaveHappen) {
    std::string error;
    auto display = VirtualDisplay::Start(1024, 1400, &error);
    ASSERT_TRUE(display) << error;
    testsupport::TempDir dir;
    // The store is opened on a file in the test's own temporary folder, which is reopened below.
    ASSERT_TRUE(PlayerPrefs::Open(dir.path() / PlayerPrefs::kFileName));
    window::AppOptions o;
    o.sound = false;
    o.frames = 600;
    o.start = [] {
        mainCamera(CameraClearFlags::SolidColor);
        GameObject::Create("saver")->AddComponent<LateSaver>();
    };
    bool sent = false;
    o.done = [&] {
        // The request is sent in the first round, or retried until it succeeds, so it arrives
        // while the saver is still waiting. Ending the run at once would leave the value unset.
        if (!sent) sent = SendCloseRequest(CurrentGlWindow());
        return false;
    };
    EXPECT_EQ(window::RunApp(o), 0);
    EXPECT_TRUE(sent);
    PlayerPrefs::Close();
    // Closing and reopening makes the value come from the file, so the check covers what was
    // written and not what was still in memory.
    ASSERT_TRUE(PlayerPrefs::Open(dir.path() / PlayerPrefs::kFileName));
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    PlayerPrefs::Close();
}

}  // namespace
}  // namespace windowtest
