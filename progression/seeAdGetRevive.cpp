/*
 * Hides the button when the game starts it offline, and otherwise turns a click into a rewarded
 * video. onClick() checks the connection again because it can drop after Start().
 */
#include "progression/seeAdGetRevive.h"

#include "gameplay/LevelManager.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localized;

seeAdGetRevive::seeAdGetRevive() {
    RegisterMethod("onClick", [this] { onClick(); });
    RegisterMethod("startADS", [this] { startADS(); });
}

void seeAdGetRevive::Start() {
    if (LevelManager::isOffline()) gameObject()->SetActive(false);
}

void seeAdGetRevive::onClick() {
    if (!LevelManager::isOffline()) {
        startADS();
        return;
    }
    UIManager::ShowRefusalTip(localized("NONETWORK"));
}

void seeAdGetRevive::startADS() {
    // The callback captures nothing of the button and looks UIManager up when it runs, so it does
    // not depend on the button still existing.
    ApplicationManager::ShowRewardedVideo(ApplicationManager::kLifeUp, [](int code) {
        if (UIManager* ui = UIManager::Instance()) ui->CloseNOADBox(code);
    });
}
