#pragma once
// A background cell behind the tower: it rises into view in the scheme's
// cell colour, fades out and switches itself off (the ball controller
// clears finished cells).
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

class TikToCells : public engine::Behaviour {
public:
    // The pictures a cell may show.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;

    void Awake() override;
    void init();
    // Tween callbacks, called by name.
    void oncontinue();
    void oncomplete();
};
