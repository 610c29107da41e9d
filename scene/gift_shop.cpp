// The gift shop panel: a scrolled list of bundles from the gift table, the
// tabs that switch between its lists, the cell template with its generated
// icons, and the menu button that opens it; beside it the resource shop with
// its packs and the no-spirit notice.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "gameplay/BaseManager.h"
#include "gameplay/LevelManager.h"
#include "progression/BuyConfig.h"
#include "progression/GiftShopConfig.h"
#include "progression/ShopShowControll.h"
#include "progression/addGiftItem.h"
#include "progression/initGiftItem1.h"
#include "scene/FitContentHeight.h"
#include "scene/scene_parts.h"
#include "scene/ui_kit.h"
#include "services/ClickMinBtn.h"
#include "ui/DelayShow.h"
#include "ui/TiliAddChild.h"
#include "ui/TiliUpdate.h"
#include "ui/UIManager.h"

namespace scene::detail {

using namespace scene::ui;

namespace {

using engine::Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

// The gift table shipped in resources/.
constexpr const char* kGiftTable = "giftshop";

// The cell template, the card sprites and the list view are all sized from these, so a card is
// painted at the size it is shown. The view comes to 600 + 2 * 12 = 624 units wide, which fits the
// 650 of the content panel.
constexpr float kCellWidth = 600;
constexpr float kCellHeight = 150;
constexpr float kCellSpacing = 16;
constexpr float kListPadding = 12;

// The plain card is the cell's default background; the gold and purple ones are offered beside it
// through the UI manager's UIIMGS.
const Color kCard{0.22f, 0.24f, 0.36f, 1.f};
const Color kCardGold{0.55f, 0.42f, 0.12f, 1.f};
const Color kCardPurple{0.42f, 0.22f, 0.55f, 1.f};
const Color kGold{1.f, 0.8f, 0.2f, 1.f};
const Color kGoldDark{0.8f, 0.55f, 0.08f, 1.f};

// ---- generated pictures ---------------------------------------------------

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// A picture painted by a function of (x, y) in 0..1 (y up) returning a
// straight-alpha colour, four samples a pixel.
template <class Shade>
SpritePtr paint(const std::string& name, int w, int h, Shade f) {
    // Sample points at the centres of the four quarters of a pixel.
    static constexpr float kOffsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    // The shade function is moved into the painter, so it may carry captured colours of its own.
    return PixelSprite(name, w, h, [w, h, f = std::move(f)](int x, int y) {
        float r = 0, g = 0, b = 0, a = 0;
        for (const auto& o : kOffsets) {
            // Each axis is divided by its own length, so on a picture that is not square a circle
            // in these coordinates comes out stretched; infinityPicture corrects for that itself.
            const Color c = f((static_cast<float>(x) + o[0]) / static_cast<float>(w),
                              (static_cast<float>(y) + o[1]) / static_cast<float>(h));
            // Colours are summed weighted by their alpha, so a transparent sample does not darken
            // the edge. Two opaque red samples and two empty ones give r = 2 and a = 2, hence full
            // red at alpha 0.5.
            r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
        Color out{0, 0, 0, a / 4};
        // Dividing by the summed alpha returns to straight alpha; a pixel with no coverage keeps
        // the zero colour and avoids a division by zero.
        if (a > 0) out = {r / a, g / a, b / a, a / 4};
        return engine::ToColor32(out);
    });
}

// Lays one straight-alpha colour on another. White at 0.5 over opaque black gives alpha 1 and grey
// 0.5. The pictures below are built with it from the bottom layer up.
Color over(const Color& top, const Color& under) {
    const float a = top.a + under.a * (1 - top.a);
    // Two transparent layers have no colour to average, and a is the divisor below.
    if (a <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * top.a + u * under.a * (1 - top.a)) / a; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), a};
}

// Scales the alpha already there instead of replacing it, so a colour at 0.8 covered by half ends
// at 0.4.
Color withAlpha(Color c, float a) {
    c.a *= a;
    return c;
}

// Projects the point onto the line and clamps the position to 0..1, so beyond an end the distance
// is to that end. The two ends must differ, since the squared length is the divisor.
float segmentDistanceSquared(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    const float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
    return ex * ex + ey * ey;
}

// polygonDistance uses the squared form instead, so that it takes one root for the whole outline
// and not one per edge.
float segmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    return std::sqrt(segmentDistanceSquared(px, py, ax, ay, bx, by));
}

// Inside test of a simple polygon (even-odd) with an edge distance for the
// soft border.
float polygonDistance(float x, float y, const std::vector<engine::Vector2>& pts) {
    bool inside = false;
    float d2 = 1e18f;
    // j trails i and starts at the last point, so the edge that closes the outline is tested too
    // and the point lists need not repeat their first point.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const auto& a = pts[i];
        const auto& b = pts[j];
        // Counts the edges crossed by a ray towards larger x; an odd number means inside. The
        // first test is false for a horizontal edge, which also keeps b.y - a.y from being zero in
        // the division.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        d2 = std::min(d2, segmentDistanceSquared(x, y, a.x, a.y, b.x, b.y));
    }
    const float d = std::sqrt(d2);
    // Negative inside, the same sign as "length minus radius" for a circle. That lets shapes be
    // joined with std::min and passed to Coverage alike.
    return inside ? -d : d;
}

