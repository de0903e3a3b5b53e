/*
 * Percent-encodes and decodes text byte by byte; the public functions differ only in direction and
 * in whether a space is exchanged for "+". Decoding is a single pass whose output is not decoded
 * again: "%2541" gives "%41".
 */
#include "engine/text/Url.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Escape(std::string_view text, bool spaceAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: a negative char would make c >> 4 a negative index into kHex.
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ' && spaceAsPlus) {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string Unescape(std::string_view text, bool plusAsSpace) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' && plusAsSpace) {
            out += ' ';
            continue;
        }
        // Both digits must lie inside the text, so a final "%4" is kept. After a failed match only
        // the "%" is copied, and the scan goes on with the next character.
        int high = c == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low < 0) {
            out += c;
            continue;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

}  // namespace

std::string EscapeDataString(std::string_view text) {
    return Escape(text, false);
}
std::string EscapeURL(std::string_view text) {
    return Escape(text, true);
}
std::string UnescapeDataString(std::string_view text) {
    return Unescape(text, false);
}
std::string UnescapeURL(std::string_view text) {
    return Unescape(text, true);
}

}  // namespace engine
