// The skin screen: opening and closing it, and the condition page's refresh.
#include "engine/audio/audio_source.h"
#include "gameplay/LevelManager.h"
#include "progression/SkinSetting.h"
#include "ui/DelayShow.h"
#include "ui/UIManager.h"

void UIManager::SKCellsUpdate(bool notice, int type) {
    UIManager* ui = Instance();
    if (!ui || !ui->skinBox) return;
    // Without a skinBox, or a SkinSetting component on it, the refresh is dropped silently.
    if (auto* page = ui->skinBox->GetComponent<SkinSetting>()) page->UpdateCells(notice, type, false);
}

void UIManager::OpenSkinBox() {
    OpenSecondBox();
    if (engine::GameObject* screen = skinUI.get()) {
        // The screen is made active before its DelayShow is enabled, so the delay is switched on
        // at every opening, even if it was disabled after an earlier one.
        screen->SetActive(true);
        if (auto* delay = screen->GetComponent<DelayShow>()) delay->setEnabled(true);
    }
    if (UIManager* ui = Instance(); ui && ui->gameScence) ui->gameScence->SetActive(false);
    if (click) click->Play();
}

void UIManager::CloseSkinBox() {
    if (LevelManager::stat == userstat::WAITTING && mainScence) mainScence->SetActive(true);
    CloseSecondBox();
    if (click) click->Play();
}

void UIManager::UpdateSkinBox() {
    // Despite the name no cell is refreshed here: the condition page is only hidden, and
    // SKCellsUpdate does the refreshing.
    if (skinBox) skinBox->SetActive(false);
}
