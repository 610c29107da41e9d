/*
 * Sends a sprite through one pass: init gives it a random picture and the scheme's colour and
 * moves it up, oncontinue fades it out over a second, and oncomplete switches the object off. The
 * tweens call the next step by name, so their strings must match those registered in Awake or the
 * chain stops.
 */
#include "gameplay/TikToCells.h"

#include "engine/anim/tween.h"
#include "engine/render/renderer.h"
#include "gameplay/LevelManager.h"
#include "gameplay/colorManager.h"

using engine::Random;
using engine::Tween;

void TikToCells::Awake() {
    RegisterMethod("init", [this] { init(); });
    RegisterMethod("oncontinue", [this] { oncontinue(); });
    RegisterMethod("oncomplete", [this] { oncomplete(); });
}

void TikToCells::init() {
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) {
        if (!sprites.empty())
            picture->setSprite(
                sprites[static_cast<size_t>(Random::Range(0, static_cast<int>(sprites.size())))]);
        LevelManager* lm = LevelManager::Instance();
        if (lm && lm->colorSchemen) picture->setColor(lm->colorSchemen->tiktoRef);
    }
    const float x = Random::Range(-25.f, 25.f);
    const float z = Random::Range(75.f, 95.f);
    transform()->setLocalPosition({x, -72, z});
    // Start and target share x and z, so the sprite rises straight from -72 to a height between
    // -15 and 15.
    const float y = Random::Range(-15.f, 15.f);
    Tween::MoveTo(gameObject(),
                  Tween::Hash("position", engine::Vector3(x, y, z), "time", Random::Range(2.f, 4.f),
                              "islocal", true, "oncomplete", "oncontinue", "oncompletetarget", gameObject()));
}

void TikToCells::oncontinue() {
    Tween::FadeTo(gameObject(), Tween::Hash("alpha", 0.f, "time", 1.f, "oncomplete", "oncomplete"));
}

void TikToCells::oncomplete() {
    gameObject()->SetActive(false);
}
