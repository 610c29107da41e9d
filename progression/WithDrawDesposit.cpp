/*
 * Shows the coin total as yuan on every frame and lets the player pick an exchange tier. Start
 * ties each button to its index; OnClickButton marks that button and, if the coins reach the tier,
 * stores the index plus one in the static _isEnough. Conversion later reads that number to choose
 * between the shortage text and the completion panel.
 */
#include "progression/WithDrawDesposit.h"

#include <string>

#include "engine/core/format.h"
#include "engine/core/launch_state.h"
#include "engine/ui/image.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"

int WithDrawDesposit::_isEnough = 0;

// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept = engine::launch::Keep(WithDrawDesposit::_isEnough);

namespace {

const engine::Color kChosen{239.f / 255.f, 127.f / 255.f, 127.f / 255.f, 1.f};

}  // namespace

void WithDrawDesposit::Start() {
    for (size_t i = 0; i < conversionButtons.size(); ++i) {
        engine::Button* button = conversionButtons[i].get();
        if (!button) continue;
        const int idex = static_cast<int>(i);
        engine::Ref<WithDrawDesposit> self(this);
        button->onClick().AddListener([self, idex] {
            if (WithDrawDesposit* screen = self.get()) screen->OnClickButton(idex);
        });
        Debug::Log("idex:" + std::to_string(idex + 1));
    }
}

void WithDrawDesposit::Update() {
    ShowCurentCoin();
}

void WithDrawDesposit::ShowCurentCoin() {
    engine::Text* text = coinText.get();
    if (!text) return;
    const int coins = BaseManager::currentCoin;
    // Both sides become float before dividing, so 12345 coins give 1.2345 instead of a whole 1.
    const float yuan = static_cast<float>(coins) / static_cast<float>(kCoinsPerYuan);
    text->setText(std::to_string(coins) + "=" + engine::fmt::G7(yuan) + "元");
}

void WithDrawDesposit::OnClickButton(int idex) {
    Debug::Log("idex11:" + std::to_string(idex));
    for (size_t i = 0; i < conversionButtons.size(); ++i) {
        engine::Button* button = conversionButtons[i].get();
        // A missing button, "Image" child or Image component just leaves that entry unmarked; the
        // others are still recoloured, so the previous mark is cleared.
        engine::Transform* mark = button ? button->transform()->Find("Image") : nullptr;
        engine::Image* image = mark ? mark->gameObject()->GetComponent<engine::Image>() : nullptr;
        if (image) image->setColor(static_cast<int>(i) == idex ? kChosen : engine::Color(1, 1, 1, 1));
    }
    // There may be more buttons than tiers, so the index is checked before it reaches kTiers.
    if (idex < 0 || idex >= static_cast<int>(kTiers.size())) return;
    const Tier& tier = kTiers[static_cast<size_t>(idex)];
    if (BaseManager::currentCoin < tier.coins) return;
    Debug::Log(tier.chosenLog);
    // Stored one higher than the index because 0 stands for no choice: the third button, index 2,
    // stores 3, and Conversion subtracts the one again.
    _isEnough = idex + 1;
}

void WithDrawDesposit::Conversion() {
    if (_isEnough == 0) {
        if (engine::Text* tip = tipText.get()) tip->setText("您的金币不足！");
        return;
    }
    if (_isEnough < 1 || _isEnough > static_cast<int>(kTiers.size())) return;
    Debug::Log(kTiers[static_cast<size_t>(_isEnough - 1)].confirmLog);
    if (engine::GameObject* done = completeTip.get()) done->SetActive(true);
}

void WithDrawDesposit::CashButton() {
    if (engine::GameObject* ui = cashUI.get()) ui->SetActive(true);
}

void WithDrawDesposit::CloseCashUI() {
    if (engine::GameObject* ui = cashUI.get()) ui->SetActive(false);
}
