// What the ball and the level-up objects ask of the HUD while a level runs.
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

engine::Text* UIManager::stageTitle() const {
    return uihelpers::textOf(stageText.get());
}

void UIManager::Play() {
    // The stage title only stands until the ball leaves the first layer.
    if (UIManager* ui = UIManager::Instance(); ui && ui->stageText) ui->stageText->SetActive(false);
    if (settingBox && settingBox->activeSelf()) settingBox->SetActive(false);
}

void UIManager::ShopClicked() {
    if (skinsComingSoon) skinsComingSoon->Play("Base Layer.comingSoon");
}
