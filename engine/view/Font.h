#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One glyph as FreeType rasterised it: coverage bytes, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  // pen to the bitmap's left edge, pixels
    int top = 0;   // baseline to the bitmap's top edge, pixels (up)
    float advance = 0;
    std::vector<std::uint8_t> coverage;
};

// A FreeType face (DejaVu Sans by default).
class Font {
public:
    // Invalid, with `error` naming the file, when the font cannot be loaded.
    Font(const std::string& path, std::string& error);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    explicit operator bool() const { return face_ != nullptr; }
    // False when the face has no way to draw the character at that size.
    bool Render(char32_t character, int pixelSize, GlyphBitmap& out);

    static std::string DefaultPath();

private:
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
};

}  // namespace engine
