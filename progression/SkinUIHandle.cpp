/*
 * Brings the HUD back only while the run's state is PLAYING or DEAD, and hides the skin screen's
 * root even when there is no UIManager.
 */
#include "progression/SkinUIHandle.h"

#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"

void SkinUIHandle::ColseSkinUI() {
    UIManager* ui = UIManager::Instance();
    if (ui) {
        if ((LevelManager::stat == userstat::PLAYING || LevelManager::stat == userstat::DEAD) &&
            ui->gameScence)
            ui->gameScence->SetActive(true);
        ui->CloseSecondBox();
    }
    if (SkinGoRoot) SkinGoRoot->SetActive(false);
}
