#pragma once
// A prize skin's two pictures, set on the prize page in the scene.
#include <memory>
#include <vector>

#include "engine/render/sprite.h"

class Type1SkinInfo {
public:
    // The skin id.
    int id = 0;
    // Index 0 is shown while the skin is not owned, index 1 once it is.
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
};
