#pragma once
// One cell of the gift shop: shows a row's price, count and icon, checks the
// price on a click and grants the bundle.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "progression/GiftItemConfigInstanceCSV.h"

class initGiftItem1 : public engine::Behaviour {
public:
    // Price icons.
    std::shared_ptr<engine::Sprite> _spirit;
    std::shared_ptr<engine::Sprite> _Crown;
    std::shared_ptr<engine::Sprite> _Coin;
    std::shared_ptr<engine::Sprite> _AD;
    // Icon templates by the bundle's first item type.
    std::string _NoAds;
    std::string Coin;
    std::string Crown;
    std::string Spirit;
    std::string Revive;
    std::string _spiritInifite;
    std::string _reviveInifite;
    std::string Skin;
    // Skin pictures, entry skin id - 1.
    std::vector<std::shared_ptr<engine::Sprite>> skinSprites;
    engine::Ref<engine::GameObject> ADICON;
    engine::Ref<engine::GameObject> LimitCount;
    engine::Ref<engine::GameObject> IMG;
    engine::Ref<engine::GameObject> BG;

    // Videos watched for an advert-paid item, and their limit.
    static int ADSLimitCount;
    static int ADSLimitCountMax;

    // Fills a new cell from its row.
    void Set(const GiftItemConfigInstanceCSV& config);
    void Start() override;
    // The cell's click: the price first, then every item in bundle order.
    void Buy();
    // Takes the price when the player has it; advert-paid rows never pass.
    bool pay();

    // Grants one item and plays the reward sound; withLimit has no effect.
    static void BuyOne(GiftItemType type, int value, bool withLimit);
    static void getItems(const GiftItem& bundle, bool withLimit);

    const std::optional<GiftItemConfigInstanceCSV>& itemConfig() const { return _config; }

private:
    std::optional<GiftItemConfigInstanceCSV> _config;
};
