/*
 * Fills one shop cell and grants its goods on a click. setValue stores the amount and type and
 * hooks up the button; buy later reads both to add to the matching balance, then closes the shop
 * and plays the reward. Parts of the cell that are not found are skipped.
 */
#include "progression/initBuyCellItem.h"

#include "engine/core/saturating.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/TiliAddChild.h"
#include "ui/ui_helpers.h"

using uihelpers::child;

namespace {

void playReward() {
    if (LevelManager* lm = LevelManager::Instance(); lm && lm->diamond) lm->diamond->Play();
}

}  // namespace

void initBuyCellItem::setValue(BuyType bT, int TiliCount, const std::string& buyText,
                               std::shared_ptr<engine::Sprite> sprite) {
    _Count = TiliCount;
    engine::GameObject* caption = child(transform(), "text");
    if (caption)
        if (auto* text = caption->GetComponentInChildren<engine::Text>(true)) text->setText(buyText);
    if (engine::GameObject* count = child(transform(), "count"))
        if (auto* text = count->GetComponent<engine::Text>()) text->setText("X" + std::to_string(TiliCount));
    if (engine::GameObject* icon = child(transform(), "icon"))
        if (auto* image = icon->GetComponent<engine::Image>()) image->setSprite(std::move(sprite));
    _bt = bT;
    // The button sits on the caption object itself, while its label may be on a child. Each call
    // adds one more listener, so a cell should be filled just once.
    if (caption)
        if (auto* button = caption->GetComponent<engine::Button>())
            button->onClick().AddListener([self = engine::Ref<initBuyCellItem>(this)] {
                if (initBuyCellItem* cell = self.get()) cell->buy();
            });
}

void initBuyCellItem::buy() {
    switch (_bt) {
        case BuyType::Tili:
            BaseManager::AddUserSprite(_Count, false);
            break;
        case BuyType::Coin:
            // The sum saturates, so a balance near the integer limit stops there instead of
            // wrapping to a negative number.
            LevelManager::setPrefs("coin", engine::SatAdd(BaseManager::currentCoin, _Count));
            break;
        case BuyType::Revive:
            BaseManager::AddRiviveMoney(_Count);
            break;
        // Other types grant nothing: they play the reward and return, which leaves the shop open.
        default:
            playReward();
            return;
    }
    closeShop();
    playReward();
}

void initBuyCellItem::closeShop() {
    if (!shop) return;
    if (auto* panel = shop->GetComponent<TiliAddChild>()) panel->Close();
}
