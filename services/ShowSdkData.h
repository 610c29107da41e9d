#pragma once
// Reports to the store SDK that a rewarded-advert badge was seen: 1 s after
// the badge is last enabled (or at once at the first physics step when
// isFouces is set), and 1 s after the player comes back to the game. The first return
// after launch, and the first after a level-end interstitial, only arm the
// focus report.
#include <string>
#include <vector>

#include "engine/core/engine.h"

class ShowSdkData : public engine::Behaviour {
public:
    struct BadgeKind {
        int kind;
        const char* scenePlacement;
        const char* subPlacement;
        const char* enabledText;
        const char* focusText;
    };
    // Kinds 2 to 6; null for any other.
    static const BadgeKind* Badge(int kind);

    // Badge kind, 2 to 6; any other value reports nothing.
    int isTalkShowNub = 0;
    // Report once at the first physics step.
    bool isFouces = false;
    // Kind 5: while obj[0] or obj[1] is active, the focus report is skipped.
    std::vector<engine::Ref<engine::GameObject>> obj;

    // The application has had focus once; the level-end interstitial clears it.
    static bool StartGame;

    ShowSdkData();

    void SetCheckShowSdk();
    void SetCheckShowSdkFouces();

    void OnEnable() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    // One decision per focus event for every badge: whether it reports.
    static bool focusReturnReports();
    void report(const BadgeKind& badge, const char* text);
};
