// The reward pop-ups: the level-reward dialog with its gift box, the coin
// reward pop-up, and the menu's level-reward icon with its tip.
#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"
#include "progression/LevelRewardControlB.h"
#include "progression/RewardUIControl.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ShowSdkData.h"
#include "ui/DelayHide.h"
#include "ui/DelayShow.h"
#include "ui/ShakFocus.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

constexpr Color kGiftRed{0.9f, 0.25f, 0.32f, 1};
constexpr Color kGiftLid{0.98f, 0.36f, 0.42f, 1};
constexpr Color kRibbon{1.f, 0.85f, 0.25f, 1};
constexpr Color kRays{1.f, 0.9f, 0.45f, 1};
constexpr Color kReviveRed{0.92f, 0.3f, 0.34f, 1};
// The dialog's panel hides the menu beneath it.
constexpr Color kDialog{0.13f, 0.14f, 0.22f, 1};
constexpr Color kRibbonEnd{0.8f, 0.55f, 0.1f, 1};
// Seconds the levels-left hint stays up.
constexpr float kHintTime = 4;

// A picture that never takes the pointer from the pop-up beneath.
GameObject* Picture(const std::string& name, engine::Transform* parent, Vector2 pos, Vector2 size,
                    const std::shared_ptr<engine::Sprite>& sprite, const Color& color = palette::kText) {
    GameObject* go = Node(name, parent, pos, size);
    auto* image = go->AddComponent<engine::Image>();
    image->setSprite(sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return go;
}

GameObject* Block(const std::string& name, engine::Transform* parent, Vector2 pos, Vector2 size,
                  const Color& color, int radius) {
    return Picture(name, parent, pos, size,
                   RoundedSprite(static_cast<int>(size.x), static_cast<int>(size.y), radius), color);
}

// A square sprite drawn pixel by pixel from a coverage-and-colour function
// of the pixel centre, (-1, -1) to (1, 1) across the square.
template <class Shade>
std::shared_ptr<engine::Sprite> drawn(int size, const std::string& name, Shade shade) {
    const float c = static_cast<float>(size) / 2;
    return PixelSprite(name, size, size, [c, shade = std::move(shade)](int x, int y) {
        const float dx = (static_cast<float>(x) + 0.5f - c) / c;
        const float dy = (static_cast<float>(y) + 0.5f - c) / c;
        return engine::ToColor32(shade(dx, dy, 1.f / c));
    });
}

// Coverage of a disc of radius r (in the unit square) with a soft pixel edge.
float disc(float d, float r, float px) {
    return std::clamp((r - d) / px + 0.5f, 0.f, 1.f);
}

Color over(const Color& top, float a, const Color& below) {
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a),
            std::max(a * top.a, below.a)};
}

// Rays from the centre, fading outward; the image's colour tints them.
std::shared_ptr<engine::Sprite> sunburstSprite() {
    static auto sprite = drawn(256, "sunburst", [](float dx, float dy, float) {
        const float d = Length(dx, dy);
        const float angle = std::atan2(dy, dx);
        constexpr int kRayCount = 12;
        const float ray = 0.5f + 0.5f * std::cos(angle * kRayCount);
        const float a = std::clamp((ray - 0.35f) * 3.f, 0.f, 1.f) * std::clamp(1.f - d, 0.f, 1.f) * 0.8f;
        return Color{1, 1, 1, a};
    });
    return sprite;
}

// A gold coin with a rim and a bright face.
std::shared_ptr<engine::Sprite> coinSprite() {
    static auto sprite = drawn(128, "coin", [](float dx, float dy, float px) {
        const float d = Length(dx, dy);
        const Color rim{0.85f, 0.55f, 0.08f, 1}, face{1.f, 0.8f, 0.2f, 1}, shine{1.f, 0.95f, 0.6f, 1};
        Color c = over(rim, disc(d, 1.f, px), Color{1, 1, 1, 0});
        c = over(face, disc(d, 0.78f, px), c);
        // A bar across the face, the coin's mark.
        const float bar = std::abs(dx) < 0.12f && std::abs(dy) < 0.45f ? 1.f : 0.f;
        c = over(rim, bar * disc(d, 0.78f, px), c);
        c = over(shine, 0.6f * disc(Length(dx + 0.35f, dy - 0.35f), 0.14f, px), c);
        c.a *= disc(d, 1.f, px);
        return c;
    });
    return sprite;
}

