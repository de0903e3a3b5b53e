#include "engine/core/Json.h"

namespace engine {

JsonReader::JsonReader(const Json& value, std::string file, std::string path)
    : JsonReader(&value, std::make_shared<std::string>(std::move(file)), std::move(path),
                 std::make_shared<int>(0)) {}

JsonReader::JsonReader(const Json* value, std::shared_ptr<std::string> file, std::string path,
                       std::shared_ptr<int> errors)
    : value_(value), file_(std::move(file)), path_(std::move(path)), errors_(std::move(errors)) {}

bool JsonReader::Has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

JsonReader JsonReader::operator[](std::string_view key) const {
    static const Json null;
    const Json* child = Has(key) ? &(*value_)[std::string(key)] : &null;
    return JsonReader(child, file_, path_ + "." + std::string(key), errors_);
}

JsonReader JsonReader::At(std::size_t index) const {
    static const Json null;
    const Json* child = value_->is_array() && index < value_->size() ? &(*value_)[index] : &null;
    return JsonReader(child, file_, path_ + "[" + std::to_string(index) + "]", errors_);
}

std::vector<JsonReader> JsonReader::Elements() const {
    std::vector<JsonReader> out;
    if (!value_->is_array()) {
        Error("an array", std::string("found ") + value_->type_name());
        return out;
    }
    for (std::size_t i = 0; i < value_->size(); ++i)
        out.push_back(At(i));
    return out;
}

void JsonReader::Error(std::string_view expected, std::string_view detail) const {
    ++*errors_;
    std::string message = *file_ + ": " + path_ + ": expected " + std::string(expected);
    if (!detail.empty()) message += " (" + std::string(detail) + ")";
    Debug::LogError(message);
}

std::optional<Json> ParseJson(std::string_view text, std::string_view file) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        Debug::LogError(std::string(file) + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
