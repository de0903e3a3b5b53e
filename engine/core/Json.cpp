/*
 * Implements the error-reporting reader and the parser that builds the documents it reads. A
 * JsonReader is a pointer into a document plus a path, and child readers share the file name and
 * error counter of the reader they came from. Parsing feeds the library's SAX events to
 * DocumentBuilder, which assembles the tree while enforcing the depth limit. Readers don't own the
 * JSON, so the document must outlive them and keep its nodes in place.
 */
#include "engine/core/Json.h"

#include <unordered_map>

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
    // A missing member yields a reader on this shared null, whose path still names the member, so
    // chained lookups work and a later error points at the right place. Has must come first
    // because the library's const operator[] requires the key to exist.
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
    // The counter is shared, so an error in a child such as "$.items[2]" also shows in the
    // ErrorCount of the root reader.
    ++*errors_;
    std::string message = *file_ + ": " + path_ + ": expected " + std::string(expected);
    if (!detail.empty()) message += " (" + std::string(detail) + ")";
    Debug::LogError(message);
}

namespace {

// Builds the document from the parser's events. Each open object keeps an index of its member
// names, so adding a member costs constant time instead of a search of the ordered members.
class DocumentBuilder {
public:
    explicit DocumentBuilder(Json& root) : root_(root) {}

    bool null() { return Place(Json(nullptr)); }
    bool boolean(bool v) { return Place(Json(v)); }
    bool number_integer(Json::number_integer_t v) { return Place(Json(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return Place(Json(v)); }
    // The parser itself refuses numbers a double cannot hold.
    bool number_float(Json::number_float_t v, const std::string&) { return Place(Json(v)); }
    bool string(std::string& v) { return Place(Json(std::move(v))); }
    bool binary(Json::binary_t&) { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool key(std::string& k) {
        // Held until the value's event arrives, when Add uses it as the member name.
        open_.back().key = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        return Fail(e.what());
    }

    const std::string& error() const { return error_; }

private:
    struct Container {
        // Points into the parent container. It stays valid because values are added only to the
        // innermost open container, so a parent's storage can't grow while a child is open.
        Json* value;
        std::unordered_map<std::string, std::size_t> index;
        std::string key;
    };

    bool Fail(std::string message) {
        // The first message is kept. Returning false tells the parser to stop.
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    Json* Add(Json&& value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Container& top = open_.back();
        if (top.value->is_array()) {
            auto& elements = top.value->get_ref<Json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        auto& members = top.value->get_ref<Json::object_t&>();
        // try_emplace copies the key into the index, with the position the new member will get.
        // The key must still be intact here and is moved out only afterwards.
        auto [at, added] = top.index.try_emplace(top.key, members.size());
        // A repeated name overwrites the value in its old position: {"a":1,"b":2,"a":3} gives a=3,
        // then b=2.
        if (!added) return &(members.begin()[at->second].second = std::move(value));
        // Appends through the underlying vector, because ordered_map's own emplace searches all
        // members for the key first. The index has already ruled out a duplicate.
        static_cast<Json::object_t::Container&>(members).emplace_back(std::move(top.key),
                                                                      std::move(value));
        return &members.back().second;
    }

    bool Place(Json&& value) {
        Add(std::move(value));
        return true;
    }

    bool Open(Json&& container) {
        // Checked before adding, so 64 containers may be open at once and the 65th is refused.
        if (open_.size() >= kMaxJsonDepth)
            return Fail("nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        // Add runs before the push, so the new container is placed in its parent and not in
        // itself.
        open_.push_back({Add(std::move(container)), {}, {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    std::vector<Container> open_;
    std::string error_;
};

}  // namespace

std::optional<Json> TryParseJson(std::string_view text, std::string* error) {
    Json document;
    DocumentBuilder builder(document);
    bool parsed = false;
    // Exceptions thrown while parsing become an ordinary failure here, which keeps the promise not
    // to throw. A partly built document is dropped on either failure path.
    try {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    if (parsed) return document;
    if (error) *error = builder.error().empty() ? "not valid JSON" : builder.error();
    return std::nullopt;
}

std::optional<Json> ParseJson(std::string_view text, std::string_view file) {
    std::string error;
    auto document = TryParseJson(text, &error);
    if (!document) Debug::LogError(std::string(file) + ": not valid JSON: " + error);
    return document;
}

}  // namespace engine
