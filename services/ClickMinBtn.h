#pragma once
// Button-event statistics: each operation, bound to a button beside its own
// action, reports one fixed event name.
#include "engine/core/engine.h"

class ClickMinBtn : public engine::Behaviour {
public:
    void Mian_OpenSkin();
    void ClickedSkin();
    void Mian_ShowShop();
    void ClickedStore();
    void ClickedBtnResurgence();
    void ClickedBtnPower();
    void UISkin_Old();
    void UISkin_Sign();
    void Skin_Choujiang();
    void Skin_ChoujiangADS();
    void BtnADSRestart();
    void BtnContine();
    void CoinClearingDouble();
    void CoinClearingNoThanks();
    void PlayeADSGainShieldGet();
    void PlayeADSGainShieldOff();

private:
    static void send(const char* event);
};
