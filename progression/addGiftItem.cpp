/*
 * Rebuilds the shop list from the gift table and returns to the right screen on closing. Add finds
 * the table and the layout first, so a failure of either leaves the old cells alone; it then
 * destroys the old cells and makes one for each row that listed accepts. Which rows pass depends
 * on the type asked for, the no-ads state and the purchase counts in BaseManager.
 */
#include "progression/addGiftItem.h"

#include <vector>

#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/GiftShopConfig.h"
#include "progression/initGiftItem1.h"
#include "ui/UIManager.h"

namespace {

// Rows of this type belong to no list; spirit rows (type 1) are out of the
// shop too.
constexpr int kHiddenType = 4;
constexpr int kSpiritType = 1;
constexpr int kNoAdsType = 3;

// The row id is used as an index into shopDatas; an id outside it counts as never bought.
int purchases(int id) {
    if (id < 0 || id >= static_cast<int>(BaseManager::shopDatas.size())) return 0;
    return BaseManager::shopDatas[static_cast<size_t>(id)];
}

// The exclusions come before the type test, so they hold for -1 as well. A limit of 0 or less
// means no limit; with a limit of 3, a row bought twice is still listed and one bought three times
// is not.
bool listed(const GiftItemConfigInstanceCSV& row, int type) {
    if (row.nType == kHiddenType || row.nType == kSpiritType) return false;
    if (row.nType == kNoAdsType && BaseManager::isNoAds) return false;
    if (row.limit > 0 && purchases(row.nID) >= row.limit) return false;
    if (type == -1) return row.money.seead == 0;
    return row.nType == type;
}

}  // namespace

void addGiftItem::Add(int type) {
    shopType = type;
    GiftShopConfig* config = GiftShopConfig::instance();
    if (!config) {
        Debug::LogError("[addGiftItem] no gift table in the scene");
        return;
    }
    engine::Transform* list = transform()->Find("content/background/layout");
    if (!list) {
        Debug::LogError("[addGiftItem] the shop has no \"content/background/layout\"");
        return;
    }
    // Copied first: destroying does not change the list until the frame's end,
    // but the cells made below join it.
    const std::vector<engine::Transform*> old = list->children();
    // Children tagged "ignore" survive every rebuild, so fixed parts of the layout can live beside
    // the cells.
    for (engine::Transform* child : old)
        if (!child->gameObject()->CompareTag("ignore")) engine::Destroy(child->gameObject());

    for (const GiftItemConfigInstanceCSV& row : *config->_Gifts) {
        if (!listed(row, type)) continue;
        engine::GameObject* cell = engine::Instantiate(config->_T1_Item, list);
        if (!cell) continue;
        if (auto* item = cell->GetComponent<initGiftItem1>()) item->Set(row);
    }
}

void addGiftItem::Close() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    const userstat s = LevelManager::stat;
    if ((s == userstat::PLAYING || s == userstat::DEAD) && ui->gameScence) ui->gameScence->SetActive(true);
    if (s == userstat::WAITTING && ui->mainScence) ui->mainScence->SetActive(true);
    ui->CloseSecondBox();
}
