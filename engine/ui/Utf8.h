#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Reads the code point at text[i] and moves i past it; a malformed sequence reads as U+FFFD
// and consumes one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& i);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
