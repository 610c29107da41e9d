#pragma once
// The gift shop's list: fills it with the rows of one shop type and closes
// the shop.
#include "engine/core/engine.h"

class addGiftItem : public engine::Behaviour {
public:
    // The type listed last; -1 lists every row not paid by video.
    int shopType = 0;

    void Add(int type);
    // Back to the HUD during a run, to the main screen otherwise.
    void Close();
};
