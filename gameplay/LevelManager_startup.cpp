// The ball controller's wake and start, the application pause, the no-op
// restart notice and the debug cohort buttons.
#include <array>
#include <string>
#include <vector>

#include "data/LanguageManager.h"
#include "engine/core/launch_state.h"
#include "engine/core/saturating.h"
#include "engine/platform/social.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/split_text.h"
#include "progression/Coin_Boost.h"
#include "services/ApplicationManager.h"
#include "services/PlayerInfoCollecte.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::PlayerPrefs;
using uihelpers::localized;

bool LevelManager::NextProcess = false;
engine::DateTime LevelManager::startTime;
double LevelManager::_durTime = 0;

// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept =
    engine::launch::Keep(LevelManager::NextProcess, LevelManager::startTime, LevelManager::_durTime);

namespace {

// The fail and time lists: at least ten values fill entries 0 to 9;
// anything shorter is ignored and not saved over.
void loadLevelList(const char* key, std::string& text, std::array<int, 11>& values) {
    // This text of eleven zeros serves twice: as the default for a missing key and as the
    // replacement for a list that is too short.
    const std::string zeros = BaseManager::ListText(std::array<int, 11>{});
    text = PlayerPrefs::GetString(key, zeros);
    std::vector<std::string> parts = SplitText(text, ',');
    // On a short list only the text is reset; the array keeps the values it already held.
    if (parts.size() < 10) {
        text = zeros;
        return;
    }
    // The span covers ten of the eleven entries, so entry 10 is left out of the load.
    BaseManager::ParseList(parts, std::span(values).first(10), key);
}

}  // namespace

void LevelManager::Awake() {
    // The game manager reads the language index when it loads the player
    // state, so the localisation manager must exist before it wakes.
    LanguageManager::SingletonAndCreate(false, false);
    // The coin boost acts only through its panel's button.
    if (engine::GameObject* holder = engine::GameObject::Find("UIDontDestroy"))
        if (auto* boost = holder->GetComponent<Coin_Boost>()) boost->setEnabled(false);
    // The handler accepts an argument and drops it: a call by this name runs NextStage(false)
    // whatever is passed.
    RegisterMethod("NextStage",
                   std::function<void(const std::any&)>([this](const std::any&) { NextStage(false); }));
    RegisterMethod("Next", std::function<void()>([this] { Next(); }));
    RegisterMethod("Restart", std::function<void()>([this] { Restart(); }));
#ifndef NDEBUG
    // These four sit behind the same NDEBUG guard as their definitions at the end, so the two
    // guards have to change together.
    RegisterMethod("StartBase", std::function<void()>([this] { StartBase(); }));
    RegisterMethod("StartWorld", std::function<void()>([this] { StartWorld(); }));
    RegisterMethod("StartShort", std::function<void()>([this] { StartShort(); }));
    RegisterMethod("StartAnimations", std::function<void()>([this] { StartAnimations(); }));
#endif
}