// kPx is the width of one icon pixel in the 0..1 picture units. Dividing a distance by it gives
// pixels, so soft edges stay about a pixel wide whatever the shape's size.
constexpr int kIcon = 96;
constexpr float kPx = 1.f / kIcon;

// A gold coin with a raised rim.
SpritePtr coinPicture() {
    // The static is painted on the first call and then shared by every place that shows a coin, as
    // in the other picture functions without arguments.
    static const SpritePtr s = paint("giftCoin", kIcon, kIcon, [](float x, float y) {
        const float d = Length(x - 0.5f, y - 0.5f);
        // A dark disc of radius 0.47 lies under a bright one of 0.38, which leaves a rim of 0.09,
        // about 9 pixels at 96.
        Color c = withAlpha(kGoldDark, Coverage((d - 0.47f) / kPx));
        c = over(withAlpha(kGold, Coverage((d - 0.38f) / kPx)), c);
        // A pale spot up and left of the centre, at 60 percent, serves as the highlight.
        c = over(withAlpha({1, 0.95f, 0.6f, 1}, 0.6f * Coverage((Length(x - 0.4f, y - 0.62f) - 0.1f) / kPx)),
                 c);
        return c;
    });
    return s;
}

SpritePtr crownPicture() {
    static const SpritePtr s = paint("giftCrown", kIcon, kIcon, [](float x, float y) {
        // Static inside the shader because it runs four times a pixel, 36,864 times for a 96 pixel
        // icon; the outline is built just once. Points are in 0..1 with y up.
        static const std::vector<engine::Vector2> crown = {{0.12f, 0.2f}, {0.88f, 0.2f}, {0.92f, 0.72f},
                                                           {0.7f, 0.5f},  {0.5f, 0.84f}, {0.3f, 0.5f},
                                                           {0.08f, 0.72f}};
        Color c = withAlpha(kGold, Coverage(polygonDistance(x, y, crown) / kPx));
        // The band covers y from 0.24 to 0.32. The bool multiplies the coverage by 0 or 1, which
        // cuts the band off at the crown's sides.
        c = over(
            withAlpha(kGoldDark, Coverage((std::fabs(y - 0.28f) - 0.04f) / kPx) * (x > 0.14f && x < 0.86f)),
            c);
        for (float jx : {0.08f, 0.5f, 0.92f}) {
            // The jewels sit on the three tips of the outline, so these heights must follow its
            // points. The exact comparison works because jx comes from the same literal.
            const float jy = jx == 0.5f ? 0.84f : 0.72f;
            c = over(withAlpha({1, 0.35f, 0.3f, 1}, Coverage((Length(x - jx, y - jy) - 0.07f) / kPx)), c);
        }
        return c;
    });
    return s;
}

// The revive coin: a red heart of two round lobes over a point.
SpritePtr heartPicture() {
    static const SpritePtr s = paint("giftHeart", kIcon, kIcon, [](float x, float y) {
        static const std::vector<engine::Vector2> point = {{0.1f, 0.6f}, {0.9f, 0.6f}, {0.5f, 0.1f}};
        // The smaller of two distances is the union of two shapes. The lobes are circles of radius
        // 0.22, and the next line joins them to the triangle below so that no seam shows.
        const float lobes = std::min(Length(x - 0.3f, y - 0.64f), Length(x - 0.7f, y - 0.64f)) - 0.22f;
        const float d = std::min(lobes, polygonDistance(x, y, point));
        Color c = withAlpha({0.95f, 0.3f, 0.35f, 1}, Coverage(d / kPx));
        c = over(withAlpha({1, 1, 1, 1}, 0.55f * Coverage((Length(x - 0.28f, y - 0.7f) - 0.07f) / kPx)), c);
        return c;
    });
    return s;
}

// Spirit: a blue drop of energy with a bolt.
SpritePtr spiritPicture() {
    static const SpritePtr s = paint("giftSpirit", kIcon, kIcon, [](float x, float y) {
        static const std::vector<engine::Vector2> bolt = {{0.56f, 0.9f}, {0.28f, 0.46f}, {0.48f, 0.46f},
                                                          {0.4f, 0.1f},  {0.74f, 0.56f}, {0.53f, 0.56f}};
        const float d = Length(x - 0.5f, y - 0.5f);
        Color c = withAlpha(palette::kBlue, Coverage((d - 0.47f) / kPx));
        // The bolt is laid over the finished disc, so the blue shows around it and the disc's edge
        // stays untouched.
        c = over(withAlpha({1, 1, 1, 1}, Coverage(polygonDistance(x, y, bolt) / kPx)), c);
        return c;
    });
    return s;
}

// Adverts removed: a red ring with a slash, drawn over the "AD" label.
SpritePtr noAdsPicture() {
    static const SpritePtr s = paint("giftNoAds", kIcon, kIcon, [](float x, float y) {
        const float d = Length(x - 0.5f, y - 0.5f);
        // The distance to a circle of radius 0.42, less half the stroke, gives a ring from 0.365
        // to 0.475. The picture is transparent elsewhere, so what lies beneath shows through.
        const float ring = std::fabs(d - 0.42f) - 0.055f;
        const float slash = segmentDistance(x, y, 0.22f, 0.78f, 0.78f, 0.22f) - 0.05f;
        return withAlpha(palette::kRed, Coverage(std::min(ring, slash) / kPx));
    });
    return s;
}

