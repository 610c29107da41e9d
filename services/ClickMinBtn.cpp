/*
 * Maps each button operation to a literal event name and passes it through send() to the scene's
 * UIInfoData. The operations keep no state and can be called in any order.
 */
#include "services/ClickMinBtn.h"

#include <string>

#include "framework/Debug.h"
#include "services/UIInfoData.h"

// The collector is looked up on each call, so none is held across scene loads. When there is none,
// the event is dropped with a warning that names it.
void ClickMinBtn::send(const char* event) {
    UIInfoData* info = SingletonManager<UIInfoData>::Instance();
    if (!info) {
        Debug::LogWarning(std::string("ClickMinBtn: no UIInfoData in the scene for ") + event);
        return;
    }
    info->GetUIInfoData(event);
}

// These strings go out unchanged and need not match the method names, so a renamed method must
// keep its literal: ClickedStore() sends "UI_StoreBtnMin".
void ClickMinBtn::Mian_OpenSkin() { send("UI_Mian_OpenSkin"); }
void ClickMinBtn::ClickedSkin() { send("UI_SkinBtnMin"); }
void ClickMinBtn::Mian_ShowShop() { send("UI_Mian_ShowShop"); }
void ClickMinBtn::ClickedStore() { send("UI_StoreBtnMin"); }
void ClickMinBtn::ClickedBtnResurgence() { send("UI_StoreBtnResurgence"); }
void ClickMinBtn::ClickedBtnPower() { send("UI_StoreBtnPower"); }
void ClickMinBtn::UISkin_Old() { send("UI_BtnSkin_Old"); }
void ClickMinBtn::UISkin_Sign() { send("UI_BtnSkin_Sign"); }
void ClickMinBtn::Skin_Choujiang() { send("Event_SkinSgin_choujiang"); }
void ClickMinBtn::Skin_ChoujiangADS() { send("Event_SkinSgin_choujiangADS"); }
void ClickMinBtn::BtnADSRestart() { send("Event_IURestart_BtnADSRestart"); }
void ClickMinBtn::BtnContine() { send("Event_IURestart_BtnContine"); }
void ClickMinBtn::CoinClearingDouble() { send("Event_CoinClearing_Double"); }
void ClickMinBtn::CoinClearingNoThanks() { send("Event_CoinClearing_NoThanks"); }
void ClickMinBtn::PlayeADSGainShieldGet() { send("Event_PlayeADSGainShield_Get"); }
void ClickMinBtn::PlayeADSGainShieldOff() { send("Event_PlayeADSGainShield_Off"); }

