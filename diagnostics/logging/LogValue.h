#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Brightforge::Logging {

class LogValue;

struct LogProperty;

// A structure: named properties in order, with an optional type tag ("Exception").
// `text`, when present, is how the value reads when it is captured without destructuring
// (the "@" hint); a structure without text is captured as the structure either way.
struct LogStructure {
    std::string typeTag;
    std::vector<LogProperty> properties;
    std::optional<std::string> text;

    friend bool operator==(const LogStructure&, const LogStructure&) = default;
};

// A scalar that reads as a bare word: an enumeration's name, a point in time. It is written
// as its text, never in quotes (unlike a string); as JSON it is a string.
struct LogName {
    std::string text;

    friend bool operator==(const LogName&, const LogName&) = default;
};

// A log argument or event property: null, bool, signed or unsigned integer, double,
// string, name, sequence or structure. Values are plain data: a string is never parsed as a
// template.
class LogValue {
public:
    using Sequence = std::vector<LogValue>;
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double,
                                 std::string, LogName, Sequence, LogStructure>;

    // Defined after LogProperty: a constructor needs the variant's destructor, and so
    // LogProperty complete.
    LogValue();
    LogValue(std::nullptr_t);
    LogValue(bool b);
    LogValue(char c);
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        LogValue(T v);
    LogValue(float v);
    LogValue(double v);
    LogValue(const char* s);
    LogValue(std::string_view s);
    LogValue(std::string s);
    LogValue(LogName n);
    LogValue(Sequence items);
    LogValue(LogStructure s);

    const Variant& Get() const { return value_; }
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&value_);
    }
    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
    bool IsStructured() const {
        return std::holds_alternative<Sequence>(value_) ||
               std::holds_alternative<LogStructure>(value_);
    }

    // The value as JSON. Non-finite doubles become the strings "NaN", "Infinity",
    // "-Infinity"; a structure's type tag, when set, leads as "$type".
    nlohmann::ordered_json ToJson() const;

    friend bool operator==(const LogValue&, const LogValue&) = default;

private:
    Variant value_;
};

struct LogProperty {
    std::string name;
    LogValue value;

    friend bool operator==(const LogProperty&, const LogProperty&) = default;
};

inline LogValue::LogValue() : value_(nullptr) {}
inline LogValue::LogValue(std::nullptr_t) : value_(nullptr) {}
inline LogValue::LogValue(bool b) : value_(b) {}
inline LogValue::LogValue(char c) : value_(std::string(1, c)) {}
template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> &&
         !std::is_same_v<T, char>) LogValue::LogValue(T v) {
    if constexpr (std::is_signed_v<T>)
        value_ = static_cast<std::int64_t>(v);
    else
        value_ = static_cast<std::uint64_t>(v);
}
inline LogValue::LogValue(float v) : value_(static_cast<double>(v)) {}
inline LogValue::LogValue(double v) : value_(v) {}
inline LogValue::LogValue(const char* s) : value_(s ? Variant(std::string(s)) : Variant(nullptr)) {}
inline LogValue::LogValue(std::string_view s) : value_(std::string(s)) {}
inline LogValue::LogValue(std::string s) : value_(std::move(s)) {}
inline LogValue::LogValue(LogName n) : value_(std::move(n)) {}
inline LogValue::LogValue(Sequence items) : value_(std::move(items)) {}
inline LogValue::LogValue(LogStructure s) : value_(std::move(s)) {}

// The first property of that name, or null.
const LogValue* FindProperty(std::span<const LogProperty> properties, std::string_view name);

// How a captured value is kept: as given, with every structure as its structure
// ("@"), or as its rendered text ("$").
enum class Capture { Default, Destructure, Stringify };

LogValue CaptureValue(const LogValue& value, Capture mode);

// How a value is written: `literal` writes top-level strings without quotes; `json`
// writes sequences and structures as JSON.
struct ValueFormat {
    bool literal = false;
    bool json = false;

    // "l" and "j" in any order; other characters are ignored.
    static ValueFormat Parse(std::string_view format);
};

// Text forms: null, true/false, shortest round-trip numbers ("NaN", "Infinity"), strings in
// double quotes with inner quotes as \", names bare, sequences as [a, b], structures as
// Tag { Name: value, ... }. Never throws on content (invalid UTF-8 becomes U+FFFD in JSON).
void RenderValue(const LogValue& value, ValueFormat format, std::string& out);
std::string RenderValue(const LogValue& value, ValueFormat format = {});

}  // namespace Brightforge::Logging
