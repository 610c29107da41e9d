/*
 * Shows one panel in two forms, with the item list and gift button or without them. Both forms
 * open the second box through UIManager and hide the game scene, and both skip whichever of the
 * objects they check is absent.
 */
#include "progression/ShopShowControll.h"

#include "progression/addGiftItem.h"
#include "ui/DelayShow.h"
#include "ui/UIManager.h"

void ShopShowControll::ShowShop(int value) {
    UIManager* ui = UIManager::Instance();
    if (ui) ui->OpenSecondBox();
    if (auto* delay = GetComponent<DelayShow>()) delay->setEnabled(true);
    if (auto* list = GetComponent<addGiftItem>()) list->Add(value);
    if (ui && ui->gameScence) ui->gameScence->SetActive(false);
    if (giftBt) giftBt->SetActive(true);
    gameObject()->SetActive(true);
}

void ShopShowControll::ShowGift() {
    UIManager* ui = UIManager::Instance();
    if (ui) ui->OpenSecondBox();
    if (ui && ui->gameScence) ui->gameScence->SetActive(false);
    gameObject()->SetActive(true);
    if (shopObj) shopObj->SetActive(false);
    if (giftBt) giftBt->SetActive(false);
}
