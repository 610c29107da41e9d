#pragma once
// The ball controller on the ball object.
//
// The source is split by behaviour:
//   LevelManager_startup.cpp     wake and start, the application pause, the debug cohort buttons
//   LevelManager_motion.cpp      the per-frame step: drag, pass-through, combo, glow, rush, spin
//   LevelManager_collisions.cpp  bounce, smash, loss, win, the landing decal, pickups flown through
//   LevelManager_breakapart.cpp  layers coming apart, the forced smash, boost and flash
//   LevelManager_pumpkin.cpp     pumpkin boxes and their outcomes
//   LevelManager_level_end.cpp   win, fail, the next-level routine and the finish menu
//   LevelManager_revive.cpp      the revive and the restart
//   LevelManager_currency.cpp    setPrefs and the coin fly-in
//   LevelManager_effects.cpp     skin and scene effects, decorations, the camera shake
//   LevelManager_network.cpp     the network state
//   LevelManager_skins.cpp       the dug depth, the automatic skin unlock, pumpkin materials
//   LevelManager_skins_tint.cpp  the worn skin's tint in the level colour
//   LevelManager_levelup.cpp     the level-up objects
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/physic_material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/SingletonManager.h"

class colorManager;
class NewAddCoreText;
class NewAddNanGuaReward;
class PlayerInfoCollecte;

// The play state: no run, a run, a won level, a failed level.
enum class userstat { WAITTING = 0, PLAYING = 1, EVENT = 2, DEAD = 3 };

class LevelManager : public SingletonManager<LevelManager> {
public:
    // Statics survive scene reloads.
    static userstat stat;
    static bool go2Next;
    // -1, or the index of a dig-mode reward level.
    static int nextRewards;

    // The ball is in play.
    bool isActive = true;
    // ---- run start from the menu (BaseManager_run.cpp, UIManager_gamestart.cpp)
    // A run has started in this scene: the tower reads drags from now on.
    bool isGameStarted = false;
    // Coins of the current level.
    int tmpLevelCoin = 0;
    // Index into BaseManager::platforms of the layer the ball is on or above.
    int currentPlayformId = 0;

    // Scene values.
    engine::Ref<colorManager> colorSchemen;
    std::string dropMoney;
    engine::Ref<NewAddCoreText> m_newAddCoreText;
    engine::Ref<engine::AudioSource> crown;
    engine::Ref<engine::AudioSource> diamond;
    engine::Ref<engine::GameObject> wEffS;
    std::string wMoneyEffect;
    std::vector<std::string> endScenceEffect;
    std::vector<engine::Ref<engine::GameObject>> frontScenceEffect;

    // The one currency writer: stores an absolute value in the static field
    // and under its key, then refreshes the currency display. A negative
    // value changes nothing and refreshes nothing; the result says whether
    // the value was applied (an unknown name only refreshes, and answers false).
    static bool setPrefs(const std::string& name, int value);

    // Credits Count coins through one invisible crediting object; with goNext
    // the overlay then fades in and the next stage loads.
    void AddDropCoin(int Count, bool goNext, float waitTime, float showTime, bool cal);
    // Credits Count coins through a ring of coins flying to the ball.
    void AddDropCoin2(int Count, float showTime, float waitTime);
    void picMove(const std::string& strName);

    // 4 on mobile data, 1 on a local network, kOffline offline.
    static constexpr int kOffline = 255;
    static int getNetState();
    static bool isOffline() { return getNetState() == kOffline; }

    void OnPlayMoneyEffect();
    void playScenceEndEffect();
    void playFrontScenceEffect();

    // ---- level end and effects (declared for the collision handler) -------
    void Win();
    void Fail();
    void addTiktoCell();
    void OnPlaySkinEffect(int id, bool followBall);
    void OnPlayScenceEffect(int id, bool followBall);
    void playRandomScenceEffect();
    void mcshark(float level, float time);

    // ---- start-up, pause, level end, revive and restart, effects ---------
    // (LevelManager_startup.cpp, _level_end.cpp, _revive.cpp, _effects.cpp)
    // Armed by Win, consumed by the next-level routine: one routine per win.
    static bool NextProcess;
    // Start of the current part of the attempt (run start, revive, restart,
    // next level).
    static engine::DateTime startTime;
    // Seconds played before the last fail of this level, kept through a revive.
    static double _durTime;

