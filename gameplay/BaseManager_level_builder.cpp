// Building one level's tower: the row, the layout (helix, manual or degree),
// the layer stack with its combo runs, the finish, then dressing, pickups
// and the HUD panels.
#include <algorithm>
#include <cmath>

#include "data/CSV.h"
#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/format.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/split_text.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::Random;
using uihelpers::localizedTagged;

namespace {

// The most layers one table cell or count list entry may ask for; beyond it
// the value is a data error and reads as absent.
constexpr int kMaxLayersPerCell = 200;

// The angle pair goes to signedStep, whose upper end is exclusive: 20 and 59 give turns of 20 to
// 58 degrees. The two steps are the drop in height after a layer, for the helix and for the other
// layouts.
struct GradeSteps {
    int angleFrom, angleTo;
    float helixStep, degreeStep;
};

// Index = grade 1..10 (0 unused).
constexpr GradeSteps kGrades[11] = {
    {0, 0, 0, 0},      {20, 59, 15, 15},  {60, 79, 17.5f, 15}, {80, 119, 18, 17.5f},
    {90, 179, 18, 18}, {90, 219, 18, 18}, {90, 259, 18, 18},   {90, 179, 18, 18},
    {90, 179, 18, 18}, {90, 179, 18, 18}, {90, 179, 18, 18},
};

// The limit is 600 because the callers divide the entry by 3, which leaves at most 200 layers. An
// index outside the list counts as 0 without a warning; a bad value is logged.
int countAt(const std::vector<int>& list, int index, const char* name) {
    if (index < 0 || index >= static_cast<int>(list.size())) return 0;
    int v = list[static_cast<size_t>(index)];
    if (v < 0 || v > kMaxLayersPerCell * 3) {
        Debug::LogWarning(std::string("[BaseManager] ") + name + "[" + std::to_string(index) +
                          "] = " + std::to_string(v) + " is out of range; it counts as 0");
        return 0;
    }
    return v;
}

int degreeCell(const CSV& table, int row, int grade) {
    int v = table.getInt(row, "degree" + std::to_string(grade));
    if (v < 0 || v > kMaxLayersPerCell) {
        Debug::LogWarning("[BaseManager] row " + std::to_string(row) + " degree" + std::to_string(grade) +
                          " = " + std::to_string(v) + " is out of range; it counts as 0");
        return 0;
    }
    return v;
}

}  // namespace

int BaseManager::signedStep(int from, int to) {
    const int magnitude = Random::Range(from, to);
    // -5..4: five draws each way.
    const int sign = Random::Range(-5, 5) >= 0 ? 1 : -1;
    return magnitude * sign;
}

// Grade 4 and grades 7 to 10 share the hard list through the default case. The result refers to a
// member list, so buildManual can keep its address from one part to the next.
const std::vector<std::string>& BaseManager::templatesOfGrade(int grade) const {
    switch (grade) {
        case 1:
            return begin;
        case 2:
            return easy;
        case 3:
            return mid;
        case 5:
            return harder;
        case 6:
            return hell;
        default:
            return hard;
    }
}

// This places at currentYOffset but does not lower it; the caller has to do that afterwards, or
// the next layer lands at the same height. A layer that could not be created is not added to
// platforms.
engine::GameObject* BaseManager::placeLayer(const std::string& prefab, float yaw) {
    engine::GameObject* layer = engine::Instantiate(prefab, engine::Vector3(0, currentYOffset, 0),
                                                    engine::Euler(0, yaw, 0), transform());
    if (layer) platforms.emplace_back(layer);
    return layer;
}

// Entry 0 is kept through the rebuild, so both the loop and the resize leave it alone.
void BaseManager::deletePlatforms() {
    for (size_t i = 1; i < platforms.size(); ++i)
        if (engine::GameObject* layer = platforms[i].get()) engine::Destroy(layer);
    if (platforms.size() > 1) platforms.resize(1);
}

