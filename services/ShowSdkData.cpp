#include "services/ShowSdkData.h"

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/platform/plexora.h"

bool ShowSdkData::StartGame = false;

// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept = engine::launch::Keep(ShowSdkData::StartGame);

namespace {

const ShowSdkData::BadgeKind kBadges[] = {
    {2, "GameScene", "MoreCoin", "MoreCoin", "MoreCoin"},
    {3, "GameScene", "LifeUp", "LifeUp11", "LifeUp22"},
    {4, "RewardScene", "TenTimesReward", "TenTimesReward", "TenTimesReward"},
    {5, "SkinScene", "GetSkin", "GetSkin", "GetSkin"},
    {6, "SkinScene", "MoreSkinCoin200", "MoreSkinCoin200", "MoreSkinCoin200"},
};

constexpr int kGetSkinKind = 5;

}  // namespace

const ShowSdkData::BadgeKind* ShowSdkData::Badge(int kind) {
    for (const BadgeKind& b : kBadges)
        if (b.kind == kind) return &b;
    return nullptr;
}

ShowSdkData::ShowSdkData() {
    RegisterMethod("SetCheckShowSdk", [this] { SetCheckShowSdk(); });
    RegisterMethod("SetCheckShowSdkFouces", [this] { SetCheckShowSdkFouces(); });
}

void ShowSdkData::OnEnable() {
    // A badge hidden and shown again within the second (a panel popping in)
    // was seen once: one report, a second after it last showed.
    CancelInvoke("SetCheckShowSdk");
    Invoke("SetCheckShowSdk", 1.f);
}

void ShowSdkData::FixedUpdate() {
    if (!isFouces) return;
    SetCheckShowSdk();
    isFouces = false;
}

bool ShowSdkData::focusReturnReports() {
    // Every badge hears the same focus event; the first to hear it decides
    // for all, or the first return after launch would already report.
    static int decidedFrame = -1;
    static bool reports = false;
    [[maybe_unused]] static const bool kept = engine::launch::Keep(decidedFrame, reports);
    const int frame = engine::Time::frameCount();
    if (frame != decidedFrame) {
        decidedFrame = frame;
        reports = StartGame;
        StartGame = true;
    }
    return reports;
}

void ShowSdkData::OnApplicationFocus(bool focused) {
    if (!focused) return;
    if (focusReturnReports()) Invoke("SetCheckShowSdkFouces", 1.f);
}

void ShowSdkData::report(const BadgeKind& badge, const char* text) {
    if (engine::Plexora* sdk = engine::Plexora::Instance())
        sdk->showRewardedBadgeView(badge.scenePlacement, badge.subPlacement);
    engine::log::info(text);
}

void ShowSdkData::SetCheckShowSdk() {
    const BadgeKind* badge = Badge(isTalkShowNub);
    if (!badge || !gameObject()->activeSelf()) return;
    report(*badge, badge->enabledText);
}

void ShowSdkData::SetCheckShowSdkFouces() {
    const BadgeKind* badge = Badge(isTalkShowNub);
    // Active in the hierarchy covers the parent too.
    if (!badge || !gameObject()->activeInHierarchy()) return;
    if (badge->kind == kGetSkinKind) {
        for (size_t i = 0; i < obj.size() && i < 2; ++i) {
            engine::GameObject* o = obj[i].get();
            if (o && o->activeSelf()) {
                engine::log::info("NoTime");
                return;
            }
        }
    }
    report(*badge, badge->focusText);
}
