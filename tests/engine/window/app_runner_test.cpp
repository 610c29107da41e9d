// The app loop without a display: deterministic frames, and a screenshot
// drawn offscreen when one is asked for.
#include "engine/window/app_runner.h"

#include <signal.h>

#include <cstdlib>

#include "engine/storage/player_prefs.h"
#include "engine/window/png_file.h"
#include "tests/engine/window/scene_kit.h"

namespace windowtest {
namespace {

// Runs the whole app loop in-process, with this scene as its start callback, and judges each run
// by its exit code, its log, the PNG it writes and what the saved preferences hold. The scene puts
// a 100x100 green panel in the middle of a two-coloured sky, so a few pixels tell whether both the
// UI and the sky were drawn. The done callback is called once per frame and serves as the tests'
// frame counter as well as a way to end the run.
void skyScene() {
    auto sky = Material::Create(shaders::SkyGradient);
    sky->SetColor("_Color1", Color::red());
    sky->SetColor("_Color2", Color::blue());
    RenderSettings::setSkybox(sky);
    mainCamera();
    Canvas* canvas = pixelCanvas({720, 1280});
    uiRect("panel", canvas->transform(), {0, 0}, {100, 100})
        ->gameObject()
        ->AddComponent<Image>()
        ->setColor(Color::green());
}

// Rows are stored from the top with four bytes a pixel, and alpha is dropped. In a 720 wide image
// (10, 5) starts at byte (5 * 720 + 10) * 4 = 14440. The caller must keep x and yDown inside the
// image.
Rgb pixel(const std::vector<uint8_t>& rgba, int w, int x, int yDown) {
    const uint8_t* p = &rgba[(static_cast<size_t>(yDown) * w + x) * 4];
    return {p[0], p[1], p[2]};
}

TEST(AppRunnerTest, HeadlessScreenshotAfterNFrames) {
    testsupport::TempDir dir;
    window::AppOptions o;
    o.headless = true;
    o.frames = 5;
    // Nothing here creates the folder "shots", so the run has to do that before it writes.
    o.screenshot = (dir.path() / "shots" / "frame.png").string();
    o.start = skyScene;
    int frames = 0;
    float lastTime = 0;
    o.done = [&] {
        ++frames;
        lastTime = Time::time();
        // Returning false leaves the ending to the frame count.
        return false;
    };
    ASSERT_EQ(window::RunApp(o), 0);
    EXPECT_EQ(frames, 5);
    EXPECT_NEAR(lastTime, 5.f / 60.f, 1e-4f) << "a manual clock at 60 frames a second";
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(window::ReadPng(o.screenshot, rgba, w, h));
    ASSERT_EQ(w, 720);
    ASSERT_EQ(h, 1280);
    EXPECT_TRUE(near(pixel(rgba, w, 360, 640), {0, 255, 0}, 1)) << "the UI";
    // Both points lie near the left edge, far from the panel. They compare channels rather than
    // exact values, because a gradient may already be mixed there.
    Rgb top = pixel(rgba, w, 10, 5), bottom = pixel(rgba, w, 10, 1274);
    EXPECT_GT(top.b, top.r) << "the sky's top colour above";
    EXPECT_GT(bottom.r, bottom.b) << "its bottom colour below";
}

TEST(AppRunnerTest, HeadlessWithoutScreenshotKeepsTheNullBackends) {
    window::AppOptions o;
    o.headless = true;
    o.frames = 3;
    o.start = skyScene;
    std::string renderer;
    o.done = [&] {
        // The name is read during the run, while the backend chosen for it is in place.
        renderer = RenderServer::backend().name();
        return false;
    };
    EXPECT_EQ(window::RunApp(o), 0);
    EXPECT_EQ(renderer, "null");
}

TEST(AppRunnerTest, DoneEndsTheRunEarly) {
    window::AppOptions o;
    o.headless = true;
    int frames = 0;
    // The seventh call is the first to return true, and that frame still counts.
    o.done = [&] { return ++frames == 7; };
    EXPECT_EQ(window::RunApp(o), 0);
    EXPECT_EQ(frames, 7);
}

TEST(AppRunnerTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    window::AppOptions o;
    o.headless = true;
    o.frames = 1;
    // Linux's /proc does not let ordinary folders be created, so the write fails whoever runs the
    // test.
    o.screenshot = "/proc/no-such-place/frame.png";
    testsupport::LogCapture log;
    EXPECT_EQ(window::RunApp(o), 1);
    EXPECT_TRUE(log.contains("cannot write"));
}

TEST(AppRunnerTest, NoDisplayFallsBackToHeadless) {
    // Without either variable and with SDL held to its x11 driver, no window can be opened. The
    // options do not ask for headless, so the run must choose it itself. The environment stays
    // changed for the rest of the process.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    testsupport::TempDir dir;
    window::AppOptions o;
    o.frames = 2;
    o.screenshot = (dir.path() / "frame.png").string();
    o.start = skyScene;
    testsupport::LogCapture log;
    EXPECT_EQ(window::RunApp(o), 0);
    EXPECT_TRUE(log.contains("running headless"));
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(window::ReadPng(o.screenshot, rgba, w, h));
}

// Saves after a pause of game time, holding a due save meanwhile, as the
// game's next-level routine does.
struct LateSaver : Behaviour {
    // Set by the test right after the component is added, before Start launches the routine that
    // reads it.
    float delay = 0.2f;
    void Start() override { StartCoroutine(save()); }
    Routine save() {
        // Lives in the coroutine's frame, so the save counts as due until the routine finishes or
        // is destroyed, even while it waits.
        PlayerPrefs::DueSave due;
        co_await WaitForSeconds(delay);
        // Adds one instead of storing 1, so a save that happened twice would read as 2.
        PlayerPrefs::SetInt("saved", PlayerPrefs::GetInt("saved") + 1);
    }
};

// Every way a run ends lets the saves already due happen first, within a
// second of game time, and still acts at the frame the run ended on.
TEST(AppRunnerTest, EveryExitLetsTheSavesAlreadyDueHappen) {
    // At frame 2 the run ends: by its frame count, by `done`, or by a signal.
    enum class End { Frames, Done, Signal };
    struct Case {
        const char* what;
        float delay;
        End end;
        int signal;
        int exitCode;
        int saved;
    };
    // The delays lie on both sides of the one second allowed: 0.9 is still saved, 1.5 is given up.
    // A signal gives 128 plus its number, the shell's convention, so SIGTERM (15) gives 143.
    const Case cases[] = {
        {"frames done", 0.2f, End::Frames, 0, 0, 1},
        {"done says so", 0.5f, End::Done, 0, 0, 1},
        {"SIGTERM", 0.2f, End::Signal, SIGTERM, 128 + SIGTERM, 1},
        {"SIGINT", 0.9f, End::Signal, SIGINT, 128 + SIGINT, 1},
        {"a save further off than a second", 1.5f, End::Frames, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        // A new folder for each case starts the count at 0.
        ASSERT_TRUE(PlayerPrefs::Open(dir.path() / PlayerPrefs::kFileName));
        window::AppOptions o;
        o.headless = true;
        // Far more than needed, so that a case ending by done or by a signal cannot end by its
        // frame count.
        o.frames = 600;
        o.screenshot = (dir.path() / "frame.png").string();
        const float delay = c.delay;
        o.start = [delay] {
            skyScene();
            GameObject::Create("saver")->AddComponent<LateSaver>()->delay = delay;
        };
        int frames = 0;
        if (c.end == End::Frames) o.frames = 2;
        o.done = [&frames, &c] {
            // Acts on the second call alone; should the callback run again while the saves are
            // awaited, it returns false and raises nothing more.
            if (++frames != 2) return false;
            if (c.end == End::Signal) raise(c.signal);
            return c.end == End::Done;
        };
        testsupport::LogCapture log;
        EXPECT_EQ(window::RunApp(o), c.exitCode);
        // Holds for the abandoned save too, since destroying the waiting routine releases its due
        // save.
        EXPECT_EQ(PlayerPrefs::SavesDue(), 0) << "the routine ended with the world";
        EXPECT_TRUE(log.contains("Ran 2 frames")) << "the run ended where it was asked to";
        EXPECT_EQ(log.contains("leaving without them"), c.saved == 0);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(window::ReadPng(o.screenshot, rgba, w, h));
        // What the file holds, as the next launch reads it.
        PlayerPrefs::Close();
        // Reopening makes the value come from the file and not from memory.
        ASSERT_TRUE(PlayerPrefs::Open(dir.path() / PlayerPrefs::kFileName));
        EXPECT_EQ(PlayerPrefs::GetInt("saved"), c.saved);
        PlayerPrefs::Close();
    }
}

}  // namespace
}  // namespace windowtest
