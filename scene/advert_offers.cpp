// The advert offers: the menu's 200-coin button with the claims left today,
// the menu's free-revive notice, and the offline coin boost panel.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "progression/Coin_Boost.h"
#include "progression/M_ChanceToGetReviveShowCheck.h"
#include "progression/adcoin200.h"
#include "progression/daycoin.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ADButton.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

constexpr Vector2 kTop{0.5f, 1.f};
// Hours the boost panel pays for (nothing in the game opens the panel).
constexpr int kBoostHours = 8;

// A right-pointing triangle, white, with a soft one-pixel edge.
std::shared_ptr<engine::Sprite> playSprite(int size) {
    static std::map<int, std::shared_ptr<engine::Sprite>> cache;
    auto& slot = cache[size];
    if (slot) return slot;
    const float s = static_cast<float>(size), half = s / 2;
    // Distance inside the slanted edges from the tip (s, half) to (0, 0) and (0, s).
    const float len = std::hypot(s, half);
    slot = PixelSprite("play", size, size, [s, half, len](int x, int y) {
        const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
        const float slant = (half * (s - fx) - s * std::fabs(fy - half)) / len;
        return WhitePixel(std::clamp(std::min(fx, slant) + 0.5f, 0.f, 1.f));
    });
    return slot;
}

}  // namespace

void PlayIcon(engine::Transform* parent, Vector2 pos, int diameter, const Color& plate, const Color& mark) {
    GameObject* icon =
        PanelNode("play", parent, pos, {static_cast<float>(diameter), static_cast<float>(diameter)}, plate,
                  diameter / 2);
    const int side = diameter * 9 / 20;
    GameObject* tri = Node("mark", icon->transform(), {static_cast<float>(diameter) / 16, 0},
                           {static_cast<float>(side), static_cast<float>(side)});
    engine::Image* image = Panel(tri, mark, 0);
    image->setSprite(playSprite(side));
}

namespace {

// Between the shop button and the coin count at the top of the menu: "+200"
// for a video, with a badge of the videos left today.
void buildCoinButton(UIManager* ui, engine::Transform* menu) {
    GameObject* holder = Node("adcoin200", menu, {0, -70}, {220, 72}, kTop);
    GameObject* button = ButtonNode("adcoin200Btn", holder->transform(), {0, 0}, {220, 72}, palette::kGreen,
                                    "+200", nullptr, 38, true);
    engine::Transform* t = button->transform();
    if (auto* amount = engine::RectTransform::Of(t->Find("Text"))) {
        amount->setAnchoredPosition({42, 0});
        amount->setSizeDelta({110, 60});
    }
    auto* offer = button->AddComponent<adcoin200>();
    offer->UIManager = ui;
    Bind(button, On(offer, [](adcoin200& a) { a.onClick(); }));
    // The play mark of a video, then the coins it pays.
    PlayIcon(t, {-70, 0}, 52, palette::kText, palette::kGreen);
    PanelNode("coin", t, {-26, 0}, {34, 34}, palette::kAccent, 17);

    GameObject* badge = PanelNode("daycoin", t, {96, 30}, {44, 44}, palette::kRed, 22);
    auto* left = badge->AddComponent<daycoin>();
    left->lefttimes = Label("lefttimes", badge->transform(), {0, 0}, {44, 40}, 28, "3");

    // Shown while a video is ready online and fewer than three were claimed today.
    auto* gate = holder->AddComponent<ADButton>();
    gate->obj = button;
    gate->daycoin = true;
    button->SetActive(false);
}

// Under the title: the reminder that a failed level can be revived free by
// watching a video, revealed by its check when the player may need it.
void buildReviveOffer(engine::Transform* menu) {
    GameObject* holder = Node("ChanceToGetRevive", menu, {0, -340}, {600, 84}, kTop);
    holder->AddComponent<M_ChanceToGetReviveShowCheck>();
    GameObject* offer = PanelNode(M_ChanceToGetReviveShowCheck::kOfferName, holder->transform(), {0, 0},
                                  {600, 84}, palette::kPanel, 36);
    engine::Transform* t = offer->transform();
    PlayIcon(t, {-250, 0}, 60, palette::kGreen, palette::kText);
    KeyLabel("Text", t, {40, 0}, {500, 76}, 28, "REVIVE_OFFER", palette::kText);
    offer->SetActive(false);
}

// The boost panel's holder, whose boost the ball switches off when it wakes.
void buildCoinBoost(UIManager* ui, engine::Transform* canvas) {
    GameObject* holder = FullScreen("UIDontDestroy", canvas);
    auto* boost = holder->AddComponent<Coin_Boost>();
    boost->diffHours = kBoostHours;

    GameObject* box = FullScreen("UICoinBoost", holder->transform());
    Panel(box, palette::kDim, 0);
    GameObject* panel = PanelNode("panel", box->transform(), {0, 40}, {580, 460}, palette::kPanel, 40);
    engine::Transform* t = panel->transform();
    KeyLabel("title", t, {0, 150}, {540, 120}, 44, "OFFLINE_COINS", palette::kAccent);
    PanelNode("coin", t, {0, 10}, {110, 110}, palette::kAccent, 55);
    ButtonNode("collect", t, {0, -150}, {320, 100}, palette::kGreen, "COLLECT",
               On(boost, [](Coin_Boost& c) { c.OffUICoinBoost(); }), 40);
    ui->UICoinBoost = Hidden(box);
}

}  // namespace

void BuildAdvertOffers(Built& b, engine::Transform* /*canvas*/) {
    UIManager* ui = b.ui;
    if (!ui->mainScence) return;
    engine::Transform* menu = ui->mainScence->transform();
    buildCoinButton(ui, menu);
    buildReviveOffer(menu);
}

void BuildCoinBoost(Built& b, engine::Transform* canvas) {
    buildCoinBoost(b.ui, canvas);
}

}  // namespace scene::detail
