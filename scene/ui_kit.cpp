/*
 * Paints simple shapes in code and assembles canvas objects from them, so panels and buttons need
 * no image files. Shapes are white with their outline in the alpha channel, and the Image that
 * shows one supplies the colour. Rounded, ring and tinted sprites sit in function-local caches
 * that are never emptied, so callers share one sprite and must not alter it. The object helpers
 * build on each other: a node gets its anchor and size first, then a panel or label is put on it,
 * and a button combines both. Panel depends on that order because it picks its sprite from the
 * node's size.
 */
#include "scene/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "data/LocalizedText.h"
#include "engine/render/texture.h"

namespace scene::ui {

namespace {

// Coverage of a pixel centre by a rounded rectangle, with a one-pixel soft
// edge so the corners are smooth at any scale near 1.
float roundedCoverage(float x, float y, float w, float h, float r) {
    // The distance is taken to the rectangle shrunk by r on each side, so along a straight edge
    // one of dx and dy is 0 and only corners curve. With r = 10 on a 100 by 100 shape, the edge
    // pixel (0.5, 50) gives 10 - 9.5 + 0.5 = 1, and the corner pixel (0.5, 0.5) gives 10 - 13.4 +
    // 0.5, clamped to 0. r must not exceed half of either side, or the clamp bounds would cross.
    const float dx = x - std::clamp(x, r, w - r);
    const float dy = y - std::clamp(y, r, h - r);
    return std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.f, 1.f);
}

std::shared_ptr<engine::Sprite> makeShape(int width, int height, int radius, const std::string& name) {
    // Limits the radius to half the shorter side, as roundedCoverage requires: 40 asked on 60 by
    // 20 becomes 10. A side of one pixel brings it to 0, which is painted solid.
    const float r = static_cast<float>(std::min({radius, width / 2, height / 2}));
    if (r <= 0) return PixelSprite(name, width, height, [](int, int) { return WhitePixel(1.f); });
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    return PixelSprite(name, width, height, [w, h, r](int x, int y) {
        return WhitePixel(
            roundedCoverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, w, h, r));
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> PaintedSprite(const std::string& name, int width, int height,
                                              engine::Texture2D::Painter painter) {
    auto tex = std::make_shared<engine::Texture2D>(width, height, name, std::move(painter));
    auto sprite = engine::Sprite::Create(tex);
    sprite->setName(name);
    return sprite;
}

std::shared_ptr<engine::Sprite> RoundedSprite(int width, int height, int radius) {
    // A texture per panel size keeps corners round however the panel is shaped.
    static std::map<std::tuple<int, int, int>, std::shared_ptr<engine::Sprite>> cache;
    // Raised to 1 before the key is made, so a zero or negative size still yields a texture and
    // shares the entry for size 1.
    width = std::max(1, width);
    height = std::max(1, height);
    auto& slot = cache[{width, height, radius}];
    if (!slot) slot = makeShape(width, height, radius, "rounded");
    return slot;
}

std::shared_ptr<engine::Sprite> CircleSprite(int diameter) {
    // An odd diameter rounds the radius down, so 85 gives 42 and a one-pixel flat in the middle of
    // each side.
    return RoundedSprite(diameter, diameter, diameter / 2);
}

std::shared_ptr<engine::Sprite> RingSprite(int diameter, int width) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> cache;
    auto& slot = cache[{diameter, width}];
    if (slot) return slot;
    const float c = static_cast<float>(diameter) / 2, outer = c, inner = c - static_cast<float>(width);
    slot = PixelSprite("ring", diameter, diameter, [c, outer, inner](int x, int y) {
        const float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Takes the distance to the nearer of the two edges. For diameter 30 and width 6 the band
        // runs from 9 to 15: a pixel at 12 is fully opaque, one at exactly 9 or 15 is half
        // covered.
        return WhitePixel(std::clamp(std::min(outer - d, d - inner) + 0.5f, 0.f, 1.f));
    });
    return slot;
}

// Bakes a colour into a copy of the shape, using only the shape's alpha. The shape and its texture
// must exist. The key holds the colour in 8 bits per channel, so colours that round alike share
// one sprite.
std::shared_ptr<engine::Sprite> Tinted(const std::shared_ptr<engine::Sprite>& shape, const Color& color) {
    // Scenes ask for the same tints at every load: each is made once.
    const engine::Color32 c = engine::ToColor32(color);
    // Each entry keeps its shape, so the address in its key is never reused.
    struct Entry {
        std::shared_ptr<engine::Texture2D> shape;
        std::shared_ptr<engine::Sprite> tinted;
    };
    static std::map<std::tuple<const engine::Texture2D*, uint8_t, uint8_t, uint8_t, uint8_t>, Entry> cache;
    std::shared_ptr<engine::Texture2D> from = shape->texture();
    Entry& entry = cache[{from.get(), c.r, c.g, c.b, c.a}];
    if (entry.tinted) return entry.tinted;
    entry.shape = from;
    auto tex = std::make_shared<engine::Texture2D>(
        from->width(), from->height(), "tinted", [from, c](std::vector<engine::Color32>& px, int, int) {
            const std::vector<engine::Color32>& shapePx = from->GetPixels32();
            // Alphas multiply: 128 in the shape with 128 in the tint gives 128 * 128 / 255 = 64.
            // The product is computed as int, so it cannot overflow a byte before the division.
            for (size_t i = 0; i < px.size() && i < shapePx.size(); ++i)
                px[i] = {c.r, c.g, c.b, static_cast<uint8_t>(shapePx[i].a * c.a / 255)};
        });
    entry.tinted = engine::Sprite::Create(tex);
    return entry.tinted;
}

// Blends alpha as well as colour. t is not clamped: 0 gives a, 1 gives b, and values outside that
// range overshoot.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Expects a signed distance, negative inside the shape: -0.5 or less is fully covered, 0 on the
// edge is half, 0.5 or more is empty.
float Coverage(float distancePx) {
    return std::clamp(0.5f - distancePx, 0.f, 1.f);
}

GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

// Both anchors sit on the same point, so size is the object's real size and pos its offset from
// that point in the parent.
GameObject* Node(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, Vector2 anchor) {
    GameObject* go = GameObject::Create<engine::RectTransform>(name, parent);
    auto* rt = engine::RectTransform::Of(go->transform());
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(pos);
    return go;
}

// Anchored to the parent's corners with no size of its own, so it follows the parent's size.
GameObject* FullScreen(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::Create<engine::RectTransform>(name, parent);
    auto* rt = engine::RectTransform::Of(go->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    rt->setAnchoredPosition({0, 0});
    return go;
}

engine::Image* Panel(GameObject* go, const Color& color, int radius) {
    auto* image = go->AddComponent<engine::Image>();
    image->setColor(color);
    if (radius > 0) {
        // For a stretched node sizeDelta is not the real size. FullScreen leaves it at 0, so such
        // a panel stays a plain rectangle whatever radius is asked.
        const Vector2 size = engine::RectTransform::Of(go->transform())->sizeDelta();
        if (size.x > 0 && size.y > 0)
            image->setSprite(RoundedSprite(static_cast<int>(size.x), static_cast<int>(size.y), radius));
    }
    return image;
}

GameObject* PanelNode(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                      const Color& color, int radius, Vector2 anchor) {
    GameObject* go = Node(name, parent, pos, size, anchor);
    Panel(go, color, radius);
    return go;
}

engine::Text* Label(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int fontSize,
                    const std::string& text, const Color& color, engine::TextAnchor align, Vector2 anchor) {
    GameObject* go = Node(name, parent, pos, size, anchor);
    auto* label = go->AddComponent<engine::Text>();
    label->setText(text);
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setAlignment(align);
    // Labels never take the pointer from the button beneath.
    label->setRaycastTarget(false);
    return label;
}

engine::Image* QuietImage(GameObject* go, const std::shared_ptr<engine::Sprite>& sprite, const Color& color) {
    auto* image = go->AddComponent<engine::Image>();
    image->setSprite(sprite);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

// The text starts empty, and the key goes to LocalizedText on the same object to supply the
// wording.
engine::Text* KeyLabel(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int fontSize,
                       const std::string& key, const Color& color, engine::TextAnchor align, Vector2 anchor) {
    engine::Text* label = Label(name, parent, pos, size, fontSize, {}, color, align, anchor);
    label->gameObject()->AddComponent<LocalizedText>()->textID = key;
    return label;
}

// The corner radius follows the shorter side: 300 by 90 gives 90 / 2.6, cut to 34. With fixed set,
// key is shown as it stands instead of being looked up. onClick may be empty, and listeners can be
// added later with Bind.
GameObject* ButtonNode(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                       const Color& color, const std::string& key, std::function<void()> onClick,
                       int fontSize, bool fixed, Vector2 anchor) {
    GameObject* go =
        PanelNode(name, parent, pos, size, color, static_cast<int>(std::min(size.x, size.y) / 2.6f), anchor);
    auto* button = go->AddComponent<engine::Button>();
    if (onClick) button->onClick().AddPersistentListener(std::move(onClick));
    const Vector2 inner = size - Vector2(16, 8);
    if (fixed)
        Label("Text", go->transform(), {0, 0}, inner, fontSize, key);
    else
        KeyLabel("Text", go->transform(), {0, 0}, inner, fontSize, key);
    return go;
}

// Adds a listener beside those already there rather than replacing them. An object without a
// Button is left unchanged, so the button has to be added first.
void Bind(GameObject* button, std::function<void()> onClick) {
    if (auto* b = button->GetComponent<engine::Button>())
        b->onClick().AddPersistentListener(std::move(onClick));
}

}  // namespace scene::ui
