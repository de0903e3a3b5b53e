/*
 * Turns tagged text into positioned characters in two stages. Parser reads the text once and emits
 * runs that carry their resolved size and colour; Layout flattens the runs into single items and
 * places them with a moving pen. When a line overflows, Layout drops the characters after the last
 * blank and places them again on the next line. Vertices are built in a final pass, once no
 * character can be dropped any more. Layout's items point into the run list, which therefore has
 * to outlive the layout.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t SpriteCharacter = 0xFFFC;
constexpr float GlyphAdvance = 0.6f;
// Scaled by the run's size for the quad and by the settings' size for the first baseline, so a run
// larger than the settings' size reaches above y = 0.
constexpr float Ascent = 0.8f;
constexpr float Descent = 0.2f;
constexpr float LineSpacing = 1.2f;

struct Tag {
    bool closing = false;
    std::string name;                                             // lower case
    // Absent for <name>, but an empty string for <name=>, so the two can be told apart.
    std::optional<std::string> value;                             // <name=value>
    std::vector<std::pair<std::string, std::string>> attributes;  // names in lower case

    bool Bare() const { return !value && attributes.empty(); }
};

// Takes the leading letters off `rest`. A digit ends the word, so "size2" leaves "2" behind, which
// ReadTag then rejects.
std::string ReadWord(std::string_view& rest) {
    std::string word;
    while (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) {
        word += static_cast<char>(std::tolower(static_cast<unsigned char>(rest.front())));
        rest.remove_prefix(1);
    }
    return word;
}

// A value in double quotes, or up to the next blank.
std::optional<std::string> ReadValue(std::string_view& rest) {
    size_t end;
    std::string_view value;
    if (!rest.empty() && rest.front() == '"') {
        end = rest.find('"', 1);
        if (end == std::string_view::npos) return std::nullopt;
        value = rest.substr(1, end - 1);
        // Steps over the closing quote, so that what follows must be a blank or the end of the
        // tag.
        ++end;
    } else {
        end = std::min(rest.find(' '), rest.size());
        value = rest.substr(0, end);
    }
    rest.remove_prefix(end);
    return std::string(value);
}

// body: the text between '<' and '>'.
std::optional<Tag> ReadTag(std::string_view body) {
    // For "sprite name=X" this yields the name "sprite", no value and one attribute. An empty
    // result means the text is not a tag and has to be shown as it is.
    Tag tag;
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    tag.name = ReadWord(body);
    if (tag.name.empty()) return std::nullopt;
    if (!body.empty() && body.front() == '=') {
        body.remove_prefix(1);
        tag.value = ReadValue(body);
        if (!tag.value) return std::nullopt;
    }
    while (!body.empty()) {
        if (body.front() != ' ') return std::nullopt;
        while (!body.empty() && body.front() == ' ')
            body.remove_prefix(1);
        // Trailing blanks are accepted, as in "<br >".
        if (body.empty()) break;
        std::string name = ReadWord(body);
        if (name.empty() || body.empty() || body.front() != '=') return std::nullopt;
        body.remove_prefix(1);
        std::optional<std::string> value = ReadValue(body);
        if (!value) return std::nullopt;
        tag.attributes.emplace_back(std::move(name), std::move(*value));
    }
    return tag;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number n{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be consumed: "40px" gives nothing, and neither does an empty string.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return n;
}

// A non-negative length, "N%" as a share of `reference` or "N" in text units.
std::optional<float> ParseLength(const std::optional<std::string>& value, float reference) {
    if (!value || value->empty()) return std::nullopt;
    std::string_view text = *value;
    bool percent = text.back() == '%';
    // A lone "%" leaves an empty number, which fails to parse.
    if (percent) text.remove_suffix(1);
    std::optional<float> n = ParseNumber<float>(text);
    // from_chars also reads "inf" and "nan", hence the test for a finite number.
    if (!n || !std::isfinite(*n) || *n < 0) return std::nullopt;
    // "80%" of a reference of 36 is 28.8; a plain "40" stays 40 whatever the reference.
    return percent ? reference * *n / 100 : *n;
}

// Sizes and colours sit on separate stacks, so their tags may overlap without nesting properly.
// Parse moves the runs out, so an instance serves one text, and the settings must outlive it.
class Parser {
public:
    explicit Parser(const RichTextSettings& settings) : settings_(settings) {}

    std::vector<RichTextRun> Parse(std::string_view text) {
        for (size_t i = 0; i < text.size();) {
            if (text[i] == '<') {
                // Another '<' before the '>' ends the attempt: in "a<b<br>" the first '<' becomes
                // a literal and <br> is still recognised.
                size_t close = text.find_first_of("<>", i + 1);
                if (close != std::string_view::npos && text[close] == '>') {
                    std::optional<Tag> tag = ReadTag(text.substr(i + 1, close - i - 1));
                    // Apply returns false only before it has changed a stack or added a run, so
                    // the tag can then be reread as plain characters with nothing to undo.
                    if (tag && Apply(*tag)) {
                        i = close + 1;
                        continue;
                    }
                }
            }
            // DecodeUtf8 moves i past the character it reads, which is why the loop has no step of
            // its own.
            AddCharacter(DecodeUtf8(text, i));
        }
        return std::move(runs_);
    }

private:
    float Size() const { return sizes_.empty() ? settings_.fontSize : sizes_.back(); }
    Color CurrentColor() const { return colors_.empty() ? settings_.color : colors_.back(); }

    RichTextRun& AddRun(RichTextRun::Kind kind) {
        RichTextRun& run = runs_.emplace_back();
        run.kind = kind;
        run.size = Size();
        run.color = CurrentColor();
        return run;
    }

    void AddCharacter(char32_t c) {
        if (c == '\n') {
            AddRun(RichTextRun::Kind::LineBreak);
            return;
        }
        // Compares the resulting style, not the tags passed: a tag that sets the size already in
        // effect does not split the run.
        bool continues = !runs_.empty() && runs_.back().kind == RichTextRun::Kind::Text &&
                         runs_.back().size == Size() && runs_.back().color == CurrentColor();
        (continues ? runs_.back() : AddRun(RichTextRun::Kind::Text)).text += c;
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        // Reports success even on an empty stack, so a stray closing tag is swallowed instead of
        // shown.
        return true;
    }

    bool Apply(const Tag& tag) {
        if (tag.closing) {
            if (!tag.Bare()) return false;
            if (tag.name == "size") return Pop(sizes_);
            if (tag.name == "color") return Pop(colors_);
            // Indents have no stack: closing an inner one goes back to 0, not to the outer indent.
            if (tag.name == "indent") return AddIndent(0);
            return false;
        }
        if (tag.name == "size") return tag.attributes.empty() && PushSize(tag.value);
        if (tag.name == "color") return tag.attributes.empty() && PushColor(tag.value);
        if (tag.name == "sprite") return AddSprite(tag);
        if (tag.name == "br") {
            if (!tag.Bare()) return false;
            AddRun(RichTextRun::Kind::LineBreak);
            return true;
        }
        if (tag.name == "indent") {
            std::optional<float> indent = ParseLength(tag.value, settings_.width);
            // The checks run left to right, so the run is added only once the tag is known to be
            // valid.
            return tag.attributes.empty() && indent && AddIndent(*indent);
        }
        return false;
    }

    bool PushSize(const std::optional<std::string>& value) {
        std::optional<float> size = ParseLength(value, settings_.fontSize);
        if (!size) return false;
        sizes_.push_back(*size);
        return true;
    }

    bool PushColor(const std::optional<std::string>& value) {
        Color color;
        // The value must begin with '#', whatever other forms TryParseHtml may accept.
        if (!value || value->empty() || value->front() != '#' ||
            !Color::TryParseHtml(value->c_str(), color))
            return false;
        colors_.push_back(color);
        return true;
    }

    bool AddSprite(const Tag& tag) {
        // Either an index as the value or a single name attribute; a tag with both is refused and
        // stays in the text.
        if (tag.value && tag.attributes.empty()) {
            std::optional<int> index = ParseNumber<int>(*tag.value);
            if (!index || *index < 0) return false;
            AddRun(RichTextRun::Kind::Sprite).spriteIndex = *index;
            return true;
        }
        if (tag.value || tag.attributes.size() != 1 || tag.attributes[0].first != "name" ||
            tag.attributes[0].second.empty())
            return false;
        AddRun(RichTextRun::Kind::Sprite).spriteName = tag.attributes[0].second;
        return true;
    }

    bool AddIndent(float indent) {
        AddRun(RichTextRun::Kind::Indent).indent = indent;
        return true;
    }

    const RichTextSettings& settings_;
    std::vector<RichTextRun> runs_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
};

bool IsBreakingBlank(char32_t c) {
    return c == ' ' || c == '\t';
}

bool IsBlank(char32_t c) {
    // These draw nothing but still advance the pen like a glyph. Only a space or a tab offers a
    // place to break, so U+00A0 keeps its neighbours on one line.
    return IsBreakingBlank(c) || c == '\n' || c == '\r' || c == 0xA0 ||
           (c >= 0x2000 && c <= 0x200B) || c == 0x3000 || c == 0xFEFF;
}

// One character to place, with the run it came from.
struct Item {
    const RichTextRun* run;
    char32_t character;
};

// Holds the pen, the current line and the last blank on it. Finish moves the result out, so an
// instance does one layout.
class Layout {
public:
    explicit Layout(const RichTextSettings& settings) : settings_(settings) {}

    TextInfo Run(const std::vector<RichTextRun>& runs) {
        items_ = Flatten(runs);
        for (size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.run->kind == RichTextRun::Kind::Indent) {
                lineStart_ = item.run->indent;
                // Pushes the pen right but never back: with an indent of 20, a pen at 5 moves to
                // 20 and one at 50 stays.
                x_ = std::max(x_, lineStart_);
                continue;
            }
            if (item.character == '\n') {
                // The break is a character of zero width on the line that it ends.
                Place(i, 0);
                NewLine();
                continue;
            }
            if (!Fits(item)) {
                // Copied first, because Wrap ends in NewLine, which clears lastBlank_.
                std::optional<BreakPoint> resume = lastBlank_;
                Wrap();
                if (resume) {
                    // Take "ab cd" at size 10 and width 27: the pen reaches 24 after 'c', and 'd'
                    // would end at 30. 'c' is dropped, i returns to the blank at 2, and the loop
                    // goes on with 'c' on the new line.
                    i = resume->item;  // the loop goes on with the item after that blank
                    continue;
                }
            }
            Place(i, Advance(item));
        }
        return Finish();
    }

private:
    // Where layout resumes when the line breaks at a blank.
    struct BreakPoint {
        size_t item;
        // Kept apart from the item index because indents are items that place no character.
        size_t characterCount;
        // An indent after the blank is met again when layout resumes, so the line start has to go
        // back to its value at the blank.
        float lineStart;
    };

    static std::vector<Item> Flatten(const std::vector<RichTextRun>& runs) {
        std::vector<Item> items;
        for (const RichTextRun& run : runs) {
            switch (run.kind) {
                case RichTextRun::Kind::Text:
                    for (char32_t c : run.text)
                        items.push_back({&run, c});
                    break;
                case RichTextRun::Kind::Sprite:
                    items.push_back({&run, SpriteCharacter});
                    break;
                case RichTextRun::Kind::LineBreak:
                    items.push_back({&run, '\n'});
                    break;
                case RichTextRun::Kind::Indent:
                    items.push_back({&run, 0});
                    break;
            }
        }
        return items;
    }

    static float Advance(const Item& item) {
        bool sprite = item.run->kind == RichTextRun::Kind::Sprite;
        return item.run->size * (sprite ? 1.0f : GlyphAdvance);
    }

    bool Fits(const Item& item) const {
        // A blank may hang over the edge of the line.
        if (!settings_.wordWrap || settings_.width <= 0 || IsBreakingBlank(item.character))
            return true;
        // The first character of a line is always accepted; otherwise one wider than the line
        // would leave an empty line before it. The small margin absorbs rounding from summed
        // advances.
        return info_.characterInfo.size() == lineFirstCharacter_ ||
               x_ + Advance(item) <= settings_.width + 1e-3f;
    }

    // Ends the line: after its last blank when it has one (what followed is dropped, to be
    // laid out again), otherwise where it is.
    void Wrap() {
        if (lastBlank_) {
            info_.characterInfo.resize(lastBlank_->characterCount);
            lineStart_ = lastBlank_->lineStart;
        }
        NewLine();
    }

    void NewLine() {
        ++line_;
        x_ = lineStart_;
        // Must follow the resize in Wrap, since it marks where the new line's characters begin.
        lineFirstCharacter_ = info_.characterInfo.size();
        lastBlank_.reset();
    }

    void Place(size_t index, float advance) {
        const Item& item = items_[index];
        const RichTextRun& run = *item.run;
        CharacterInfo& c = info_.characterInfo.emplace_back();
        c.character = item.character;
        c.isVisible = !IsBlank(item.character);
        c.materialReferenceIndex = run.kind == RichTextRun::Kind::Sprite ? 1 : 0;
        c.lineNumber = line_;
        c.spriteIndex = run.spriteIndex;
        c.spriteName = run.spriteName;
        c.pointSize = run.size;
        c.color = run.color;
        // At font size 36 the baselines are -28.8, -72 and so on; the run's own size plays no
        // part, so a larger run does not push lines apart.
        c.baseLine = -(static_cast<float>(line_) * LineSpacing + Ascent) * settings_.fontSize;
        float bottom = c.baseLine - Descent * run.size, top = c.baseLine + Ascent * run.size;
        c.bottomLeft = {x_, bottom, 0};
        c.topLeft = {x_, top, 0};
        c.topRight = {x_ + advance, top, 0};
        c.bottomRight = {x_ + advance, bottom, 0};
        x_ += advance;
        c.xAdvance = x_;
        if (IsBreakingBlank(item.character)) {
            // The count already includes the blank, so it stays at the end of the broken line.
            lastBlank_ = BreakPoint{index, info_.characterInfo.size(), lineStart_};
        }
    }

    TextInfo Finish() {
        int vertices[2] = {0, 0};
        bool any = false;
        for (CharacterInfo& c : info_.characterInfo) {
            if (!c.isVisible) continue;
            // Each material counts its own vertices: a glyph, a sprite and a glyph get 0, 0 and 4.
            c.vertexIndex = vertices[c.materialReferenceIndex];
            vertices[c.materialReferenceIndex] += 4;
            auto& mesh = info_.meshInfo[c.materialReferenceIndex].vertices;
            mesh.insert(mesh.end(), {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight});
            // The first quad replaces the initial bounds, which would otherwise pull the origin
            // into the box.
            if (!any) info_.textBounds.SetMinMax(c.bottomLeft, c.topRight);
            info_.textBounds.Encapsulate(c.bottomLeft);
            info_.textBounds.Encapsulate(c.topRight);
            any = true;
        }
        info_.characterCount = static_cast<int>(info_.characterInfo.size());
        // Tests the placed characters, so a text made of indents alone has 0 lines.
        info_.lineCount = info_.characterInfo.empty() ? 0 : line_ + 1;
        return std::move(info_);
    }

    const RichTextSettings& settings_;
    std::vector<Item> items_;
    TextInfo info_;
    int line_ = 0;
    float x_ = 0;
    float lineStart_ = 0;
    size_t lineFirstCharacter_ = 0;
    std::optional<BreakPoint> lastBlank_;
};

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text, const RichTextSettings& settings) {
    return Parser(settings).Parse(text);
}

TextInfo LayoutRichText(const std::vector<RichTextRun>& runs, const RichTextSettings& settings) {
    return Layout(settings).Run(runs);
}

TextInfo GenerateTextInfo(std::string_view text, const RichTextSettings& settings) {
    // Both stages need the same settings: parsing resolves percentages against the width, and
    // layout wraps at it.
    return LayoutRichText(ParseRichText(text, settings), settings);
}

}  // namespace engine
