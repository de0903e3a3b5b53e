#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encoding of UTF-8 text. Unreserved characters (A-Z a-z 0-9 - . _ ~) stay as they
// are; every other byte becomes %XX with upper-case hexadecimal digits.

// A space becomes "%20".
std::string EscapeDataString(std::string_view text);
// Form encoding: a space becomes "+" (and a "+" of the text "%2B").
std::string EscapeURL(std::string_view text);

// Decodes every %XX (hexadecimal in either case); a "%" not followed by two hexadecimal
// digits stays as it is.
std::string UnescapeDataString(std::string_view text);
// As UnescapeDataString, and a "+" becomes a space.
std::string UnescapeURL(std::string_view text);

}  // namespace engine
