/*
 * Fills a gift shop cell from its config row, takes the row's price and grants its bundle. Set()
 * must come first: it stores the row in _config, and without one Start() only hides IMG while
 * Buy() and pay() do nothing. A purchase runs from Buy() through pay() to getItems(), which hands
 * the bundle's entries in order to BuyOne(). The granting half is static and works on the player's
 * saved values, so it needs no cell. The two advert counters are static too and shared by all
 * cells.
 */
#include "progression/initGiftItem1.h"

#include <string>

#include "data/LanguageManager.h"
#include "engine/core/launch_state.h"
#include "engine/core/saturating.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "services/ApplicationManager.h"
#include "ui/UIManager.h"
#include "ui/ui_helpers.h"

using uihelpers::child;
using uihelpers::localized;
using uihelpers::setActive;

// Watched and allowed videos, shown as "count/max". With the maximum at 1, Start() leaves the
// counter label alone.
int initGiftItem1::ADSLimitCount = 0;
int initGiftItem1::ADSLimitCountMax = 1;

// A launch finds these statics at their values here.
[[maybe_unused]] const bool kLaunchValuesKept =
    engine::launch::Keep(initGiftItem1::ADSLimitCount, initGiftItem1::ADSLimitCountMax);

namespace {

// The shop list of revive coins, where advert-paid rows count their views.
constexpr int kReviveShopType = 2;

// Answers null when either the child or its Text is absent, so callers check the result and a cell
// template may leave a label out.
engine::Text* textAt(engine::Component& c, const char* path) {
    engine::GameObject* go = child(c.transform(), path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// A skin's count is its id + 1 and a flag's any non-zero value: the
// player gets one of each.
int shownCount(const GiftItem::Entry& e) {
    // A Coin entry of 200 shows "x200", while a Skin entry of 3 (skin id 2) shows "x1", as its
    // number names the skin and is no amount.
    switch (e.first) {
        case GiftItemType::Coin:
        case GiftItemType::Crown:
        case GiftItemType::Spirit:
        case GiftItemType::Revive:
            return e.second;
        default:
            return 1;
    }
}

}  // namespace

// Draws the price, the count and the item icon, then keeps a copy of the row. Labels, icons or
// parents that the template lacks are skipped one by one, so a partial template still gets the
// rest.
void initGiftItem1::Set(const GiftItemConfigInstanceCSV& config) {
    const GiftShopMoney& m = config.money;
    engine::Text* price = textAt(*this, "moneyBack/money");
    if (price) LanguageManager::change2FontCN(price);
    std::shared_ptr<engine::Sprite> icon;
    bool priced = true;
    // The first price above zero in the order spirit, crown, coin, advert decides the one label
    // and icon shown. pay() reads the same fields but looks at the advert first.
    if (m.usespirit > 0) {
        if (price) price->setText(std::to_string(m.usespirit));
        icon = _spirit;
    } else if (m.usecrown > 0) {
        if (price) price->setText(std::to_string(m.usecrown));
        icon = _Crown;
    } else if (m.usecoin > 0) {
        if (price) price->setText("    " + std::to_string(m.usecoin));
        icon = _Coin;
    } else if (m.seead > 0) {
        if (price) price->setText(localized("FORFREE"));
        icon = _AD;
        // Start() switches this plate back on for advert rows, so the hiding lasts only until
        // then.
        setActive(child(transform(), "moneyBack"), false);
    } else {
        priced = false;
    }
    // A row without a price leaves the template's icon as it is; setting the still null sprite
    // would blank it.
    if (priced)
        if (engine::GameObject* go = child(transform(), "moneyIcon"))
            if (auto* image = go->GetComponent<engine::Image>()) image->setSprite(icon);

    // The count label can describe a single item only; for an empty or larger bundle it keeps the
    // template's text.
    if (config.item.size() == 1)
        if (engine::Text* count = textAt(*this, "count"))
            count->setText("x" + std::to_string(shownCount(config.item._typecounts.front())));

    // The first entry alone picks the picture, so the order of a bundle's entries matters for its
    // look. An item type outside the switch leaves prefab null and the cell gets no item icon.
    if (!config.item.empty()) {
        const auto [type, count] = config.item._typecounts.front();
        const std::string* prefab = nullptr;
        switch (type) {
            case GiftItemType::Removead:
                prefab = &_NoAds;
                break;
            case GiftItemType::Coin:
                prefab = &Coin;
                break;
            case GiftItemType::Crown:
                prefab = &Crown;
                break;
            case GiftItemType::Spirit:
                prefab = &Spirit;
                break;
            case GiftItemType::Revive:
                prefab = &Revive;
                break;
            case GiftItemType::InfiniteSpirit:
                prefab = &_spiritInifite;
                break;
            case GiftItemType::InfiniteRevive:
                prefab = &_reviveInifite;
                break;
            case GiftItemType::Skin:
                prefab = &Skin;
                break;
            default:
                break;
        }
        engine::GameObject* parent = child(transform(), "itemIcon");
        engine::GameObject* made = prefab && !prefab->empty() && parent
                                       ? engine::Instantiate(*prefab, parent->transform())
                                       : nullptr;
        if (made && type == GiftItemType::Skin) {
            // The entry holds skin id + 1 and the list starts at skin id 1, hence the 2: an entry
            // of 3 is skin id 2 and takes skinSprites[1]. Entry 1 (skin id 0) gives -1 and keeps
            // the template's picture.
            const int index = count - 2;
            if (index >= 0 && index < static_cast<int>(skinSprites.size()))
                if (auto* image = made->GetComponentInChildren<engine::Image>(true))
                    image->setSprite(skinSprites[static_cast<size_t>(index)]);
        }
    }
    _config = config;
}

// Finishes the cell from the row that Set() stored: the background first, then the advert look and
// its click. Rows not paid by advert leave before the advert part.
void initGiftItem1::Start() {
    setActive(IMG.get(), false);
    if (!_config) return;
    // An img of 0 or less means no special background, so entry 0 of UIIMGS is never picked here.
    if (_config->img > 0) {
        UIManager* ui = UIManager::Instance();
        const size_t index = static_cast<size_t>(_config->img);
        if (ui && index < ui->UIIMGS.size() && BG)
            if (auto* image = BG->GetComponent<engine::Image>()) image->setSprite(ui->UIIMGS[index]);
        setActive(IMG.get(), true);
    }
    if (_config->money.seead < 1) return;

    // Advert rows show the word on the price plate in place of a price icon, which undoes the
    // hiding done in Set().
    setActive(child(transform(), "moneyBack"), true);
    setActive(child(transform(), "moneyBack/money"), true);
    setActive(child(transform(), "moneyIcon"), false);
    if (engine::Text* price = textAt(*this, "moneyBack/money")) price->setText(localized("FORFREE"));
    if (_config->nType == kReviveShopType) {
        // With one video watched out of three the label reads "1/3".
        if (ADSLimitCountMax > 1 && LimitCount) {
            LimitCount->SetActive(true);
            if (auto* text = LimitCount->GetComponentInChildren<engine::Text>(true))
                text->setText(std::to_string(ADSLimitCount) + "/" + std::to_string(ADSLimitCountMax));
        }
        // Asked once, so the choice between the notice and the advert icon stays as it was when
        // the cell started.
        const bool ready = ApplicationManager::RewardedVideoReady();
        setActive(child(transform(), "limitText"), !ready);
        setActive(ADICON.get(), ready);
    }
    if (auto* button = GetComponent<engine::Button>())
        button->onClick().AddListener([self = engine::Ref<initGiftItem1>(this)] {
            if (initGiftItem1* cell = self.get()) cell->Buy();
        });
}

// Nothing is granted unless pay() answers true, and by then the price has been taken.
void initGiftItem1::Buy() {
    if (!_config || !pay()) return;
    // A copy: granting refreshes screens that may refill the list.
    const GiftItem bundle = _config->item;
    getItems(bundle, false);
}

bool initGiftItem1::pay() {
    if (!_config) return false;
    const GiftShopMoney& m = _config->money;
    // Advert rows end here whatever their other prices say, so Buy() grants nothing for them; the
    // message box appears only when no video is ready.
    if (m.seead >= 1) {
        if (!ApplicationManager::RewardedVideoReady())
            if (UIManager* ui = UIManager::Instance()) ui->MessageBox(localized("ADNOTREADY"), "", nullptr);
        return false;
    }
    // All three balances are checked before any is touched, so a player short of one currency
    // loses nothing of the others. With 100 coins and no crowns, a price of 50 coins and 1 crown
    // is refused and the 100 coins stay.
    if (BaseManager::currentCoin < m.usecoin || BaseManager::currentCrown < m.usecrown ||
        BaseManager::currentSpirit < m.usespirit)
        return false;
    // Coins and crowns are written as new totals, worked out from the current balance, while
    // spirit is passed on as a negative change.
    if (m.usecoin > 0) LevelManager::setPrefs("coin", engine::SatSub(BaseManager::currentCoin, m.usecoin));
    if (m.usecrown > 0)
        LevelManager::setPrefs("crown", engine::SatSub(BaseManager::currentCrown, m.usecrown));
    if (m.usespirit > 0) BaseManager::AddUserSprite(-m.usespirit, false);
    return true;
}

// Grants without asking for a price, so payment must be settled before the call. LevelManager may
// be null: the item is still granted, without the revive coins' picMove or the closing effect.
void initGiftItem1::BuyOne(GiftItemType type, int value, bool /*withLimit*/) {
    LevelManager* lm = LevelManager::Instance();
    switch (type) {
        case GiftItemType::Removead:
            LevelManager::setPrefs("NoAds", 1);
            // Bought away: the banner goes now, not at the next launch.
            ApplicationManager::HideBanner();
            break;
        case GiftItemType::Coin:
            // The saturating sum stops at the limit of the type, so a huge balance cannot wrap
            // round to a negative one.
            LevelManager::setPrefs("coin", engine::SatAdd(BaseManager::currentCoin, value));
            break;
        case GiftItemType::Crown:
            LevelManager::setPrefs("crown", engine::SatAdd(BaseManager::currentCrown, value));
            break;
        case GiftItemType::Spirit:
            BaseManager::AddUserSprite(value, false);
            break;
        case GiftItemType::Revive:
            BaseManager::AddRiviveMoney(value);
            if (lm) lm->picMove("revivemoney");
            break;
        case GiftItemType::InfiniteSpirit:
            LevelManager::setPrefs("inifiteSpirite", 1);
            break;
        case GiftItemType::InfiniteRevive:
            LevelManager::setPrefs("inifiteRevive", 1);
            break;
        case GiftItemType::Skin:
            // The entry is skin id + 1: a value of 3 unlocks skin id 2 and puts it on at once.
            BaseManager::SetSkinData(value - 1, true);
            BaseManager::UISetSkin(value - 1);
            break;
        default:
            break;
    }
    // Runs once per item, so a bundle of three starts it three times.
    if (lm && lm->diamond) lm->diamond->Play();
}

void initGiftItem1::getItems(const GiftItem& bundle, bool withLimit) {
    for (const auto& [type, count] : bundle._typecounts) BuyOne(type, count, withLimit);
}
