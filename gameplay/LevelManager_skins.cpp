// Skin unlock rules of play: the dug layer's depth and the automatic unlock
// it runs, and the materials that pumpkin boxes collect.
#include <string>

#include "data/CSV.h"
#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localizedTagged;

namespace {

constexpr int kNone = -1;

// Whether the ownership string says skin id is not yet owned.
bool notOwned(int id) {
    return id >= 0 && id < static_cast<int>(BaseManager::strSkin.size()) &&
           BaseManager::strSkin[static_cast<size_t>(id)] == '0';
}

// A row that the unlock scans may grant: a released skin not yet owned.
struct Row {
    int skinid, level, dig, material;
};

bool scannable(const CSV& table, int row, Row& out) {
    out = {table.getInt(row, "skinid"), table.getInt(row, "level"), table.getInt(row, "dig"),
           table.getInt(row, "material")};
    return out.skinid >= 0 && table.getInt(row, "use") != 0 && notOwned(out.skinid);
}

// The walk both scans share, over rows whose condition is reached (the
// automatic unlock) or not yet reached (the next goal): the lowest such
// level (earlier row on ties), else the first such depth, else the first
// such material count. A row's depth and material count only when its
// level does not.
int pickRow(bool reached) {
    CSV* table = Config::Instance()->skindata();
    int levelRow = kNone, depthRow = kNone, materialRow = kNone;
    int bestLevel = 9999;
    for (int row = 1; table && row <= table->length; ++row) {
        Row r;
        if (!scannable(*table, row, r)) continue;
        // Play reaches a level one step before the page counts it reached.
        const bool levelMatches = reached ? engine::SatAdd(BaseManager::currentLevel, 1) >= r.level
                                          : BaseManager::currentLevel < r.level;
        if (r.level > 0 && levelMatches) {
            // Only the unlock stops at 9999; the next goal takes any level.
            if ((!reached && levelRow == kNone) || r.level < bestLevel) {
                levelRow = row;
                bestLevel = r.level;
            }
        } else if (r.dig > 0 && (BaseManager::currentDepth >= r.dig) == reached) {
            if (depthRow == kNone) depthRow = row;
        } else if (r.material > 0 && (BaseManager::getMaterialData(r.skinid) >= r.material) == reached) {
            if (materialRow == kNone) materialRow = row;
        }
    }
    if (levelRow != kNone) return levelRow;
    if (depthRow != kNone) return depthRow;
    return materialRow;
}

}  // namespace

void LevelManager::addDepth() {
    ++BaseManager::currentDepth;
    engine::PlayerPrefs::SetInt("currentDepth", BaseManager::currentDepth);
    if (UIManager* ui = UIManager::Instance(); ui && ui->depthBox)
        if (auto* text = ui->depthBox->GetComponentInChildren<engine::Text>(true)) {
            text->setText(localizedTagged("DEPTH", std::to_string(BaseManager::currentDepth)));
        }
    checkSkin();
}

void LevelManager::checkSkin() {
    const int id = checkSkinById();
    if (id >= 0) BaseManager::SetSkinData(id, true);
}

int LevelManager::checkSkinByIndex() {
    return pickRow(true);
}

int LevelManager::checkSkinById() {
    const int row = checkSkinByIndex();
    if (row < 0) return kNone;
    CSV* table = Config::Instance()->skindata();
    return table && row <= table->length ? table->getInt(row, "skinid") : kNone;
}

int LevelManager::nextSkinByIndex() {
    return pickRow(false);
}

void LevelManager::getSkinMarerial(int id) {
    if (!notOwned(id)) return;
    BaseManager::setMaterialData(id, 1);
    if (UIManager* ui = UIManager::Instance()) ui->SKCellsUpdate(true, 4);
}
