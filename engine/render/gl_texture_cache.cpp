/*
 * Maps each Texture2D model to a GL texture name, keyed by the model's address. Get finds or
 * creates the entry and calls upload when the version, filter or wrap recorded there differs from
 * the model's. Entries hold weak pointers, so the cache keeps no model alive, and Collect drops
 * entries whose model is gone. Each method that touches GL needs the owning context current.
 */
#include "engine/render/gl_texture_cache.h"

#include "engine/render/gl_common.h"

namespace engine {

GlTextureCache::~GlTextureCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
    if (white_) glDeleteTextures(1, &white_);
}

unsigned GlTextureCache::White() {
    if (!white_) {
        const uint8_t pixel[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // Without mipmaps, GL's default minifying filter would leave the texture incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    return white_;
}

unsigned GlTextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture) return White();
    auto it = entries_.find(texture.get());
    // A dead model whose address was reused by a new one must not hand over
    // the old pixels.
    if (it != entries_.end() && it->second.model.lock() != texture) {
        // An Entry does not free its GL name when erased, so the name must be deleted first.
        glDeleteTextures(1, &it->second.id);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        Entry e;
        e.model = texture;
        glGenTextures(1, &e.id);
        it = entries_.emplace(texture.get(), e).first;
    }
    Entry& e = it->second;
    // A change of filter alone also sends the pixels again. Uploading leaves this texture bound,
    // while a cache hit binds nothing, so callers must bind the returned name themselves.
    if (e.version != texture->version() || e.filter != texture->filterMode() || e.wrap != texture->wrapMode())
        upload(e, *texture);
    return e.id;
}

void GlTextureCache::upload(Entry& e, const Texture2D& t) {
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows are bottom-up in the model, which is GL's own order.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.GetPixels32().data());
    GLint filter = t.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = t.wrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    e.version = t.version();
    e.filter = t.filterMode();
    e.wrap = t.wrapMode();
}

void GlTextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.model.expired()) {
            glDeleteTextures(1, &it->second.id);
            // erase returns the next entry, so only the other branch advances.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