// A red revive coin with a white heart.
std::shared_ptr<engine::Sprite> reviveCoinSprite() {
    static auto sprite = drawn(128, "revivecoin", [](float dx, float dy, float px) {
        const float d = Length(dx, dy);
        const Color rim{0.7f, 0.12f, 0.18f, 1}, face = kReviveRed, heart{1, 1, 1, 1};
        Color c = over(rim, disc(d, 1.f, px), Color{1, 1, 1, 0});
        c = over(face, disc(d, 0.8f, px), c);
        // Two lobes and a point make the heart.
        const float hx = dx / 0.5f, hy = (dy + 0.05f) / 0.5f;
        const float lobes = std::max(disc(Length(hx - 0.5f, hy - 0.35f), 0.55f, px * 2),
                                     disc(Length(hx + 0.5f, hy - 0.35f), 0.55f, px * 2));
        const float point = (hy < 0.45f && hy > -1.f && std::abs(hx) < (hy + 1.f) * 0.75f) ? 1.f : 0.f;
        c = over(heart, std::max(lobes, point), c);
        c.a *= disc(d, 1.f, px);
        return c;
    });
    return sprite;
}

// A closed gift: box, lid, ribbons and a bow, inside `holder`'s centre so
// that its own local position can sit at (1, 1, 1).
engine::Transform* giftBox(const std::string& name, engine::Transform* holder, float size) {
    GameObject* box = Node(name, holder, {0, 0}, {size, size});
    engine::Transform* t = box->transform();
    const float w = size * 0.8f;
    Block("body", t, {0, -size * 0.12f}, {w, size * 0.6f}, kGiftRed, static_cast<int>(size * 0.06f));
    Block("lid", t, {0, size * 0.22f}, {w + size * 0.1f, size * 0.18f}, kGiftLid,
          static_cast<int>(size * 0.05f));
    Block("ribbonV", t, {0, -size * 0.05f}, {size * 0.14f, size * 0.76f}, kRibbon, 0);
    Block("ribbonH", t, {0, -size * 0.12f}, {w, size * 0.1f}, kRibbon, 0);
    auto bow = [&](const char* name, float x, float angle) {
        GameObject* loop = Picture(name, t, {x, size * 0.38f}, {size * 0.26f, size * 0.18f},
                                   CircleSprite(static_cast<int>(size * 0.26f)), kRibbon);
        loop->transform()->setLocalEulerAngles({0, 0, angle});
    };
    bow("bowL", -size * 0.12f, 25);
    bow("bowR", size * 0.12f, -25);
    Picture("knot", t, {0, size * 0.34f}, {size * 0.12f, size * 0.12f},
            CircleSprite(static_cast<int>(size * 0.12f)), Color{0.95f, 0.7f, 0.15f, 1});
    return t;
}

// The parts every gift-box pop-up has, filled into the component.
void giftParts(RewardPopup* popup, engine::Transform* t, Vector2 giftAt, engine::Image** icon) {
    GameObject* rays = Picture("sunburst", t, giftAt, {560, 560}, sunburstSprite(), kRays);
    popup->sunburst = Hidden(rays);

    GameObject* holder = Node("giftHolder", t, giftAt, {240, 240});
    popup->animatedGiftBox = giftBox("animatedGiftBox", holder->transform(), 240);

    GameObject* reward = Node("reward", t, giftAt, {300, 300});
    GameObject* iconGo = Picture("rewardicon", reward->transform(), {0, 30}, {170, 170}, coinSprite());
    *icon = iconGo->GetComponent<engine::Image>();
    popup->rewardText =
        Label("rewardText", reward->transform(), {0, -95}, {300, 90}, 76, "0", palette::kAccent);
    popup->reward = Hidden(reward);
}

// A ribbon banner across the top that says the reward is won.
GameObject* congratsBanner(engine::Transform* t, Vector2 pos) {
    GameObject* banner = Node("congrats", t, pos, {560, 110});
    engine::Transform* bt = banner->transform();
    Block("tailL", bt, {-240, -24}, {100, 70}, kRibbonEnd, 12);
    Block("tailR", bt, {240, -24}, {100, 70}, kRibbonEnd, 12);
    Block("band", bt, {0, 0}, {480, 96}, palette::kAccent, 22);
    return Hidden(banner);
}

