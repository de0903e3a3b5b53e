/*
 * Turns a sprite name into a small texture and keeps it until this object dies. Get looks the name
 * up first and, on a miss, has Paint fill pixels_ on the CPU, uploads the bytes and stores the GL
 * id under the name. The fill colour and the letters depend on nothing but the name. Get on a miss
 * and the destructor call GL, so they need the current context that owns the textures; painting
 * alone needs none.
 */
#include "engine/view/SpritePlaceholders.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/view/TextureCache.h"

namespace engine {
namespace {

bool Separator(char c) {
    return c == ' ' || c == '_' || c == '-' || c == '.' || c == '/';
}

// Coverage of the rounded square at the pixel centre (x, y), 0..1 with a one-pixel edge.
float RoundedCoverage(int x, int y, int size) {
    // Distance is taken from an inner square shrunk by the radius, which rounds the corners. At
    // size 64 the radius is 14.08, so pixel (0, 0) has px = py = 31.5 - 17.92 = 13.58, lies 5.1
    // outside the edge and gets 0.
    const float radius = size * 0.22f, half = size * 0.5f;
    const float px = std::abs(x + 0.5f - half) - (half - radius);
    const float py = std::abs(y + 0.5f - half) - (half - radius);
    const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) - radius;
    return std::clamp(0.5f - outside, 0.0f, 1.0f);
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

SpritePlaceholders::~SpritePlaceholders() {
    for (auto& [name, id] : textures_)
        glDeleteTextures(1, &id);
}

Color SpritePlaceholders::ColorOf(std::string_view name) {
    // FNV-1a over the bytes, wrapping at 32 bits. The cast keeps bytes above 127 from being
    // sign-extended, so the colour doesn't depend on the platform's char.
    std::uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return Color::HSVToRGB(static_cast<float>(hash % 360) / 360.0f, 0.55f, 0.8f);
}

std::string SpritePlaceholders::Initials(std::string_view name) {
    std::string out;
    bool wordStart = true;
    char previous = ' ';
    for (char c : name) {
        const bool alnum = std::isalnum(static_cast<unsigned char>(c)) != 0;
        const bool caseChange = std::isupper(static_cast<unsigned char>(c)) &&
                                std::islower(static_cast<unsigned char>(previous));
        // "playerHP" gives "PH", but "HTTPServer" gives just "H", since its S follows a capital.
        if (alnum && (wordStart || caseChange)) {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (out.size() == 2) break;
        }
        // Other symbols keep a pending word start but don't make one: "_(gold" gives "G", "a(b"
        // gives "A".
        wordStart = Separator(c) || (!alnum && wordStart);
        previous = c;
    }
    return out;
}

void SpritePlaceholders::Paint(std::string_view name, Font& font, int size,
                               std::vector<std::uint8_t>& out) {
    const Color fill = ColorOf(name);
    out.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    auto at = [&](int x, int y) {
        return out.data() + (static_cast<std::size_t>(y) * size + x) * 4;
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint8_t* p = at(x, y);
            p[0] = Byte(fill.r), p[1] = Byte(fill.g), p[2] = Byte(fill.b);
            p[3] = Byte(RoundedCoverage(x, y, size));
        }
    const std::string initials = Initials(name);
    // At size 64, two letters are drawn at 25 pixels and one at 38.
    const int pixelSize = size * (initials.size() > 1 ? 2 : 3) / 5;
    GlyphBitmap glyph;
    float width = 0;
    // A first pass measures the text for centring; both passes skip glyphs that fail to render, so
    // width and pen agree.
    for (char c : initials)
        if (font.Render(static_cast<unsigned char>(c), pixelSize, glyph)) width += glyph.advance;
    float pen = (size - width) * 0.5f;
    const int baseline = size / 2 - pixelSize * 7 / 20;  // cap height centred, rows from the bottom
    for (char c : initials) {
        if (!font.Render(static_cast<unsigned char>(c), pixelSize, glyph)) continue;
        for (int row = 0; row < glyph.height; ++row)
            for (int col = 0; col < glyph.width; ++col) {
                const int x = static_cast<int>(pen) + glyph.left + col;
                // Glyph rows run downwards while the image's rows run upwards, hence the minus.
                const int y = baseline + glyph.top - 1 - row;
                if (x < 0 || y < 0 || x >= size || y >= size) continue;
                const float a =
                    glyph.coverage[static_cast<std::size_t>(row) * glyph.width + col] / 255.0f;
                std::uint8_t* p = at(x, y);
                // Blends towards white by coverage and leaves alpha alone, so letters can't spill
                // past the rounded shape.
                for (int k = 0; k < 3; ++k)
                    p[k] = Byte(p[k] / 255.0f * (1 - a) + a);
            }
        pen += glyph.advance;
    }
}

unsigned SpritePlaceholders::Get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    Paint(name, font_, kSize, pixels_);
    const unsigned id = TextureCache::Upload(kSize, kSize, pixels_.data(), true);
    textures_.emplace(name, id);
    return id;
}

}  // namespace engine
