/*
 * Awake hides the object and checks at once; Update then repeats the check on a timer that stands
 * still while GameMode is not 0.
 */
#include "services/checkSeeAdShow.h"

#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"

void checkSeeAdShow::Awake() {
    if (engine::GameObject* o = _obj.get()) o->SetActive(false);
    check();
}

void checkSeeAdShow::Update() {
    if (BaseManager::GameMode != 0) return;
    fTime += engine::Time::deltaTime();
    if (fTime <= 1.f) return;
    check();
    fTime = 0;
}

void checkSeeAdShow::check() {
    engine::GameObject* o = _obj.get();
    if (!o) return;
    LevelManager* level = SingletonManager<LevelManager>::Instance();
    // Without a level manager the coins count as 0.
    const int coins = level ? level->tmpLevelCoin : 0;
    if (!checkcoins || coins >= 1) o->SetActive(true);
}
