// The reward dispatcher that every rewarded advert ends in, and the two
// rewarded-advert buttons of the finish screen.
#include <string>

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/render/particle_system.h"
#include "engine/storage/player_prefs.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/LevelRewardControlB.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::PlayerPrefs;
using uihelpers::localized;
using uihelpers::setActive;

namespace {

// Coins only arrive online: offline the reward is refused in plain view and
// the level keeps its coins, so the finish screen still leads on.
LevelManager* coinCrediter(int code) {
    if (LevelManager::isOffline()) {
        Debug::LogWarning("[UIManager] offline: the coins of reward " + std::to_string(code) +
                          " are not credited");
        UIManager::ShowRefusalTip(localized("NONETWORK"));
        return nullptr;
    }
    // A null result makes the caller skip its whole case, so tmpLevelCoin and the finish menu stay
    // as they were.
    LevelManager* mc = LevelManager::Instance();
    if (!mc)
        Debug::LogError("[UIManager] no ball controller: the coins of reward " + std::to_string(code) +
                        " are lost");
    return mc;
}

}  // namespace

// The switch grants the reward for adresult, the advert state is then reset, and codes 2 and 3 may
// go on to a revive. Codes without a case, such as 0 and 3, grant nothing in the switch but still
// run the rest.
void UIManager::CloseNOADBox(int adresult) {
    ADRESULT = adresult;
    engine::VexalonGA::OnCustomEvent("finish_ads_" + std::to_string(adresult), 1);
    if (BaseManager* manager = BaseManager::Instance()) manager->LevelManage();
    // Written for every code, including those that grant nothing.
    PlayerPrefs::SetString("LastADTime", std::to_string(engine::DateTime::Now().Ticks()));

    LevelManager* mc = LevelManager::Instance();
    switch (adresult) {
        case 1:
            BaseManager::AddUserSprite(Config::Instance()->vardata()->getInt(Config::ADForSpirit, "NULL"),
                                       false);
            if (mc) mc->picMove("spirit");
            break;
        case 2:
            BaseManager::AddRiviveMoney(1);
            if (mc) mc->picMove("revivemoney");
            PlayerPrefs::SetInt("ADReviveUseCount",
                                engine::SatAdd(PlayerPrefs::GetInt("ADReviveUseCount", 0), 1));
            break;
        case 4:
            BaseManager::AddRiviveMoney(3);
            if (mc) mc->picMove("revivemoney");
            break;
        case 5:
            BaseManager::AddHellTicket(1);
            if (mc) mc->picMove("ticket");
            break;
        case 6:
            if (LevelManager* crediter = coinCrediter(adresult)) {
                // The amount is read before the credit and the source is zeroed after it, so a
                // repeated code 6 finds no coins to add again.
                const int n = crediter->tmpLevelCoin;
                setActive(crediter->coinFinishMenu, false);
                crediter->AddDropCoin(n, true, 0.6f, 1.0f, true);
                ShowRewardTip(localized("GETREWARDSCOIN", n), TipSize::Small);
                crediter->tmpLevelCoin = 0;
            }
            break;
        case 9:
            if (LevelManager* crediter = coinCrediter(adresult)) {
                // 40 level coins at a rate of 3 give 120. A count of zero or less gives 0 rather
                // than a negative credit.
                const int n = crediter->tmpLevelCoin > 0 ? crediter->tmpLevelCoin * crediter->cointRate : 0;
                crediter->AddDropCoin(n, true, 0.6f, 1.0f, true);
                crediter->tmpLevelCoin = 0;
                // A different rate lasts for one claim only; the next one starts from 3 again.
                crediter->cointRate = 3;
                setActive(crediter->finishMenu, false);
                setActive(coinx5btn, false);
                ShowRewardTip(localized("GETREWARDSCOIN", n));
                if (crediter->CollectCoinEffect) crediter->CollectCoinEffect->Play();
            }
            break;
        case 10:
            // The level-reward pop-up's advert: it grants ten times its row.
            if (UILevelReward)
                if (auto* popup = UILevelReward->GetComponent<LevelRewardControlB>()) popup->Reward(10);
            break;
        case 11:
            // The amount is a fixed 200, and tmpLevelCoin is not reset here as it is for codes 6
            // and 9.
            if (LevelManager* crediter = coinCrediter(adresult)) {
                // Only a credited advert counts toward the daily limit.
                BaseManager::daycoin = engine::SatAdd(BaseManager::daycoin, 1);
                PlayerPrefs::SetInt("daycoin", BaseManager::daycoin);
                crediter->AddDropCoin(200, false, 0.6f, 1.0f, false);
                ShowRewardTip(localized("GETREWARDSCOIN", "200"), TipSize::Small);
            }
            break;
        case 12:
            // Closed before the range check, so the panel goes away even when there is no skin to
            // grant.
            closeFreeSkin();
            // Valid indices run from 0 to size - 1: with five skins, 4 is granted while -1 and 5
            // are refused. The break still reaches the reset below.
            if (unlockSkin < 0 || unlockSkin >= static_cast<int>(BaseManager::strSkin.size())) {
                Debug::LogWarning("[UIManager] no free skin to grant (" + std::to_string(unlockSkin) + ")");
                break;
            }
            BaseManager::SetSkinData(unlockSkin, true);
            BaseManager::UISetSkin(unlockSkin);
            ShowRewardTip("GET A NEW SKIN", TipSize::Small);
            break;
        default:
            break;
    }

    // Granted and refused rewards both pass through here, and the state is cleared before a revive
    // can begin.
    setActive(ADBox, false);
    ADRESULT = 0;
    ADTYPE = 0;
    _showAds = false;

    const int r = PlayerPrefs::GetInt("ReviveCount", 0);
    if (adresult == 2 && LevelManager::stat == userstat::DEAD) {
        _reviveMoneyCount = r + 1;
        // After r revives the next one costs r + 1. With r at 2, a balance of 3 revives at once,
        // while a balance of 2 keeps the new coin for later.
        if (BaseManager::currentReverseMoney >= r + 1) {
            CloseGiftBox(0);
            Revive(false);
        }
    } else if (adresult == 3 && LevelManager::stat == userstat::DEAD) {
        CloseGiftBox(0);
        // true makes Revive skip the price, since the advert itself pays for code 3. Code 2 passes
        // false, so the normal charge applies to the coin it has just added.
        Revive(true);
    }
}

