// The screen controller's part of a run start: hide the menu, show the HUD
// and start the run.
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"

void UIManager::GamePlay() {
    StartCoroutine(GamePlaying());
}

engine::Routine UIManager::GamePlaying() {
    if (ADBox) ADBox->SetActive(false);
    CloseSecondBox();
    if (mainScence) mainScence->SetActive(false);
    if (InfoBox) InfoBox->SetActive(true);
    if (LevelManager* lm = LevelManager::Instance()) lm->isGameStarted = true;
    if (BaseManager* tower = BaseManager::Instance()) tower->StartGame();
    co_await engine::NextFrame{};
}

void UIManager::showMainMenu() {
    if (mainScence) mainScence->SetActive(true);
}