    // The finish-screen coin multiplier.
    int cointRate = 3;
    // Cohort names; the debug buttons use the first four.
    std::vector<std::string> versionNames{"Base",       "WorldBuilder",        "ShorterLevels",
                                          "Animations", "ShorterLevelsBigger", "ColorChange",
                                          "Powerup"};
    // Total seconds played, from "playTime".
    int playTime = 0;
    // Level-up objects shown, from "currentObjectLevel".
    int currentObjectLevel = 0;
    // Restarts after a fail, from "sessionsCount".
    int sessionsCount = 0;

    // Scene values: HUD, finish and revive menus, sounds.
    engine::Ref<PlayerInfoCollecte> _infoCollector;
    engine::Ref<engine::Text> best;
    engine::Ref<engine::Text> levelFrom;
    engine::Ref<engine::Text> levelTo;
    engine::Ref<engine::GameObject> finishMenu;
    engine::Ref<engine::GameObject> finishLevelText;
    engine::Ref<engine::GameObject> finishTimeText;
    engine::Ref<engine::GameObject> finishSkinText;
    engine::Ref<engine::GameObject> finishSkinIcon;
    engine::Ref<engine::GameObject> finishSkinBar;
    engine::Ref<engine::GameObject> finishNoInternet;
    engine::Ref<engine::GameObject> finishSpirit;
    engine::Ref<engine::GameObject> finishGoON;
    engine::Ref<engine::GameObject> finishCoin;
    engine::Ref<engine::GameObject> finishMoreCoin;
    engine::Ref<engine::Text> finishCoins;
    engine::Ref<engine::Text> finishMoreCoins;
    engine::Ref<engine::GameObject> restartMenu;
    engine::Ref<engine::GameObject> restartBTN;
    engine::Ref<engine::GameObject> restartADBTN;
    // The paid revive, which a hell stage does not offer.
    engine::Ref<engine::GameObject> reviveBTN;
    engine::Ref<engine::Text> progressUI;
    engine::Ref<engine::Text> newRecord;
    engine::Ref<engine::Text> nowScore;
    engine::Ref<engine::Text> bestScore;
    engine::Ref<engine::AudioSource> openg;
    engine::Ref<engine::AudioSource> death;

    // Effect scene values. A skin effect that is created at an event (not
    // shown in place) is made from the template named like its slot's object.
    std::vector<std::string> wScenceEffect;
    std::vector<engine::Ref<engine::GameObject>> backScenceEffect;
    std::vector<std::string> randomScenceEffect;
    engine::Ref<engine::GameObject> tikto;
    std::string TiktoCell;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void onReStartScene(bool result);
    void SocialAuthenticate();
    void PostCallback(bool success);
#ifndef NDEBUG
    // Debug cohort buttons: they erase the whole store, so never in a player's build.
    void StartBase();
    void StartWorld();
    void StartShort();
    void StartAnimations();
#endif

    engine::Routine NextLevel();
    void Next();
    void NextStage(bool ad);
    // Whole seconds of the attempt: the play before the last fail plus, while
    // not failed, the stretch since startTime.
    static int attemptSeconds(const engine::DateTime& now);

    void Revive();
    void Restart();

    void playBackScenceEffect();

    // ---- ball motion, collisions, layer break-apart, pumpkin boxes --------
    // (LevelManager_motion.cpp, _collisions.cpp, _breakapart.cpp, _pumpkin.cpp)
    // Skin effect slots of skinEffectList.
    static constexpr int kLittlePot = 0, kLargePot = 1, kLittleChongCi = 2, kBigChongCi = 3, kGloalColor = 4,
                         kEndEffect = 5, kReviveEffect = 6, kFinishEffect = 7, kBoomEffect = 8;

