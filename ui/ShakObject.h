#pragma once
// Shakes an object for a while with random turns and scale jitter, then puts
// its rotation and scale back and removes itself.
#include "engine/core/engine.h"

class ShakObject : public engine::Behaviour {
public:
    bool start = false;
    engine::Ref<engine::GameObject> obj;
    // Shake time left, seconds.
    float time = 1;
    // Rotation jitter in degrees; a tenth of it is the scale jitter.
    float level = 1;
    // Jitter steps over the whole time.
    int count = 1;
    float inter = 0;
    float intertime = 0;
    engine::Vector3 eulerAngles{0, 0, 0};
    engine::Vector3 localScale{1, 1, 1};

    void shak(engine::GameObject* gameobj, float shaktime, float shaklevel, int shakcount);
    void Update() override;

private:
    void jitter(engine::Transform* t) const;
};
