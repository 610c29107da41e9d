#include "framework/qzutil/SingletonManager.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"

void UIManager::closeFreeSkin() {
    if (UIFreeSkin) UIFreeSkin->SetActive(false);
    if (!UIFreeSkinTip) return;
    ApplicationManager* ads = qzutil::SingletonManager<ApplicationManager>::Singleton();
    const bool offered = !(UIFreeSkin && UIFreeSkin->activeSelf()) && !LevSkinList.empty() &&
                         unlockSkin > 0 && ads && ads->isRewardVideoAdReady();
    UIFreeSkinTip->SetActive(offered);
}
