/*
 * Registers the click by name, then on a click asks for the revive, hides the parent overlay and
 * saves a flag.
 */
#include "ui/guidRevive.h"

#include "engine/storage/player_prefs.h"
#include "ui/UIManager.h"

guidRevive::guidRevive() {
    RegisterMethod("OnClick", [this] { OnClick(); });
}

void guidRevive::OnClick() {
    if (UIManager* ui = UIManager::Instance()) ui->Revive(false);
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
    engine::PlayerPrefs::SetInt("PlayerFirst80PerDie", 1);
}
