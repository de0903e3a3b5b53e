#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "diagnostics/logging/LogValue.h"

namespace Brightforge::Logging {

// A placeholder: "{" [ "@" | "$" ] name [ "," [ "-" ] width ] [ ":" format ] "}".
// A name is ASCII letters, digits and underscores not starting with a digit, or digits only
// (a positional placeholder).
struct PropertyToken {
    std::string name;
    std::string rawText;  // the placeholder as written, rendered when it has no value
    Capture capture = Capture::Default;
    std::string format;
    int width = 0;           // 0: no alignment
    bool leftAlign = false;  // "-": pad on the right
    std::optional<std::size_t> position;

    // Pads `text` to the token's width.
    void Align(std::string_view text, std::string& out) const;
};

struct TextToken {
    std::string text;  // with "{{" and "}}" already unescaped
};

using TemplateToken = std::variant<TextToken, PropertyToken>;

// A parsed message template. Parsing never fails: anything that is not a well-formed
// placeholder (an unclosed "{", a bad name, width or format) is kept as literal text, and
// a lone "}" is text.
class MessageTemplate {
public:
    MessageTemplate() = default;
    static MessageTemplate Parse(std::string_view text);

    const std::string& Text() const { return text_; }
    const std::vector<TemplateToken>& Tokens() const { return tokens_; }
    // True when every placeholder is positional ("{0}"); such templates bind by number.
    bool IsPositional() const { return positional_; }

    // Binds values to placeholders. Named templates bind by order of first appearance of
    // each distinct name; positional ones by number. A placeholder without a value gets no
    // property; values left over are kept as properties "__<index>".
    std::vector<LogProperty> Bind(std::span<const LogValue> values) const;

    // Writes the text with each placeholder's value; placeholders without a property are
    // written as they stand. `format` applies to every value, together with each
    // placeholder's own format.
    void Render(std::span<const LogProperty> properties, ValueFormat format,
                std::string& out) const;

private:
    std::string text_;
    std::vector<TemplateToken> tokens_;
    bool positional_ = false;
};

// Doubles every brace so that `text` renders as itself when used as template text.
std::string EscapeTemplateText(std::string_view text);

}  // namespace Brightforge::Logging
