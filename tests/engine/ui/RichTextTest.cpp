#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

using Kind = RichTextRun::Kind;

// Leaves kind at its default, which must be Text for the comparisons to hold; the other builders
// start from this run and change it.
RichTextRun TextRun(std::u32string text, float size, Color color = Color::white()) {
    RichTextRun run;
    run.text = std::move(text);
    run.size = size;
    run.color = color;
    return run;
}

RichTextRun KindRun(Kind kind, float size, Color color = Color::white()) {
    RichTextRun run = TextRun({}, size, color);
    run.kind = kind;
    return run;
}

// A sprite is given by index or by name: the expected runs pair an index with an empty name, and a
// name with index -1.
RichTextRun SpriteRun(int index, std::string name, float size, Color color = Color::white()) {
    RichTextRun run = KindRun(Kind::Sprite, size, color);
    run.spriteIndex = index;
    run.spriteName = std::move(name);
    return run;
}

// indent is in layout units, with percentages already resolved; the closing tag gives a run with
// 0.
RichTextRun IndentRun(float indent, float size, Color color = Color::white()) {
    RichTextRun run = KindRun(Kind::Indent, size, color);
    run.indent = indent;
    return run;
}

RichTextSettings Settings(float fontSize, float width = 0, bool wrap = false) {
    RichTextSettings settings;
    settings.fontSize = fontSize;
    settings.width = width;
    settings.wordWrap = wrap;
    return settings;
}

// The characters of a layout per line, blanks included, line breaks left out.
std::vector<std::u32string> Lines(const TextInfo& info) {
    // Sized by lineCount first, so a line without characters stays as an empty string. Every
    // lineNumber has to be below lineCount.
    std::vector<std::u32string> lines(static_cast<size_t>(info.lineCount));
    for (const CharacterInfo& c : info.characterInfo)
        if (c.character != '\n') lines[static_cast<size_t>(c.lineNumber)] += c.character;
    return lines;
}

}  // namespace

