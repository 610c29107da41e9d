#include "app/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/autoplayer.h"
#include "data/CSV.h"
#include "data/Config.h"
#include "data/framework_prefabs.h"
#include "engine/core/engine.h"
#include "engine/core/saturating.h"
#include "engine/net/web_request.h"
#include "engine/platform/application.h"
#include "engine/platform/settings.h"
#include "engine/storage/player_prefs.h"
#include "engine/window/app_runner.h"
#include "gameplay/LevelManager.h"
#include "scene/game_scene.h"

namespace app {
namespace {

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

// A bot that never finishes a level must not run for ever: about ten
// minutes of game time a level.
constexpr int kFramesPerLevelCap = 60 * 600;

// The hell list opens from this stored level on.
constexpr int kHellListLevel = 19;

int HellStageCount() {
    const CSV* stages = Config::Instance()->helldata();
    return stages ? std::max(0, stages->getCount() - 1) : 0;
}

// Test set-up of a hell run: the list must open and every stage costs a
// ticket, so the store gets the level and the tickets the run needs.
void PrepareHellRun(int stages) {
    const int level = engine::PlayerPrefs::GetInt("currentLevel", 0);
    const int tickets = engine::PlayerPrefs::GetInt("currentTickets", 3);
    engine::log::warning("autoplay --hell: test set-up writes stored level " +
                         std::to_string(std::max(level, kHellListLevel)) + ", " +
                         std::to_string(std::max(tickets, stages)) + " tickets");
    if (level < kHellListLevel) engine::PlayerPrefs::SetInt("currentLevel", kHellListLevel);
    if (tickets < stages) engine::PlayerPrefs::SetInt("currentTickets", stages);
}

}  // namespace

int Run(const Options& o) {
    // Standard output is the game's own: the bot's lines and its summary.
    engine::log::setConsoleLevel(o.verbose ? engine::log::Level::Info : engine::log::Level::Warning);
    if (!o.dataDir.empty()) engine::paths::setDataDir(o.dataDir);
    engine::Random::InitState(
        o.seed ? *o.seed
               : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    engine::Settings::Load(o.settings);
    engine::WebRequest::setTimeout(engine::Settings::GetNumber(engine::Settings::kWebTimeoutSeconds, 10));
    if (!o.lang.empty()) engine::Application::setLanguageOverride(o.lang);
    if (o.offline) engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);

    RegisterFrameworkPrefabs();
    scene::RegisterGameScene();

    engine::window::AppOptions run;
    run.headless = o.headless || !hasDisplay();
    run.screenshot = o.screenshot;
    run.frames = o.frames;
    // The autoplayer plays through the scripted pointer, not the mouse.
    run.deviceInput = !o.autoplay;

    auto bot = std::make_shared<Autoplayer>();
    int levels = o.levels.value_or(0);
    if (o.autoplay && o.hell) {
        levels = HellStageCount();
        PrepareHellRun(levels);
        bot->PlayHellStages(levels);
    }
    if (o.autoplay) {
        bot->onLevel = [](const LevelResult& r) {
            const char* what = r.outcome == Outcome::Won    ? "won "
                               : r.outcome == Outcome::Lost ? "lost"
                                                            : "stuck";
            if (r.stage > 0)
                std::printf("stage %d  %s  %.1f s  coins %d\n", r.stage, what, r.seconds, r.coins);
            else
                std::printf("level %d  %s  %.1f s  coins %d\n", r.level, what, r.seconds, r.coins);
            std::fflush(stdout);
        };
        // A stuck attempt is played again from the top, as the restart does.
        bot->onStuck = [] {
            if (LevelManager* lm = LevelManager::Instance()) lm->Restart();
        };
        if (levels > 0 && !run.frames) run.frames = engine::SatMul(levels, kFramesPerLevelCap);
        if (levels > 0) run.done = [bot, levels] { return bot->levelsPlayed() >= levels; };
    }
    run.start = [bot, autoplay = o.autoplay] {
        engine::World::Get().LoadSceneNow(scene::kGameSceneName);
        if (autoplay) bot->Install();
    };
    const int rc = engine::window::RunApp(run);
    if (o.autoplay && levels > 0) {
        int won = 0, stuck = 0;
        double time = 0;
        for (const LevelResult& r : bot->results()) {
            won += r.outcome == Outcome::Won;
            stuck += r.outcome == Outcome::Stuck;
            time += r.seconds;
        }
        const int played = bot->levelsPlayed();
        std::printf("played %d, won %d, lost %d, stuck %d, mean %.1f s a level\n", played, won,
                    played - won - stuck, stuck, played ? time / played : 0.0);
        if (played < levels) {
            std::fprintf(stderr, "zandorin: the autoplayer finished %d of %d levels\n", played, levels);
            return rc ? rc : 1;
        }
    }
    return rc;
}

}  // namespace app
