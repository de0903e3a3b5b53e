/*
 * Creates, parses, prints and hashes 16-byte identifiers. Parsing and printing use the same byte
 * order, first digit pair in byte 0, so text from ToString parses back to an equal value.
 */
#include "engine/core/Guid.h"

#include <random>

namespace engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsHyphenPosition(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

Guid Guid::NewGuid() {
    thread_local std::random_device device;
    Bytes bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        std::uint32_t word = device();
        for (std::size_t k = 0; k < 4; ++k)
            bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    // Only the top bits are replaced and the rest stay random: 0xAB in byte 6 becomes 0x4B, and
    // 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return Guid(bytes);
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}')
        text = text.substr(1, text.size() - 2);
    // Length alone picks the form. In the 32-digit form a hyphen is no hex digit and fails below.
    bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) return std::nullopt;
    Bytes bytes{};
    std::size_t digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (hyphenated && IsHyphenPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        // An even digit fills the high half and an odd one the low half: "a7" gives 0xA0, then
        // 0xA7. Both forms hold exactly 32 digits, so the index stays below 16.
        bytes[digit / 2] = static_cast<std::uint8_t>(bytes[digit / 2] | (v << (digit % 2 ? 0 : 4)));
        ++digit;
    }
    return Guid(bytes);
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        // Bytes 4, 6, 8 and 10 start at text positions 8, 13, 18 and 23 once earlier hyphens are
        // counted, matching IsHyphenPosition.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes_[i] >> 4];
        text += kHex[bytes_[i] & 0x0F];
    }
    return text;
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& g) const noexcept {
    // FNV-1a over the bytes.
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : g.bytes())
        h = (h ^ b) * 1099511628211ull;
    return static_cast<std::size_t>(h);
}
