#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using Json = nlohmann::ordered_json;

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
    bool ok;
    if constexpr (std::is_same_v<T, bool>)
        ok = v.is_boolean();
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        ok = v.is_number_integer() ||
             (v.is_number_float() && v.get<double>() == static_cast<double>(v.get<long long>()));
    else if constexpr (std::is_floating_point_v<T>)
        ok = v.is_number();
    else if constexpr (std::is_convertible_v<std::string, T>)
        ok = v.is_string();
    else
        ok = true;
    if (ok) {
        try {
            if constexpr (std::is_enum_v<T>)
                out = static_cast<T>(v.get<long long>());
            else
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

// Parses JSON text; on failure logs "<file>: <what went wrong>" and returns nothing.
std::optional<Json> ParseJson(std::string_view text, std::string_view file);

}  // namespace engine
