#include "diagnostics/logging/MessageTemplate.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Brightforge::Logging {
namespace {

constexpr std::size_t kMaxWidthDigits = 4;

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

template <typename N>
bool ParseNumber(std::string_view digits, N& out) {
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit)) return false;
    auto result = std::from_chars(digits.data(), digits.data() + digits.size(), out);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

bool ParseName(std::string_view name, PropertyToken& token) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameChar)) return false;
    token.name = std::string(name);
    if (!IsDigit(name.front())) return true;
    std::size_t position = 0;
    if (!ParseNumber(name, position)) return false;
    token.position = position;
    return true;
}

bool ParseWidth(std::string_view text, PropertyToken& token) {
    if (!text.empty() && text.front() == '-') {
        token.leftAlign = true;
        text.remove_prefix(1);
    }
    return text.size() <= kMaxWidthDigits && ParseNumber(text, token.width);
}

// `inner` is the text between the braces.
std::optional<PropertyToken> ParsePlaceholder(std::string_view inner) {
    PropertyToken token;
    if (!inner.empty() && (inner.front() == '@' || inner.front() == '$')) {
        token.capture = inner.front() == '@' ? Capture::Destructure : Capture::Stringify;
        inner.remove_prefix(1);
    }
    std::size_t colon = inner.find(':');
    std::string_view head = inner.substr(0, colon);
    if (colon != std::string_view::npos) {
        token.format = std::string(inner.substr(colon + 1));
        if (token.format.empty()) return std::nullopt;
    }
    std::size_t comma = head.find(',');
    if (!ParseName(head.substr(0, comma), token)) return std::nullopt;
    if (comma != std::string_view::npos && !ParseWidth(head.substr(comma + 1), token))
        return std::nullopt;
    return token;
}

std::size_t CodePoints(std::string_view text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

std::string ExtraName(std::size_t index) {
    return "__" + std::to_string(index);
}

}  // namespace

void PropertyToken::Align(std::string_view text, std::string& out) const {
    std::size_t length = CodePoints(text);
    std::size_t pad = length < static_cast<std::size_t>(width) ? width - length : 0;
    if (!leftAlign) out.append(pad, ' ');
    out += text;
    if (leftAlign) out.append(pad, ' ');
}

MessageTemplate MessageTemplate::Parse(std::string_view s) {
    MessageTemplate result;
    result.text_ = std::string(s);
    std::string text;
    auto flush = [&] {
        if (!text.empty()) result.tokens_.emplace_back(TextToken{std::move(text)});
        text.clear();
    };
    std::size_t i = 0;
    while (i < s.size()) {
        char c = s[i];
        bool doubled = i + 1 < s.size() && s[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            text += c;
            i += 2;
        } else if (c == '{') {
            std::size_t end = s.find_first_of("{}", i + 1);
            if (end == std::string_view::npos || s[end] == '{') {
                end = std::min(end, s.size());
                text.append(s.substr(i, end - i));
                i = end;
                continue;
            }
            std::string_view raw = s.substr(i, end - i + 1);
            auto token = ParsePlaceholder(raw.substr(1, raw.size() - 2));
            if (token) {
                flush();
                token->rawText = std::string(raw);
                result.tokens_.emplace_back(std::move(*token));
            } else {
                text.append(raw);
            }
            i = end + 1;
        } else {
            text += c;
            ++i;
        }
    }
    flush();
    bool anyProperty = false, allPositional = true;
    for (const auto& t : result.tokens_) {
        if (auto* p = std::get_if<PropertyToken>(&t)) {
            anyProperty = true;
            allPositional = allPositional && p->position.has_value();
        }
    }
    result.positional_ = anyProperty && allPositional;
    return result;
}

std::vector<LogProperty> MessageTemplate::Bind(std::span<const LogValue> values) const {
    std::vector<LogProperty> properties;
    std::vector<bool> used(values.size(), false);
    std::size_t next = 0;
    for (const auto& t : tokens_) {
        auto* p = std::get_if<PropertyToken>(&t);
        if (!p || FindProperty(properties, p->name)) continue;
        std::size_t index = positional_ ? *p->position : next;
        if (index >= values.size()) continue;
        properties.push_back({p->name, CaptureValue(values[index], p->capture)});
        used[index] = true;
        ++next;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!used[i])
            properties.push_back({ExtraName(i), CaptureValue(values[i], Capture::Default)});
    return properties;
}

void MessageTemplate::Render(std::span<const LogProperty> properties, ValueFormat format,
                             std::string& out) const {
    std::string aligned;
    for (const auto& t : tokens_) {
        if (auto* text = std::get_if<TextToken>(&t)) {
            out += text->text;
            continue;
        }
        const auto& p = std::get<PropertyToken>(t);
        const LogValue* value = FindProperty(properties, p.name);
        if (!value) {
            out += p.rawText;
            continue;
        }
        ValueFormat own = ValueFormat::Parse(p.format);
        ValueFormat combined{format.literal || own.literal, format.json || own.json};
        if (p.width == 0) {
            RenderValue(*value, combined, out);
            continue;
        }
        aligned.clear();
        RenderValue(*value, combined, aligned);
        p.Align(aligned, out);
    }
}

std::string EscapeTemplateText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (char c : text) {
        escaped += c;
        if (c == '{' || c == '}') escaped += c;
    }
    return escaped;
}

}  // namespace Brightforge::Logging
