#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/math/Geometry.h"
#include "engine/view/Font.h"

namespace engine {

// Glyphs of one font rasterised on demand into one GL texture (coverage in the red channel),
// packed in shelves. When the texture is full it starts over empty.
class GlyphAtlas {
public:
    struct Glyph {
        Rect uv;  // in the atlas texture, (0, 0) at its first row
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    explicit GlyphAtlas(Font& font);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    unsigned texture() const { return texture_; }
    // Null for a character the font cannot draw.
    const Glyph* Find(char32_t character, int pixelSize);

    static constexpr int kSize = 1024;
    static constexpr int kMaxPixelSize = 256;

private:
    bool Place(int width, int height, int& x, int& y);
    void Reset();

    Font& font_;
    unsigned texture_ = 0;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    GlyphBitmap bitmap_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace engine
