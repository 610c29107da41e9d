// The free-skin offer: a reached skin taken at once for a rewarded advert,
// its panel and the tip shown while the panel is closed.
#include "progression/freeSkin.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::setActive;

bool UIManager::freeSkinOffered() {
    // Skin 0 is owned from the start, so 0 never stands for an offer.
    return !(UIFreeSkin && UIFreeSkin->activeSelf()) && !LevSkinList.empty() && unlockSkin > 0 &&
           ApplicationManager::RewardedVideoReady();
}

void UIManager::closeFreeSkin() {
    setActive(UIFreeSkin.get(), false);
    if (UIFreeSkinTip) UIFreeSkinTip->SetActive(freeSkinOffered());
}

void UIManager::showFreeSkin() {
    if (!ApplicationManager::RewardedVideoReady() || LevSkinList.empty()) {
        setActive(UIFreeSkin.get(), false);
        setActive(UIFreeSkinTip.get(), false);
        return;
    }
    if (UIFreeSkin)
        if (auto* panel = UIFreeSkin->GetComponent<freeSkin>())
            for (size_t i = 0; i < panel->Skins.size(); ++i)
                setActive(panel->Skins[i].get(), static_cast<int>(i) == unlockSkin);
    setActive(UIFreeSkin.get(), true);
    // The panel and its tip never show together.
    setActive(UIFreeSkinTip.get(), false);
}

void UIManager::UnlockSkin() {
    engine::Ref<UIManager> self(this);
    ApplicationManager::ShowRewardedVideo(ApplicationManager::kGetSkin, [self](int code) {
        UIManager* ui = self.get();
        if (!ui) return;
        if (ui->unlockSkin < 1)
            ui->closeFreeSkin();
        else
            ui->CloseNOADBox(code);
    });
}
