#include "progression/seeAdGetRevive.h"

#include "data/LanguageManager.h"
#include "gameplay/LevelManager.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"

namespace {

bool offline() {
    return LevelManager::getNetState() == 255;
}

}  // namespace

seeAdGetRevive::seeAdGetRevive() {
    RegisterMethod("onClick", [this] { onClick(); });
    RegisterMethod("startADS", [this] { startADS(); });
}

void seeAdGetRevive::Start() {
    if (offline()) gameObject()->SetActive(false);
}

void seeAdGetRevive::onClick() {
    if (!offline()) {
        startADS();
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    LanguageManager* lm = LanguageManager::Singleton();
    ui->ShowTip(lm ? lm->GetString("NONETWORK") : "NONETWORK", engine::Color(1, 0, 0, 1), 50, 1.6f, 999,
                engine::Vector3(0, 1, 0), false, engine::vec3::zero, 1.11f);
}

void seeAdGetRevive::startADS() {
    ApplicationManager::ShowRewardedVideo(ApplicationManager::kLifeUp, [](int code) {
        if (UIManager* ui = UIManager::Instance()) ui->CloseNOADBox(code);
    });
}
