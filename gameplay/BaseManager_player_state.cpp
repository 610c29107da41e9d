// The player state: its defaults, the load from the preference store, the
// daily roll-over, flag strings, int lists and the currency adders.
#include <cmath>

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/format.h"
#include "engine/core/launch_state.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/split_text.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::PlayerPrefs;
using uihelpers::localized;

// Keeps the player's state in statics that are filled from PlayerPrefs and saved back to it.
// GetBaseData runs the whole load in a fixed order: settings and lists, the day roll-over,
// currencies and level, the level's game type, then the worn skin. An int list exists twice, as an
// array for lookups and as comma text for the store, and the helpers here rebuild the text from
// the array. The currency adders work out a new total and hand it to LevelManager::setPrefs, whose
// result they return.
int BaseManager::currentSpirit = 0;
int BaseManager::currentCoin = 0;
int BaseManager::currentDiamond = 0;
int BaseManager::currentCrown = 0;
int BaseManager::currentReverseMoney = 0;
int BaseManager::currentTickets = 0;
int BaseManager::currentLevel = 0;
int BaseManager::currentDepth = 0;
bool BaseManager::isNoAds = false;
bool BaseManager::isInifiteRevive = false;
bool BaseManager::isInifiteSpirite = false;
std::string BaseManager::strSkin = BaseManager::kDefaultSkinString;
int BaseManager::currentSkin = 24;
std::string BaseManager::strLevelRewards = BaseManager::kNoLevelRewards;
std::array<int, 20> BaseManager::skinMaterial{};
std::string BaseManager::strMaterial = BaseManager::ListText(std::array<int, 20>{});
std::array<int, 20> BaseManager::shopDatas{};
std::string BaseManager::strShopData = BaseManager::ListText(std::array<int, 20>{});
std::array<int, 20> BaseManager::hellDatas{};
std::string BaseManager::strHellData = BaseManager::ListText(std::array<int, 20>{});
std::array<int, 11> BaseManager::DieTimes{};
std::string BaseManager::strDieTimes = BaseManager::ListText(std::array<int, 11>{});
std::array<int, 11> BaseManager::PlayTimes{};
std::string BaseManager::strPlayTimes = BaseManager::ListText(std::array<int, 11>{});
int BaseManager::testedSkinStat = 0;
int BaseManager::testSkinLevel = 0;
std::string BaseManager::firstTime;
std::string BaseManager::lastTime;
std::string BaseManager::startTime;
int BaseManager::loginDays = 0;
int BaseManager::daycoin = 0;
int BaseManager::rewardsTimes = 0;
std::string BaseManager::lastrewards;
int BaseManager::rewardsGot = 0;
int BaseManager::updated = 0;
int BaseManager::gradeCase = -1;
float BaseManager::casevalue = 1.0f;
float BaseManager::addvalue = 0.0f;
int BaseManager::slevel = 5;
int BaseManager::adRestTime = -1;
int BaseManager::useai = 0;
int BaseManager::usecoin = 0;
int BaseManager::uhelix = 0;
int BaseManager::infinity = 0;
int BaseManager::roll = 0;
float BaseManager::gravity = 0.0f;
int BaseManager::vibrateOn = 1;
int BaseManager::crazyStat = 0;
int BaseManager::gametype = 0;
int BaseManager::GameMode = 0;
int BaseManager::currentColor = 0;
float BaseManager::currentAngle2 = 0.0f;
int BaseManager::forceCount = 0;

// A launch finds every static above at its value here.
[[maybe_unused]] const bool kLaunchValuesKept = engine::launch::Keep(
    BaseManager::currentSpirit, BaseManager::currentCoin, BaseManager::currentDiamond,
    BaseManager::currentCrown, BaseManager::currentReverseMoney, BaseManager::currentTickets,
    BaseManager::currentLevel, BaseManager::currentDepth, BaseManager::isNoAds, BaseManager::isInifiteRevive,
    BaseManager::isInifiteSpirite, BaseManager::currentSkin, BaseManager::skinMaterial,
    BaseManager::strMaterial, BaseManager::shopDatas, BaseManager::strShopData, BaseManager::hellDatas,
    BaseManager::strHellData, BaseManager::DieTimes, BaseManager::strDieTimes, BaseManager::PlayTimes,
    BaseManager::strPlayTimes, BaseManager::testedSkinStat, BaseManager::testSkinLevel,
    BaseManager::firstTime, BaseManager::lastTime, BaseManager::startTime, BaseManager::loginDays,
    BaseManager::daycoin, BaseManager::rewardsTimes, BaseManager::lastrewards, BaseManager::rewardsGot,
    BaseManager::updated, BaseManager::gradeCase, BaseManager::casevalue, BaseManager::addvalue,
    BaseManager::slevel, BaseManager::adRestTime, BaseManager::useai, BaseManager::usecoin,
    BaseManager::uhelix, BaseManager::infinity, BaseManager::roll, BaseManager::gravity,
    BaseManager::vibrateOn, BaseManager::crazyStat, BaseManager::gametype, BaseManager::GameMode,
    BaseManager::currentColor, BaseManager::currentAngle2, BaseManager::forceCount);