// Percentages refer to the settings: 80% of font size 40 is 32, and 3% of width 1000 is 30. Size
// and color nest, so a closing tag brings back the enclosing value. A surplus closing tag vanishes
// without splitting the text, which is why a and b share a run. Tag names ignore case, and a
// newline gives the same run as br. Broken UTF-8 becomes U+FFFD, once for the stray byte and once
// for the cut-off sequence.
TEST(RichText, ParsesTheTagSetIntoRuns) {
    const Color grey(192 / 255.0f, 192 / 255.0f, 192 / 255.0f);
    struct Case {
        const char* text;
        std::vector<RichTextRun> runs;
    } cases[] = {
        {"+<size=80%>80 <sprite=0></size>!",
         {TextRun(U"+", 40), TextRun(U"80 ", 32), SpriteRun(0, "", 32), TextRun(U"!", 40)}},
        {"Title<br><size=80%>level 3",
         {TextRun(U"Title", 40), KindRun(Kind::LineBreak, 40), TextRun(U"level 3", 32)}},
        {"<color=#C0C0C0>Card</color>\nx",
         {TextRun(U"Card", 40, grey), KindRun(Kind::LineBreak, 40), TextRun(U"x", 40)}},
        {"<sprite name=Debug_Error><indent=3%>[1] m\n<size=80%><color=#C0C0C0>t",
         {SpriteRun(-1, "Debug_Error", 40), IndentRun(30, 40), TextRun(U"[1] m", 40),
          KindRun(Kind::LineBreak, 40), TextRun(U"t", 32, grey)}},
        {"<sprite name=\"Debug Log\"><sprite=12>",
         {SpriteRun(-1, "Debug Log", 40), SpriteRun(12, "", 40)}},
        {"<color=#FF000080>a<color=#00FF00>b</color>c</color>d",
         {TextRun(U"a", 40, {1, 0, 0, 128 / 255.0f}), TextRun(U"b", 40, Color::green()),
          TextRun(U"c", 40, {1, 0, 0, 128 / 255.0f}), TextRun(U"d", 40)}},
        {"<size=50%>a<size=10>b</size>c</size>d",
         {TextRun(U"a", 20), TextRun(U"b", 10), TextRun(U"c", 20), TextRun(U"d", 40)}},
        {"<SIZE=100%>a</size></size></color>b<indent=15>c</indent>",
         {TextRun(U"ab", 40), IndentRun(15, 40), TextRun(U"c", 40), IndentRun(0, 40)}},
        {"caf\xC3\xA9 \xE2\x82\xAC\xF0\x9F\x98\x80 \xFF\xC3",
         {TextRun(U"caf\u00E9 \u20AC\U0001F600 \uFFFD\uFFFD", 40)}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRichText(c.text, Settings(40, 1000)), c.runs) << c.text;
}

// A tag that is unknown, has a bad value or attribute, or lacks its end must come out unchanged as
// text in the base size. The runs are joined before the comparison, so the text may be split over
// several.
TEST(RichText, UnknownAndMalformedTagsStayLiteral) {
    const char* literal[] = {
        "<b>bold</b>",       "<size=abc>x",     "<size=-10>x",       "<size=50%%>x",
        "<color=red>x",      "<color=#12345>x", "<color=C0C0C0>x",   "<sprite=-1>",
        "<sprite>",          "<sprite=1.5>",    "<sprite name=>",    "<sprite id=3>",
        "<sprite=1 tint=1>", "<br=1>",          "</sprite>",         "<indent=x%>",
        "a < b > c",         "<size=50%",       "<sprite name=\"x>", "<>",
    };
    for (const char* text : literal) {
        std::vector<RichTextRun> runs = ParseRichText(text, Settings(40));
        std::u32string joined;
        for (const RichTextRun& run : runs) {
            EXPECT_EQ(run.kind, Kind::Text) << text;
            EXPECT_EQ(run.size, 40) << text;
            joined += run.text;
        }
        // Widens byte by byte, which is right only because these strings are ASCII.
        EXPECT_EQ(joined, std::u32string(text, text + std::string(text).size())) << text;
    }
    // A stray '<' before a real tag stays literal and the tag still applies.
    EXPECT_EQ(ParseRichText("<<br>", Settings(40)),
              (std::vector<RichTextRun>{TextRun(U"<", 40), KindRun(Kind::LineBreak, 40)}));
}

TEST(RichText, FixedAdvanceLayoutOfASample) {
    // Font size 10: glyphs advance 6 and span 2 below to 8 above the baseline; the sprite
    // advances 10; the first baseline is at -8.
    TextInfo info = GenerateTextInfo("Hi <sprite=2>x", Settings(10));
    ASSERT_EQ(info.characterCount, 5);
    ASSERT_EQ(info.characterInfo.size(), 5u);
    struct Expected {
        char32_t character;
        bool visible;
        // A visible character takes four vertices, counted separately for each material: the text
        // has 0, 4 and 8 in material 0, and the sprite starts at 0 in material 1. The blank has no
        // quad and gets -1, but still advances the pen.
        int material, vertex;
        float left, right;
    } expected[] = {
        {'H', true, 0, 0, 0, 6},      {'i', true, 0, 4, 6, 12},  {' ', false, 0, -1, 12, 18},
        {0xFFFC, true, 1, 0, 18, 28}, {'x', true, 0, 8, 28, 34},
    };
    for (size_t i = 0; i < 5; ++i) {
        const CharacterInfo& c = info.characterInfo[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(c.character, e.character);
        EXPECT_EQ(c.isVisible, e.visible);
        EXPECT_EQ(c.materialReferenceIndex, e.material);
        EXPECT_EQ(c.vertexIndex, e.vertex);
        EXPECT_EQ(c.lineNumber, 0);
        EXPECT_FLOAT_EQ(c.baseLine, -8);
        EXPECT_TRUE(c.bottomLeft == Vector3(e.left, -10, 0));
        EXPECT_TRUE(c.topLeft == Vector3(e.left, 0, 0));
        EXPECT_TRUE(c.topRight == Vector3(e.right, 0, 0));
        EXPECT_TRUE(c.bottomRight == Vector3(e.right, -10, 0));
        EXPECT_FLOAT_EQ(c.xAdvance, e.right);
    }
    EXPECT_EQ(info.characterInfo[3].spriteIndex, 2);
    EXPECT_EQ(info.lineCount, 1);
    EXPECT_TRUE(info.textBounds.min() == Vector3(0, -10, 0));
    EXPECT_TRUE(info.textBounds.max() == Vector3(34, 0, 0));
}

TEST(RichText, LineBreaksSizesAndBounds) {
    TextInfo info = GenerateTextInfo("ab<br><size=50%>c  ", Settings(10));
    // a, b, the break, c and two blanks; the break belongs to the line it ends.
    ASSERT_EQ(info.characterCount, 6);
    const CharacterInfo& br = info.characterInfo[2];
    EXPECT_EQ(br.character, U'\n');
    EXPECT_FALSE(br.isVisible);
    EXPECT_EQ(br.lineNumber, 0);
    const CharacterInfo& c = info.characterInfo[3];
    EXPECT_EQ(c.lineNumber, 1);
    // At size 5 the glyph is 3 wide and spans 1 below to 4 above the baseline, so -21 to -16. The
    // line step is still 12, as for the base font size.
    EXPECT_FLOAT_EQ(c.pointSize, 5);
    EXPECT_FLOAT_EQ(c.baseLine, -20);  // 12 per line below the first baseline
    EXPECT_TRUE(c.bottomLeft == Vector3(0, -21, 0));
    EXPECT_TRUE(c.topRight == Vector3(3, -16, 0));
    EXPECT_EQ(info.lineCount, 2);
    // Trailing blanks take room on the line but not in the bounds.
    EXPECT_TRUE(info.textBounds.min() == Vector3(0, -21, 0));
    EXPECT_TRUE(info.textBounds.max() == Vector3(12, 0, 0));

    // A break at the end opens another line, while empty text has no line at all.
    EXPECT_EQ(GenerateTextInfo("a\n", Settings(10)).lineCount, 2);
    TextInfo empty = GenerateTextInfo("", Settings(10));
    EXPECT_EQ(empty.characterCount, 0);
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_TRUE(empty.textBounds.size() == Vector3::zero());
    TextInfo blanks = GenerateTextInfo("  ", Settings(10));
    EXPECT_EQ(blanks.characterCount, 2);
    EXPECT_TRUE(blanks.textBounds.size() == Vector3::zero());
}

// The pen moves to the larger of its position and the indent, and a later line starts at the
// indent then in force. The indexes used here count sprites and line breaks as characters.
TEST(RichText, IndentMovesThePenAndStartsLaterLines) {
    auto left = [](const TextInfo& info, size_t i) { return info.characterInfo[i].bottomLeft.x; };
    // Width 200: 10% is 20, past the 10-wide sprite.
    TextInfo info = GenerateTextInfo("<sprite=0><indent=10%>ab\ncd</indent>\ne", Settings(10, 200));
    EXPECT_FLOAT_EQ(left(info, 1), 20);  // a
    EXPECT_FLOAT_EQ(left(info, 4), 20);  // c, on the next line
    EXPECT_FLOAT_EQ(left(info, 5), 26);  // d: the closing tag leaves the current line alone
    EXPECT_FLOAT_EQ(left(info, 7), 0);   // e
    // An indent short of the pen does not move it back.
    TextInfo short_ = GenerateTextInfo("<sprite=0><indent=2%>a\nb", Settings(10, 200));
    EXPECT_FLOAT_EQ(left(short_, 1), 10);
    EXPECT_FLOAT_EQ(left(short_, 3), 4);
    // Without a width, percentages are 0; absolute indents still apply.
    EXPECT_FLOAT_EQ(left(GenerateTextInfo("<indent=50%>a", Settings(10)), 0), 0);
    EXPECT_FLOAT_EQ(left(GenerateTextInfo("<indent=7>a", Settings(10)), 0), 7);
}

// A word that would pass the limit moves down whole: "aaa bbb" would end at 7 x 6 = 42. A word too
// wide for a line of its own is split instead. Blanks do not wrap; they stay on the line they
// follow, even past the limit. Adjacent sprites hold together like a word: 12 + 30 = 42 is too
// wide, so all three move.
TEST(RichText, WordWrap) {
    // Font size 10 advances 6: a 40-wide line holds six glyphs.
    struct Case {
        const char* text;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"aaa bbb ccc", {U"aaa ", U"bbb ", U"ccc"}},
        {"abcdefghij", {U"abcdef", U"ghij"}},
        {"aaaaaa     b", {U"aaaaaa     ", U"b"}},
        {"ab\ncd ef gh", {U"ab", U"cd ef ", U"gh"}},
        {"aaaa <size=200%>bb</size>", {U"aaaa ", U"bb"}},
        {"<size=500%>ab", {U"a", U"b"}},
        {"a <sprite=0><sprite=0><sprite=0>", {U"a ", U"\uFFFC\uFFFC\uFFFC"}},
    };
    for (const Case& c : cases) {
        TextInfo info = GenerateTextInfo(c.text, Settings(10, 40, true));
        EXPECT_EQ(Lines(info), c.lines) << c.text;
        for (const CharacterInfo& ch : info.characterInfo) {
            // Blanks are left out because they may hang past the limit; the small margin allows
            // for rounding.
            if (ch.isVisible) {
                EXPECT_LE(ch.topRight.x, 40.0f + 1e-3f) << c.text;
            }
        }
    }
    // Laid out again on its new line, a wrapped word keeps its style and starts at the indent.
    TextInfo info = GenerateTextInfo("<indent=5>aaa <size=200%>bb", Settings(10, 40, true));
    // The indent, aaa and the blank reach 5 + 24 = 29. Two glyphs of 12 would end at 53, so bb
    // wraps.
    ASSERT_EQ(info.lineCount, 2);
    const CharacterInfo& b = info.characterInfo[4];
    EXPECT_EQ(b.lineNumber, 1);
    EXPECT_FLOAT_EQ(b.pointSize, 20);
    EXPECT_FLOAT_EQ(b.bottomLeft.x, 5);
    EXPECT_FLOAT_EQ(info.characterInfo[5].bottomLeft.x, 17);
    // The three a's use vertices 0 to 11 and the blank none, so the b's start at 12 and 16. Moving
    // the word to a new line must not count its vertices twice.
    EXPECT_EQ(info.characterInfo[5].vertexIndex, 16);

    // With wrapping off the width sets no limit, and the line runs on to 66.
    EXPECT_EQ(Lines(GenerateTextInfo("aaa bbb ccc", Settings(10, 40, false))),
              (std::vector<std::u32string>{U"aaa bbb ccc"}));
}
