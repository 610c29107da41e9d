#pragma once
// The coins-to-cash screen: the player's coins as money at 10000 coins to
// one yuan, and four exchange tiers. It takes no coins and sends nothing.
#include <array>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class WithDrawDesposit : public engine::Behaviour {
public:
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> tipText;
    // The four tier buttons, each with a child "Image" that marks the choice.
    std::vector<engine::Ref<engine::Button>> conversionButtons;
    engine::Ref<engine::GameObject> cashUI;
    engine::Ref<engine::GameObject> completeTip;
    // The tier last chosen while affordable, 1 to 4, or 0; kept across loads.
    static int _isEnough;

    struct Tier {
        int coins;
        const char* chosenLog;
        const char* confirmLog;
    };
    static constexpr std::array<Tier, 4> kTiers = {{{1000000, "100万", "100"},
                                                    {1500000, "150万", "150"},
                                                    {2000000, "200万", "200"},
                                                    {3000000, "300万", "300"}}};
    static constexpr int kCoinsPerYuan = 10000;

    void Start() override;
    void Update() override;

    void ShowCurentCoin();
    void OnClickButton(int idex);
    void Conversion();
    void CashButton();
    void CloseCashUI();
};
