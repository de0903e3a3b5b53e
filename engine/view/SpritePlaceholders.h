#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/view/Font.h"

namespace engine {

// Stand-in pictures for sprites that have no image: a rounded square in a colour derived
// from the name, with the name's initials in white.
class SpritePlaceholders {
public:
    explicit SpritePlaceholders(Font& font) : font_(font) {}
    ~SpritePlaceholders();
    SpritePlaceholders(const SpritePlaceholders&) = delete;
    SpritePlaceholders& operator=(const SpritePlaceholders&) = delete;

    // The GL texture for the name, made on first use.
    unsigned Get(const std::string& name);

    // The colour of a name's placeholder (equal names, equal colours).
    static Color ColorOf(std::string_view name);
    // Up to two capital letters: the first letters of the name's first two words (words
    // split at blanks, '_', '-', '.', '/' and lower-to-upper case changes).
    static std::string Initials(std::string_view name);
    // RGBA bytes of a `size` x `size` placeholder, rows from the bottom.
    static void Paint(std::string_view name, Font& font, int size, std::vector<std::uint8_t>& out);

    static constexpr int kSize = 64;

private:
    Font& font_;
    std::map<std::string, unsigned, std::less<>> textures_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
