#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Json.h"

namespace engine::sdk {

// An enumeration value handed to an analytics service: its member name and its number.
struct EnumValue {
    std::string name;
    int value = 0;
    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

using ParamValue = std::variant<std::string, int, bool, float, EnumValue>;

// The parameters of one analytics event, in the order they were added.
using EventParams = std::vector<std::pair<std::string, ParamValue>>;

// Null when `key` is not among the parameters.
const ParamValue* FindParam(const EventParams& params, std::string_view key);
// A JSON object of the parameters in order; enumerations are written by name.
Json ParamsToJson(const EventParams& params);

}  // namespace engine::sdk
