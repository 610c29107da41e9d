/*
 * Rewrites the label every frame from BaseManager::daycoin, never below 0, and deactivates its own
 * object once the count reaches kDailyClaims.
 */
#include "progression/daycoin.h"

#include <algorithm>
#include <string>

#include "gameplay/BaseManager.h"

void daycoin::show() {
    if (engine::Text* label = lefttimes.get())
        label->setText(std::to_string(std::max(0, kDailyClaims - BaseManager::daycoin)));
}

void daycoin::Start() {
    show();
}

void daycoin::Update() {
    show();
    if (BaseManager::daycoin >= kDailyClaims) gameObject()->SetActive(false);
}
