#pragma once
// A countdown that shows its object when enabled and hides it when the time
// is up, with an optional seconds label and fill image; `showobjs` stand
// aside while it counts.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class DelayHide : public engine::Behaviour {
public:
    float delayTime = 9;
    float updateTime = 0;
    bool start = false;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::Text> remainText;
    engine::Ref<engine::Image> image;
    // A localisation key whose text has "XXX" for the seconds; empty shows the bare number.
    std::string formatText;
    std::vector<engine::Ref<engine::GameObject>> showobjs;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void showSeconds(int seconds);
    void showAll();
};
