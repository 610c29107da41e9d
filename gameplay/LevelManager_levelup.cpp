// The level-up objects: decorations bought one after the other with their
// own money and shown from then on.
#include "engine/anim/animator.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;

// currentObjectLevel is the number of objects bought, so a value of 3 shows indices 0, 1 and 2.
// Nothing is hidden here.
void LevelManager::UpdateObjects() {
    for (int i = 0; i < currentObjectLevel && i < static_cast<int>(objects.size()); ++i)
        if (engine::GameObject* go = objects[static_cast<size_t>(i)].get()) go->SetActive(true);
}

void LevelManager::LevelUp() {
    // The same number is the index of the next object and its price; past the last price there is
    // nothing left to buy.
    if (currentObjectLevel < 0 || currentObjectLevel >= static_cast<int>(currencyList.size())) return;
    const int price = currencyList[static_cast<size_t>(currentObjectLevel)];
    if (currency < price) return;
    // Checked before AddMoney, so a price with no object behind it takes no money.
    if (currentObjectLevel >= static_cast<int>(objects.size())) {
        if (UIManager* ui = UIManager::Instance()) ui->ShopClicked();
        return;
    }
    AddMoney(-price);
    // Read before the increment, which would otherwise make this the following object.
    engine::GameObject* bought = objects[static_cast<size_t>(currentObjectLevel)].get();
    currentObjectLevel += 1;
    PlayerPrefs::SetInt("currentObjectLevel", currentObjectLevel);
    UpdateObjects();
    if (bought)
        if (auto* anim = bought->GetComponent<engine::Animator>()) anim->Play("Base Layer.appear", 0, 0.f);
}

void LevelManager::AddMoney(int money) {
    currency += money;
    PlayerPrefs::SetInt("currency", currency);
}
