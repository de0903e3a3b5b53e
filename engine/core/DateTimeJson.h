#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace engine {

// A DateTime is a JSON string holding its round-trip text, so its kind survives a save.
inline void to_json(nlohmann::json& j, const DateTime& value) {
    j = value.ToIsoString();
}

// Throws nlohmann::json::type_error for a non-string and other_error for a text that is not a
// round-trip date-time, so a reader's usual JSON error handling covers both.
inline void from_json(const nlohmann::json& j, DateTime& value) {
    auto parsed = DateTime::ParseIso(j.get_ref<const std::string&>());
    if (!parsed)
        throw nlohmann::json::other_error::create(
            501, "\"" + j.get<std::string>() + "\" is not a round-trip date-time", &j);
    value = *parsed;
}

}  // namespace engine
