#pragma once
// The skin screen's condition page: a scrolling grid with one cell per skin
// of the condition kind, rebuilt from "skin.csv" and the player's progress.
// It sits on the page's scroll view, whose child "layout" is the content.
#include <string>

#include "engine/core/engine.h"

class CSCell;

class SkinSetting : public engine::Behaviour {
public:
    // Parent of the cells, and the template each cell is made from.
    engine::Ref<engine::GameObject> itemList;
    std::string itemCell;
    // A scroll to the worn skin is pending.
    bool isChange = false;
    // The cell made last.
    engine::Ref<engine::GameObject> copyLast;

    // notice and type change nothing; notify asks for the scroll to the worn
    // skin once the new cells are laid out.
    void UpdateCells(bool notice, int type, bool notify);
    void onClickCell(CSCell* thiscell);
    void mUpdate(bool Force);
    // Unlocks every skin whose level is reached (no game code calls it).
    void CheckSkin();
    // Wears skin id and saves the choice.
    static void SetSkin(int id);
    // The index of the model the ball shows.
    static int GetSkin();

    void Update() override { mUpdate(false); }
};
