#pragma once

#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

// Conversions between saved member values and the save document's JSON. Floats are written
// in their shortest round-trip form (0.1f as 0.1, 1.0f as 1.0); enumerations as integers;
// lists as arrays; an empty optional (a null list) and a null shared pointer as null, a
// shared pointer otherwise as its target. Other types go through their
// nlohmann to_json/from_json. Reading throws std::runtime_error on a value that does not
// convert, naming what was expected.
namespace SaveValue {

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

inline engine::Json FloatToJson(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, result.ptr, shortest);
    return shortest;
}

template <typename T>
engine::Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<long long>(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : engine::Json(nullptr);
    } else if constexpr (IsSharedPtr<T>::value) {
        return value ? ToJson(*value) : engine::Json(nullptr);
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        engine::Json array = engine::Json::array();
        for (const auto& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        return engine::Json(value);
    }
}

template <typename T>
void FromJson(const engine::Json& json, T& out) {
    auto fail = [&](const char* expected) {
        throw std::runtime_error(std::string("expected ") + expected + ", found " + json.dump());
    };
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            typename T::value_type inner{};
            FromJson(json, inner);
            out = std::move(inner);
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        if (json.is_null()) {
            out.reset();
        } else {
            auto inner = std::make_shared<typename T::element_type>();
            FromJson(json, *inner);
            out = std::move(inner);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) fail("a boolean");
        out = json.get<bool>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        if (!json.is_number_integer()) fail("an integer");
        out = static_cast<T>(json.get<long long>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) fail("a number");
        out = static_cast<T>(json.get<double>());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null())
            out.clear();
        else if (!json.is_string())
            fail("a string");
        else
            out = json.get<std::string>();
    } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
        if (!json.is_array()) fail("an array");
        T list;
        for (const auto& element : json) {
            typename T::value_type item{};
            FromJson(element, item);
            list.push_back(std::move(item));
        }
        out = std::move(list);
    } else {
        try {
            out = json.get<T>();
        } catch (const std::exception& e) {
            throw std::runtime_error(e.what());
        }
    }
}

}  // namespace SaveValue
