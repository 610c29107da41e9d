// The end of a level: the win, the fail, the next-level routine with the
// finish menu, and the move to the next stage.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "data/Config.h"
#include "data/LanguageManager.h"
#include "engine/core/saturating.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/vexalon_ga.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "ui/DelayShow.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using engine::PlayerPrefs;
using uihelpers::localized;
using uihelpers::setActive;

namespace {

void setObjectText(engine::GameObject* go, const std::string& text) {
    if (!go) return;
    if (auto* t = go->GetComponent<engine::Text>()) t->setText(text);
}

// Whole seconds of a span, truncated toward zero; a span that runs backwards
// (the clock was set back) counts as no time at all.
int wholeSeconds(engine::TimeSpan span) {
    const int64_t s = span.Ticks() / engine::TimeSpan::TicksPerSecond;
    return static_cast<int>(std::clamp<int64_t>(s, 0, INT_MAX));
}

void freezeBall(engine::GameObject* ball) {
    if (auto* body = ball->GetComponent<engine::Rigidbody>()) body->setIsKinematic(true);
}

void resetAttemptCounters(bool withPumpkins) {
    for (const char* key :
         {"FailCount", "ReviveCount", "BoostCount", "FlashCount", "ReviveUseCount", "ADReviveUseCount"})
        PlayerPrefs::SetInt(key, 0);
    if (withPumpkins) PlayerPrefs::SetInt("GotPumpinCount", 0);
}

}  // namespace

int LevelManager::hellRate(int id, int span) {
    int rate = span > 0 ? id * 100 / span : 0;
    if (rate < 0) rate = 1;
    if (rate > 99) rate = 100;
    return rate;
}

int LevelManager::attemptSeconds(const engine::DateTime& now) {
    // After a fail the stretch up to it is already in _durTime, and the
    // time on the revive menu is no play.
    const int part = stat == userstat::DEAD ? 0 : wholeSeconds(now - startTime);
    const int before = static_cast<int>(std::clamp(_durTime, 0.0, static_cast<double>(INT_MAX)));
    return before > INT_MAX - part ? INT_MAX : part + before;
}

void LevelManager::Win() {
    const int L = BaseManager::currentLevel;
    const int K = engine::SatAdd(L, 1);
    if (progression) progression->setFillAmount(1);
    UIManager* ui = UIManager::Instance();
    if (BaseManager::gametype != BaseManager::kDigMode && ui && ui->InfoBox) ui->InfoBox->SetActive(false);
    NextProcess = true;
    if (openg) openg->Play();
    stat = userstat::EVENT;
    OnPlaySkinEffect(kFinishEffect, false);
    isActive = false;
    freezeBall(gameObject());

    // The reward level after every fifth level belongs to normal play: a
    // hell stage or a dig-mode win keeps the level number, so granting it
    // there would bring the reward level back again and again.
    nextRewards = -1;
    const bool normalPlay = BaseManager::GameMode == 0 && BaseManager::gametype != BaseManager::kDigMode;
    if (normalPlay && BaseManager::usecoin == 1 && K % 5 == 0) nextRewards = 0;

    if (tmpLevelCoin >= 2 && ui && ui->coinx5btn) ui->coinx5btn->SetActive(true);

    if (BaseManager::GameMode == 0) {
        go2Next = true;
        const int fails = PlayerPrefs::GetInt("FailCount", 0);
        if (L < 10) {
            BaseManager::setDieTimeData(L, fails);
            BaseManager::setPlayTimeData(L, attemptSeconds(engine::DateTime::Now()));
        }
        engine::VexalonGA::OnMissionCompleted(std::to_string(K));
    }
    StartCoroutine(NextLevel());
}

void LevelManager::Fail() {
    const int K = engine::SatAdd(BaseManager::currentLevel, 1);
    const bool hell = BaseManager::GameMode != 0;
    if (!hell) PlayerPrefs::SetInt("FailCount", engine::SatAdd(PlayerPrefs::GetInt("FailCount", 0), 1));
    stat = userstat::DEAD;
    UIManager* ui = UIManager::Instance();
    if (ui && ui->InfoBox) ui->InfoBox->SetActive(false);
    if (ui && ui->HelInfoBox) ui->HelInfoBox->SetActive(false);
    isActive = false;
    scoreInRow = 0;
    freezeBall(gameObject());
    setActive(restartBTN, false);
    // A hell stage has no revive: its menu offers the restart alone.
    setActive(reviveBTN, !hell);
    setActive(restartMenu, true);
    if (death) death->Play();
    transform()->setLocalScale({2.3f, 1.7f, 2.3f});

    // A level of the top platform alone has no progress to show.
    const int N = BaseManager::Instance() ? static_cast<int>(BaseManager::Instance()->platforms.size()) : 0;
    const int id = currentPlayformId;
    const int span = N - 1;
    const double percent = span > 0 ? std::floor(id * 100.0 / span) : 0.0;
    if (progressUI)
        progressUI->setText(
            localized("PROGRESS", std::to_string(static_cast<int>(std::clamp(percent, -100.0, 100.0)))));
    if (PlayerPrefs::HasKey("sessionsCount")) sessionsCount = PlayerPrefs::GetInt("sessionsCount", 0);

    if (hell) {
        const int rate = hellRate(id, span);
        int bestRate = BaseManager::getHellData(BaseManager::GameMode);
        if (bestRate < rate) {
            if (newRecord) {
                newRecord->gameObject()->SetActive(true);
                newRecord->setText(localized("NEW_RECORD") + "\n" + std::to_string(rate));
            }
            BaseManager::setHellData(BaseManager::GameMode, rate);
            bestRate = rate;
        }
        if (nowScore) nowScore->setText(std::to_string(rate) + "%");
        if (bestScore) bestScore->setText(std::to_string(bestRate) + "%");
        // No advert revive in a hell stage.
        setActive(restartADBTN, false);
    }
    if (animator) animator->Play("die");
    if (ui && ui->gameScence) ui->gameScence->SetActive(true);
    setActive(restartMenu, true);
    // The revive menu comes up after its delay.
    if (restartMenu)
        if (auto* delay = restartMenu->GetComponent<DelayShow>()) delay->setEnabled(true);

    // A span that runs backwards (the clock was set back) adds nothing.
    const engine::TimeSpan played = engine::DateTime::Now() - startTime;
    if (played.Ticks() > 0) _durTime += played.TotalSeconds();
    playTime = engine::SatAdd(playTime, wholeSeconds(played));
    PlayerPrefs::SetInt("playTime", playTime);
    engine::VexalonGA::OnMissionFailed(std::to_string(K), "");
}

