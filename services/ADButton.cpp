/*
 * Checks on a countdown whether the advert button may show and switches its object on or off to
 * match; Start() evaluates at once, so the first answer does not wait for chkTime.
 */
#include "services/ADButton.h"

#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "services/ApplicationManager.h"

bool ADButton::ShouldShow() const {
    if (LevelManager::isOffline()) return false;
    if (!ApplicationManager::RewardedVideoReady()) return false;
    // Without the daycoin flag the claim count is ignored; with it, counts 0 to 2 show the button
    // and 3 hides it.
    return !daycoin || BaseManager::daycoin < kDailyCoinAdverts;
}

void ADButton::evaluate() {
    if (engine::GameObject* button = obj.get()) button->SetActive(ShouldShow());
}

void ADButton::Start() {
    checkTime = chkTime;
    evaluate();
}

void ADButton::Update() {
    checkTime -= engine::Time::deltaTime();
    if (checkTime > 0) return;
    checkTime = chkTime;
    evaluate();
}
