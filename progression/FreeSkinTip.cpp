/*
 * Switches the tip only when its state differs from the offer, avoiding repeated SetActive calls.
 */
#include "progression/FreeSkinTip.h"

#include "ui/UIManager.h"

void FreeSkinTip::Update() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->UIFreeSkinTip) return;
    const bool offered = ui->freeSkinOffered();
    if (ui->UIFreeSkinTip->activeSelf() != offered) ui->UIFreeSkinTip->SetActive(offered);
}