namespace {

// Characters of a flag string.
constexpr size_t kFlagCount = 50;

// A list of the wrong count is replaced by its zero list, which is saved.
// An entry that is not a number reads as 0 (the game never writes one).
template <size_t N>
void loadIntList(const char* key, std::string& text, std::array<int, N>& values) {
    text = PlayerPrefs::GetString(key, "");
    std::vector<std::string> parts = SplitText(text, ',');
    // The count is checked before parsing, so a short or long list can't leave stored entries
    // mixed with old ones in the array.
    if (parts.size() != N) {
        values = {};
        text = BaseManager::ListText(values);
        PlayerPrefs::SetString(key, text);
        return;
    }
    // Damaged text is rebuilt from the parsed values so that the text and the array agree. The
    // store keeps the damaged text until the next storeEntry for this key.
    if (!BaseManager::ParseList(parts, values, key)) text = BaseManager::ListText(values);
}

// Builds the text from the array, so the array must hold its new value before this is called, as
// in storeEntry.
template <size_t N>
void storeIntList(const char* key, std::string& text, const std::array<int, N>& values) {
    text = BaseManager::ListText(values);
    PlayerPrefs::SetString(key, text);
}

// One entry of a stored list set and the list saved; an id outside the list
// changes nothing.
template <size_t N>
void storeEntry(const char* key, std::string& text, std::array<int, N>& values, int id, int value) {
    if (id < 0 || id >= static_cast<int>(N)) return;
    values[static_cast<size_t>(id)] = value;
    storeIntList(key, text, values);
}

// One entry of a list; 0 for an id outside it.
template <size_t N>
int entryOf(const std::array<int, N>& values, int id) {
    return id < 0 || id >= static_cast<int>(N) ? 0 : values[static_cast<size_t>(id)];
}

// Stored values that serve as an index or a count: out of range reads as
// missing.
int loadNonNegative(const char* key) {
    // Only the returned value is corrected; the store keeps the negative number. GetBaseData
    // relies on this for the table row: a level of -1 would give row 0, while rows are counted
    // from 1 there.
    int v = PlayerPrefs::GetInt(key, 0);
    if (v >= 0) return v;
    Debug::LogWarning(std::string("[BaseManager] stored ") + key + " " + std::to_string(v) +
                      " is out of range; it reads as 0");
    return 0;
}

// Compares the previous load's stamp with today. It needs firstTime, lastTime, loginDays and
// daycoin already loaded, and must run before GetBaseData overwrites lastTime, or the days would
// match at every load.
void dayRollOver() {
    engine::DateTime now = engine::DateTime::Now();
    // With either date missing this counts as the first day: loginDays restarts at 1 and daycoin
    // is left as loaded.
    if (BaseManager::lastTime.empty() || BaseManager::firstTime.empty()) {
        BaseManager::loginDays = 1;
        PlayerPrefs::SetInt("loginDays", BaseManager::loginDays);
        BaseManager::firstTime = BaseManager::DateStamp(now);
        PlayerPrefs::SetString("firstTime", BaseManager::firstTime);
        return;
    }
    std::vector<std::string> parts = SplitText(BaseManager::lastTime, '#');
    // DateStamp writes five parts. A shorter stamp can't be compared, so nothing rolls over, and
    // the fresh stamp GetBaseData writes next makes the following load comparable.
    if (parts.size() <= 4) return;
    // Compared as text, which works because DateStamp writes the numbers unpadded in the same way.
    // Any difference counts as one new day: going from day 9 to day 12 adds one login day, not
    // three, and a clock set back also adds one.
    if (parts[0] != std::to_string(now.Year()) || parts[1] != std::to_string(now.Month()) ||
        parts[2] != std::to_string(now.Day())) {
        BaseManager::daycoin = 0;
        PlayerPrefs::SetInt("daycoin", 0);
        BaseManager::loginDays = engine::SatAdd(BaseManager::loginDays, 1);
        PlayerPrefs::SetInt("loginDays", BaseManager::loginDays);
    }
}

}  // namespace