// Without level coins there is nothing to pay out, so no advert is started. The result may arrive
// after this screen is gone, which is why the callback tests its Ref before using it.
void UIManager::x5Coin() {
    LevelManager* mc = LevelManager::Instance();
    if (!mc || mc->tmpLevelCoin <= 0) return;
    engine::Ref<UIManager> self(this);
    const auto shown = ApplicationManager::ShowRewardedVideo(ApplicationManager::kMoreCoin, [self](int code) {
        if (UIManager* ui = self.get()) ui->CloseNOADBox(code);
    });
    // Only these two outcomes get a tip here; other results are left to the callback.
    if (shown == ApplicationManager::RewardedShow::Offline) ShowRefusalTip(localized("NONETWORK"));
    if (shown == ApplicationManager::RewardedShow::NotReady) ShowRefusalTip(localized("ADNOTREADY"));
}

// The callback captures nothing and looks up the UIManager in place when the result arrives. The
// reward can therefore reach a new screen, whereas x5Coin drops its result once its own screen is
// gone.
void UIManager::Add200Coin() {
    const auto shown =
        ApplicationManager::ShowRewardedVideo(ApplicationManager::kMoreSkinCoin200, [](int code) {
            if (UIManager* ui = UIManager::Instance()) ui->CloseNOADBox(code);
        });
    if (shown == ApplicationManager::RewardedShow::Offline) ShowRefusalTip(localized("NONETWORK"));
    if (shown == ApplicationManager::RewardedShow::NotReady) ShowRefusalTip(localized("ADNOTREADY"));
}

// With _showAds set, the stored ADRESULT goes through CloseNOADBox and its reward is granted.
// Otherwise 0 is sent, which grants nothing but still closes ADBox and resets the advert state.
void UIManager::forced2018_11_30_closeAdsUI() {
    if (_textLoadingAds) _textLoadingAds->setText("ADS FORCE CLOSEING");
    if (_showAds) {
        _showAds = false;
        CloseNOADBox(ADRESULT);
    } else {
        ADRESULT = 0;
        CloseNOADBox(0);
    }
}
