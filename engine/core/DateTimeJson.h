#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace engine {

// A DateTime is a JSON string holding its round-trip text, so its kind survives a save.
// Works for every nlohmann document type (plain and member-order-keeping).
template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& j, const DateTime& value) {
    j = value.ToIsoString();
}

// Throws nlohmann's type_error for a non-string and other_error for a text that is not a
// round-trip date-time, so a reader's usual JSON error handling covers both.
template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& j, DateTime& value) {
    auto parsed = DateTime::ParseIso(j.template get_ref<const std::string&>());
    if (!parsed)
        throw nlohmann::json::other_error::create(
            501, "\"" + j.template get<std::string>() + "\" is not a round-trip date-time", &j);
    value = *parsed;
}

}  // namespace engine
