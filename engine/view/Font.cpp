/*
 * Wraps a FreeType library and one face, and renders single characters into coverage bitmaps. The
 * constructor does not throw on a FreeType failure: it fills `error` and leaves face_ null, which
 * Render checks.
 */
#include "engine/view/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace engine {

Font::Font(const std::string& path, std::string& error) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) {
        error = "FreeType did not initialise";
        return;
    }
    // Stored before the face is opened, so the destructor releases the library even when the font
    // fails to load.
    library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face)) {
        error = "the font " + path + " could not be loaded";
        return;
    }
    face_ = face;
}

Font::~Font() {
    // The face belongs to the library and has to go first.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::string Font::DefaultPath() {
    return BF_DEJAVU_SANS;
}

bool Font::Render(char32_t character, int pixelSize, GlyphBitmap& out) {
    auto face = static_cast<FT_Face>(face_);
    // A width of 0 means the same as the height. FreeType calls return nonzero on failure, and
    // `out` is then left as it was.
    if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(pixelSize, 1))) ||
        FT_Load_Char(face, character, FT_LOAD_RENDER))
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // The advance is in 1/64 pixel: 640 means 10 pixels.
    out.advance = static_cast<float>(slot->advance.x) / 64.0f;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // Rows are copied singly because pitch, the distance between rows in the source, may exceed
    // the width; the result is tightly packed.
    for (int row = 0; row < out.height; ++row)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, out.width,
                    out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    return true;
}

}  // namespace engine