// A small "forever" mark: two rings side by side, painted at the size of
// the badge that shows it.
SpritePtr infinityPicture() {
    constexpr int kWidth = 54, kHeight = 32;
    static const SpritePtr s = paint("giftInfinity", kWidth, kHeight, [](float x, float y) {
        // Rescales y to units of the picture's width, as x already is, so that the rings come out
        // round. The range becomes about -0.296 to 0.296, enough for an outer radius of 0.16 +
        // 0.045 = 0.205.
        const float yy = (y - 0.5f) * static_cast<float>(kHeight) / kWidth;
        const float l = std::fabs(Length(x - 0.3f, yy) - 0.16f) - 0.045f;
        const float r = std::fabs(Length(x - 0.7f, yy) - 0.16f) - 0.045f;
        // Multiplying by the width in pixels is the same as dividing by the size of one pixel. The
        // ring centres are 0.4 apart, so the strokes just overlap in the middle.
        return withAlpha({1, 1, 1, 1}, Coverage(std::min(l, r) * kWidth));
    });
    return s;
}

// The video price: a play mark on a blue tile, at the size of the price
// icon, the largest place it shows.
SpritePtr videoPicture() {
    constexpr int kSize = 52;
    constexpr float px = 1.f / kSize;
    static const SpritePtr s = paint("giftVideo", kSize, kSize, [](float x, float y) {
        // Distance past an inner square of half-size 0.3, zero within it. Taking 0.16 off the
        // length gives a tile of half-size 0.46 with corners rounded by 0.16.
        const float bx = std::max(std::fabs(x - 0.5f) - 0.3f, 0.f),
                    by = std::max(std::fabs(y - 0.5f) - 0.3f, 0.f);
        Color c = withAlpha({0.25f, 0.55f, 1, 1}, Coverage((Length(bx, by) - 0.16f) / px));
        static const std::vector<engine::Vector2> play = {{0.38f, 0.28f}, {0.38f, 0.72f}, {0.74f, 0.5f}};
        return over(withAlpha({1, 1, 1, 1}, Coverage(polygonDistance(x, y, play) / px)), c);
    });
    return s;
}

// The mark of the featured bundles, at the size of its badge.
SpritePtr starPicture() {
    constexpr int kSize = 52;
    static const SpritePtr s = paint("giftStar", kSize, kSize, [](float x, float y) {
        static const std::vector<engine::Vector2> star = [] {
            std::vector<engine::Vector2> p;
            for (int i = 0; i < 10; ++i) {
                // Starts straight up and steps 36 degrees, alternating the outer radius 0.47 and
                // the inner 0.2, which makes five tips. The first point is (0.5, 0.97).
                const float a = 3.14159265f / 2 + static_cast<float>(i) * 3.14159265f / 5;
                const float r = i % 2 ? 0.2f : 0.47f;
                p.push_back({0.5f + r * std::cos(a), 0.5f + r * std::sin(a)});
            }
            return p;
        }();
        return withAlpha(kGold, Coverage(polygonDistance(x, y, star) * kSize));
    });
    return s;
}

// A gift box for the shop's heading, at the heading's size.
SpritePtr giftPicture() {
    constexpr int kSize = 76;
    constexpr float px = 1.f / kSize;
    static const SpritePtr s = paint("giftBox", kSize, kSize, [](float x, float y) {
        // The box, lid and ribbon are plain yes-or-no tests; their edges are softened just by the
        // four samples that paint takes.
        const bool box = x > 0.14f && x < 0.86f && y > 0.1f && y < 0.6f;
        const bool lid = x > 0.08f && x < 0.92f && y >= 0.6f && y < 0.74f;
        Color c = withAlpha({0.95f, 0.35f, 0.4f, 1}, (box || lid) ? 1.f : 0.f);
        const bool ribbon = (std::fabs(x - 0.5f) < 0.08f && y > 0.1f && y < 0.74f);
        if (ribbon) c = over(withAlpha(kGold, 1), c);
        // Stretching x by 1.3 narrows each loop into an upright oval, about 0.09 half-wide and
        // 0.12 half-high.
        const float bowL = Length((x - 0.36f) * 1.3f, y - 0.84f) - 0.12f;
        const float bowR = Length((x - 0.64f) * 1.3f, y - 0.84f) - 0.12f;
        // Loops two icon pixels wide, as drawn at 96.
        c = over(withAlpha(kGold, Coverage((std::fabs(std::min(bowL, bowR) + 0.03f) - 2.f / kIcon) / px)), c);
        return c;
    });
    return s;
}

