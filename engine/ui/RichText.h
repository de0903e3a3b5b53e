#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

namespace engine {

struct RichTextSettings {
    float fontSize = 36;
    Color color = Color::white();
    bool wordWrap = false;
    // The wrap width, and what percentage indents are shares of (they are 0 while it is 0).
    float width = 0;
};

// A stretch of text in one style, or one sprite, line break or indent. Sizes and indents are
// resolved to text units against the settings the text was parsed with.
struct RichTextRun {
    enum class Kind { Text, Sprite, LineBreak, Indent };

    Kind kind = Kind::Text;
    std::u32string text;     // Text: the characters
    float size = 0;          // the font size in effect
    Color color;             // the colour in effect
    int spriteIndex = -1;    // Sprite given by index; -1 when given by name
    std::string spriteName;  // Sprite given by name
    float indent = 0;        // Indent: where later lines start, and the least pen position now

    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// Tags (names case-insensitive, values optionally in double quotes):
//   <size=80%> (share of the settings' font size), <size=40> (text units), </size>
//   <color=#RRGGBB>, <color=#RRGGBBAA>, </color>
//   <sprite=N>, <sprite name=X>
//   <br> (as is a '\n' in the text)
//   <indent=N%> (share of the settings' width), <indent=N>, </indent> (later lines start at 0)
// Closing tags pop the innermost open size or colour; with none open they do nothing. Any
// other tag, and a known tag with a malformed value, stays in the text as literal characters.
// The text is UTF-8; malformed bytes read as U+FFFD. Adjacent text of one style is one run.
std::vector<RichTextRun> ParseRichText(std::string_view text, const RichTextSettings& settings);

// One laid-out character: a glyph, a sprite (U+FFFC) or a line break ('\n').
struct CharacterInfo {
    char32_t character = 0;
    bool isVisible = false;          // false for blanks and line breaks, which get no quad
    int materialReferenceIndex = 0;  // 0 text, 1 sprites
    int vertexIndex = -1;  // first of its four vertices in its material's mesh; -1 if invisible
    int lineNumber = 0;
    int spriteIndex = -1;
    std::string spriteName;
    float pointSize = 0;
    Color color;
    float baseLine = 0;
    float xAdvance = 0;  // the pen position after the character
    // The quad, in vertex order bottom-left, top-left, top-right, bottom-right.
    Vector3 bottomLeft, topLeft, topRight, bottomRight;
};

// The vertices of one material's mesh: the four quad corners of each visible character of
// that material, from its vertexIndex on, in the quad's vertex order.
struct MeshInfo {
    std::vector<Vector3> vertices;
};

struct TextInfo {
    std::vector<CharacterInfo> characterInfo;
    std::vector<MeshInfo> meshInfo{2};  // 0 text, 1 sprites
    int characterCount = 0;
    int lineCount = 0;  // 0 for an empty text; a trailing line break opens one more line
    Bounds textBounds;  // around the visible quads; zero when there are none
};

// A fixed-advance layout from the top-left corner (0, 0) with y up: a glyph advances
// 0.6 x its size and spans 0.2 x its size below the baseline to 0.8 x above it; a sprite is
// as wide as its size. Lines are 1.2 x the settings' font size apart, the first baseline
// 0.8 x the font size below the top. With word wrap on and a width above 0, a line breaks at
// its last blank before the character that would cross the width (a blank never breaks a
// line itself), or before that character when the line has no blank; every line takes at
// least one glyph.
TextInfo LayoutRichText(const std::vector<RichTextRun>& runs, const RichTextSettings& settings);

TextInfo GenerateTextInfo(std::string_view text, const RichTextSettings& settings);

}  // namespace engine
