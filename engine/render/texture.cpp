/*
 * Implements pixel storage that is filled on demand. Reads and SetPixel go through pixels(), which
 * runs paint() the first time; SetPixels32 and Fill replace the whole buffer, so they drop a
 * waiting painter without running it. Each route sets painted_ and counts the texture once in
 * paintings. No write here touches version_; only Apply() does.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f));
}
}  // namespace

Color32 ToColor32(const Color& c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

Color ToColor(const Color32& c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

Texture2D::Texture2D(int width, int height, std::string name)
    : name_(std::move(name)), width_(std::max(1, width)), height_(std::max(1, height)) {}

Texture2D::Texture2D(int width, int height, std::string name, Painter painter)
    : Texture2D(width, height, std::move(name)) {
    painter_ = std::move(painter);
}

namespace {
uint64_t paintings = 0;
}  // namespace

uint64_t Texture2D::paintedCount() {
    return paintings;
}

void Texture2D::paint() const {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
    // Set before the painter runs, so a painter that reads this texture gets the buffer instead of
    // entering paint() again.
    painted_ = true;
    ++paintings;
    // Taken out first: the painter runs once, and what it holds goes with it.
    if (Painter painter = std::move(painter_)) {
        painter_ = nullptr;
        painter(pixels_, width_, height_);
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return ToColor(pixels()[static_cast<size_t>(y) * width_ + x]);
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Creates the buffer before indexing it, and lets the painter finish first so it cannot
    // overwrite this pixel later.
    pixels();
    pixels_[static_cast<size_t>(y) * width_ + x] = ToColor32(c);
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at half steps, hence the 0.5. With width 4, u 0.5 gives fx 1.5, an equal
    // mix of columns 1 and 2. At u 0, fx is -0.5 and floor gives column -1, which GetPixel clamps
    // to 0.
    float fx = Mathf::Clamp01(u) * width_ - 0.5f;
    float fy = Mathf::Clamp01(v) * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
    Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
    return Color::Lerp(bottom, top, ty);
}

void Texture2D::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_)) {
        log::error("Texture2D '" + name_ + "': " + std::to_string(pixels.size()) + " pixels given for " +
                   std::to_string(width_) + "x" + std::to_string(height_) + "; ignored");
        return;
    }
    pixels_ = std::move(pixels);
    painter_ = nullptr;
    // Pixels that already existed were counted when first made.
    if (!painted_) ++paintings;
    painted_ = true;
}

void Texture2D::Fill(const Color& c) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), ToColor32(c));
    painter_ = nullptr;
    if (!painted_) ++paintings;
    painted_ = true;
}

}  // namespace engine
