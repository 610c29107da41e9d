/*
 * Moves the object at a frame-rate independent speed and counts the rest time only in frames that
 * end at endPos.
 */
#include "ui/maskmove.h"

void maskmove::Update() {
    engine::GameObject* go = maskobj.get();
    if (!go) return;
    engine::Transform* t = go->transform();
    const float dt = engine::Time::deltaTime();
    t->setLocalPosition(engine::MoveTowards(t->localPosition(), endPos, speedTime * dt));
    if (t->localPosition() != endPos) return;
    updateTime += dt;
    // The timer restarts from zero with each jump, so every rest is equally long.
    if (updateTime > delayTime) {
        updateTime = 0;
        t->setLocalPosition(startPos);
    }
}