// A skin as a shaded ball of its colour; made once per colour.
SpritePtr ballPicture(const Color& color) {
    // The key is the colour cut to whole steps of 255, so nearly equal colours share a picture.
    // Alpha is neither in the key nor used by the shading.
    static std::map<std::array<int, 3>, SpritePtr> cache;
    const std::array<int, 3> key = {static_cast<int>(color.r * 255), static_cast<int>(color.g * 255),
                                    static_cast<int>(color.b * 255)};
    // Indexing inserts an empty pointer for a new colour, so a null slot means not painted yet.
    // The reference lets the result be stored without a second lookup.
    SpritePtr& slot = cache[key];
    if (slot) return slot;
    slot = paint("giftBall", kIcon, kIcon, [color](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = Length(dx, dy);
        // Height of the sphere's surface towards the viewer: 1 at the centre, 0 at the rim. The
        // max keeps the root from a negative value for samples outside the ball.
        const float nz = std::sqrt(std::max(0.f, 0.46f * 0.46f - d * d)) / 0.46f;
        // Light comes from the upper left and the front. At the centre the sum is 0.35 + 0.75 *
        // 0.62 = 0.815 of the skin's colour; the ambient 0.35 keeps the far side from going black.
        const float light = clamp01(0.35f + 0.75f * (-dx * 0.5f + dy * 0.6f + nz * 0.62f) / 0.46f * 0.46f);
        Color c{color.r * light, color.g * light, color.b * light, Coverage((d - 0.46f) / kPx)};
        // The shine falls from 1 at its centre to 0 at a distance of 0.12; squaring it below
        // softens the fade.
        const float shine = clamp01(1.f - Length(x - 0.38f, y - 0.64f) / 0.12f);
        return over(withAlpha({1, 1, 1, 1}, shine * shine * 0.8f), c);
    });
    return slot;
}

// A skin not yet seen: a grey ball under a padlock.
SpritePtr lockedPicture() {
    static const SpritePtr s = [] {
        // Fixed colours, so one static picture is enough where ballPicture needs a cache. The
        // shading has a higher base of 0.55, which makes the ball flatter and paler behind the
        // dark lock.
        const Color grey{0.7f, 0.72f, 0.78f, 1};
        const Color lock{0.22f, 0.23f, 0.32f, 1};
        return paint("lockedBall", kIcon, kIcon, [grey, lock](float x, float y) {
            const float dx = x - 0.5f, dy = y - 0.5f;
            const float d = std::hypot(dx, dy);
            const float nz = std::sqrt(std::max(0.f, 0.46f * 0.46f - d * d)) / 0.46f;
            const float light = clamp01(0.55f + 0.45f * (-dx * 0.5f + dy * 0.6f + nz * 0.62f));
            Color c{grey.r * light, grey.g * light, grey.b * light, Coverage((d - 0.46f) / kPx)};
            // The body: a rounded block; the shackle: the upper half of a ring.
            const float bx = std::max(std::fabs(x - 0.5f) - 0.13f, 0.f);
            const float by = std::max(std::fabs(y - 0.38f) - 0.09f, 0.f);
            const float body = std::hypot(bx, by) - 0.04f;
            const float ring = std::fabs(std::hypot(x - 0.5f, y - 0.5f) - 0.11f) - 0.035f;
            // Below y = 0.5 the distance is forced to 1, far outside, so the ring's lower half
            // disappears. The body reaches up to 0.38 + 0.09 + 0.04 = 0.51 and so covers the
            // shackle's feet.
            const float shackle = y >= 0.5f ? ring : 1.f;
            return over(withAlpha(lock, Coverage(std::min(body, shackle) / kPx)), c);
        });
    }();
    return s;
}

// ---- small scene behaviours -----------------------------------------------

// The player's coins and revive coins while the shop is open (the HUD and
// the menu are hidden behind it).
class ShopWallet : public engine::Behaviour {
public:
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> revives;
    // Reads the manager's static counters on each update, so a purchase shows without anyone
    // having to notify the labels. Either label may be unset.
    void Update() override {
        if (coins) coins->setText(std::to_string(BaseManager::currentCoin));
        if (revives) revives->setText(std::to_string(BaseManager::currentReverseMoney));
    }
};

// Marks the tab of the list shown.
class ShopTabs : public engine::Behaviour {
public:
    struct Tab {
        engine::Ref<engine::Image> back;
        engine::Ref<engine::Text> label;
        // The shop type this tab opens, compared with the list's own type; it is not the tab's
        // position.
        int type = 0;
    };
    engine::Ref<addGiftItem> list;
    std::vector<Tab> tabs;
    // The highlight follows the list's current type and not the last click, so it is also right
    // when the shop is opened on a given list from elsewhere, such as the menu button.
    void Update() override {
        if (!list) return;
        for (Tab& tab : tabs) {
            const bool shown = tab.type == list->shopType;
            if (tab.back) tab.back->setColor(shown ? palette::kAccent : palette::kBlue);
            if (tab.label) tab.label->setColor(shown ? palette::kTextDark : palette::kText);
        }
    }
};

// ---- templates ------------------------------------------------------------

constexpr const char* kCellTemplate = "GiftShopItem";
// These names serve twice: as the keys the icon factories are registered under and as the values
// put into the cell's item. Both must use the same constant.
constexpr const char* kIconNoAds = "GiftIconNoAds";
constexpr const char* kIconCoin = "GiftIconCoin";
constexpr const char* kIconCrown = "GiftIconCrown";
constexpr const char* kIconSpirit = "GiftIconSpirit";
constexpr const char* kIconRevive = "GiftIconRevive";
constexpr const char* kIconSpiritForever = "GiftIconSpiritForever";
constexpr const char* kIconReviveForever = "GiftIconReviveForever";
constexpr const char* kIconSkin = "GiftIconSkin";

