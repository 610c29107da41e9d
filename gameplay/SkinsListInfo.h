#pragma once
// The scene's list of skin models on the ball, indexed by skin id; one is
// shown at a time. At start it shows the skin the holder remembers.
#include <vector>

#include "engine/core/engine.h"

class SkinsListInfo : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "SkinsList";
    std::vector<engine::Ref<engine::GameObject>> Skins;

    void Start() override;
    // The model of skin id, or null outside the list.
    engine::GameObject* skin(int id) const;
    int count() const { return static_cast<int>(Skins.size()); }
};
