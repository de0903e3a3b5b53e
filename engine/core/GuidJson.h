#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Guid.h"

namespace engine {

// A Guid is a JSON string in its 36-character hyphenated form.
inline void to_json(nlohmann::json& j, const Guid& guid) {
    j = guid.ToString();
}

// Throws nlohmann::json::type_error for a non-string and other_error for a text that is not a
// Guid, so a reader's usual JSON error handling covers both.
inline void from_json(const nlohmann::json& j, Guid& guid) {
    auto parsed = Guid::Parse(j.get_ref<const std::string&>());
    if (!parsed)
        throw nlohmann::json::other_error::create(
            501, "\"" + j.get<std::string>() + "\" is not a GUID", &j);
    guid = *parsed;
}

}  // namespace engine
