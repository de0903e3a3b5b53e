/*
 * Packs rasterised glyphs into one single-channel texture and remembers where each went. Find
 * looks in the map first, then renders the glyph, has Place reserve a spot, uploads the pixels and
 * stores the entry. When no spot is left it clears the whole atlas and places the glyph again.
 */
#include "engine/view/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace engine {

GlyphAtlas::GlyphAtlas(Font& font) : font_(font) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

// Glyph pointers and texture coordinates handed out before this call no longer hold after it.
void GlyphAtlas::Reset() {
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(kSize) * kSize, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

// Shelves fill from left to right. A 10-pixel glyph at x 1014 would need 1025 columns, so it opens
// a new shelf below the tallest glyph of the current one.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    // One pixel of space around each glyph keeps bilinear samples off its neighbours.
    if (shelfX_ + width + 1 > kSize) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + 1 > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + 1;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t character, int pixelSize) {
    // Clamping before the key is made lets sizes 300 and 400 share the 256 entry, so the metrics
    // returned are those of the clamped size.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(character, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    if (!font_.Render(character, pixelSize, bitmap_)) return nullptr;
    int x = 0, y = 0;
    if (!Place(bitmap_.width, bitmap_.height, x, y)) {
        Reset();
        Place(bitmap_.width, bitmap_.height, x, y);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows are one byte per pixel and tightly packed; the default alignment of 4 would misread
    // widths such as 5.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (bitmap_.width > 0 && bitmap_.height > 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap_.width, bitmap_.height, GL_RED,
                        GL_UNSIGNED_BYTE, bitmap_.coverage.data());
    const float s = 1.0f / kSize;
    Glyph glyph{Rect(x * s, y * s, bitmap_.width * s, bitmap_.height * s), bitmap_.width,
                bitmap_.height, bitmap_.left, bitmap_.top};
    // Map nodes do not move on insertion, so the pointer stays good until the next Reset.
    return &glyphs_.emplace(key, glyph).first->second;
}

}  // namespace engine