    // Scene values.
    float startDrag = 0;
    float finalDrag = 0;
    std::shared_ptr<engine::PhysicMaterial> mat;
    engine::Ref<engine::Image> progression;
    engine::Ref<engine::AudioSource> pass;
    engine::Ref<engine::AudioSource> splash;
    engine::Ref<engine::AudioSource> gbreak;
    engine::Ref<engine::AudioSource> sbreak;
    engine::Ref<engine::ParticleSystem> psGlow;
    engine::Ref<engine::ParticleSystem> psSplash;
    engine::Ref<engine::ParticleSystem> extraSplash;
    engine::Ref<engine::GameObject> bestUI;
    engine::Ref<engine::GameObject> wPlatforms;
    engine::Ref<engine::GameObject> wEffM;
    engine::Ref<NewAddNanGuaReward> m_newAddNanGuaReward;
    engine::Color levelColor{1, 1, 1, 1};
    // 0 turns bouncing off, and a second landing on one piece ends the level.
    int scoreNow = 3;

    // The worn skin (filled when a skin is worn).
    std::vector<engine::Ref<engine::GameObject>> skinEffectList;
    bool isRot = false;
    engine::Ref<engine::GameObject> currentCharacter;
    engine::Ref<engine::Animator> animator;

    // Motion state.
    float dropTime = 0;
    float flashTime = 0;
    bool isInBoost = false;
    bool setUpvelocity = false;
    bool setStartUp = false;
    int scoreInRow = 1;
    engine::Ref<engine::GameObject> currentPlatform;
    engine::Vector3 rot{0, 0, 0};
    float durTime = 0;
    float rotTime = 1.2f;

    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;

    // Skin effect of a slot, or null when the slot is empty or missing.
    engine::GameObject* skinEffect(int slot) const;
    bool shieldOn() const;
    // The drag at the ball's layer, without the falling part.
    float baseDrag() const;
    // Breaks the current layer and moves the ball's layer index on.
    void ForceDestroy(engine::GameObject* platform, bool isBounce);
    void destroyCurrent();
    void Boost();
    void Flash();
    void FlashDone();
    // Starts the break-apart of a layer; a layer comes apart only once.
    void breakLayer(engine::GameObject* layer, bool force);
    // Opens a pumpkin box.
    void pumpin();
    // Skin rules the layer break-apart and the pumpkin box call.
    void addDepth();
    void getSkinMarerial(int id);
    // ---- automatic skin unlock (LevelManager_skins.cpp) -------------------
    // Grants at most one skin whose condition is reached.
    void checkSkin();
    // The skin table row the unlock would grant, or -1; and its skin id.
    int checkSkinByIndex();
    int checkSkinById();
    // The row of the next skin still to be reached, or -1.
    int nextSkinByIndex();

    // ---- skin tint and level-up objects (LevelManager_skins_tint.cpp,
    // LevelManager_levelup.cpp) --------------------------------------------
    // Tints the parts a ChangeColor marks on obj (null: the worn skin's
    // model) with levelColor.
    void ChangeCharColor(engine::GameObject* obj);
    // Bought decorations, hidden at first, and their prices.
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<int> currencyList;
    // The money these objects are bought with.
    int currency = 0;
    void UpdateObjects();
    void LevelUp();
    void AddMoney(int money);

    // ---- read by the reward dispatcher (ui/UIManager_rewards.cpp) ---------
    // The finish screen's plain-coins part and the coin burst of a credit.
    engine::Ref<engine::GameObject> coinFinishMenu;
    engine::Ref<engine::ParticleSystem> CollectCoinEffect;

private:
    // Level end and restart.
    engine::Routine restartRoutine();
#ifndef NDEBUG
    void chooseCohort(int index);
#endif

    engine::Routine breakApart(engine::Ref<engine::GameObject> layer, bool force);
    engine::Routine boostRoutine();
    void passThrough(engine::GameObject* layer, int layerCount);
    // The layer at index in the tower's list, or null.
    static engine::GameObject* layerAt(int index);
    // The pass sound, pitched up along the run of layers passed.
    void playPassSound();
    // The whole percent of a hell stage passed at layer id of span + 1: 0
    // without a span; below 0 it reads 1 and above 99 it reads 100.
    static int hellRate(int id, int span);
    void levelEndReport();
    void placeDecal();
    void hapticPulse();
    void coinOutcome();
    void materialOutcome(int skin);
    // One icon into the HUD's pumpkin feed.
    void addPumpkinIcon(const std::string& sprite);
    // Layers whose break-apart has started.
    std::vector<engine::Ref<engine::GameObject>> brokenLayers_;

    engine::GameObject* makeCoin(engine::Transform* parent, const engine::Vector3& localPosition);
};