// The result is a limit for stackLoop and the range for the combo draw, not the exact height of
// the tower. It has to run before the build methods refill GradeCount, because the degree layout
// reads the old counts here.
int BaseManager::plannedCount(int level, int row, int loadedGametype, bool hasManual, int manualCount,
                              float remainder) {
    const bool helix = GameMode == 0 && (uhelix == 1 || loadedGametype == kDigMode);
    const bool manual = !helix && (hasManual || GameMode != 0);
    const int L = level;
    int p = 0;
    if (helix) {
        int i = loadedGametype == kDigMode ? 1 : std::min(L, 90);
        p = countAt(beginCount, i, "beginCount") / 3 + countAt(easyCount, i, "easyCount") / 3 +
            countAt(midCount, i, "midCount") / 3 + countAt(hardCount, i, "hardCount") / 3;
        // The bonuses add up: level 250 gains 20 + 5 = 25 layers, and level 400 gains 50 + 20 + 5
        // = 75. buildHelix adds the same amounts to grades 4, 5 and 6, so a change to these steps
        // belongs in both places.
        if (L > 150) p += std::min(50, (L - 150) / 5);
        if (L > 200) p += std::min(30, (L - 200) / 10);
        if (L > 300) p += std::min(20, (L - 300) / 20);
        return p;
    }
    if (manual) return manualCount;
    const int sumRow = L <= 300 ? row : 300;
    for (int g = 1; g <= 10; ++g) p += degreeCell(*currentdata, sumRow, g);
    if (L > 50) p += std::min(50, (L - 50) / 5);
    if (L > 150) p += std::min(30, (L - 150) / 10);
    if (L > 300) p += std::min(20, (L - 300) / 20);
    // Only a positive remainder adds layers; for a negative one remainderShift moves layers to the
    // grade below, which leaves the total as it was.
    if (remainder > 0) {
        // Counts as the tower held them before this build.
        float o = std::fabs(remainder);
        for (int i = 6; i >= 3; --i) {
            if (GradeCount[static_cast<size_t>(i)] <= 0) continue;
            // With a share of 0.25 a remainder of 0.625 adds two layers and passes 0.125 on to the
            // grade below. The shares of grades 3 to 6 must be above zero, or this loop would not
            // end.
            while (o >= gradevale[static_cast<size_t>(i)]) {
                ++p;
                o -= gradevale[static_cast<size_t>(i)];
            }
        }
    }
    return p;
}

void BaseManager::CreateLevel() {
    LevelManager* lm = LevelManager::Instance();
    UIManager* ui = UIManager::Instance();
    if (!currentdata) currentdata = Config::Instance()->basedata();

    // 1. Coin counter, per-level coins, play state.
    if (ui && ui->UICoin) ui->UICoin->SetActive(!LevelManager::isOffline());
    if (lm) lm->tmpLevelCoin = 0;
    LevelManager::stat = userstat::PLAYING;
    const int L = currentLevel;

    // 2. The row, or the adapted one.
    int row = L % 300 + 1;
    float remainder = 0;
    // gametype still holds the value from before this build, as the row's own type is only read in
    // step 8.
    if (roll == 1 && L <= 100 && gametype == 0 && slevel <= L + 1) {
        Adaptation a = adaptRow(L);
        row = a.row;
        remainder = a.remainder;
    }

    // 3. Defaults of this build.
    std::vector<std::string> manualParts{"0", "0", "0"};
    RewardGradeCount.fill(0);
    if (!engine::PlayerPrefs::HasKey("isFirstPlay") && m_Beginer_RightLeft)
        m_Beginer_RightLeft->SetActive(true);
    levelDepth = 0;

    // 4. A hell stage reads its own table.
    if (GameMode != 0) {
        currentdata = Config::Instance()->helldata();
        row = GameMode;
        if (row >= currentdata->getCount())
            Debug::LogWarning("[BaseManager] hell stage " + std::to_string(row) + " is not in the table");
        if (ui && ui->stageText) {
            if (engine::Text* text = ui->stageTitle()) text->setText(currentdata->getString(row, "name"));
            ui->stageText->SetActive(true);
        }
    }

    // 5. Manual parts.
    bool hasManual = false;
    const std::string manualText = currentdata->getString(row, "manual");
    if (!manualText.empty()) {
        std::vector<std::string> parts = SplitText(manualText, '#');
        if (parts.size() > 2) {
            manualParts = std::move(parts);
            hasManual = true;
        }
    }

    // 6. Planned layer count, by the layout of the loaded game type.
    const int planned =
        plannedCount(L, row, gametype, hasManual, static_cast<int>(manualParts.size()), remainder);

    // 7. Combo positions. An empty draw range (a short level) has none.
    int combos = std::max(0, std::min(15, currentdata->getInt(row, "combo")));
    // The draw runs from 2 to planned - 2, so three planned layers leave it empty and four allow
    // only position 2.
    if (planned - 1 <= 2) combos = 0;
    // Positions may repeat. The builders only ask whether a position is in the list, so a
    // duplicate gives one run, not two.
    for (int i = 0; i < combos; ++i) comboList[static_cast<size_t>(i)] = Random::Range(2, planned - 1);

    // 8. The row's type, colour and boosts.
    gametype = currentdata->getInt(row, "type");
    currentColor = currentdata->getInt(row, "color");
    const std::string boostCell = currentdata->getString(row, "boost");

    // 9. The stack.
    if (GameMode == 0 && (uhelix == 1 || gametype == kDigMode))
        buildHelix(L, planned, combos);
    else if (hasManual || GameMode != 0)
        buildManual(manualParts, combos);
    else
        buildDegree(L, row, remainder, planned, combos);

    // 10. Finish, unless the dig mode is endless.
    if (!(gametype == kDigMode && infinity != 0)) {
        // The finish is turned 90 to 178 degrees either way and goes in at the offset left by the
        // last layer. The offset is not lowered again, so dressTower trims the pillar at the
        // finish.
        constructAngle += static_cast<float>(signedStep(90, 179));
        placeLayer(finish, constructAngle);
    }

    // 11, 12. Dressing, then pickups.
    dressTower();
    if (gametype != kDigMode) placeColumnBoosts(boostCell);
    if (GameMode == 0) addStageBuff();

    // 13. Play on.
    if (lm) lm->playFrontScenceEffect();
    if (firstPlatform) firstPlatform->SetActive(true);
    if (mainBranch) mainBranch->SetActive(true);
    // Update does nothing while isActive is false, so this is set only after the tower stands.
    if (lm) lm->isActive = true;
    showHud();
}

