#pragma once

#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Strict reads of the members of a saved record. A missing member or a value of another type
// throws nlohmann's own exceptions, which the save store reports as an unreadable save.
namespace Orvo::SavedRecordJson {

template <typename BasicJson>
const BasicJson& Member(const BasicJson& j, std::string_view key) {
    return j.at(std::string(key));
}

template <typename BasicJson>
int Int32(const BasicJson& j, std::string_view key) {
    const BasicJson& v = Member(j, key);
    if (!v.is_number_integer() || v.template get<long long>() < std::numeric_limits<int>::min() ||
        v.template get<long long>() > std::numeric_limits<int>::max())
        throw nlohmann::json::type_error::create(
            302, "\"" + std::string(key) + "\" must be a 32-bit integer, found " + v.dump(), &v);
    return static_cast<int>(v.template get<long long>());
}

template <typename BasicJson>
std::string String(const BasicJson& j, std::string_view key) {
    return Member(j, key).template get<std::string>();
}

template <typename BasicJson>
bool Bool(const BasicJson& j, std::string_view key) {
    return Member(j, key).template get<bool>();
}

}  // namespace Orvo::SavedRecordJson
