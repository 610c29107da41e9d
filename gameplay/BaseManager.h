#pragma once
// The game manager on the tower root. Its statics mirror the persisted player
// state for the whole process (every level is a fresh scene load, the statics
// live on); its instance fields are the tower and the level builder's working
// state, which start from the scene's values with each load.
//
// The source is split by behaviour:
//   BaseManager_player_state.cpp  loading the state, flags, int lists, currencies
//   BaseManager_level_rewards.cpp the level-reward hint
//   BaseManager_case.cpp          the difficulty case from the configuration server
//   BaseManager_level_builder.cpp CreateLevel and its three layouts
//   BaseManager_difficulty.cpp    adaptive difficulty and the fail blessing
//   BaseManager_pickups.cpp       pickups and the dig-mode recycling
//   BaseManager_dressing.cpp      pillar, layer paint and decorations
//   BaseManager_run.cpp           wake, start and the run start
//   BaseManager_input.cpp         the drag, the fling and the tower's turn
//   BaseManager_skins.cpp         skin ownership writes, wearing a skin, the free-skin offer
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "framework/SingletonManager.h"
#include "gameplay/case_ranges.h"

class CSV;

class BaseManager : public SingletonManager<BaseManager> {
public:
    BaseManager();

    // ---- player state (statics; defaults as before the first load) -------
    static int currentSpirit;
    static int currentCoin;
    static int currentDiamond;
    static int currentCrown;
    static int currentReverseMoney;
    static int currentTickets;
    static int currentLevel;
    static int currentDepth;
    static bool isNoAds;
    static bool isInifiteRevive;
    static bool isInifiteSpirite;
    static std::string strSkin;
    static int currentSkin;
    static std::string strLevelRewards;
    static std::array<int, 20> skinMaterial;
    static std::string strMaterial;
    static std::array<int, 20> shopDatas;
    static std::string strShopData;
    static std::array<int, 20> hellDatas;
    static std::string strHellData;
    static std::array<int, 11> DieTimes;
    static std::string strDieTimes;
    static std::array<int, 11> PlayTimes;
    static std::string strPlayTimes;
    static int testedSkinStat;
    static int testSkinLevel;
    static std::string firstTime;
    static std::string lastTime;
    static std::string startTime;
    static int loginDays;
    static int daycoin;
    static int rewardsTimes;
    static std::string lastrewards;
    static int rewardsGot;
    // The difficulty case (settled once per installation).
    static int updated;
    static int gradeCase;
    static float casevalue;
    static float addvalue;
    static int slevel;
    static int adRestTime;
    static int useai;
    static int usecoin;
    static int uhelix;
    static int infinity;
    static int roll;
    static float gravity;
    static int vibrateOn;
    static int crazyStat;
    // Run state kept in memory only.
    // The level row's type; a dig level (every reward level is one) counts
    // depth instead of progress.
    static int gametype;
    static constexpr int kDigMode = 2;
    static int GameMode;
    static int currentColor;
    static float currentAngle2;
    static int forceCount;

    static constexpr const char* kDefaultSkinString = "10000000000000000000000011000000000000000000000000";
    static constexpr const char* kNoLevelRewards = "00000000000000000000000000000000000000000000000000";

    // ---- player state operations ------------------------------------------
    // Loads the whole state from the preference store (every scene load and
    // every run start).
    void GetBaseData();
    // The digit at index of a flag string, or -1.
    static int GotStrData(int index, std::string_view strdata);
    static void SetLevelRewardData(int index, bool got);
    // ---- level-reward hint (BaseManager_level_rewards.cpp) ----------------
    // Finds the first unclaimed milestone row: claimable (LevelRWDID, the
    // icon wobbles) or the levels still to go on the icon's tip.
    void LevelManage();
    // The currency adders go through LevelManager::setPrefs, which refuses a
    // negative total; each answers whether the change was applied.
    static bool AddUserSprite(int count, bool bMaxLimit);
    static bool AddRiviveMoney(int count);
    static bool AddHellTicket(int count);
    // The list setters ignore an id outside their list.
    static void setHellData(int id, int rate);
    static int getHellData(int id);
    static void setShopData(int itemid, int count);
    static void setMaterialData(int skinid, int count);
    // The materials collected for skinid; 0 outside the list.
    static int getMaterialData(int skinid);
    static void setPlayTimeData(int id, int count);
    static void setDieTimeData(int id, int count);
    static bool hasGotSkin(int index);

    // "year#month#day#minute#second" of the given local time.
    static std::string DateStamp(const engine::DateTime& t);
    // Decimal integers joined by ','.
    template <size_t N>
    static std::string ListText(const std::array<int, N>& values);
    // Reads one part into each value, from the first; an entry that is not a
    // number reads as 0 (the game never writes one) and the list's key is
    // named in the log. Answers whether every entry read was a number.
    static bool ParseList(const std::vector<std::string>& parts, std::span<int> values, const char* key);

    // ---- difficulty case ---------------------------------------------------
    void GetJsonCase(std::string url);
    // Settles the local case.
    static void SetBaseData();
    // Settles the case from the text of a reply that arrived without error.
    static void ApplyCaseReply(const std::string& text);
    void GetCase(std::string url);
    // The case request's address for a device id and language index, its
    // query values percent-encoded; empty when no server is configured.
    static std::string CaseUrl(std::string_view baseAddress, std::string_view deviceId, int language);
    // Stored case values that steer play: one outside its range (see
    // case_ranges.h) is removed with a warning and reads as the fallback.
    static float LoadCaseFloat(const char* key, float fallback, const caserange::Range& range);
    static int LoadCaseInt(const char* key, int fallback, const caserange::Range& range);

