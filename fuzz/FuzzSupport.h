#pragma once

// Helpers shared by the harnesses: the input as text, and a JSON reader over it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Json.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Runs `read` on the input when it is JSON.
inline void WithJson(const std::uint8_t* data, std::size_t size,
                     const std::function<void(const engine::JsonReader&)>& read) {
    auto document = engine::TryParseJson(Text(data, size));
    if (document) read(engine::JsonReader(*document, "Fuzz.json"));
}

// Stops the run with a report when a property the harness checks does not hold.
inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace fuzz
