// The start tap: hell tickets and the stage title, then the camera clip; the
// run starts once the clip has run.
#include "ui/startGameWithAnimation.h"

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MainCamera.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::localized;

void startGameWithAnimation::StartAnimation(int GameMode) {
    // Only a tap that can start a run may spend a ticket or switch the mode:
    // during a run it would turn the running level into the stage.
    if (LevelManager::stat != userstat::WAITTING) {
        Debug::LogWarning("[startGameWithAnimation] a run is going: no start for mode " +
                          std::to_string(GameMode) + ", no ticket spent");
        return;
    }
    UIManager* ui = UIManager::Instance();
    if (GameMode > 0) {
        if (BaseManager::currentTickets <= 0) {
            if (ui) ui->MessageBox(localized("NOTICKET"), "", nullptr);
            return;
        }
        CSV* stages = Config::Instance()->helldata();
        const int n = stages ? stages->getCount() : 0;
        if (n <= 1) {
            // A broken stage table: keep the ticket rather than start a stage that is not there.
            Debug::LogWarning("[startGameWithAnimation] the hell-stage table has no stages");
            return;
        }
        // The ticket is spent at the tap, before the stage starts.
        LevelManager::setPrefs("currentTickets", engine::SatSub(BaseManager::currentTickets, 1));
        if (GameMode > n - 1) GameMode = n - 1;
        if (ui && ui->stageText) {
            if (engine::Text* text = ui->stageTitle()) text->setText(stages->getString(GameMode, "name"));
            ui->stageText->SetActive(true);
        }
        BaseManager::crazyStat = 1;
        engine::PlayerPrefs::SetInt("crazyStat", BaseManager::crazyStat);
    }
    BaseManager::GameMode = GameMode;
    if (ui && ui->hellModeBox && ui->hellModeBox->activeSelf()) ui->hellModeBox->SetActive(false);
    if (anim) anim->Play(kClip, engine::PlayMode::StopAll);
}

void startGameWithAnimation::Update() {
    if (!anim) return;
    engine::AnimationState* clip = anim->state(kClip);
    const float t = clip ? clip->normalizedTime() : 0.f;
    if (t != 0) isPlay = true;
    if (t >= 1 || (isPlay && t == 0)) {
        if (_cameraScript) _cameraScript->isFolloving = true;
        // Hiding the start object makes this run once per tap.
        gameObject()->SetActive(false);
        if (UIManager* ui = UIManager::Instance()) ui->GamePlay();
    }
}