GameObject* picture(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, SpritePtr sprite) {
    GameObject* go = Node(name, parent, pos, size);
    auto* image = go->AddComponent<engine::Image>();
    image->setSprite(std::move(sprite));
    // The picture must not catch pointer events, or it would block the button it is drawn on.
    image->setRaycastTarget(false);
    return go;
}

// Made without a parent, since whoever instantiates the template places it.
GameObject* iconRoot(const char* name, SpritePtr sprite) {
    return picture(name, nullptr, {0, 0}, {104, 104}, std::move(sprite));
}

void registerIconTemplates() {
    engine::World& w = engine::World::Get();
    w.RegisterPrefab(kIconCoin, [] {
        GameObject* icon = iconRoot(kIconCoin, coinPicture());
        // The sign is a text child over the plain coin, so the same coin picture can also serve
        // unmarked, at smaller sizes, for prices and the wallet.
        Label("symbol", icon->transform(), {0, 0}, {80, 80}, 52, "$", {0.55f, 0.36f, 0.02f, 1});
        return icon;
    });
    w.RegisterPrefab(kIconCrown, [] { return iconRoot(kIconCrown, crownPicture()); });
    w.RegisterPrefab(kIconSpirit, [] { return iconRoot(kIconSpirit, spiritPicture()); });
    w.RegisterPrefab(kIconRevive, [] { return iconRoot(kIconRevive, heartPicture()); });
    w.RegisterPrefab(kIconNoAds, [] {
        GameObject* icon = Node(kIconNoAds, nullptr, {0, 0}, {104, 104});
        // The label is created before the slash because later siblings are drawn on top.
        Label("AD", icon->transform(), {0, 0}, {80, 60}, 40, "AD", palette::kText);
        picture("slash", icon->transform(), {0, 0}, {104, 104}, noAdsPicture());
        return icon;
    });
    // Adds the small dark badge with the infinity mark to a normal icon, so the spirit and revive
    // variants differ from their plain forms in the badge alone.
    auto forever = [](const char* name, SpritePtr base) {
        GameObject* icon = iconRoot(name, std::move(base));
        GameObject* badge =
            PanelNode("forever", icon->transform(), {30, -34}, {64, 40}, palette::kTextDark, 20);
        badge->GetComponent<engine::Image>()->setRaycastTarget(false);
        picture("mark", badge->transform(), {0, 0}, {54, 32}, infinityPicture());
        return icon;
    };
    // The helper is captured by copy because the factory runs long after this function has
    // returned.
    w.RegisterPrefab(kIconSpiritForever, [forever] { return forever(kIconSpiritForever, spiritPicture()); });
    w.RegisterPrefab(kIconReviveForever, [forever] { return forever(kIconReviveForever, heartPicture()); });
    w.RegisterPrefab(kIconSkin, [] { return iconRoot(kIconSkin, ballPicture(palette::kGrey)); });
}

// One shop cell; the scene's skin pictures and card backgrounds go with it.
void registerCellTemplate(std::vector<SpritePtr> skinPictures, SpritePtr card, ClickMinBtn* clicks) {
    // The factory holds its own copies of the pictures and a Ref to the click handler instead of a
    // bare pointer, because it stays registered after this call. Each build of the shop registers
    // it anew with that scene's handler.
    engine::World::Get().RegisterPrefab(kCellTemplate, [skinPictures, card,
                                                        stats = engine::Ref<ClickMinBtn>(clicks)] {
        GameObject* cell = Node(kCellTemplate, nullptr, {0, 0}, {kCellWidth, kCellHeight});
        auto* bg = cell->AddComponent<engine::Image>();
        bg->setSprite(card);
        auto* item = cell->AddComponent<initGiftItem1>();
        // The whole card is the button: it sits on the cell's root together with the background
        // image, so a press on the card buys.
        cell->AddComponent<engine::Button>()->onClick().AddPersistentListener(
            On(item, [](initGiftItem1& i) { i.Buy(); }));
        // The handler is looked up when a cell is made; without one the cell still buys, and just
        // the ClickedStore call is left out.
        if (ClickMinBtn* k = stats.get()) Bind(cell, On(k, [](ClickMinBtn& c) { c.ClickedStore(); }));
        Transform* t = cell->transform();

        Node("itemIcon", t, {-215, 0}, {110, 110});
        Label("count", t, {-45, 0}, {200, 80}, 48, {}, palette::kAccent, engine::TextAnchor::MiddleLeft);

        GameObject* back = PanelNode("moneyBack", t, {170, 0}, {220, 84}, palette::kGreen, 32);
        back->GetComponent<engine::Image>()->setRaycastTarget(false);
        // Shifted 22 to the right inside the price plate to leave room for the price icon at the
        // plate's left end.
        Label("money", back->transform(), {22, 0}, {170, 70}, 38, {}, palette::kText);
        // A child of the cell and not of the plate; being created after the plate, it is drawn
        // over it.
        picture("moneyIcon", t, {98, 0}, {52, 52}, coinPicture());
        GameObject* later =
            KeyLabel("limitText", t, {170, -58}, {240, 30}, 22, "SHOP_NOVIDEO", palette::kGrey)->gameObject();
        later->SetActive(false);

        // The video mark, the limit counter and the star start hidden and are handed to the item
        // below, which gets them as objects it can switch on.
        GameObject* ad = picture("ADICON", t, {272, 38}, {46, 46}, videoPicture());
        ad->SetActive(false);
        engine::Text* limit = Label("LimitCount", t, {170, 58}, {200, 30}, 24, "0/1", palette::kText);
        limit->gameObject()->SetActive(false);
        GameObject* badge = picture("IMG", t, {-272, 48}, {52, 52}, starPicture());
        badge->SetActive(false);

        // Two kinds of value follow: the first four are sprites, while the rest up to Skin are
        // names of icon templates. The underscore does not tell them apart, since _NoAds,
        // _spiritInifite and _reviveInifite hold names.
        item->_Coin = coinPicture();
        item->_Crown = crownPicture();
        item->_spirit = spiritPicture();
        item->_AD = videoPicture();
        item->_NoAds = kIconNoAds;
        item->Coin = kIconCoin;
        item->Crown = kIconCrown;
        item->Spirit = kIconSpirit;
        item->Revive = kIconRevive;
        item->_spiritInifite = kIconSpiritForever;
        item->_reviveInifite = kIconReviveForever;
        item->Skin = kIconSkin;
        // Entry 0 belongs to skin id 1, as skinPictures builds the list.
        item->skinSprites = skinPictures;
        item->ADICON = ad;
        item->LimitCount = limit->gameObject();
        item->IMG = badge;
        // The cell itself, because its own image is the card background.
        item->BG = cell;
        return cell;
    });
}

