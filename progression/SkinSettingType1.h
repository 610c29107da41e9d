#pragma once
// The skin screen's prize-draw page: one cell per prize skin, and the draw
// that grants a prize skin not yet owned for coins.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "progression/Type1SkinInfo.h"

class SkinSettingType1 : public engine::Behaviour {
public:
    // Coins for one draw.
    int price = 1000;
    // Parent of the cells, and the template each cell is made from.
    engine::Ref<engine::GameObject> itemList;
    std::string itemCell;
    // The coin draw and the advert draw buttons.
    engine::Ref<engine::GameObject> paybtn;
    engine::Ref<engine::GameObject> payadbtn;
    // The prize skins' pictures.
    std::vector<Type1SkinInfo> infos;

    void Start() override;

    // The prize skins not owned yet, in the order of infos; hides both draw
    // buttons when there are none.
    std::vector<int> GetList();
    // Makes the cells anew.
    void Refresh();
    void ClearAllItem();
    void Load();
    // Brings the existing cells up to date after a change.
    void RefreshData();
    // The entry for skin nID, or the first entry when none has that id
    // (nullptr only when there are no entries).
    const Type1SkinInfo* getInfoByID(int nID) const;
    // The draw buttons: useAD false pays coins for a draw.
    void ChouJiang(bool useAD);
    // Grants one prize skin not owned yet, chosen at random.
    void PrizeDrawSkin();
    // Grants skin id and wears it.
    void getSkin(int id);
    // How many prize skins the player owns.
    int GetHasCount() const;
    // A draw for half the price (no game code calls it).
    void PrizeDrawSkinWithAD();
};
