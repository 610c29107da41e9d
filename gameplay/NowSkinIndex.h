#pragma once
// Remembers which skin model of the scene's list is shown on the ball. It
// sits on its own object "NowSkinIndex", made by the first skin operation
// that looks for it.
#include "engine/core/engine.h"

class NowSkinIndex : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "NowSkinIndex";
    int NowIndex = 0;

    // The holder's component, made with nowIndex when there is no holder
    // object; null when the object exists without the component.
    static NowSkinIndex* FindOrCreate(int nowIndex, bool keepAcrossLoads);
};