// Pictures of the skins with ids 1 on, from the colours of the ball's models.
std::vector<SpritePtr> skinPictures(Built& b) {
    std::vector<SpritePtr> out;
    const std::vector<Color> colors = SkinModelColors(b);
    // Starting at 1 shifts the list by one: the colour of id 3 lands in entry 2. With no colours,
    // or just that of id 0, the list is empty. Skins of the same colour share one sprite through
    // the cache.
    for (size_t id = 1; id < colors.size(); ++id) out.push_back(ballPicture(colors[id]));
    return out;
}

constexpr const char* kBuyCellTemplate = "ResourceBuyCell";

// The resource shop: three packs of one resource. Its cells grant without a
// price, so no button of the game opens it.
void buildResourceShop(Built& b, engine::Transform* secondFuncBox) {
    GameObject* panel = FullScreen("ResourceShop", secondFuncBox);
    Panel(panel, palette::kDim, 0);
    Transform* t = panel->transform();
    // Child 0 the title, child 1 the view whose first child holds the cells.
    Label("title", t, {0, 420}, {500, 90}, 56, {}, palette::kText);
    GameObject* view = PanelNode("view", t, {0, -20}, {600, 760}, {0.13f, 0.14f, 0.22f, 1.f}, 40);
    view->AddComponent<engine::ScrollRect>()->setHorizontal(false);
    GameObject* cells = Node("cells", view->transform(), {0, 0}, {600, 760}, {0.5f, 1});
    auto* rt = engine::RectTransform::Of(cells->transform());
    // Fitted downwards from the view's top: the panel sets its position to
    // minus its height.
    rt->setPivot({0.5f, 0});
    // With the pivot on the lower edge and the anchor at the view's top, -760 lays the 760 high
    // list exactly over the view.
    rt->setAnchoredPosition({0, -760});
    auto* group = cells->AddComponent<engine::VerticalLayoutGroup>();
    group->setPadding({30, 30, 30, 30});
    // Three cells of 180 with two gaps of 24 and 30 of padding at both ends take 648 units, so the
    // three packs fit the 760 of the view without scrolling.
    group->setSpacing(24);
    view->GetComponent<engine::ScrollRect>()->setContent(rt);

    auto* shop = panel->AddComponent<TiliAddChild>();
    shop->ItemCell = kBuyCellTemplate;
    ButtonNode("close", t, {0, -480}, {300, 96}, palette::kGrey, "CLOSE",
               On(shop, [](TiliAddChild& s) { s.Close(); }), 38);

    auto* packs = panel->AddComponent<BuyConfig>();
    // Each TCounts list holds the amounts of three packs. TSprites is ordered by resource instead:
    // spirit, coin, revive heart.
    packs->TCounts_0 = {10, 30, 60};
    packs->TCounts_1 = {200, 500, 1000};
    packs->TCounts_2 = {1, 3, 5};
    packs->TTexts = {"OK", "OK", "OK"};
    packs->TSprites = {spiritPicture(), coinPicture(), heartPicture()};

    // The cell needs a way back to the panel it was opened from; the factory keeps that as a Ref
    // and passes it on to the item.
    engine::World::Get().RegisterPrefab(kBuyCellTemplate, [owner = engine::Ref<GameObject>(panel)] {
        GameObject* cell = PanelNode(kBuyCellTemplate, nullptr, {0, 0}, {540, 180}, kCard, 30);
        cell->GetComponent<engine::Image>()->setRaycastTarget(false);
        Transform* c = cell->transform();
        // The cell is made blank: no sprite here, and empty texts for the amount and the button.
        picture("icon", c, {-180, 0}, {110, 110}, nullptr);
        Label("count", c, {-20, 0}, {200, 80}, 48, {}, palette::kAccent, engine::TextAnchor::MiddleLeft);
        ButtonNode("text", c, {160, 0}, {180, 90}, palette::kGreen, {}, nullptr, 38, true);
        auto* item = cell->AddComponent<initBuyCellItem>();
        item->shop = owner;
        return cell;
    });
    panel->SetActive(false);

    // The notice of no spirit left leads to the shop's spirit list.
    UIManager* ui = b.ui;
    // Attached beside secondFuncBox and not inside it, so the notice does not depend on that box
    // being shown. The box must therefore have a parent.
    GameObject* notice = FullScreen("UINoSpirit", secondFuncBox->parent());
    Panel(notice, palette::kDim, 0);
    GameObject* box = PanelNode("panel", notice->transform(), {0, 40}, {560, 360}, palette::kPanel, 40);
    picture("spirit", box->transform(), {0, 90}, {100, 100}, spiritPicture());
    ui->UINoSpiritTip = KeyLabel("text", box->transform(), {0, -10}, {500, 80}, 36, "NOSPIRIT");
    // The first listener hides the notice; the one bound below then deals with the shop.
    GameObject* ok = ButtonNode("ok", box->transform(), {0, -110}, {260, 90}, palette::kBlue, "OK",
                                On(ui, [](UIManager& u) { u.hideNoSpiritUI(); }), 38, true);
    // It leads to the shop's spirit (power) list.
    if (auto* clicks = b.canvas->GetComponent<ClickMinBtn>())
        Bind(ok, On(clicks, [](ClickMinBtn& k) { k.ClickedBtnPower(); }));
    notice->SetActive(false);
    ui->UINoSpirit = notice;
}

}  // namespace

