#pragma once
// The scene's interface pieces, drawn in code: rounded flat panels, labels
// that take their text from the localisation table, and buttons. Sizes and
// positions are in the canvas's reference pixels (720x1280, y up).
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace scene::ui {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// The palette of the interface.
namespace palette {
inline const Color kPanel{0.13f, 0.14f, 0.22f, 0.92f};
inline const Color kPanelLight{1.f, 1.f, 1.f, 0.95f};
inline const Color kDim{0.f, 0.f, 0.f, 0.55f};
inline const Color kText{1.f, 1.f, 1.f, 1.f};
inline const Color kTextDark{0.16f, 0.17f, 0.25f, 1.f};
inline const Color kAccent{1.f, 0.78f, 0.16f, 1.f};
inline const Color kGreen{0.3f, 0.8f, 0.45f, 1.f};
inline const Color kBlue{0.3f, 0.6f, 1.f, 1.f};
inline const Color kRed{0.95f, 0.35f, 0.35f, 1.f};
inline const Color kGrey{0.55f, 0.57f, 0.65f, 1.f};
inline const Color kClear{1.f, 1.f, 1.f, 0.f};
}  // namespace palette

// A picture whose pixels `painter` fills all at once, the first time it is
// drawn (or read): never before, and never again. The texture and the
// sprite both carry name.
std::shared_ptr<engine::Sprite> PaintedSprite(const std::string& name, int width, int height,
                                              engine::Texture2D::Painter painter);

// A picture made pixel by pixel, painted as PaintedSprite is: pixel(x, y)
// for each pixel, row 0 at the bottom. `pixel` is kept until then, so it
// holds copies, not references.
template <class PixelFn>
std::shared_ptr<engine::Sprite> PixelSprite(const std::string& name, int width, int height, PixelFn pixel) {
    return PaintedSprite(name, width, height,
                         [pixel = std::move(pixel)](std::vector<engine::Color32>& px, int w, int h) {
                             engine::Color32* at = px.data();
                             for (int y = 0; y < h; ++y)
                                 for (int x = 0; x < w; ++x) *at++ = pixel(x, y);
                         });
}

// A white pixel of the given opacity (0..1), for shapes their image tints.
inline engine::Color32 WhitePixel(float opacity) {
    return {255, 255, 255, static_cast<uint8_t>(std::clamp(opacity, 0.f, 1.f) * 255.f + 0.5f)};
}

// A rounded rectangle of the given size and corner radius, white (the
// image's colour tints it); shared per size.
std::shared_ptr<engine::Sprite> RoundedSprite(int width, int height, int radius);
// A filled circle, and a ring of the given line width.
std::shared_ptr<engine::Sprite> CircleSprite(int diameter);
std::shared_ptr<engine::Sprite> RingSprite(int diameter, int width);
// A copy of a white shape in one colour (for images whose colour others set);
// one per shape and colour for the whole run.
std::shared_ptr<engine::Sprite> Tinted(const std::shared_ptr<engine::Sprite>& shape, const Color& color);

// For generated pictures: the length of (dx, dy), where hypot's guard
// against overflow only costs time.
inline float Length(float dx, float dy) {
    return std::sqrt(dx * dx + dy * dy);
}
// A blended toward b by t (alpha too), and how much
// of a pixel a shape covers from the signed distance (negative inside) of
// the pixel's centre to its edge, in pixels.
Color Mix(const Color& a, const Color& b, float t);
float Coverage(float distancePx);

// An empty UI object with its rectangle centred at `pos` from the anchor.
GameObject* Node(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                 Vector2 anchor = {0.5f, 0.5f});
// A node stretched over its whole parent.
GameObject* FullScreen(const std::string& name, Transform* parent);

// Hides a freshly built object and hands it back.
GameObject* Hidden(GameObject* go);

// A rounded panel (radius 0: a plain block).
engine::Image* Panel(GameObject* go, const Color& color, int radius = 28);
GameObject* PanelNode(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                      const Color& color, int radius = 28, Vector2 anchor = {0.5f, 0.5f});

// A label; with a key it carries a LocalizedText that fills it.
engine::Text* Label(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int fontSize,
                    const std::string& text = {}, const Color& color = palette::kText,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    Vector2 anchor = {0.5f, 0.5f});
engine::Text* KeyLabel(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int fontSize,
                       const std::string& key, const Color& color = palette::kText,
                       engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                       Vector2 anchor = {0.5f, 0.5f});

// An image that never takes the click meant for what lies beneath.
engine::Image* QuietImage(GameObject* go, const std::shared_ptr<engine::Sprite>& sprite, const Color& color);

// A rounded button whose first child is its label (a key, or a fixed text
// when `fixed`), bound to `onClick` as the editor would bind it.
GameObject* ButtonNode(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                       const Color& color, const std::string& key, std::function<void()> onClick,
                       int fontSize = 40, bool fixed = false, Vector2 anchor = {0.5f, 0.5f});
// Binds a further persistent listener.
void Bind(GameObject* button, std::function<void()> onClick);

}  // namespace scene::ui
