/*
 * Reads content libraries from JSON, reporting faults through the reader and deciding item by item
 * what stays. In LibraryReader, Elements hands out array entries, CheckUniqueId reports repeated
 * ids, and Keep turns the errors counted since an item began into a keep or drop decision. The
 * free functions read enums, colours and number pairs, and leave their output untouched on
 * failure.
 */
#include "framework/content/ContentJson.h"

#include <limits>

#include "engine/core/Log.h"

namespace Brightforge::Data {
namespace {

// True tells the caller to stop reading. An absent optional member is no error; an absent required
// one is reported.
bool Missing(const engine::JsonReader& reader, std::string_view key, std::string_view expected,
             bool required) {
    if (reader.Has(key)) return false;
    if (required) reader[key].Error(expected, "member is missing");
    return true;
}

bool ReadNumberPair(const engine::JsonReader& reader, std::string_view key, bool integers,
                    double& x, double& y, bool required) {
    const char* expected = integers ? "an array of two integers" : "an array of two numbers";
    if (Missing(reader, key, expected, required)) return false;
    engine::JsonReader pair = reader[key];
    const engine::Json& v = pair.value();
    // The range is tested as a double, which holds every int exactly, so the cast in
    // ReadVector2Int cannot overflow: 2147483647 passes, 2147483648 is refused. A number written
    // as 2.0 is not an integer here and is refused too.
    auto fits = [&](const engine::Json& n) {
        if (!integers) return n.is_number();
        if (!n.is_number_integer()) return false;
        double d = n.get<double>();
        return d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max();
    };
    // The array and size tests come first, so v[0] and v[1] are touched only when they exist.
    if (!v.is_array() || v.size() != 2 || !fits(v[0]) || !fits(v[1])) {
        pair.Error(expected, "found " + v.dump());
        return false;
    }
    x = v[0].get<double>();
    y = v[1].get<double>();
    return true;
}

}  // namespace

LibraryReader::LibraryReader(const engine::JsonReader& root) : root_(root) {
    if (!root_.IsObject()) root_.Error("an object (a content library)");
}

bool LibraryReader::ok() const {
    // Errors that Keep has charged to items are taken out, so a library with left-out items is
    // still ok. An error outside the items, or failed_, makes it false.
    return !failed_ && root_.ErrorCount() == itemErrors_;
}

std::vector<engine::JsonReader> LibraryReader::Elements(const engine::JsonReader& parent,
                                                        std::string_view key, bool required) const {
    // A parent that is no object was reported where it was read.
    if (!parent.IsObject() || Missing(parent, key, "an array", required)) return {};
    return parent[key].Elements();
}

void LibraryReader::CheckUniqueId(const engine::JsonReader& element, std::string_view itemKind) {
    // An id that is missing or no string is passed over without an error.
    if (!element.Has("id") || !element["id"].value().is_string()) return;
    // Ids are collected per kind, so items of two kinds may share one. The first holder is
    // accepted and the error falls on the later one.
    auto& seen = ids_[std::string(itemKind)];
    if (!seen.insert(element["id"].value().get<std::string>()).second)
        element["id"].Error("an id no other " + std::string(itemKind) + " of the library has");
}

bool LibraryReader::Keep(const engine::JsonReader& element, std::string_view itemKind, Count before,
                         bool read) {
    // Errors already charged to nested items are subtracted, so an inner fault does not drop the
    // outer item. With errors up from 2 to 5 and itemErrors_ up from 0 to 1, own is 3 - 1 = 2.
    int own = (root_.ErrorCount() - before.errors) - (itemErrors_ - before.itemErrors);
    // Charged before any return, because ok() compares this sum with the total.
    itemErrors_ += own;
    if (own == 0 && read) return true;
    // Once an all-or-nothing library has failed, further faulty items are refused without another
    // message.
    if (failed_) return false;
    std::string name;
    // The first of the two spellings that holds a string names the item in the message; with
    // neither, the path alone identifies it.
    for (std::string_view key : {"id", "ID"})
        if (element.Has(key) && element[key].value().is_string()) {
            name = " \"" + element[key].value().get<std::string>() + "\"";
            break;
        }
    if (allOrNothing_) {
        failed_ = true;
        engine::Debug::LogError(element.file() + ": " + element.path() + ": the " +
                                std::string(itemKind) + name +
                                " has a fault, so the library cannot be loaded (none of its "
                                "items may be left out)");
        return false;
    }
    engine::Debug::LogError(element.file() + ": " + element.path() + ": the " +
                            std::string(itemKind) + name + " is left out of the library");
    return false;
}

bool GetEnumIndex(const engine::JsonReader& value, int& index, const std::string_view* names,
                  std::size_t count) {
    if (value.value().is_string()) {
        const auto& text = value.value().get_ref<const std::string&>();
        // The index is the position in the table, so the names must stand in the order of the
        // enum's values, counted from 0. The match is exact; unknown text ends in the same error
        // as a value that is no string.
        for (std::size_t i = 0; i < count; ++i)
            if (names[i] == text) {
                index = static_cast<int>(i);
                return true;
            }
    }
    value.Error(OneOf(names, count), "found " + value.value().dump());
    return false;
}

std::string OneOf(const std::string_view* names, std::size_t count) {
    std::string text = "one of";
    // The names A and B give "one of A, B".
    for (std::size_t i = 0; i < count; ++i)
        text += std::string(i ? ", " : " ") + std::string(names[i]);
    return text;
}

bool ReadColor(const engine::JsonReader& reader, std::string_view key, engine::Color& out,
               bool required) {
    constexpr std::string_view expected = "a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (Missing(reader, key, expected, required)) return false;
    engine::JsonReader value = reader[key];
    // Parsed into a local, so a failed parse cannot leave a half-written colour with the caller.
    engine::Color color;
    if (value.value().is_string() &&
        engine::Color::TryParseHtml(value.value().get_ref<const std::string&>().c_str(), color)) {
        out = color;
        return true;
    }
    value.Error(expected, "found " + value.value().dump());
    return false;
}

bool ReadVector2(const engine::JsonReader& reader, std::string_view key, engine::Vector2& out,
                 bool required) {
    double x = 0, y = 0;
    if (!ReadNumberPair(reader, key, false, x, y, required)) return false;
    out = engine::Vector2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

bool ReadVector2Int(const engine::JsonReader& reader, std::string_view key, engine::Vector2Int& out,
                    bool required) {
    double x = 0, y = 0;
    if (!ReadNumberPair(reader, key, true, x, y, required)) return false;
    out = engine::Vector2Int{static_cast<int>(x), static_cast<int>(y)};
    return true;
}

}  // namespace Brightforge::Data
