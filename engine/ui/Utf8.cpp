/*
 * Converts between UTF-8 bytes and code points. Bad input never stops a conversion in either
 * direction: it becomes U+FFFD and the loop goes on.
 */
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

void Append(std::string& out, char32_t cp) {
    auto byte = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        byte(cp);
    } else if (cp < 0x800) {
        byte(0xC0 | (cp >> 6));
        byte(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        byte(0xE0 | (cp >> 12));
        byte(0x80 | ((cp >> 6) & 0x3F));
        byte(0x80 | (cp & 0x3F));
    } else {
        byte(0xF0 | (cp >> 18));
        byte(0x80 | ((cp >> 12) & 0x3F));
        byte(0x80 | ((cp >> 6) & 0x3F));
        byte(0x80 | (cp & 0x3F));
    }
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t extra;
    // `least` is the smallest value that needs this many bytes; a smaller result is an overlong
    // form and is refused below.
    char32_t cp, least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07u, least = 0x10000;
    } else {
        ++i;
        return ReplacementCharacter;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
        // A sequence that is cut short skips only its lead byte, so the byte that broke it is read
        // afresh as a possible lead.
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            ++i;
            return ReplacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC.
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    }
    // A complete sequence is consumed whole even if its value is refused: C0 80 gives one U+FFFD
    // for two bytes.
    i += extra + 1;
    bool valid = cp >= least && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return valid ? cp : ReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();)
        out.push_back(DecodeUtf8(text, i));
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text)
        Append(out, cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ? ReplacementCharacter : cp);
    return out;
}

}  // namespace engine
