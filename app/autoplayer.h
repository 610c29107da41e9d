#pragma once
// A bot that plays like a person: it taps the start object and the menu
// buttons and drags the tower, all through the scripted pointer. It only
// reads the game (the play state, the tower's layers through raycasts, the
// shown buttons); it never calls game code or moves the ball.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace app {

enum class Outcome { Won, Lost, Stuck };

struct LevelResult {
    int level = 0;  // the displayed level (stored level + 1)
    int stage = 0;  // the hell stage played, 0 for a level
    Outcome outcome = Outcome::Lost;
    double seconds = 0;  // game time from the run start to the end
    int coins = 0;       // coins of the level when it ended
};

class Autoplayer {
public:
    // Called once per finished level (a win, a fail the bot gave up on, or
    // an attempt it got stuck in).
    std::function<void(const LevelResult&)> onLevel;
    // Called when an attempt is stuck: the ball has not gone down for a
    // long while whatever the bot tried. The runner restarts the level.
    std::function<void()> onStuck;

    // Installs the bot on the world's frame hooks; the pointer source
    // becomes the script.
    Autoplayer() = default;
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;
    // A bot that goes leaves no hook behind on the world.
    ~Autoplayer() { Uninstall(); }

    void Install();
    void Uninstall();
    // From now on the bot plays hell stages 1 to `count` once each, from the
    // menu's hell-mode list, instead of levels.
    void PlayHellStages(int count);

    int levelsPlayed() const { return static_cast<int>(results_.size()); }
    const std::vector<LevelResult>& results() const { return results_; }

    // The tower turn (degrees, in the tower's own sense) that brings the
    // safest spot under the ball; 0 when nothing better than where it is.
    // Effort 0 takes the nearest gap with room to spare, 1 the widest gap,
    // 2 any gap the ball fits through. Public for tests.
    static float ChooseTurn(int effort = 0);

    // Game seconds without the ball going down before the bot tries harder,
    // and before it gives the attempt up as stuck.
    static constexpr double kTryHarderSeconds = 4;
    static constexpr double kStuckSeconds = 30;

private:
    void frame();
    bool tapButton(const char* name);
    bool tapButton(engine::GameObject* go);
    // Taps the close button of a shown panel, except under `keep`; false
    // when none is shown.
    bool closePanel(engine::GameObject* keep = nullptr);
    // The menu step of the hell run: open the list, bring the next stage's
    // cell into view and tap its play button.
    void hellMenu();
    void scroll(const engine::Vector2& from, float dy);
    void tapAt(const engine::Vector2& screen);
    void planDrag(float degrees);
    void finishLevel(Outcome outcome);
    // The effort the ball's progress calls for; -1 once the attempt is stuck.
    int effortNow();

    int hook_ = -1;
    int wait_ = 0;  // frames before the next menu tap
    int dragFramesLeft_ = 0;
    float dragStepPx_ = 0;
    float dragX_ = 0;
    bool dragging_ = false;
    int lastStat_ = 0;
    double runStart_ = 0;
    int runLevel_ = 0;
    int revivesThisLevel_ = 0;
    bool failPending_ = false;
    // The lowest the ball has been this attempt, and when it got there.
    float lowestY_ = 0;
    double lowestAt_ = 0;
    int stages_ = 0;         // hell stages to play, 0 when playing levels
    int nextStage_ = 1;      // the stage the next list tap starts
    bool stageRun_ = false;  // the run going (or starting) is a hell stage
    double stageTapAt_ = 0;
    // A scroll of a list: pointer positions a frame, the press first.
    std::vector<engine::Vector2> gesture_;
    size_t gestureStep_ = 0;
    std::vector<LevelResult> results_;
};

}  // namespace app
