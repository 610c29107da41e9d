#pragma once
// GL copies of Texture2D models, made on first use and refreshed after the
// model's Apply(). Shared by the scene renderer and the UI drawer so a
// texture used by both is uploaded once. Lives with one GL context.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/texture.h"

namespace engine {

class GlTextureCache {
public:
    GlTextureCache() = default;
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL texture name for the model (the white texture for null).
    unsigned Get(const std::shared_ptr<Texture2D>& texture);
    // A 1x1 opaque white texture, for draws with no texture.
    unsigned White();
    // Frees the copies of models that no longer exist.
    void Collect();
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        std::weak_ptr<Texture2D> model;
        unsigned id = 0;
        uint64_t version = 0;
        FilterMode filter = FilterMode::Bilinear;
        WrapMode wrap = WrapMode::Clamp;
    };
    void upload(Entry& e, const Texture2D& t);
    std::unordered_map<const Texture2D*, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace engine
