#include "progression/adcoin200.h"

#include "framework/Debug.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"

adcoin200::adcoin200() {
    RegisterMethod("onClick", [this] { onClick(); });
}

void adcoin200::onClick() {
    // Without its screen controller the reward would be lost: show no video.
    engine::Ref<::UIManager> target = UIManager;
    if (!target) {
        Debug::LogError("[adcoin200] no screen controller to grant the coins; no advert shown");
        return;
    }
    ApplicationManager::ShowRewardedVideo(ApplicationManager::kMoreCoin200, [target](int code) {
        if (::UIManager* ui = target.get()) ui->CloseNOADBox(code);
    });
}