// Builds the shop hidden and wires it to the UI manager. The manager and the canvas must already
// exist in b, as must the main menu and the spirit display if their parts are wanted: those two
// are tested at the end and skipped when absent.
void BuildGiftShop(Built& b, engine::Transform* secondFuncBox) {
    UIManager* ui = b.ui;
    registerIconTemplates();
    const SpritePtr card =
        Tinted(RoundedSprite(static_cast<int>(kCellWidth), static_cast<int>(kCellHeight), 30), kCard);
    // Entry 0 is the same sprite the cell template starts with, 1 is gold and 2 is purple, so a
    // card can be changed by index without painting another.
    ui->UIIMGS = {
        card,
        Tinted(RoundedSprite(static_cast<int>(kCellWidth), static_cast<int>(kCellHeight), 30), kCardGold),
        Tinted(RoundedSprite(static_cast<int>(kCellWidth), static_cast<int>(kCellHeight), 30), kCardPurple)};
    auto* clicks = b.canvas ? b.canvas->GetComponent<ClickMinBtn>() : nullptr;
    registerCellTemplate(skinPictures(b), card, clicks);

    GameObject* shop = FullScreen("ShopBox", secondFuncBox);
    Panel(shop, palette::kDim, 0);
    // The opener is given the heading and the tab row further down, while the list component is
    // what the tabs and the UI manager refer to.
    auto* opener = shop->AddComponent<ShopShowControll>();
    auto* list = shop->AddComponent<addGiftItem>();
    // The table registers itself as it wakes: its holder is shown at load,
    // unlike the panel.
    GameObject* table = GameObject::Create("GiftShopConfig", b.canvas->transform());
    auto* config = table->AddComponent<GiftShopConfig>();
    // If the resource cannot be loaded, ShippedTableText logs the error and returns an empty text;
    // the build carries on and the rest of the panel is still made.
    config->text = ShippedTableText(kGiftTable, "GiftShop", "the shop is empty");
    config->_T1_Item = kCellTemplate;

    GameObject* content =
        PanelNode("content", shop->transform(), {0, -10}, {650, 1080}, {0.13f, 0.14f, 0.22f, 1.f}, 40);
    Transform* c = content->transform();

    GameObject* heading = Node("shopTitle", c, {0, 478}, {560, 90});
    picture("gift", heading->transform(), {-170, 0}, {76, 76}, giftPicture());
    KeyLabel("Text", heading->transform(), {30, 0}, {340, 80}, 52, "SHOP_TITLE");
    opener->shopObj = heading;

    // The lists: each tab opens its shop type.
    GameObject* tabs = Node("giftBt", c, {0, 390}, {600, 72});
    // The numbers are shop types handed to OpenResourceBox, not positions; type 1 has no tab here.
    const std::pair<const char*, int> kTabs[] = {{"SHOP_TAB_GIFTS", 0}, {"REVIVE", 2}, {"SHOP_TAB_NOADS", 3}};
    auto* marks = tabs->AddComponent<ShopTabs>();
    marks->list = list;
    // Tabs 190 wide at a step of 200 leave gaps of 10 and fill 590 of the row's 600.
    float x = -200;
    for (const auto& [key, type] : kTabs) {
        // A plain copy for the lambda below, because a structured binding cannot be captured
        // before C++20.
        const int shopType = type;
        GameObject* tab = ButtonNode(std::string("tab") + std::to_string(type), tabs->transform(), {x, 0},
                                     {190, 68}, palette::kBlue, key,
                                     On(ui, [shopType](UIManager& u) { u.OpenResourceBox(shopType); }), 30);
        if (type == 2 && clicks) Bind(tab, On(clicks, [](ClickMinBtn& k) { k.ClickedBtnResurgence(); }));
        // Relies on ButtonNode making the text its first child. If another child came first, the
        // label would be null and ShopTabs would recolour just the tab's background.
        marks->tabs.push_back({tab->GetComponent<engine::Image>(),
                               tab->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>(),
                               type});
        x += 200;
    }
    opener->giftBt = tabs;

    // At 800 high the view shows four whole cells and most of a fifth, whose lower edge lies at 12
    // + 5 * 150 + 4 * 16 = 826. The cut-off cell hints that the list scrolls.
    GameObject* view = Node("background", c, {0, -50}, {kCellWidth + 2 * kListPadding, 800});
    // The view's own image lets empty space between cells drag too.
    Panel(view, {0, 0, 0, 0.18f}, 24);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->setHorizontal(false);
    GameObject* layout =
        Node("layout", view->transform(), {0, 0}, {kCellWidth + 2 * kListPadding, 800}, {0.5f, 1});
    auto* rt = engine::RectTransform::Of(layout->transform());
    // With the pivot on the upper edge the list grows downwards when its height changes, so the
    // first cell stays at the top of the view.
    rt->setPivot({0.5f, 1});
    rt->setAnchoredPosition({0, 0});
    auto* group = layout->AddComponent<engine::VerticalLayoutGroup>();
    const int pad = static_cast<int>(kListPadding);
    group->setPadding({pad, pad, pad, pad});
    group->setSpacing(kCellSpacing);
    layout->AddComponent<scene::FitContentHeight>();
    scroll->setContent(rt);

    // What the player holds, to judge the prices by.
    GameObject* wallet = Node("wallet", c, {0, -496}, {560, 60});
    // The component sits on the wallet inside the shop panel, so it stops updating when the panel
    // is hidden.
    auto* walletFeed = wallet->AddComponent<ShopWallet>();
    picture("coin", wallet->transform(), {-200, 0}, {48, 48}, coinPicture());
    walletFeed->coins = Label("coins", wallet->transform(), {-90, 0}, {160, 56}, 36, "0", palette::kText,
                              engine::TextAnchor::MiddleLeft);
    picture("revive", wallet->transform(), {60, 0}, {48, 48}, heartPicture());
    walletFeed->revives = Label("revives", wallet->transform(), {170, 0}, {160, 56}, 36, "0", palette::kText,
                                engine::TextAnchor::MiddleLeft);

    // The close button pops in a moment after the shop opens.
    GameObject* close = ButtonNode("close", c, {282, 500}, {84, 84}, palette::kRed, "X",
                                   On(ui, [](UIManager& u) { u.CloseGiftBox(0); }), 44, true);
    // Added disabled, so the half-second delay does not start with the scene; it has to be enabled
    // when the shop is shown.
    auto* delay = shop->AddComponent<DelayShow>();
    delay->objs = {close};
    delay->isTween = true;
    delay->delayTime = 0.5f;
    delay->setEnabled(false);

    // Hidden once its children are in place. The table's holder hangs on the canvas instead, so it
    // stays active.
    shop->SetActive(false);
    buildResourceShop(b, secondFuncBox);
    // The UI manager reaches the shop through these fields, and its OpenResourceBox and
    // CloseGiftBox are what the buttons above call, so they must be set before a button is
    // pressed.
    ui->ShopBox = shop;
    ui->shopShowControll = opener;
    ui->_giftShop = list;

    // The spirit display's feed, off while revive coins take its place.
    if (ui->UISpirit) {
        auto* feed = ui->UISpirit->AddComponent<TiliUpdate>();
        // The counter is found by its child's name; if that is missing, the feed is still added
        // but has no text to write to.
        if (engine::Transform* count = ui->UISpirit->transform()->Find("count"))
            feed->countText = count->gameObject()->GetComponent<engine::Text>();
    }

    // The menu's way into the shop.
    if (ui->mainScence) {
        GameObject* button =
            ButtonNode("giftShopButton", ui->mainScence->transform(), {130, -70}, {200, 72}, palette::kAccent,
                       "SHOP_TITLE", On(ui, [](UIManager& u) { u.OpenResourceBox(0); }), 32, false, {0, 1});
        // A second listener beside the one that opens the gift list; it is left out when the
        // canvas has no click handler.
        if (clicks) Bind(button, On(clicks, [](ClickMinBtn& k) { k.Mian_ShowShop(); }));
        // The accent colour is bright, so the label is switched to the dark text colour, as
        // ShopTabs does for the selected tab.
        if (auto* label = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>())
            label->setColor(palette::kTextDark);
    }
}

// Gives the other scene parts the same cached sprites, so a skin shown elsewhere and in the shop
// is painted once.
std::shared_ptr<engine::Sprite> BallPicture(const Color& color) {
    return ballPicture(color);
}

// Returns the one shared picture, so callers should not alter the sprite they get.
std::shared_ptr<engine::Sprite> LockedPicture() {
    return lockedPicture();
}

}  // namespace scene::detail
