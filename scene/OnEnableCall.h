#pragma once
// Runs the scene's bound calls each time its object is shown: the editor's
// way of having a panel refresh itself when it opens.
#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace scene {

class OnEnableCall : public engine::Behaviour {
public:
    std::vector<std::function<void()>> calls;
    void OnEnable() override {
        for (auto& call : calls)
            if (call) call();
    }
};

}  // namespace scene
