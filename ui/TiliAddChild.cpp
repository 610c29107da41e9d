/*
 * Fills a shop panel with the packs of one resource and fits the scrolled content to them.
 * ShowType checks the type, reads the packs from the BuyConfig on the same object, has InitAddInfo
 * rebuild the cells and then opens the panel with the game scene hidden. InitAddInfo leaves
 * copyLast and isChange for Update, which polls until the last cell has a position and then sets
 * the content height. Close hides the panel and may bring the game scene back.
 */
#include "ui/TiliAddChild.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/Debug.h"
#include "gameplay/LevelManager.h"
#include "progression/BuyConfig.h"
#include "ui/UIManager.h"

std::array<std::string, 3> TiliAddChild::Titiles = {"体力", "金币", "复活币"};

namespace {

// The packs a panel shows.
constexpr int kCells = 3;
// The content is never shorter than this.
constexpr float kMinContentHeight = 800;

}  // namespace

// The content is the first child of the panel's second child, so the order of children matters;
// null when either is absent.
engine::Transform* TiliAddChild::container() const {
    if (transform()->childCount() < 2) return nullptr;
    engine::Transform* second = transform()->GetChild(1);
    return second->childCount() > 0 ? second->GetChild(0) : nullptr;
}

void TiliAddChild::ShowType(int type) {
    // Only three resources have packs and titles.
    if (type < 0 || type >= static_cast<int>(Titiles.size())) {
        Debug::LogWarning("[TiliAddChild] no packs of resource type " + std::to_string(type));
        return;
    }
    const auto bt = static_cast<initBuyCellItem::BuyType>(type);
    BuyConfigInstance config;
    if (auto* packs = GetComponent<BuyConfig>()) config = packs->GetConfig(bt);
    InitAddInfo(config.counts, config.texts, config.sprite, config.len, bt);
    // Found by name; without a child called "title" the panel still opens, only its title is not
    // set.
    if (engine::Transform* title = transform()->Find("title"))
        if (auto* text = title->gameObject()->GetComponentInChildren<engine::Text>(true))
            text->setText(Titiles[static_cast<size_t>(type)]);
    if (UIManager* ui = UIManager::Instance()) {
        ui->OpenSecondBox();
        if (ui->gameScence) ui->gameScence->SetActive(false);
    }
    gameObject()->SetActive(true);
}

void TiliAddChild::InitAddInfo(const std::vector<int>& counts, const std::vector<std::string>& texts,
                               std::shared_ptr<engine::Sprite> sprite, int /*len*/,
                               initBuyCellItem::BuyType type) {
    engine::Transform* box = container();
    if (!box) {
        Debug::LogError("[TiliAddChild] the panel has no cell container");
        return;
    }
    // A separate list keeps the walk valid even if destroying a child changes the box's own.
    const std::vector<engine::Transform*> old = box->children();
    for (engine::Transform* child : old) engine::Destroy(child->gameObject());
    // Short lists make fewer cells instead of reading past their end.
    const int cells = std::min({kCells, static_cast<int>(counts.size()), static_cast<int>(texts.size())});
    if (cells < kCells)
        Debug::LogWarning("[TiliAddChild] only " + std::to_string(cells) + " packs configured for type " +
                          std::to_string(static_cast<int>(type)));
    for (int i = 0; i < cells; ++i) {
        engine::GameObject* cell = engine::Instantiate(ItemCell, box);
        if (!cell) continue;
        // Overwritten on each pass, so it ends as the last cell made, the one Update measures.
        copyLast = cell;
        if (auto* item = cell->GetComponent<initBuyCellItem>())
            item->setValue(type, counts[static_cast<size_t>(i)], texts[static_cast<size_t>(i)], sprite);
    }
    isChange = true;
}

void TiliAddChild::Update() {
    if (!isChange || !copyLast) return;
    auto* last = engine::RectTransform::Of(copyLast->transform());
    engine::Transform* box = container();
    auto* content = box ? engine::RectTransform::Of(box) : nullptr;
    // Not laid out yet.
    if (!last || !content || last->anchoredPosition().y == 0) return;
    // A cell further down has a more negative y: a last cell 200 high at -700 gives 900, while at
    // -300 it gives 500 and the minimum of 800 wins.
    const float h = std::max(kMinContentHeight, last->rect().height - last->anchoredPosition().y);
    content->setSizeDelta({content->sizeDelta().x, h});
    content->setAnchoredPosition({0, -h});
    // One fit per rebuild: Update does nothing more until InitAddInfo sets the flag again.
    isChange = false;
}

void TiliAddChild::Close() {
    UIManager* ui = UIManager::Instance();
    // The game scene comes back only for a player who is playing or dead; in other states it is
    // left as it is.
    if (ui && ui->gameScence &&
        (LevelManager::stat == userstat::DEAD || LevelManager::stat == userstat::PLAYING))
        ui->gameScence->SetActive(true);
    gameObject()->SetActive(false);
    if (ui) ui->CloseSecondBox();
}