BaseManager::BaseManager() {
    comboList.fill(-1);
    // From index 5 on, each entry is twice the one before it: 1, 2, 4, 8, 16, 32.
    gradevale = {0.f, 0.f, 0.01f, 0.05f, 0.35f, 1.f, 2.f, 4.f, 8.f, 16.f, 32.f};
}

// Fills as many values as both sides have; values beyond the last part keep what they held, so a
// caller that needs all of them set checks the count first, as loadIntList does. False means at
// least one entry was replaced by 0.
bool BaseManager::ParseList(const std::vector<std::string>& parts, std::span<int> values, const char* key) {
    bool damaged = false;
    for (size_t i = 0; i < values.size() && i < parts.size(); ++i) {
        std::optional<int> v = engine::fmt::ParseInt(parts[i]);
        // The loop goes on after a bad entry, so \"4,x,7\" gives 4, 0, 7 and a single warning for
        // the whole list.
        damaged |= !v;
        values[i] = v.value_or(0);
    }
    if (damaged)
        Debug::LogWarning(std::string("[BaseManager] ") + key +
                          " holds an entry that is not a number; it reads as 0");
    return !damaged;
}

// Joins year, month, day, minute and second with '#'. dayRollOver depends on the first three
// places and on there being five parts, so a change of layout must be made in both.
std::string BaseManager::DateStamp(const engine::DateTime& t) {
    return std::to_string(t.Year()) + "#" + std::to_string(t.Month()) + "#" + std::to_string(t.Day()) + "#" +
           std::to_string(t.Minute()) + "#" + std::to_string(t.Second());
}

