#pragma once
// The gift shop's advert-view counter: "views/limit", refreshed every frame.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

class updateSeeAdText : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    static std::string CounterText(int count, int countMax);

    void Update() override;
};
