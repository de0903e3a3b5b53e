#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"

// Conversions between saved member values and the save document's JSON. Floats are written
// in their shortest round-trip form (0.1f as 0.1, 1.0f as 1.0), also inside nested records
// (through `FloatToJson`); a float or double that is not finite as the texts "NaN",
// "Infinity" and "-Infinity", read back as such. Enumerations as integers; lists as arrays; an
// empty optional (a null list) and a null shared pointer as null, a shared pointer otherwise as
// its target. Other types go through their nlohmann to_json/from_json. Reading throws
// std::runtime_error on a value that does not convert, naming what was expected: a number out
// of the member's range (an int given 4294967301, a float given 1e300) does not convert.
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

// "NaN", "Infinity" or "-Infinity" for a value that is not finite; nothing otherwise.
inline const char* NonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return nullptr;
}

inline engine::Json FloatToJson(float value) {
    if (const char* text = NonFiniteText(value)) return text;
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    std::from_chars(buffer, result.ptr, shortest);
    return shortest;
}

inline engine::Json DoubleToJson(double value) {
    if (const char* text = NonFiniteText(value)) return text;
    return value;
}

// A saved floating-point value: a number, or one of the texts of NonFiniteText.
inline std::optional<double> NumberOf(const engine::Json& json) {
    if (json.is_number()) return json.get<double>();
    if (!json.is_string()) return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Gives every number of a nested record that is exactly a float the float's shortest form,
// as a float member has.
inline void ShortenFloats(engine::Json& json) {
    if (json.is_structured()) {
        for (auto& element : json)
            ShortenFloats(element);
    } else if (json.is_number_float()) {
        double value = json.get<double>();
        if (std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max() &&
            static_cast<double>(static_cast<float>(value)) == value)
            json = FloatToJson(static_cast<float>(value));
    }
}

template <typename T>
engine::Json ToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return FloatToJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return DoubleToJson(static_cast<double>(value));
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
        engine::Json json(value);
        ShortenFloats(json);
        return json;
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
        using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                    std::type_identity<T>>::type;
        auto value = engine::JsonIntegerIn<Integer>(json);
        if (!value) fail(("an integer " + engine::IntegerRangeText<Integer>()).c_str());
        out = static_cast<T>(*value);
    } else if constexpr (std::is_same_v<T, float>) {
        auto value = NumberOf(json);
        if (!value) fail("a number");
        auto single = std::isfinite(*value) ? engine::FloatIn(*value)
                                            : std::optional(static_cast<float>(*value));
        if (!single) fail("a number within the range of a float");
        out = *single;
    } else if constexpr (std::is_floating_point_v<T>) {
        auto value = NumberOf(json);
        if (!value) fail("a number");
        out = static_cast<T>(*value);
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