// Restores the saved state and then fills the labels from it. The skin string has to be settled
// before the worn skin is checked against it, and the level labels are all derived from the one
// number in `shown`.
void LevelManager::Start() {
    // The facade leaves the banner off once adverts were removed.
    ApplicationManager::ShowBanner();
    playTime = PlayerPrefs::GetInt("playTime", 0);

    BaseManager::strSkin = PlayerPrefs::GetString("strSkin", "");
    BaseManager::currentSkin = PlayerPrefs::GetInt("currentSkin", 0);
    // A string of fewer than 50 characters is not padded: even 49 flags are dropped, the default
    // string takes their place and is saved at once.
    if (BaseManager::strSkin.size() < 50) {
        BaseManager::WearFallbackSkin();
        BaseManager::strSkin = BaseManager::kDefaultSkinString;
        PlayerPrefs::SetString("strSkin", BaseManager::strSkin);
    }
    // This check also covers a string of full length whose flags do not grant the saved skin, so
    // the player does not start in a skin that is not owned.
    if (!BaseManager::hasGotSkin(BaseManager::currentSkin)) BaseManager::WearFallbackSkin();

    BaseManager::strMaterial = PlayerPrefs::GetString("strMaterial", "");
    std::vector<std::string> materials = SplitText(BaseManager::strMaterial, ',');
    // The count must match exactly, so a list with too many values is refused like one with too
    // few. In that case the text becomes twenty zeros, while skinMaterial itself is not written
    // and nothing is saved.
    if (materials.size() == BaseManager::skinMaterial.size())
        BaseManager::ParseList(materials, BaseManager::skinMaterial, "strMaterial");
    else
        BaseManager::strMaterial = BaseManager::ListText(std::array<int, 20>{});

    loadLevelList("strDieTimes", BaseManager::strDieTimes, BaseManager::DieTimes);
    loadLevelList("strPlayTimes", BaseManager::strPlayTimes, BaseManager::PlayTimes);

    currentObjectLevel = PlayerPrefs::GetInt("currentObjectLevel", 0);
    // Levels are stored from 0 and shown from 1: a currentLevel of 4 gives 5 on the left label and
    // 6 on the right one. The saturating add stops at the int limit, where a plain + 1 would
    // overflow.
    const int shown = engine::SatAdd(BaseManager::currentLevel, 1);
    if (_infoCollector) _infoCollector->setStart(engine::DateTime::Now(), shown);
    UpdateObjects();
    currentPlatform = nullptr;

    if (best)
        best->setText(localized("BEST_SCORE") + " " + std::to_string(PlayerPrefs::GetInt("bestScore", 0)));
    if (levelFrom) levelFrom->setText(std::to_string(shown));
    if (levelTo) levelTo->setText(std::to_string(engine::SatAdd(shown, 1)));
    if (progression) progression->setFillAmount(0);

    SocialAuthenticate();
    if (UIManager* ui = UIManager::Instance()) ui->SKCellsUpdate(true, 0);
    tmpLevelCoin = 0;
}

// The clock is read once, before the branch. The collector can be null, as the test in Start
// shows, and its raw pointer is passed on without a test here, so setPause and setActive are the
// ones that meet the null.
void LevelManager::OnApplicationPause(bool paused) {
    const engine::DateTime now = engine::DateTime::Now();
    if (paused)
        PlayerInfoCollecte::setPause(_infoCollector.get(), now);
    else
        PlayerInfoCollecte::setActive(_infoCollector.get(), now);
}

void LevelManager::onReStartScene(bool /*result*/) {}

void LevelManager::SocialAuthenticate() {
    // Start calls this on each run, and a player who is already signed in is not asked again. The
    // outcome of a new request is only logged; nothing here waits for it.
    if (engine::Social::localUserAuthenticated()) return;
    engine::Social::Authenticate([](bool success) {
        Debug::Log(std::string("Authentication finished: ") + (success ? "True" : "False"));
    });
}

void LevelManager::PostCallback(bool success) {
    Debug::Log(std::string("Post finished: ") + (success ? "True" : "False"));
}

#ifndef NDEBUG
// Restarts the game as a fresh player of one cohort. The wipe must come before the name is stored,
// or it would erase the name too, and the reload comes last so that the scene starts from the
// emptied preferences. An index outside versionNames leaves the saved data alone.
void LevelManager::chooseCohort(int index) {
    if (index < 0 || index >= static_cast<int>(versionNames.size())) return;
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("TrevanSetting_Cohort", versionNames[static_cast<size_t>(index)]);
    engine::World::Get().LoadScene(engine::World::Get().activeSceneName());
}

// The four buttons differ only in their index into versionNames, 0 to 3, so reordering that list
// changes which cohort each button picks.
void LevelManager::StartBase() {
    chooseCohort(0);
}
void LevelManager::StartWorld() {
    chooseCohort(1);
}
void LevelManager::StartShort() {
    chooseCohort(2);
}
void LevelManager::StartAnimations() {
    chooseCohort(3);
}
#endif
