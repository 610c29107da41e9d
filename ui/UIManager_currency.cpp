// The currency labels and the number counter.
#include "gameplay/BaseManager.h"
#include "progression/ShowSkin.h"
#include "ui/CountNumber.h"
#include "ui/UIManager.h"
#include "ui/uicoin.h"

// Copies the balances held in BaseManager to the labels that show them, and can run one label from
// an old number to a new one. updateDataCurrency refreshes coins, then revive coins, then calls
// SKCellsUpdate. While inCount is set, updateDataCoin returns before it touches a label, so the
// coin texts stay as they are until a later call.
void UIManager::updateDataCoin(bool /*count*/) {
    if (inCount) return;
    if (UICoin)
        if (auto* pop = UICoin->GetComponent<uicoin>()) {
            pop->setEnabled(true);
            pop->startShow(1.23f);
        }
    const std::string coins = std::to_string(BaseManager::currentCoin);
    if (UICoinCount) UICoinCount->setText(coins);
    if (UISKINSHOW)
        if (auto* preview = UISKINSHOW->GetComponent<ShowSkin>(); preview && preview->COIN)
            preview->COIN->setText(coins);
    // GetChild(0) needs a child to return, so an empty tag is left alone.
    if (skinTag2Coin && skinTag2Coin->transform()->childCount() > 0)
        if (auto* text = skinTag2Coin->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            text->setText(coins);
}

void UIManager::updateRivive() {
    if (!ReviveCount) return;
    if (auto* text = ReviveCount->GetComponentInChildren<engine::Text>(true))
        text->setText(std::to_string(BaseManager::currentReverseMoney));
}

void UIManager::updateDataCurrency() {
    updateDataCoin(false);
    updateRivive();
    SKCellsUpdate(false, -1);
}

// formatText and audio are ignored. Each call adds a new CountNumber to the label's own object and
// runs it with the fixed easing.
void UIManager::CountUINumber(engine::Text* text, int fromNumber, int toNumber, float CountTime,
                              const std::string& /*formatText*/, engine::AudioSource* /*audio*/) {
    if (!text) return;
    auto* counter = text->gameObject()->AddComponent<CountNumber>();
    counter->text = text;
    counter->count(fromNumber, toNumber, CountTime, "easeInOutBounce", "");
}