    // ---- level builder -----------------------------------------------------
    void CreateLevel();
    // Destroys every built layer; only the scene's top platform stays listed.
    void deletePlatforms();
    int GetPlayTimes() const;
    int GetDieTimes() const;
    void addStageBuff();
    // Where a pickup for a layer at `height` and `angle` degrees goes, with
    // the ball at `ball` (single precision, as the positions were tuned).
    static engine::Vector3 PickupPosition(float angle, float height, const engine::Vector3& ball);
    // Dig mode without end: replaces a broken layer by a new one at the bottom.
    void addplatform(engine::GameObject* layer);
    // A whole step drawn from [from, to) with a random sign, both signs
    // equally likely.
    static int signedStep(int from, int to);

    // Steps of the build, also callable on their own.
    struct Adaptation {
        int row;
        float remainder;
    };
    // The row nearest to the difficulty target among rows 6 to 99, with the
    // signed remainder; the level's own row with remainder 0 when none is near.
    Adaptation adaptRow(int level);
    int plannedCount(int level, int row, int loadedGametype, bool hasManual, int manualCount,
                     float remainder);
    void remainderShift(float remainder);
    void failBlessing(int level);

    // Scene values of the tower.
    std::vector<engine::Ref<engine::GameObject>> platforms;
    std::vector<std::string> begin, easy, mid, hard, harder, hell;
    std::vector<int> beginCount, easyCount, midCount, hardCount, harderCount, hellCount;
    std::string finish;
    std::string UnitGeom;
    // Pickup templates.
    std::string boost;
    std::string flash;
    std::string coin;
    float currentYOffset = 0;
    float constructAngle = 0;
    engine::Ref<engine::GameObject> m_Beginer_RightLeft;
    engine::Ref<engine::GameObject> firstPlatform;
    engine::Ref<engine::GameObject> mainBranch;
    engine::AnimationCurve BNBCurve;

    // Builder state.
    CSV* currentdata = nullptr;
    std::array<int, 15> GradeCount{};
    std::array<int, 20> comboList{};
    std::array<int, 15> RewardGradeCount{};
    std::array<float, 11> gradevale{};
    int levelDepth = 0;

    int LevelRWDID = -1;

    // ---- start-up and run start --------------------------------------------
    void Awake() override;
    void Start() override;
    // Starts a run: reloads the state, builds the level, clears the counters.
    void StartGame();
    // Switches the frame-rate probe on 2 s into the run.
    engine::Routine StartRecordFrameRate();
    // Removes the hidden background effects and adds the scheme's one.
    void addBGEffect();
    // Scene values.
    bool reset = false;
    engine::Ref<engine::GameObject> BGEffect;

    // ---- tower input and rotation ------------------------------------------
    void Update() override;
    void UpdateInput();
    // The index is not used: a revive always turns the tower back to 0.
    void Revive(int index);
    float currentAngle = 0;
    float currentAngleSpeed = 0;
    float currentAngleSmooth = 0;
    float currentBallAngleSmooth = 0;
    float startPosX = 0;
    std::vector<float> speedHistory;
    // Scene values.
    float rotateSpeed = 0;
    float maxRotSpeed = 0;
    float minSwipeDistX = 0;
    engine::Ref<engine::GameObject> m_Skin_UI;

    // ---- skins ---------------------------------------------------------------
    // Sets or clears one ownership flag and saves the string.
    static void SetSkinData(int index, bool got);
    // Wears skin id on the ball and saves the choice.
    static void UISetSkin(int id);
    // Shows skin id on the ball without saving the choice.
    static void UITestSkin(int id);
    // The skin every player owns, in place of one that cannot be worn.
    static constexpr int kFallbackSkin = 0;
    // Wears the fallback skin and saves the choice.
    static void WearFallbackSkin();
    // The wear steps every way of wearing shares: the holder made at
    // holderIndex (kept across loads or not) when there is none, and the
    // choice saved only when save.
    static void wearSkin(int id, int holderIndex, bool keepHolder, bool save);
    // The end of a state load: keeps the worn skin inside the scene's models
    // and makes the ball show it.
    void restoreWornSkin();
    // ---- skin unlock rules and the free-skin offer (BaseManager_skins.cpp) -
    // Owned skins of the prize-draw kind (no game code asks).
    static int GetConstellationCount();
    // Chooses the skin offered free for a rewarded advert.
    void FreeSkinManage();
    // Scene value for testing: every page rebuild treats all skins as owned.
    bool getAllSkin = false;

private:
    // The case request's address from the settings and the device.
    static std::string caseRequestUrl(int language);
    engine::Routine caseRoutine(std::string url);
    // slevel, casevalue and addvalue from the store, with the defaults of the
    // player's language.
    static void loadCaseDefaults();
    engine::Routine bareCaseRoutine(std::string url);

    // Builder steps.
    void buildHelix(int level, int planned, int combos);
    void buildDegree(int level, int row, float remainder, int planned, int combos);
    void buildManual(const std::vector<std::string>& parts, int combos);
    void stackLoop(bool helixSteps, int planned, int combos, bool digCoins);
    engine::GameObject* placeLayer(const std::string& prefab, float yaw);
    const std::vector<std::string>& templatesOfGrade(int grade) const;
    void placeColumnBoosts(const std::string& boostCell);
    void dressTower();
    engine::GameObject* placePickup(const std::string& prefab, engine::GameObject* entry, float angle);
    void placeDigCoin(engine::GameObject* entry);
    void showHud();
};

template <size_t N>
std::string BaseManager::ListText(const std::array<int, N>& values) {
    std::string out;
    for (size_t i = 0; i < N; ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}
