// Pickups on the layers (column boosts, stage buffs, dig-mode coins) and the
// endless dig mode's recycling of broken layers.
#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "framework/Debug.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/coin.h"
#include "gameplay/split_text.h"

using engine::Random;

namespace {

// More column boosts than this in one cell is a data error.
constexpr int kMaxColumnBoosts = 100;

engine::Vector3 ballPosition() {
    LevelManager* lm = LevelManager::Instance();
    return lm ? lm->transform()->position() : engine::Vector3(0, 0, 0);
}

}  // namespace

engine::Vector3 BaseManager::PickupPosition(float angle, float height, const engine::Vector3& ball) {
    // The angle is taken within -180..180 degrees first, in single precision,
    // as the positions were tuned: 270 degrees works as -90 and gives
    // x = -3.496911e-7 - ball x, not -ball x.
    const float signedAngle = angle > 180.f ? angle - 360.f : angle;
    const float rad = signedAngle * engine::Mathf::Deg2Rad;
    return {8.f * std::cos(rad) - ball.x, height + 5.f, 8.f * std::sin(rad) - ball.z};
}

engine::GameObject* BaseManager::placePickup(const std::string& prefab, engine::GameObject* entry,
                                             float angle) {
    if (!entry) return nullptr;
    const engine::Vector3 at = PickupPosition(angle, entry->transform()->position().y, ballPosition());
    return engine::Instantiate(prefab, at, engine::IdentityQuaternion(), entry->transform());
}

void BaseManager::placeDigCoin(engine::GameObject* entry) {
    if (LevelManager::isOffline()) return;
    const float angle = Random::Range(0.f, 360.f);
    engine::GameObject* pickup = placePickup(coin, entry, angle);
    const int count = Random::Range(1, 9);
    if (pickup)
        if (auto* c = pickup->GetComponent<::coin>()) c->count = count;
}

void BaseManager::placeColumnBoosts(const std::string& boostCell) {
    std::vector<std::string> parts = SplitText(boostCell, '#');
    if (parts.size() < 3) return;
    std::optional<int> n = engine::fmt::ParseInt(parts[2]);
    if (!n || *n < 0 || *n > kMaxColumnBoosts) {
        Debug::LogWarning("[BaseManager] boost cell \"" + boostCell +
                          "\" has no usable boost count; none placed");
        return;
    }
    const int entries = static_cast<int>(platforms.size());
    for (int i = 0; i < *n; ++i) {
        const int index = Random::Range(entries * 5 / 100, entries * 85 / 100);
        const float angle = Random::Range(0.f, 360.f);
        if (index >= 0 && index < entries)
            placePickup(boost, platforms[static_cast<size_t>(index)].get(), angle);
    }
}

void BaseManager::addStageBuff() {
    const int entries = static_cast<int>(platforms.size());
    if (entries < 6 || gametype == kDigMode) return;
    const int L = currentLevel;
    if (L >= 4 && L <= 8) {
        placePickup(boost, platforms[static_cast<size_t>(L - 3)].get(), 270.f);
        return;
    }
    if (L < 9) return;
    // Entries 6 to N - 7; a short tower has none and gets no buff.
    if (entries - 6 <= 6) return;
    const int boostEntry = Random::Range(6, entries - 6);
    placePickup(boost, platforms[static_cast<size_t>(boostEntry)].get(), Random::Range(0.f, 360.f));
    if (L >= 48) {
        const int flashEntry = Random::Range(6, entries - 6);
        placePickup(flash, platforms[static_cast<size_t>(flashEntry)].get(), Random::Range(0.f, 360.f));
    }
}

void BaseManager::addplatform(engine::GameObject* layer) {
    // 1. Take the layer out; the gap is that between the two layers after it.
    int removedAt = -1;
    float gap = 15.f;
    for (size_t i = 0; i < platforms.size(); ++i) {
        if (layer && platforms[i].get() == layer) {
            removedAt = static_cast<int>(i);
            break;
        }
    }
    if (removedAt >= 0) {
        platforms.erase(platforms.begin() + removedAt);
        const size_t p = static_cast<size_t>(removedAt);
        if (p + 1 < platforms.size() && platforms[p] && platforms[p + 1])
            gap = platforms[p]->transform()->position().y - platforms[p + 1]->transform()->position().y;
    }

    // 2. Only a layer really taken out above the ball moves the ball's index.
    LevelManager* lm = LevelManager::Instance();
    if (removedAt >= 0 && lm && removedAt < lm->currentPlayformId)
        lm->currentPlayformId = std::max(0, lm->currentPlayformId - 1);
    // 3. The pillar follows the tower down on every recycle, so it reaches
    // the new bottom layer.
    if (mainBranch) {
        engine::Vector3 pos = mainBranch->transform()->position();
        mainBranch->transform()->setPosition({pos.x, pos.y - gap, pos.z});
    }

    // 4.
    if (layer) engine::Destroy(layer, 2.f);

    // 5. The new layer's grade by the remaining budgets.
    int budget;
    const std::vector<std::string>* list;
    int angleFrom, angleTo;
    float dy;
    if (RewardGradeCount[3] > 0) {
        budget = 3, list = &mid, angleFrom = 80, angleTo = 119, dy = 17.5f;
    } else if (RewardGradeCount[4] > 0) {
        budget = 4, list = &hard, angleFrom = 90, angleTo = 179, dy = 18.f;
    } else {
        budget = 5, list = &harder, angleFrom = 90, angleTo = 219, dy = 18.f;
    }

    // 6. Draw, turn, place, lower.
    if (list->empty()) {
        Debug::LogWarning("[BaseManager] no layer templates to recycle into");
        return;
    }
    const std::string& prefab =
        (*list)[static_cast<size_t>(Random::Range(0, static_cast<int>(list->size())))];
    constructAngle += static_cast<float>(signedStep(angleFrom, angleTo));
    engine::GameObject* fresh = placeLayer(prefab, constructAngle);
    currentYOffset -= dy;

    // 7, 8.
    if (fresh) placeDigCoin(fresh);
    if (RewardGradeCount[static_cast<size_t>(budget)] > 0) --RewardGradeCount[static_cast<size_t>(budget)];
}
