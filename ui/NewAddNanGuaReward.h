#pragma once
// The HUD's feed of pumpkin-box outcome icons; at most 3 live at once, the
// oldest going first.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

class NewAddNanGuaReward : public engine::Behaviour {
public:
    static constexpr size_t kMaxIcons = 3;

    // The icon template: an object with an image.
    std::string _template;
    std::vector<engine::Ref<engine::GameObject>> _List;
    // Indexed by SpriteIndex.
    std::vector<std::shared_ptr<engine::Sprite>> m_SpriteList;

    void Add(const std::string& spriteName);
    // "boost" 0 ... "jsxn" 7; any other name 5.
    static int SpriteIndex(const std::string& spriteName);
};
