// The screen controller's ways into the shop lists and back out.
#include "gameplay/LevelManager.h"
#include "progression/ShopShowControll.h"
#include "ui/UIManager.h"

void UIManager::OpenResourceBox(int type) {
    OpenSecondBox();
    // The list is switched through the registered instance, which need not be this object; without
    // it the box still opens, but no list is chosen.
    if (UIManager* ui = UIManager::Instance(); ui && ui->shopShowControll)
        ui->shopShowControll->ShowShop(type);
    if (click) click->Play();
}

void UIManager::CloseRsourceBox() {
    // The main scene comes back only while no run is waiting to resume, that is in the WAITTING
    // state; otherwise just the box closes.
    if (LevelManager::stat == userstat::WAITTING && mainScence) mainScence->SetActive(true);
    CloseSecondBox();
}

void UIManager::showNoSpiritUI() {
    if (UINoSpirit) UINoSpirit->SetActive(true);
}

void UIManager::hideNoSpiritUI() {
    if (UINoSpirit) UINoSpirit->SetActive(false);
    if (shopShowControll) shopShowControll->ShowShop(1);
}