// Runs at scene wake and again at each run start, so it has to stand being repeated. A second call
// on the same day finds the new lastTime stamp and leaves loginDays and daycoin alone.
void BaseManager::GetBaseData() {
    // 1. Remote settings.
    updated = PlayerPrefs::GetInt("updated", 0);
    useai = PlayerPrefs::GetInt("useai", 0);
    uhelix = PlayerPrefs::GetInt("uhelix", 0);
    // Unlike its neighbours this defaults to 1, so a store without the key turns the static's
    // initial 0 into 1.
    roll = PlayerPrefs::GetInt("roll", 1);
    usecoin = PlayerPrefs::GetInt("usecoin", 0);
    infinity = PlayerPrefs::GetInt("infinity", 0);
    gravity = LoadCaseFloat("gravity", 0.f, caserange::kGravity);
    isNoAds = PlayerPrefs::GetInt("NoAds", 0) != 0;
    gradeCase = PlayerPrefs::GetInt("gradeCase", 0);

    // 2. Case defaults by language.
    loadCaseDefaults();

    // 3, 4. Shop and hell lists.
    loadIntList("strShopData", strShopData, shopDatas);
    loadIntList("strHellData", strHellData, hellDatas);

    // 5. Haptics on unless switched off.
    if (!PlayerPrefs::HasKey("vibrateOn")) PlayerPrefs::SetInt("vibrateOn", 1);
    // The step above tests that the key exists, not its value, so a stored 0 survives and haptics
    // stay off.
    vibrateOn = PlayerPrefs::GetInt("vibrateOn", 0);

    // 6. Dates and daily counters.
    rewardsGot = PlayerPrefs::GetInt("rewardsGot", 0);
    firstTime = PlayerPrefs::GetString("firstTime", "");
    lastTime = PlayerPrefs::GetString("lastTime", "");
    daycoin = PlayerPrefs::GetInt("daycoin", 0);
    startTime = PlayerPrefs::GetString("startTime", "");
    loginDays = PlayerPrefs::GetInt("loginDays", 0);
    rewardsTimes = PlayerPrefs::GetInt("rewardsTimes", 0);
    lastrewards = PlayerPrefs::GetString("lastrewards", "");

    // 7, 8. Day roll-over, then this load's stamp.
    dayRollOver();
    // Stamped only after the roll-over has used the old value.
    lastTime = DateStamp(engine::DateTime::Now());
    PlayerPrefs::SetString("lastTime", lastTime);
    loginDays = PlayerPrefs::GetInt("loginDays", 0);

    // 9. Currencies and progress.
    currentSpirit = PlayerPrefs::GetInt("currentSpirit", 0);
    currentCoin = PlayerPrefs::GetInt("currentCoin", 0);
    currentDiamond = PlayerPrefs::GetInt("currentDiamond", 0);
    currentCrown = PlayerPrefs::GetInt("currentCrown", 0);
    // The store key differs from the field's name; AddRiviveMoney passes the same key, so the two
    // must change together.
    currentReverseMoney = PlayerPrefs::GetInt("revivemoney", 0);
    currentLevel = loadNonNegative("currentLevel");
    // A store without this key starts the player with 3 tickets.
    currentTickets = PlayerPrefs::GetInt("currentTickets", 3);
    currentDepth = loadNonNegative("currentDepth");

    // 10. The difficulty case, while none is settled.
    if (updated == 0) {
        // Levels 0 to 4 send the request; from level 5 on SetBaseData is called without one. Once
        // updated is nonzero, neither runs.
        if (currentLevel < 5)
            GetJsonCase(caseRequestUrl(LanguageManager::CurrentLanguageIndex()));
        else
            SetBaseData();
    }

    // 11. Currency labels.
    if (UIManager* ui = UIManager::Instance()) ui->updateDataCurrency();

    // 12. The level table and the game type of the level's row.
    if (LevelManager::nextRewards == -1) {
        currentdata = Config::Instance()->basedata();
        // Levels repeat every 300 rows: level 0 reads row 1, level 299 row 300, and level 300 row
        // 1 again. This needs the non-negative level that loadNonNegative ensures.
        gametype = currentdata->getInt((currentLevel % 300) + 1, "type");
    } else {
        currentdata = Config::Instance()->rewardsdata();
        // A reward level takes its game type from this constant, not from a \"type\" column.
        gametype = kDigMode;
    }

    // 13. Challenge title.
    if (gametype == 1) {
        if (UIManager* ui = UIManager::Instance(); ui && ui->stageText) {
            ui->stageText->SetActive(true);
            if (engine::Text* text = ui->stageTitle()) text->setText(localized("CHALLENGE"));
        }
    }

    // 14. Seasonal dressing of the top platform stays hidden.
    if (!platforms.empty())
        if (engine::GameObject* top = platforms[0].get())
            for (engine::Transform* child : top->transform()->children())
                if (child->CompareTag("candy") || child->CompareTag("zhizhu"))
                    child->gameObject()->SetActive(false);

    // 15. Skin trial and ownership.
    testedSkinStat = PlayerPrefs::GetInt("testedSkinStat", 0);
    testSkinLevel = PlayerPrefs::GetInt("testSkinLevel", 0);
    strSkin = PlayerPrefs::GetString("strSkin", kDefaultSkinString);
    // The ownership check below changes only the static. restoreWornSkin later compares it with
    // the stored value to notice the replacement and save it.
    currentSkin = PlayerPrefs::GetInt("currentSkin", 0);

    // 16. A worn skin must be owned.
    if (!hasGotSkin(currentSkin)) currentSkin = kFallbackSkin;

    // 17. Level-reward flags.
    strLevelRewards = PlayerPrefs::GetString("strLevelRewards", kNoLevelRewards);
    // A text of 49 flags or fewer is replaced whole, so its claims are dropped. Exactly 50 passes
    // untouched.
    if (strLevelRewards.size() <= 49) {
        strLevelRewards = kNoLevelRewards;
        PlayerPrefs::SetString("strLevelRewards", strLevelRewards);
    } else if (strLevelRewards.size() > kFlagCount) {
        // Longer flags would read as none at all and turn the rewards off
        // for good: the first 50 keep the claims made.
        Debug::LogWarning("[BaseManager] strLevelRewards holds " + std::to_string(strLevelRewards.size()) +
                          " flags; only the first 50 are kept");
        strLevelRewards.resize(kFlagCount);
        PlayerPrefs::SetString("strLevelRewards", strLevelRewards);
    }

    // 18. The ball wears the loaded skin; 19. the skin grid follows the state.
    restoreWornSkin();
    if (UIManager* ui = UIManager::Instance()) ui->SKCellsUpdate(false, -1);
}

