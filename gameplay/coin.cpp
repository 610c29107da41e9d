/*
 * Each touch cuts the scale to 0.7, and Update regrows it by 0.03 a frame, about ten frames.
 */
#include "gameplay/coin.h"

void coin::Update() {
    engine::Vector3 s = transform()->localScale();
    if (s.x < 1.f) transform()->setLocalScale(s + engine::Vector3(0.03f));
}

void coin::getOneCoin() {
    count -= 1;
    if (count <= 0)
        engine::Destroy(gameObject());
    else
        transform()->setLocalScale(engine::Vector3(0.7f));
}
