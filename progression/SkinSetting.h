#pragma once
// The skin screen's condition page: a scrolling grid with one cell per skin
// of the condition kind, rebuilt from "skin.csv" and the player's progress.
// It sits on the page's scroll view, whose child "layout" is the content.
#include <array>
#include <string>
#include <vector>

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

private:
    // What a rebuild reads. Coins enter only as which prices they reach:
    // every coin pickup asks for two rebuilds, and a grid that would come out
    // the same keeps its cells.
    struct Inputs {
        std::string strSkin;
        int currentSkin = 0, currentLevel = 0, currentDepth = 0, loginDays = 0, language = 0;
        std::array<int, 20> materials{};
        // Every cell of "skin.csv" a rebuild reads, with whether each price is
        // covered in place of the coins themselves.
        std::vector<int> rows;
        std::vector<std::string> texts;
        std::string itemCell;
        const engine::GameObject* list = nullptr;
        bool operator==(const Inputs&) const = default;
    };
    // What the last full rebuild left outside its cells.
    struct Outputs {
        std::vector<int> levSkinList;
        bool showFSkin = false, skinTip = false, skinTipBig = false, tip1 = false;
    };
    static Inputs readInputs(const engine::GameObject* list, const std::string& itemCell);
    bool cellsIntact() const;
    // Makes the cells anew; built_ says whether it got through the table.
    void rebuild(bool notify);

    bool built_ = false;
    Inputs lastInputs_;
    Outputs lastOutputs_;
    std::vector<engine::Ref<CSCell>> cells_;
};