void buildLevelReward(Built& b, engine::Transform* canvas) {
    UIManager* ui = b.ui;
    GameObject* root = FullScreen("UILevelReward", canvas);
    Panel(root, palette::kDim, 0);
    GameObject* panel = PanelNode("panel", root->transform(), {0, 20}, {620, 860}, kDialog, 44);
    engine::Transform* t = panel->transform();

    auto* popup = root->AddComponent<LevelRewardControlB>();
    engine::Image* icon = nullptr;
    giftParts(popup, t, {0, 40}, &icon);
    popup->rewardicon = icon;

    engine::Text* line = Label("congratsText", t, {0, 250}, {560, 80}, 44, {}, palette::kText);
    popup->congratsText = line->gameObject();
    ui->UILevelRewardText = line;
    GameObject* banner = congratsBanner(t, {0, 360});
    KeyLabel("Text", banner->transform(), {0, 2}, {460, 86}, 46, "CONGRATULATIONS", palette::kTextDark);
    popup->congrats = banner;

    // What the row gives, beneath the gift.
    GameObject* count = Node("UILevelRewardCount", t, {0, -200}, {300, 80});
    GameObject* kind = Picture("UILevelRewardIcon", count->transform(), {-45, 0}, {72, 72}, coinSprite());
    Label("Text", count->transform(), {55, 0}, {120, 72}, 48, "x0", palette::kText,
          engine::TextAnchor::MiddleLeft);
    ui->UILevelRewardCount = Hidden(count);
    ui->UILevelRewardIcon = kind;

    // The claim buttons: plain, and ten times for a video.
    GameObject* claims = Node("getButton", t, {0, -320}, {560, 120});
    ButtonNode("get", claims->transform(), {-140, 0}, {250, 110}, palette::kGreen, "COLLECT",
               On(popup, [](LevelRewardControlB& p) { p.Reward(1); }), 40);
    GameObject* x10 = ButtonNode("getX10", claims->transform(), {140, 0}, {250, 110}, palette::kBlue, "x10",
                                 On(popup, [](LevelRewardControlB& p) { p.getRewardX10(); }), 48, true);
    x10->AddComponent<ShowSdkData>()->isTalkShowNub = 4;
    engine::Transform* x10t = x10->transform();
    engine::RectTransform::Of(x10t->GetChild(0))->setAnchoredPosition({0, 14});
    KeyLabel("watch", x10t, {0, -30}, {230, 36}, 24, "WATCH_AD");
    popup->getButton = claims;

    popup->closeButton = ButtonNode("closeButton", t, {268, 388}, {76, 76}, palette::kGrey, "X",
                                    On(ui, [](UIManager& u) { u.HideLevelReward(); }), 40, true);

    // The panel pops in when the dialog opens.
    auto* popIn = root->AddComponent<DelayShow>();
    popIn->objs = {panel};
    popIn->delayTime = 0.05f;
    popIn->isTween = true;
    popIn->tweenTime = 0.25f;
    popIn->setEnabled(false);
    popup->setEnabled(false);
    ui->UILevelReward = Hidden(root);
}

void buildCoinReward(Built& b, engine::Transform* canvas) {
    GameObject* root = FullScreen("UIReward", canvas);
    // Darker than a dialog's dim: the pop-up has no panel of its own.
    Panel(root, Color{0, 0, 0, 0.75f}, 0);
    // A tap anywhere closes the pop-up once the gift is open.
    root->AddComponent<engine::Button>();
    engine::Transform* t = root->transform();
    auto* popup = root->AddComponent<RewardUIControl>();
    engine::Image* icon = nullptr;
    giftParts(popup, t, {0, 20}, &icon);
    popup->congrats = congratsBanner(t, {0, 300});
    popup->congratsText =
        Hidden(KeyLabel("congratsText", t, {0, 302}, {460, 86}, 46, "CONGRATULATIONS", palette::kTextDark)
                   ->gameObject());
    popup->setEnabled(false);
    b.ui->UIReward = Hidden(root);
}

// The level-reward icon among the menu's buttons: it wobbles with a red mark
// while a reward waits, or shows the levels left on its tip for a while.
void buildHint(Built& b) {
    UIManager* ui = b.ui;
    engine::Transform* buttons = ui->UIButton->transform();
    GameObject* icon = ButtonNode("UILevRwdIcon", buttons, {-250, 180}, {130, 130}, palette::kPanel, "",
                                  On(ui, [](UIManager& u) { u.ShowLevelReward(); }), 40, true);
    giftBox("gift", icon->transform(), 96);
    GameObject* red =
        Picture("UILevRwdRedTip", icon->transform(), {50, 50}, {34, 34}, CircleSprite(34), palette::kRed);
    ui->UILevRwdRedTip = Hidden(red);
    auto* wobble = icon->AddComponent<ShakFocus>();
    wobble->obj = icon;
    wobble->degree = 12;
    wobble->scale = 1.08f;
    wobble->shakTime = 0.35f;
    wobble->setEnabled(false);
    auto* iconTime = icon->AddComponent<DelayHide>();
    iconTime->obj = icon;
    iconTime->delayTime = kHintTime;
    iconTime->setEnabled(false);
    ui->UILevRwdIcon = Hidden(icon);

    GameObject* tip = PanelNode("UILevRwdTip", buttons, {-5, 180}, {330, 100}, palette::kPanelLight, 30);
    ui->UILevRwdText = Label("Text", tip->transform(), {0, 0}, {300, 90}, 28, {}, palette::kTextDark);
    auto* tipTime = tip->AddComponent<DelayHide>();
    tipTime->obj = tip;
    tipTime->delayTime = kHintTime;
    tipTime->setEnabled(false);
    ui->UILevRwdTip = Hidden(tip);

    ui->UIRewardIcon = {reviveCoinSprite(), coinSprite()};
}

}  // namespace

void BuildRewardPopups(Built& b, engine::Transform* canvas) {
    buildHint(b);
    buildLevelReward(b, canvas);
    buildCoinReward(b, canvas);
}

}  // namespace scene::detail
