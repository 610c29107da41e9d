// The one currency writer and the coin fly-in.
#include <algorithm>
#include <cmath>

#include "engine/core/launch_state.h"
#include "engine/storage/player_prefs.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/dropcoin.h"
#include "ui/NewAddCoreText.h"
#include "ui/UIManager.h"
#include "ui/UpdateCointCounjt.h"

using engine::PlayerPrefs;
using engine::Random;

userstat LevelManager::stat = userstat::WAITTING;
bool LevelManager::go2Next = false;
int LevelManager::nextRewards = -1;

// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept =
    engine::launch::Keep(LevelManager::stat, LevelManager::go2Next, LevelManager::nextRewards);

// Names and storage keys are not always the same: "coin" is kept under "currentCoin", while
// "revivemoney" is its own key. Zero is a valid value. Callers work out the total first, as the
// crown pickup does with currentCrown plus 1.
bool LevelManager::setPrefs(const std::string& name, int value) {
    if (value < 0) return false;
    UIManager* ui = UIManager::Instance();
    bool applied = true;
    if (name == "spirit") {
        BaseManager::currentSpirit = value;
        PlayerPrefs::SetInt("currentSpirit", value);
    } else if (name == "coin") {
        // Must run before currentCoin is overwritten, since the old value is where the count
        // starts. Going from 120 to 125, the label counts up over those five; after the assignment
        // both ends would be 125.
        if (ui && ui->UICoinCount)
            ui->CountUINumber(ui->UICoinCount.get(), BaseManager::currentCoin, value, 1.f, "", nullptr);
        BaseManager::currentCoin = value;
        PlayerPrefs::SetInt("currentCoin", value);
        // The coin-priced skins may have become affordable.
        if (ui) ui->SKCellsUpdate(true, 5);
        if (UpdateCointCounjt* counter = UpdateCointCounjt::Instance.get()) counter->RefreshData();
    } else if (name == "diamond") {
        BaseManager::currentDiamond = value;
        PlayerPrefs::SetInt("currentDiamond", value);
    } else if (name == "crown") {
        BaseManager::currentCrown = value;
        PlayerPrefs::SetInt("currentCrown", value);
    } else if (name == "revivemoney") {
        BaseManager::currentReverseMoney = value;
        PlayerPrefs::SetInt("revivemoney", value);
    } else if (name == "currentTickets") {
        BaseManager::currentTickets = value;
        PlayerPrefs::SetInt("currentTickets", value);
        if (ui && ui->hellTickets) ui->hellTickets->setText("x" + std::to_string(value));
    } else if (name == "inifiteRevive") {
        // The field keeps only on or off, but the key keeps the number as given: 3 is stored as 3
        // and reads as true, and 0 switches it off. The other two flags below work the same way.
        BaseManager::isInifiteRevive = value != 0;
        PlayerPrefs::SetInt("inifiteRevive", value);
    } else if (name == "inifiteSpirite") {
        BaseManager::isInifiteSpirite = value != 0;
        PlayerPrefs::SetInt("inifiteSpirite", value);
    } else if (name == "NoAds") {
        BaseManager::isNoAds = value != 0;
        PlayerPrefs::SetInt("NoAds", value);
    } else {
        applied = false;
    }
    // Comes last so the display is refreshed after the fields hold their new values.
    if (ui) ui->updateDataCurrency();
    return applied;
}

// Returns null when the template cannot be instantiated, so both callers check the result before
// filling in the dropcoin fields.
engine::GameObject* LevelManager::makeCoin(engine::Transform* parent, const engine::Vector3& localPosition) {
    engine::GameObject* go = engine::Instantiate(dropMoney, parent);
    if (!go) return nullptr;
    go->transform()->setLocalPosition(localPosition);
    go->transform()->setLocalRotation(engine::Euler(-90, 0, 0));
    return go;
}

// Does not touch the balance itself. It puts the amount and timings on a dropcoin component and
// leaves the crediting to that. Offline it hides the coin display and returns before any coin
// exists, so nothing is credited.
void LevelManager::AddDropCoin(int Count, bool goNext, float waitTime, float showTime, bool cal) {
    UIManager* ui = UIManager::Instance();
    if (isOffline()) {
        if (ui && ui->UICoin) ui->UICoin->SetActive(false);
        return;
    }
    if (ui && ui->UICoin && !ui->UICoin->activeSelf()) ui->UICoin->SetActive(true);
    if (m_newAddCoreText) m_newAddCoreText->AddText("$ +" + std::to_string(Count), engine::Color(1, 1, 0, 1));
    const int x = Random::Range(-6, 6);
    const int y = Random::Range(-16, -8);
    // Attached to the ball, unlike the ring in AddDropCoin2, which hangs on the main camera.
    engine::GameObject* go =
        makeCoin(transform(), engine::Vector3(static_cast<float>(x), static_cast<float>(y), 36));
    if (!go) return;
    if (auto* c = go->GetComponent<dropcoin>()) {
        c->count = Count;
        c->isUpdate = false;
        c->goNext = goNext;
        c->waitTime = waitTime;
        c->showTime = showTime;
        c->isCal = cal;
    }
}

// Splits Count over several dropcoin objects whose amounts add up to Count. The third argument is
// ignored; the wait is derived from showTime and the number of places.
void LevelManager::AddDropCoin2(int Count, float showTime, float /*waitTime*/) {
    UIManager* ui = UIManager::Instance();
    if (isOffline()) {
        if (ui && ui->UICoin) ui->UICoin->SetActive(false);
        return;
    }
    if (ui && ui->UICoin && !ui->UICoin->activeSelf()) ui->UICoin->SetActive(true);
    const int b = Random::Range(-6, 6);
    const int c = Random::Range(-16, -8);
    int places, cap;
    if (Count >= 10) {
        // From 10 up, each coin carries at most 10. Count 25 gives 3 places carrying 10, 10 and 5.
        // Count 20 also gives 3 places, but nothing remains after two coins and the loop stops,
        // leaving the third place empty. Below 10, each coin carries 1, so Count 7 makes seven.
        places = Count / 10 + 1;
        cap = 10;
    } else {
        places = Count;
        cap = 1;
    }
    if (Count <= 0) return;
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    engine::Transform* parent = camera ? camera->transform() : nullptr;
    int remaining = Count;
    for (int i = 0; i < places && remaining > 0; ++i) {
        // Places are spread evenly over the full circle: with 3 of them the coins sit at 0, 120
        // and 240 degrees, on a radius of 6.6 around the random centre (b, c).
        const float theta =
            static_cast<float>(i) * 360.f / static_cast<float>(places) * engine::Mathf::Deg2Rad;
        const engine::Vector3 at(6.6f * std::cos(theta) + static_cast<float>(b),
                                 6.6f * std::sin(theta) + static_cast<float>(c), 36);
        const int carried = std::min(cap, remaining);
        remaining -= carried;
        engine::GameObject* go = makeCoin(parent, at);
        if (!go) continue;
        if (auto* coin = go->GetComponent<dropcoin>()) {
            coin->count = carried;
            // Coins appear one after another but share one wait, long enough to cover the whole
            // ring. With 3 places and a showTime of 0.1, the show times are 0, 0.1 and 0.2, and
            // each coin waits 0.3.
            coin->showTime = static_cast<float>(i) * showTime;
            coin->waitTime = static_cast<float>(places) * showTime;
        }
    }
}

void LevelManager::picMove(const std::string& /*strName*/) {}
