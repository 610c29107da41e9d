// The screens around play: the main screen with the start object, the
// settings and hell-stage boxes, the finish menu and the revive menu.
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/platform/social.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "gameplay/MainCamera.h"
#include "progression/seeAdGetRevive.h"
#include "scene/OnEnableCall.h"
#include "scene/feel.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ADButton.h"
#include "services/ClickMinBtn.h"
#include "services/ShowSdkData.h"
#include "services/checkSeeAdShow.h"
#include "ui/DelayShow.h"
#include "ui/UIManager.h"
#include "ui/UIScaleTween.h"
#include "ui/UpdateCointCounjt.h"
#include "ui/startGameWithAnimation.h"
#include "ui/ui_helpers.h"

namespace scene::detail {

using namespace scene::ui;
using uihelpers::textOf;

namespace {

constexpr Vector2 kTop{0.5f, 1.f};
constexpr Vector2 kBottom{0.5f, 0.f};

// The camera's start clip: from the close menu view out to the play view
// that the follow then keeps.
std::shared_ptr<engine::AnimationClip> cameraTap() {
    const float ball = feel::kBallStartHeight;
    auto clip = engine::AnimationClip::Create(startGameWithAnimation::kClip);
    clip->AddPosition("", {{0, {0, ball + 6, -30}}, {0.9f, {0, ball + feel::kYoffset, -50}}});
    clip->AddRotation("", {{0, {12, 0, 0}}, {0.9f, {feel::kCameraPitch, 0, 0}}});
    return clip;
}

// A modal box: a dim layer that takes every tap, and a rounded panel on it.
GameObject* modal(const std::string& name, engine::Transform* parent, Vector2 size, GameObject** panel) {
    GameObject* root = FullScreen(name, parent);
    Panel(root, palette::kDim, 0);
    *panel = PanelNode("panel", root->transform(), {0, 40}, size, palette::kPanel, 40);
    root->SetActive(false);
    return root;
}

}  // namespace

void BuildMainScreen(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    GameObject* menu = FullScreen("mainScence", canvas);
    engine::Transform* t = menu->transform();
    // The start object covers the screen beneath the menu's buttons: a tap
    // anywhere that no menu button takes starts the level. It lives with the
    // menu, so no tap starts a run where no menu is shown.
    GameObject* start = FullScreen(startGameWithAnimation::kObjectName, t);
    Panel(start, palette::kClear, 0);
    auto* starter = start->AddComponent<startGameWithAnimation>();
    auto* clip = b.camera->AddComponent<engine::Animation>();
    clip->setPlayAutomatically(false);
    clip->AddClip(cameraTap());
    starter->anim = clip;
    starter->_cameraScript = b.follow;
    start->AddComponent<engine::Button>()->onClick().AddPersistentListener(
        On(starter, [](startGameWithAnimation& s) { s.StartAnimation(0); }));
    // The menu opens on the close view the start clip begins from.
    cameraTap()->SampleAnimation(b.camera, 0);

    Label("title", t, {0, -230}, {660, 140}, 104, "ZANDORIN", palette::kText,
          engine::TextAnchor::MiddleCenter, kTop);
    // The player's coins, also on the menu.
    GameObject* coins = PanelNode("menuCoins", t, {-130, -70}, {200, 64}, palette::kPanel, 32, {1, 1});
    PanelNode("icon", coins->transform(), {-66, 0}, {48, 48}, palette::kAccent, 24);
    engine::Text* coinText = Label("count", coins->transform(), {24, 0}, {130, 56}, 36, "0");
    coinText->gameObject()->AddComponent<UpdateCointCounjt>();

    engine::Text* tap = KeyLabel("UITap2Start", t, {0, 410}, {640, 80}, 46, "TAP_TO_START", palette::kText,
                                 engine::TextAnchor::MiddleCenter, kBottom);
    auto* pulse = tap->gameObject()->AddComponent<UIScaleTween>();
    pulse->from = engine::Vector3(1.08f);
    pulse->to = engine::Vector3(1.f);
    pulse->circleTime = 0.6f;
    ui->UITap2Start = tap;

    // Without a leaderboard service the ranking button could do nothing: it
    // is hidden and the other two share the row.
    const bool ranking = engine::Social::leaderboardsAvailable();
    const float rowStep = ranking ? 200.f : 100.f;
    ui->soundButton = ButtonNode("settingButton", t, {-rowStep, 210}, {180, 110}, palette::kBlue, "SETTINGS",
                                 On(ui, [](UIManager& u) { u.OpenNewSettingBox(); }), 30, false, kBottom);
    ui->shopButton =
        ButtonNode("hellButton", t, {ranking ? 0.f : rowStep, 210}, {180, 110}, palette::kRed, "HELL_MODE",
                   On(ui, [](UIManager& u) { u.showHellModeBox(); }), 30, false, kBottom);
    ui->storeButton = ButtonNode("rankButton", t, {rowStep, 210}, {180, 110}, palette::kGreen, "RANKING",
                                 On(ui, [](UIManager& u) { u.ShowGC(); }), 30, false, kBottom);
    ui->storeButton->SetActive(ranking);

    // The skin screen, with the badges that light when a skin can be claimed.
    GameObject* skins = ButtonNode("skinButton", t, {-200, 322}, {180, 84}, palette::kAccent, "SKINS",
                                   On(ui, [](UIManager& u) { u.OpenSkinBox(); }), 30, false, kBottom);
    if (auto* clicks = b.canvas->GetComponent<ClickMinBtn>())
        Bind(skins, On(clicks, [](ClickMinBtn& k) { k.Mian_OpenSkin(); }));
    if (auto* label = textOf(skins)) label->setColor(palette::kTextDark);
    ui->UISkinTip = PanelNode("UISkinTip", skins->transform(), {82, 34}, {30, 30}, palette::kRed, 15);
    GameObject* bigTip =
        PanelNode("UISkinTipBIG", skins->transform(), {-40, 66}, {64, 44}, palette::kRed, 22);
    Label("Text", bigTip->transform(), {0, 0}, {64, 44}, 32, "!");
    ui->UISkinTipBIG = bigTip;
    ui->UISkinTip->SetActive(false);
    bigTip->SetActive(false);

    // The skins' "coming soon" flash, played by the shop button's handler.
    engine::Text* soon = KeyLabel("skinsComingSoon", t, {0, 300}, {600, 80}, 44, "COMING_SOON",
                                  palette::kAccent, engine::TextAnchor::MiddleCenter, kBottom);
    auto flash = engine::AnimationClip::Create("comingSoon");
    flash->AddAlpha("", {{0, 0.f}, {0.2f, 1.f}, {1.2f, 1.f}, {1.6f, 0.f}});
    auto idle = engine::AnimationClip::Create("idle");
    idle->AddAlpha("", {{0, 0.f}, {0.1f, 0.f}});
    auto controller = engine::AnimatorController::Create("comingSoon");
    controller->AddState("idle", idle);
    controller->AddState("comingSoon", flash, 1.f, "idle");
    auto* animator = soon->gameObject()->AddComponent<engine::Animator>();
    animator->setRuntimeAnimatorController(controller);
    ui->skinsComingSoon = animator;

    ui->mainScence = menu;
    ui->UITap2Start = tap;

    // The menu's hint buttons: drawn with the menu, under every box and
    // panel that opens over it.
    GameObject* hints = Node("UIButton", canvas, {0, 0}, {100, 100});
    hints->SetActive(false);
    ui->UIButton = hints;
}

void BuildSettings(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    GameObject* panel = nullptr;
    GameObject* box = modal("settingBox", canvas, {560, 560}, &panel);
    engine::Transform* t = panel->transform();
    KeyLabel("title", t, {0, 200}, {500, 80}, 52, "SETTINGS");
    auto toggle = [&](const char* name, const char* key, float y, std::function<void()> fn) {
        GameObject* button = ButtonNode(name, t, {0, y}, {420, 110}, palette::kBlue, key, std::move(fn), 38);
        // The "off" mark: a red bar across the toggle.
        GameObject* off = PanelNode("off", button->transform(), {0, 0}, {380, 12}, palette::kRed, 6);
        off->transform()->setLocalRotation(engine::Euler(0, 0, 12));
        off->SetActive(false);
        return off;
    };
    ui->soundoff = toggle("sound", "SOUND", 70, On(ui, [](UIManager& u) { u.SoundsClicked(); }));
    ui->vibrateoff = toggle("vibrate", "VIBRATION", -60, On(ui, [](UIManager& u) { u.VibrateClicked(); }));
    ButtonNode("close", t, {0, -200}, {300, 96}, palette::kGrey, "CLOSE",
               On(ui, [](UIManager& u) { u.CloseNewSettingBox(); }), 36);
    ui->settingBox = box;
}

void BuildHellBox(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    GameObject* panel = nullptr;
    GameObject* box = modal("hellModeBox", canvas, {640, 1080}, &panel);
    engine::Transform* t = panel->transform();
    KeyLabel("title", t, {0, 475}, {580, 80}, 56, "HELL_MODE", palette::kRed);
    PanelNode("ticket", t, {-70, 395}, {60, 60}, palette::kAccent, 12);
    ui->hellTickets = Label("hellTickets", t, {50, 395}, {140, 60}, 44, "x3", palette::kText,
                            engine::TextAnchor::MiddleLeft);
    BuildHellStages(b, t, {0, -15}, {600, 760});
    ButtonNode("close", t, {0, -470}, {300, 96}, palette::kGrey, "CLOSE",
               On(ui, [](UIManager& u) { u.closeHellModeBox(); }), 36);
    ui->hellModeBox = box;
}

void BuildFinishMenu(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    LevelManager* lm = b.level;
    auto* clicks = b.canvas->GetComponent<ClickMinBtn>();
    GameObject* panel = nullptr;
    GameObject* menu = modal("finishMenu", canvas, {600, 820}, &panel);
    engine::Transform* t = panel->transform();

    lm->finishLevelText =
        Label("finishLevelText", t, {0, 320}, {560, 90}, 58, {}, palette::kAccent)->gameObject();
    lm->finishTimeText = Label("finishTimeText", t, {0, 245}, {560, 60}, 34)->gameObject();
    lm->finishNoInternet =
        KeyLabel("finishNoInternet", t, {0, 190}, {560, 50}, 30, "NONETWORK", palette::kRed)->gameObject();
    lm->finishNoInternet->SetActive(false);
    // The worn skin's unlock progress (shown by the skin pages).
    GameObject* skin = Node("finishSkin", t, {0, 120}, {560, 90});
    lm->finishSkinIcon =
        PanelNode("finishSkinIcon", skin->transform(), {-220, 0}, {80, 80}, palette::kPanelLight, 40);
    lm->finishSkinText = Label("finishSkinText", skin->transform(), {40, 20}, {420, 40}, 28)->gameObject();
    lm->finishSkinBar =
        PanelNode("finishSkinBar", skin->transform(), {40, -20}, {420, 20}, palette::kAccent, 10);
    for (GameObject* g : {lm->finishSkinIcon.get(), lm->finishSkinText.get(), lm->finishSkinBar.get()})
        g->SetActive(false);
    lm->finishSpirit = Label("finishSpirit", t, {0, 60}, {560, 50}, 30)->gameObject();
    lm->finishSpirit->SetActive(false);

    // The level's coins: counted up, then taken plain or multiplied by an advert.
    GameObject* coinsPart = Node("coinFinishMenu", t, {0, -110}, {560, 400});
    engine::Transform* c = coinsPart->transform();
    PanelNode("coinIcon", c, {-120, 140}, {70, 70}, palette::kAccent, 35);
    lm->finishCoins = Label("finishCoins", c, {30, 140}, {200, 80}, 64, "0", palette::kText,
                            engine::TextAnchor::MiddleLeft);
    GameObject* more = Node("finishMoreCoin", c, {0, 20}, {560, 160});
    lm->finishMoreCoins =
        Label("finishMoreCoins", more->transform(), {0, 50}, {540, 50}, 34, {}, palette::kAccent);
    // The video shows once the level has paid coins: its check counts during
    // the run, on an object shown from the load.
    GameObject* video = Node("coinx5Holder", more->transform(), {0, -30}, {420, 100});
    GameObject* x5 = ButtonNode("coinx5btn", video->transform(), {0, 0}, {420, 100}, palette::kGreen,
                                "WATCH_AD", On(ui, [](UIManager& u) { u.x5Coin(); }), 36);
    if (clicks) Bind(x5, On(clicks, [](ClickMinBtn& k) { k.CoinClearingDouble(); }));
    x5->AddComponent<ShowSdkData>()->isTalkShowNub = 2;
    x5->SetActive(false);
    auto* reveal = Node("coinx5Check", canvas, {0, 0}, {0, 0})->AddComponent<checkSeeAdShow>();
    reveal->_obj = video;
    reveal->checkcoins = true;
    ui->coinx5btn = x5;
    lm->finishMoreCoin = more;
    GameObject* collect = ButtonNode("finishCoin", c, {0, -140}, {340, 96}, palette::kBlue, "COLLECT",
                                     On(ui, [](UIManager& u) { u.CloseNOADBox(6); }), 36);
    if (clicks) Bind(collect, On(clicks, [](ClickMinBtn& k) { k.CoinClearingNoThanks(); }));
    lm->finishCoin = collect;
    lm->coinFinishMenu = coinsPart;

    // No coins (or no network): straight on to the next level.
    lm->finishGoON = ButtonNode("finishGoON", t, {0, -320}, {360, 100}, palette::kGreen, "CONTINUE",
                                On(lm, [](LevelManager& l) { l.NextStage(false); }), 40);

    // In a hell stage the coin part pops in after a moment.
    auto* delay = menu->AddComponent<DelayShow>();
    delay->objs = {coinsPart};
    delay->isTween = true;
    delay->delayTime = 1.f;
    delay->setEnabled(false);
    lm->finishMenu = menu;
}

void BuildReviveMenu(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    LevelManager* lm = b.level;
    auto* clicks = b.canvas->GetComponent<ClickMinBtn>();
    GameObject* root = FullScreen("restartMenu", canvas);
    Panel(root, palette::kDim, 0);
    GameObject* panel = PanelNode("panel", root->transform(), {0, 40}, {600, 760}, palette::kPanel, 40);
    engine::Transform* t = panel->transform();

    lm->progressUI = Label("progressUI", t, {0, 290}, {560, 80}, 50, {}, palette::kText);
    lm->newRecord = Label("newRecord", t, {0, 200}, {560, 100}, 40, {}, palette::kAccent);
    lm->newRecord->gameObject()->SetActive(false);
    lm->nowScore = Label("nowScore", t, {-140, 120}, {240, 60}, 40);
    lm->bestScore = Label("bestScore", t, {140, 120}, {240, 60}, 40, {}, palette::kAccent);

    GameObject* revive = ButtonNode("reviveBTN", t, {0, 10}, {440, 120}, palette::kGreen, "REVIVE",
                                    On(ui, [](UIManager& u) { u.Revive(false); }), 44);
    textOf(revive)->rectTransform()->setAnchoredPosition({-50, 0});
    GameObject* price = Node("reviveCountText", revive->transform(), {140, 0}, {120, 80});
    PanelNode("icon", price->transform(), {-30, 0}, {44, 44}, palette::kRed, 22);
    Label("Text", price->transform(), {25, 0}, {80, 60}, 38, "x1");
    if (clicks) Bind(revive, On(clicks, [](ClickMinBtn& k) { k.BtnContine(); }));
    ui->reviveCountText = price;
    lm->reviveBTN = revive;

    // The advert rule shows the holder; the button itself stays hidden where
    // the level end (a hell stage) or its own start (offline) hid it.
    GameObject* advertHolder = Node("restartADHolder", t, {0, -130}, {440, 110});
    GameObject* advert = ButtonNode("restartADBTN", advertHolder->transform(), {0, 0}, {440, 110},
                                    palette::kBlue, "FREE_REVIVE", nullptr);
    auto* seeAd = advert->AddComponent<seeAdGetRevive>();
    advert->AddComponent<ShowSdkData>()->isTalkShowNub = 3;
    Bind(advert, On(seeAd, [](seeAdGetRevive& s) { s.onClick(); }));
    if (clicks) Bind(advert, On(clicks, [](ClickMinBtn& k) { k.BtnADSRestart(); }));
    // The free revive comes with a shield: this is the shield's advert.
    if (clicks) Bind(advert, On(clicks, [](ClickMinBtn& k) { k.PlayeADSGainShieldGet(); }));
    advertHolder->SetActive(false);
    auto* gate = panel->AddComponent<ADButton>();
    gate->obj = advertHolder;
    lm->restartADBTN = advert;

    GameObject* restart = ButtonNode("restartBTN", t, {0, -280}, {320, 90}, palette::kGrey, "RESTART",
                                     On(lm, [](LevelManager& l) { l.Restart(); }), 36);
    // Turning the revive down turns the shield's advert down too.
    if (clicks) Bind(restart, On(clicks, [](ClickMinBtn& k) { k.PlayeADSGainShieldOff(); }));
    lm->restartBTN = restart;

    // Each opening shows the price of this revive.
    root->AddComponent<scene::OnEnableCall>()->calls.push_back(On(ui, [](UIManager& u) { u.ShowRevive(0); }));
    // The menu pops in a moment after the loss, the restart choice with it.
    auto* delay = root->AddComponent<DelayShow>();
    delay->objs = {panel, restart};
    delay->isTween = true;
    delay->delayTime = 0.8f;
    delay->setEnabled(false);
    root->SetActive(false);
    lm->restartMenu = root;
}

}  // namespace scene::detail
