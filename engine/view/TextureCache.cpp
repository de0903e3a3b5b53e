/*
 * Mirrors engine textures into GL objects, keyed by the texture's address. Get decides whether the
 * stored copy still fits, Fill reads the pixels and replaces the GL object, and Prune removes the
 * copies of dead textures. An id set by SetGpuCopy wins over the CPU path until the next Prune. A
 * later Get may replace an id, so callers shouldn't hold on to one.
 */
#include "engine/view/TextureCache.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/Texture.h"

namespace engine {
namespace {

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

// Uploads at once, so a GL context must be current before a cache is built.
TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white, false);
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &white_);
}

// The caller owns the returned id, and the texture is left bound to GL_TEXTURE_2D.
unsigned TextureCache::Upload(int width, int height, const std::uint8_t* rgba, bool smooth) {
    unsigned id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // GL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

// Textures of other kinds report a constant 0, so they upload once per entry.
int TextureCache::VersionOf(const Texture& texture) {
    if (auto* t2d = dynamic_cast<const Texture2D*>(&texture)) return t2d->applyCount();
    if (auto* rt = dynamic_cast<const RenderTexture*>(&texture)) return rt->createCount();
    return 0;
}

void TextureCache::Fill(Entry& entry, const Texture& texture) {
    // An empty texture still gets a 1 x 1 copy.
    const int w = std::max(texture.width(), 1), h = std::max(texture.height(), 1);
    scratch_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::uint8_t* p = scratch_.data();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = texture.GetPixel(x, y);
            *p++ = Byte(c.r), *p++ = Byte(c.g), *p++ = Byte(c.b), *p++ = Byte(c.a);
        }
    if (entry.id) glDeleteTextures(1, &entry.id);
    entry.id = Upload(w, h, scratch_.data(), texture.filterMode != FilterMode::Point);
    entry.version = VersionOf(texture);
}

unsigned TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!texture) return white_;
    if (auto* rt = dynamic_cast<const RenderTexture*>(texture.get())) {
        auto copy = gpuCopies_.find(rt);
        if (copy != gpuCopies_.end()) return copy->second;
    }
    Entry& entry = entries_[texture.get()];
    // A new texture can reuse a dead one's address. The weak pointer tells them apart, and the
    // reset entry, with id 0, forces a Fill.
    if (entry.texture.lock() != texture) {
        if (entry.id) glDeleteTextures(1, &entry.id);
        entry = Entry{texture};
    }
    // A render texture's pixels change with every draw; without a GPU copy, read them afresh.
    if (!entry.id || entry.version != VersionOf(*texture) ||
        dynamic_cast<const RenderTexture*>(texture.get()))
        Fill(entry, *texture);
    return entry.id;
}

void TextureCache::SetGpuCopy(const RenderTexture& texture, unsigned glTexture) {
    gpuCopies_[&texture] = glTexture;
}

void TextureCache::Prune() {
    // These ids belong to whoever set them, so they are forgotten, not deleted.
    gpuCopies_.clear();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
