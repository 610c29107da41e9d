/*
 * Previews one skin and handles its claim. ID, Type, Current, Price and desc must be filled in
 * before Open, which only draws from them; gotskin then decides from the same fields and the live
 * coin count, and closes the preview only after a successful claim.
 */
#include "progression/ShowSkin.h"

#include <algorithm>

#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::setActive;

namespace {

bool freeClaim(int type) {
    return type == 0 || type == 4 || type == 6;
}

}  // namespace

void ShowSkin::Open() {
    UIManager* ui = UIManager::Instance();
    if (COIN) COIN->setText(std::to_string(BaseManager::currentCoin));
    if (RATETEXT) RATETEXT->setText(std::to_string(Current) + "/" + std::to_string(Price));
    if (TEXT) {
        TEXT->setText(desc);
        LanguageManager::change2FontCN(TEXT.get());
    }

    // 0 of 0 is no progress at all: neither bar nor claim. A price of 0
    // with progress counts as reached.
    const bool nothing = Current == 0 && Price == 0;
    // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. The
    // zero price is handled apart to avoid dividing by it.
    const float fill =
        Price != 0 ? static_cast<float>(Current) / static_cast<float>(Price) : (Current > 0 ? 1.f : 0.f);
    if (BARIMG) BARIMG->setFillAmount(std::clamp(fill, 0.f, 1.f));

    // Only the model whose index equals ID stays on; an ID outside the list turns them all off.
    if (ui)
        for (size_t i = 0; i < ui->SKINSLIST.size(); ++i)
            setActive(ui->SKINSLIST[i].get(), static_cast<int>(i) == ID);

    const bool short_ = !nothing && fill < 1;
    setActive(UNLOCKICON.get(), short_);
    setActive(BAR.get(), short_);
    setActive(RATETEXT ? RATETEXT->gameObject() : nullptr, short_);
    setActive(GOTBTN.get(), !nothing && fill >= 1 && !BaseManager::hasGotSkin(ID));
    setActive(ADICON.get(), freeClaim(Type));

    if (ui) setActive(ui->UISKINSHOW.get(), true);
}

void ShowSkin::gotskin() {
    // A second tap on a skin already owned must not charge for it again.
    if (BaseManager::hasGotSkin(ID)) return;
    if (freeClaim(Type)) {
        if (UIManager* ui = UIManager::Instance()) ui->CloseNOADBox(0);
        BaseManager::SetSkinData(ID, true);
        BaseManager::UISetSkin(ID);
    } else if (Type == 5) {
        // An unset price must not pay the player for the skin.
        if (Price < 0 || BaseManager::currentCoin < Price) {
            if (Price < 0) Debug::LogWarning("[ShowSkin] skin " + std::to_string(ID) + " has no price");
            return;
        }
        // The purchase takes the coins first, then wears the skin and marks it owned.
        LevelManager::setPrefs("coin", engine::SatSub(BaseManager::currentCoin, Price));
        BaseManager::UISetSkin(ID);
        BaseManager::SetSkinData(ID, true);
    } else {
        // Other kinds cannot be claimed here, and the preview stays open.
        return;
    }
    if (UIManager* ui = UIManager::Instance()) ui->closeSkinShow();
}