// GradeCount must be filled first. Layers come out from grade 1 upwards, so when the bound is
// reached it is the higher grades that are cut short.
void BaseManager::stackLoop(bool helixSteps, int planned, int combos, bool digCoins) {
    // k counts drawn layers and not the combo copies: 40 planned layers and 3 combos allow up to
    // 64 draws.
    const int bound = planned + 8 * combos;
    int k = 0;
    for (int g = 1; g <= 10 && k < bound; ++g) {
        const int count = GradeCount[static_cast<size_t>(g)];
        // remainderShift can leave a count below zero, which places nothing, just as zero does.
        if (count < 1) continue;
        const std::vector<std::string>& list = templatesOfGrade(g);
        if (list.empty()) {
            Debug::LogWarning("[BaseManager] no layer templates for grade " + std::to_string(g));
            continue;
        }
        const GradeSteps& steps = kGrades[g];
        const float dy = helixSteps ? steps.helixStep : steps.degreeStep;
        for (int n = 0; n < count && k < bound; ++n) {
            const std::string& prefab =
                list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
            engine::GameObject* layer = placeLayer(prefab, constructAngle);
            // The turn comes after the layer is placed, so constructAngle now holds the next
            // layer's yaw. Combo copies are placed at that yaw without turning further, and so
            // line up with the layer drawn after them.
            constructAngle += static_cast<float>(signedStep(steps.angleFrom, steps.angleTo));
            currentYOffset -= dy;
            if (digCoins && layer) placeDigCoin(layer);
            ++k;
            // k has already been raised, so position 2 means the second drawn layer. Only the
            // first combos entries belong to this build; later ones may be left from an earlier
            // build and must stay out of the search.
            if (std::find(comboList.begin(), comboList.begin() + combos, k) != comboList.begin() + combos) {
                for (int copy = 0; copy < 4; ++copy) {
                    placeLayer(prefab, constructAngle);
                    currentYOffset -= dy;
                }
            }
        }
    }
}

void BaseManager::buildHelix(int level, int planned, int combos) {
    const int L = level;
    GradeCount.fill(0);
    int i = std::min(L, 90);
    // Dig mode picks its entry by the reward index instead of the level, capped at 60.
    if (gametype == kDigMode) i = std::min(LevelManager::nextRewards, 60);
    // A normal-table dig row has no reward index: it uses the entry its
    // planned count was taken from.
    if (i < 0) i = 1;
    GradeCount[1] = countAt(beginCount, i, "beginCount") / 3;
    GradeCount[2] = countAt(easyCount, i, "easyCount") / 3;
    GradeCount[3] = countAt(midCount, i, "midCount") / 3;
    GradeCount[4] = countAt(hardCount, i, "hardCount") / 3;
    GradeCount[5] = countAt(harderCount, i, "harderCount") / 3;
    GradeCount[6] = countAt(hellCount, i, "hellCount") / 3;
    if (L > 150) GradeCount[4] += std::min(50, (L - 150) / 5);
    if (L > 200) GradeCount[5] += std::min(30, (L - 200) / 10);
    if (L > 300) GradeCount[6] += std::min(20, (L - 300) / 20);
    // These budgets are spent by addplatform, which takes grade 3 while any is left, then grade 4,
    // then grade 5. At level 20 grade 3 has 3 * 80 = 240 and grade 4 has 3 * 180 = 540; at level
    // 100 grade 3 has none, so recycling starts with grade 4.
    RewardGradeCount[1] = 0;
    RewardGradeCount[2] = 50 - std::min(50, L);
    RewardGradeCount[3] = 3 * (100 - std::min(100, L));
    RewardGradeCount[4] = 3 * (200 - std::min(200, L));
    RewardGradeCount[5] = 5 * (350 - std::min(350, L));
    RewardGradeCount[6] = 8 * (500 - std::min(500, L));
    stackLoop(true, planned, combos, gametype == kDigMode);
}

