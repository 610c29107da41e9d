#pragma once
// The resource shop: three packs of one resource (spirit, coins or revive
// coins) in a scrolled row of cells, titled by the resource.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "progression/initBuyCellItem.h"

class TiliAddChild : public engine::Behaviour {
public:
    // Template of one buy cell (carries initBuyCellItem).
    std::string ItemCell;
    engine::Ref<engine::GameObject> copyLast;
    // The content's height is still to be fitted to the cells.
    bool isChange = false;
    // Titles by resource type: spirit, coins, revive coins.
    static std::array<std::string, 3> Titiles;

    void ShowType(int type);
    void InitAddInfo(const std::vector<int>& counts, const std::vector<std::string>& texts,
                     std::shared_ptr<engine::Sprite> sprite, int len, initBuyCellItem::BuyType type);
    void Update() override;
    void Close();

private:
    engine::Transform* container() const;
};
