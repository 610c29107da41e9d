/*
 * Calling shak saves the pose and sets two clocks, one for the whole shake and one for the next
 * step. Update runs both down and jitters when a step is due. The shake also ends early if the
 * object is inactive or gone.
 */
#include "ui/ShakObject.h"

void ShakObject::shak(engine::GameObject* gameobj, float shaktime, float shaklevel, int shakcount) {
    obj = gameobj;
    time = shaktime;
    level = shaklevel;
    if (gameobj) {
        // Must be read before the first jitter, as Update puts these values back at the end.
        eulerAngles = gameobj->transform()->eulerAngles();
        localScale = gameobj->transform()->localScale();
    }
    // No steps would divide the time by zero: one step is the least shake.
    count = shakcount > 0 ? shakcount : 1;
    // A 1 second shake in 5 steps jitters about every 0.2 seconds, first after one interval.
    inter = intertime = time / static_cast<float>(count);
    start = true;
}

void ShakObject::Update() {
    if (!start) return;
    engine::GameObject* go = obj.get();
    if (go && go->activeInHierarchy()) {
        const float dt = engine::Time::deltaTime();
        time -= dt;
        if (time > 0) {
            intertime -= dt;
            if (intertime <= 0) {
                intertime = inter;
                jitter(go->transform());
            }
            return;
        }
    }
    if (go) {
        go->transform()->setEulerAngles(eulerAngles);
        go->transform()->setLocalScale(localScale);
    }
    start = false;
    engine::Destroy(this);
}

void ShakObject::jitter(engine::Transform* t) const {
    t->setEulerAngles({0, 0, engine::Random::Range(-level, level)});
    // Level 1 turns by up to 1 degree either way and scales each axis between 0.9 and 1.1, around
    // 1 and not around the saved scale.
    const float s = 0.1f * level;
    t->setLocalScale({engine::Random::Range(1 - s, 1 + s), engine::Random::Range(1 - s, 1 + s),
                      engine::Random::Range(1 - s, 1 + s)});
}