// Returns the digit at index, or -1 where there is no flag, so callers can tell \"no flag\" from a
// stored 0. A text over 50 characters gives -1 for every index, even 0.
int BaseManager::GotStrData(int index, std::string_view strdata) {
    if (index < 0 || index >= static_cast<int>(strdata.size()) || strdata.size() > 50) return -1;
    char c = strdata[static_cast<size_t>(index)];
    // A character that is not a digit is no flag at all.
    if (c < '0' || c > '9') return -1;
    return c - '0';
}

// An index outside the text saves nothing, but the diamond effect still plays.
void BaseManager::SetLevelRewardData(int index, bool got) {
    if (index >= 0 && index < static_cast<int>(strLevelRewards.size())) {
        strLevelRewards[static_cast<size_t>(index)] = got ? '1' : '0';
        PlayerPrefs::SetString("strLevelRewards", strLevelRewards);
    }
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->diamond) lm->diamond->Play();
}

// Adds count, which may be negative, to the spirit. With bMaxLimit and a cap of 100, 90 plus 20
// gives 100, while 120 plus 5 stays at 120 and 120 minus 30 gives 90.
bool BaseManager::AddUserSprite(int count, bool bMaxLimit) {
    // Neither the cap nor the below-zero test applies on this path; the sum goes straight to
    // setPrefs.
    if (!bMaxLimit) return LevelManager::setPrefs("spirit", engine::SatAdd(currentSpirit, count));
    const int old = currentSpirit;
    // Taking the larger of the old total and the setting keeps a balance already above the limit
    // from being cut by an addition.
    const int cap = std::max(old, Config::Instance()->vardata()->getInt(Config::SpiritMax, "NULL"));
    const int total = engine::SatAdd(old, count);
    // A total above the cap is never cut down; it only stops growing.
    const int next = total > cap ? cap : total;
    // Tested before currentSpirit changes, so a refused spend such as 3 minus 5 leaves the balance
    // as it was.
    if (next < 0) return false;
    currentSpirit = next;
    return LevelManager::setPrefs("spirit", currentSpirit);
}

// setPrefs is given the new total, not the amount added.
bool BaseManager::AddRiviveMoney(int count) {
    return LevelManager::setPrefs("revivemoney", engine::SatAdd(currentReverseMoney, count));
}

bool BaseManager::AddHellTicket(int count) {
    return LevelManager::setPrefs("currentTickets", engine::SatAdd(currentTickets, count));
}

// rate replaces the saved value, even a higher one, so a caller that wants to keep the best result
// must compare first.
void BaseManager::setHellData(int id, int rate) {
    storeEntry("strHellData", strHellData, hellDatas, id, rate);
}

int BaseManager::getHellData(int id) {
    return entryOf(hellDatas, id);
}

// count is added to what is held: 2 held and a count of 3 stores 5. For an id outside the list
// entryOf gives 0 and storeEntry then drops the write.
void BaseManager::setShopData(int itemid, int count) {
    storeEntry("strShopData", strShopData, shopDatas, itemid,
               engine::SatAdd(entryOf(shopDatas, itemid), count));
}

// Adds like setShopData, so callers pass the change and not the new total.
void BaseManager::setMaterialData(int skinid, int count) {
    storeEntry("strMaterial", strMaterial, skinMaterial, skinid,
               engine::SatAdd(entryOf(skinMaterial, skinid), count));
}

int BaseManager::getMaterialData(int skinid) {
    return entryOf(skinMaterial, skinid);
}

// count replaces the entry, so callers pass the full new total. Ids run from 0 to 10; others are
// ignored.
void BaseManager::setPlayTimeData(int id, int count) {
    storeEntry("strPlayTimes", strPlayTimes, PlayTimes, id, count);
}

void BaseManager::setDieTimeData(int id, int count) {
    storeEntry("strDieTimes", strDieTimes, DieTimes, id, count);
}

// Takes any int: a negative index, one from 50 up or one past the text is simply not owned. Only
// the character '1' counts as owned.
bool BaseManager::hasGotSkin(int index) {
    return index >= 0 && index < 50 && index < static_cast<int>(strSkin.size()) &&
           strSkin[static_cast<size_t>(index)] == '1';
}
