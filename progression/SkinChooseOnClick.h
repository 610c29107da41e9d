#pragma once
// Button relays of the skin screen: a cell's click to its page, and a direct
// skin choice.
#include "engine/core/engine.h"

class SkinChooseOnClick : public engine::Behaviour {
public:
    // gobj: the clicked cell.
    void OnClickSkin(engine::GameObject* gobj);
    // Wears skin i and saves the choice.
    void OnClick(int i);
};
