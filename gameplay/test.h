#pragma once
// Mirrors the HUD's level text into a static label, which the store SDK's
// level start and end events carry.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class test : public engine::Behaviour {
public:
    static inline std::string fsdafdf;
    // Scene value: the HUD's level label.
    engine::Ref<engine::Text> fds;

    void Update() override;
};
