/*
 * Splits dotted version text into a list of numbers, joins such a list back into text, and orders
 * two lists. Parse is all or nothing: one bad component or a wrong count yields nullopt. The cap
 * of four components it enforces is what lets operator< stop at index 4.
 */
#include "framework/save/Version.h"

#include <charconv>
#include <limits>

std::optional<Version> Version::Parse(std::string_view text) {
    Version v;
    while (true) {
        auto dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        long long value = -1;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Digits only: from_chars would take "-0" for zero.
        if (part.empty() || part[0] < '0' || part[0] > '9' || error != std::errc() ||
            end != part.data() + part.size() || value < 0 ||
            value > std::numeric_limits<int>::max())
            return std::nullopt;
        // The value was read as a long long and range-checked, so this cast loses nothing:
        // 2147483648 is refused, not wrapped.
        v.components.push_back(static_cast<int>(value));
        if (dot == std::string_view::npos) break;
        text = text.substr(dot + 1);
    }
    if (v.components.size() < 2 || v.components.size() > 4) return std::nullopt;
    return v;
}

std::string Version::ToString() const {
    std::string text;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i) text += '.';
        text += std::to_string(components[i]);
    }
    return text;
}

bool operator<(const Version& a, const Version& b) {
    for (size_t i = 0; i < 4; ++i) {
        bool hasA = i < a.components.size(), hasB = i < b.components.size();
        if (!hasA && !hasB) return false;
        // Earlier components are equal and one list has run out, so the shorter one is smaller:
        // 1.2 against 1.2.0 returns true at i = 2.
        if (hasA != hasB) return !hasA;
        if (a.components[i] != b.components[i]) return a.components[i] < b.components[i];
    }
    return false;
}
