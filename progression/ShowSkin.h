#pragma once
// The single-skin preview: one skin's model, its progress toward unlocking
// and the claim button once the condition is met.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

class ShowSkin : public engine::Behaviour {
public:
    int ID = -1;
    // Unlock kind: 0, 4 and 6 are claimed free, 5 is bought with coins.
    int Type = -1;
    int Current = -1;
    int Price = -1;
    std::string desc;

    engine::Ref<engine::Text> COIN;
    engine::Ref<engine::Text> TEXT;
    engine::Ref<engine::Text> RATETEXT;
    engine::Ref<engine::GameObject> BAR;
    engine::Ref<engine::Image> BARIMG;
    engine::Ref<engine::GameObject> GOTBTN;
    engine::Ref<engine::GameObject> UNLOCKICON;
    engine::Ref<engine::GameObject> ADICON;

    void Open();
    // The claim button.
    void gotskin();
};
