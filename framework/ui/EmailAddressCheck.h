#pragma once

#include <string_view>

namespace input_validation {

// Whether `text` (UTF-16 code units) is an e-mail address: a dot-atom or quoted local part,
// '@', then a domain of at least two dot-separated labels with an optional final dot; ASCII
// letters in either case. Runs in one pass over the text (no backtracking).
bool IsEmailAddress(std::u16string_view text);

}  // namespace input_validation
