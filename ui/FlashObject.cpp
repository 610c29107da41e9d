#include "ui/FlashObject.h"

void FlashObject::Flash() {
    // An even count of toggles ends where it began.
    left_ = times;
    wait_ = interTime;
}

void FlashObject::Update() {
    if (left_ <= 0) return;
    engine::GameObject* go = obj.get();
    if (!go) {
        left_ = 0;
        return;
    }
    wait_ -= engine::Time::deltaTime();
    if (wait_ > 0) return;
    wait_ = interTime;
    go->SetActive(!go->activeSelf());
    --left_;
}
