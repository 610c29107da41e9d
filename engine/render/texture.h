#pragma once
// Images made in code (icons, gradients, panel shapes): RGBA8 pixels, rows
// from the bottom up like every texture coordinate in the engine. Pixels
// exist only once something needs them (a draw, a read or a write): a
// picture that is never shown costs neither time nor memory.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};
// Channels clamped to 0..1 and rounded to the nearest byte.
Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

class Texture2D {
public:
    // Fills all width * height pixels (row by row from the bottom), which
    // start transparent black.
    using Painter = std::function<void(std::vector<Color32>& pixels, int width, int height)>;

    // Sizes below 1 are raised to 1; pixels start transparent black.
    Texture2D(int width, int height, std::string name = {});
    // Pixels made by `painter`, once, when they are first needed.
    Texture2D(int width, int height, std::string name, Painter painter);

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Out-of-range coordinates clamp to the edge (reads) or are ignored (writes).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    // Bilinear read at texture coordinates u, v in 0..1 (clamped).
    Color GetPixelBilinear(float u, float v) const;
    // width * height pixels, row by row from the bottom; a wrong count is
    // refused with an error line.
    const std::vector<Color32>& GetPixels32() const { return pixels(); }
    void SetPixels32(std::vector<Color32> pixels);
    void Fill(const Color& c);
    // Marks the pixels changed for the backend (the model itself is always current).
    void Apply() { ++version_; }

    FilterMode filterMode() const { return filterMode_; }
    void setFilterMode(FilterMode m) { filterMode_ = m; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode m) { wrapMode_ = m; }

    uint64_t version() const { return version_; }
    // Whether the pixels exist yet.
    bool painted() const { return painted_; }
    // Textures whose pixels were made so far in this process.
    static uint64_t paintedCount();

private:
    const std::vector<Color32>& pixels() const {
        if (!painted_) paint();
        return pixels_;
    }
    void paint() const;

    std::string name_;
    int width_;
    int height_;
    mutable std::vector<Color32> pixels_;
    mutable Painter painter_;
    mutable bool painted_ = false;
    FilterMode filterMode_ = FilterMode::Bilinear;
    WrapMode wrapMode_ = WrapMode::Clamp;
    uint64_t version_ = 1;
};

}  // namespace engine
