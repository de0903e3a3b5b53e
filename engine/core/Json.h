#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

// The integer `v` holds when it is a JSON integer within the range of `T`.
template <typename T>
std::optional<T> JsonIntegerIn(const Json& v) {
    static_assert(std::is_integral_v<T>);
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (std::in_range<T>(u)) return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (std::in_range<T>(i)) return static_cast<T>(i);
    }
    return std::nullopt;
}

// "from <min> to <max>" for the integers of `T`.
template <typename T>
std::string IntegerRangeText() {
    return "from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
           std::to_string(std::numeric_limits<T>::max());
}

// `value` as a float when it is finite and rounds to a finite float.
inline std::optional<float> FloatIn(double value) {
    // Doubles from here on round to infinity.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    if (!std::isfinite(value) || std::fabs(value) >= kLimit) return std::nullopt;
    return static_cast<float>(value);
}

// Reads a JSON document with errors that name the file, the path inside it and what was
// expected. Reads never throw; a failed read logs one error, leaves the target untouched and
// counts in `ErrorCount()` of the reader it came from (shared with its children).
class JsonReader {
public:
    JsonReader(const Json& value, std::string file, std::string path = "$");

    const Json& value() const { return *value_; }
    const std::string& file() const { return *file_; }
    const std::string& path() const { return path_; }

    bool IsObject() const { return value_->is_object(); }
    bool IsArray() const { return value_->is_array(); }
    bool IsNull() const { return value_->is_null(); }
    bool Has(std::string_view key) const;
    std::size_t size() const { return value_->size(); }

    // Child reader of a member or an element. A missing member reads as null.
    JsonReader operator[](std::string_view key) const;
    JsonReader At(std::size_t index) const;
    std::vector<JsonReader> Elements() const;

    // Reads a member into `out`. Missing members are an error only when `required`.
    template <typename T>
    bool Read(std::string_view key, T& out, bool required = true) const;
    // Converts this value itself.
    template <typename T>
    bool Get(T& out) const;

    // Logs "<file>: <path>: expected <what>" (plus `detail`) and counts the error.
    void Error(std::string_view expected, std::string_view detail = {}) const;
    int ErrorCount() const { return *errors_; }

private:
    JsonReader(const Json* value, std::shared_ptr<std::string> file, std::string path,
               std::shared_ptr<int> errors);
    template <typename T>
    static const char* Expected();

    const Json* value_;
    std::shared_ptr<std::string> file_;
    std::string path_;
    std::shared_ptr<int> errors_;
};

template <typename T>
const char* JsonReader::Expected() {
    if constexpr (std::is_same_v<T, bool>)
        return "a boolean";
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return "an integer";
    else if constexpr (std::is_floating_point_v<T>)
        return "a number";
    else if constexpr (std::is_convertible_v<std::string, T>)
        return "a string";
    else
        return "a value of the right shape";
}

template <typename T>
bool JsonReader::Get(T& out) const {
    const Json& v = *value_;
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) return out = v.get<bool>(), true;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                    std::type_identity<T>>::type;
        if (v.is_number()) {
            std::optional<Integer> n = JsonIntegerIn<Integer>(v);
            if (double d = v.is_number_float() ? v.get<double>() : 0.5;
                !n && d == std::trunc(d) && std::fabs(d) < 0x1p63)
                n = JsonIntegerIn<Integer>(Json(static_cast<std::int64_t>(d)));
            if (n) return out = static_cast<T>(*n), true;
            if (v.is_number_integer() || v.get<double>() == std::trunc(v.get<double>())) {
                Error("an integer " + IntegerRangeText<Integer>(), "found " + v.dump());
                return false;
            }
        }
    } else if constexpr (std::is_same_v<T, float>) {
        if (v.is_number()) {
            if (auto f = FloatIn(v.get<double>())) return out = *f, true;
            Error("a number within the range of a float", "found " + v.dump());
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (v.is_number()) return out = v.get<T>(), true;
    } else if constexpr (std::is_convertible_v<std::string, T>) {
        if (v.is_string()) return out = v.get<T>(), true;
    } else {
        try {
            out = v.get<T>();
            return true;
        } catch (const std::exception& e) {
            Error(Expected<T>(), e.what());
            return false;
        }
    }
    Error(Expected<T>(), std::string("found ") + v.type_name());
    return false;
}

template <typename T>
bool JsonReader::Read(std::string_view key, T& out, bool required) const {
    if (!value_->is_object()) {
        Error("an object");
        return false;
    }
    if (!Has(key)) {
        if (required) (*this)[key].Error(Expected<T>(), "member is missing");
        return false;
    }
    return (*this)[key].Get(out);
}

// The deepest nesting of arrays and objects a parsed document may have.
inline constexpr std::size_t kMaxJsonDepth = 64;

// Parses JSON text in time linear in its size (duplicate member names keep the last value in
// the first one's place). Refuses text nested deeper than kMaxJsonDepth and numbers a double
// cannot hold ("1e400"). Never throws; on failure `error` (when given) says what went wrong.
std::optional<Json> TryParseJson(std::string_view text, std::string* error = nullptr);

// TryParseJson that logs "<file>: not valid JSON: <what went wrong>" on failure.
std::optional<Json> ParseJson(std::string_view text, std::string_view file);

}  // namespace engine