// The order matters: remainderShift skips grades whose count is zero, so the table cells and level
// bonuses must be in first, and failBlessing then eases the shifted counts.
void BaseManager::buildDegree(int level, int row, float remainder, int planned, int combos) {
    const int L = level;
    GradeCount.fill(0);
    for (int g = 1; g <= 10; ++g) GradeCount[static_cast<size_t>(g)] = degreeCell(*currentdata, row, g);
    if (L > 50) GradeCount[4] += std::min(50, (L - 50) / 5);
    if (L > 150) GradeCount[5] += std::min(30, (L - 150) / 10);
    if (L > 300) GradeCount[6] += std::min(20, (L - 300) / 20);
    if (remainder != 0) remainderShift(remainder);
    failBlessing(L);
    stackLoop(false, planned, combos, false);
}

// The list, index, yaw and drop carry over between parts, so a part with fewer than three fields
// repeats the last valid one. Before any valid part they stand for template 1 of the begin list,
// with no turn and no drop.
void BaseManager::buildManual(const std::vector<std::string>& parts, int combos) {
    const std::vector<std::string>* list = &begin;
    int index = 1;
    float yaw = 0;
    float dy = 0;
    for (size_t j = 1; j <= parts.size(); ++j) {
        const std::string& part = parts[j - 1];
        std::vector<std::string> fields = SplitText(part, ':');
        if (fields.size() >= 3) {
            std::optional<int> grade = engine::fmt::ParseInt(fields[0]);
            std::optional<int> templateIndex = engine::fmt::ParseInt(fields[1]);
            std::optional<double> angle = engine::fmt::ParseDouble(fields[2]);
            if (!grade || !templateIndex || !angle || *templateIndex < 0 || !std::isfinite(*angle)) {
                Debug::LogWarning("[BaseManager] manual part \"" + part +
                                  "\" is not grade:index:angle; skipped");
                continue;
            }
            // Grades are squeezed into 1 to 6. A part "3:2:90" picks template 2 of mid at 90
            // degrees and lowers the tower by 17.5.
            const int g = *grade < 2 ? 1 : (*grade > 5 ? 6 : *grade);
            list = &templatesOfGrade(g);
            index = *templateIndex;
            yaw = static_cast<float>(*angle);
            dy = kGrades[g].degreeStep;
        }
        if (list->empty()) {
            Debug::LogWarning("[BaseManager] manual part \"" + part +
                              "\" names an empty template list; skipped");
            continue;
        }
        // An index past the end falls back to the first template, and the parts that carry it over
        // use 0 as well.
        if (index >= static_cast<int>(list->size())) index = 0;
        const std::string prefab = (*list)[static_cast<size_t>(index)];
        placeLayer(prefab, yaw);
        currentYOffset -= dy;
        // j is the part's number counted from 1, and skipped parts count too, so a combo position
        // that falls on a skipped part gives no run.
        if (std::find(comboList.begin(), comboList.begin() + combos, static_cast<int>(j)) !=
            comboList.begin() + combos) {
            for (int copy = 0; copy < 4; ++copy) {
                placeLayer(prefab, constructAngle);
                currentYOffset -= dy;
            }
        }
    }
}

void BaseManager::showHud() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    if (ui->InfoBox) ui->InfoBox->SetActive(GameMode == 0);
    // The row's type chooses between progress and depth, while GameMode chooses between the two
    // info boxes.
    if (ui->progressBox) ui->progressBox->SetActive(gametype != kDigMode);
    if (ui->depthBox) ui->depthBox->SetActive(gametype == kDigMode);
    if (ui->HelInfoBox) ui->HelInfoBox->SetActive(GameMode != 0);
    if (ui->gameScence) ui->gameScence->SetActive(true);
    if (ui->depthBox && gametype == kDigMode) {
        if (auto* text = ui->depthBox->GetComponentInChildren<engine::Text>(true)) {
            text->setText(localizedTagged("DEPTH", std::to_string(currentDepth)));
        }
    }
}