engine::Routine LevelManager::NextLevel() {
    if (!NextProcess) co_return;
    NextProcess = false;
    onReStartScene(true);
    resetAttemptCounters(true);
    // The won level is saved after the pause; an exit meanwhile waits for it.
    PlayerPrefs::DueSave due;
    co_await engine::WaitForSeconds(0.2f);

    const bool dig = BaseManager::gametype == BaseManager::kDigMode;
    const bool hell = BaseManager::GameMode != 0;
    if (!dig && !hell) {
        BaseManager::currentLevel = engine::SatAdd(BaseManager::currentLevel, 1);
        engine::VexalonGA::SetLevel(engine::SatAdd(BaseManager::currentLevel, 1));
        PlayerPrefs::SetInt("currentLevel", BaseManager::currentLevel);
    }
    const int L = BaseManager::currentLevel;

    // The finish screen shows the whole attempt; the play total takes only
    // the stretch since the last fail, which counted the stretch before it.
    const engine::DateTime now = engine::DateTime::Now();
    const int t = attemptSeconds(now);
    playTime = engine::SatAdd(playTime, wholeSeconds(now - startTime));
    startTime = now;
    _durTime = 0;
    PlayerPrefs::SetInt("playTime", playTime);
    setObjectText(finishTimeText, localized("USETIME", std::to_string(t)));

    setActive(finishSkinIcon, false);
    setActive(finishSkinText, false);
    setActive(finishSkinBar, false);
    setActive(finishNoInternet, false);
    const bool offline = isOffline();
    if (offline) setActive(finishNoInternet, true);

    bool spirit = true;
    if (dig) {
        setObjectText(finishLevelText, localized("COINBOOST"));
        setActive(finishMenu, true);
        stat = userstat::WAITTING;
    } else if (!hell) {
        setObjectText(finishLevelText, localized("PASSED", std::to_string(L)));
        setActive(finishMenu, true);
        stat = userstat::WAITTING;
    } else {
        BaseManager::setHellData(BaseManager::GameMode, 100);
        setObjectText(finishLevelText, "THIS STAGE PASSED");
        setActive(finishMenu, true);
        if (finishMenu)
            if (auto* delay = finishMenu->GetComponent<DelayShow>()) delay->setEnabled(tmpLevelCoin > 0);
        spirit = false;
    }
    if (spirit) {
        BaseManager::AddUserSprite(Config::Instance()->vardata()->getInt(Config::FinishGiveSpirit, "NULL"),
                                   true);
        if (UIManager* ui = UIManager::Instance()) ui->updateDataCurrency();
    }

    switch (L % 5) {
        case 2:
            cointRate = 5;
            break;
        case 4:
            cointRate = 4;
            break;
        default:
            cointRate = 2;
            break;
    }
    if (dig) cointRate = 2;

    if (tmpLevelCoin >= 1) tmpLevelCoin = engine::SatAdd(tmpLevelCoin, engine::SatAdd(L, 1) / 5);
    if (UIManager* ui = UIManager::Instance(); ui && finishCoins)
        ui->CountUINumber(finishCoins.get(), 0, tmpLevelCoin, 1.0f, "", nullptr);
    if (finishMoreCoins) finishMoreCoins->setText(localized("GETRATE") + " X" + std::to_string(cointRate));

    setActive(finishSpirit, false);
    // Offline the coin buttons credit nothing and so never move on: the
    // player must always have the plain way on.
    setActive(finishGoON, tmpLevelCoin < 1 || offline);
    setActive(finishCoin, tmpLevelCoin > 0);
    setActive(finishMoreCoin, tmpLevelCoin > 0);
}

void LevelManager::Next() {
    StartCoroutine(NextLevel());
}

void LevelManager::NextStage(bool /*ad*/) {
    if (BaseManager::GameMode != 0) {
        Restart();
        return;
    }
    engine::World::Get().LoadScene(engine::World::Get().activeSceneName());
    const int stored = PlayerPrefs::GetInt("currentLevel", 0);
    if (stored + 1 != Config::Instance()->vardata()->getInt(Config::GiftStartLevel, "NULL"))
        if (UIManager* ui = UIManager::Instance()) ui->CloseNOADBox(0);
}
