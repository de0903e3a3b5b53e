#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Brightforge::Data {

// Reads one library file: its constants record and its item lists. A fault in the file's
// shape or in its constants record makes the whole library unreadable (`ok()` false); a
// fault in one item leaves that item out, with the field's error followed by an error that
// names the item. Every error names the file and the JSON path.
class LibraryReader {
public:
    explicit LibraryReader(const engine::JsonReader& root);

    const engine::JsonReader& root() const { return root_; }
    // False once a fault outside the items was found or `Fail` was called.
    bool ok() const;
    // Marks the library unreadable for a fault already reported elsewhere (a library it
    // refers to could not be loaded). Items are then no longer reported one by one.
    void Fail() { failed_ = true; }
    // A fault in any item makes the whole library unreadable, with one error naming the item
    // (for a library whose saved uses index every item, so none may be left out).
    void AllOrNothing() { allOrNothing_ = true; }

    // Reads the record under `key` with `read(recordReader, record)`. A missing record keeps
    // the construction values.
    template <typename T>
    T Constants(const std::function<void(const engine::JsonReader&, T&)>& read,
                std::string_view key = "constants") const {
        T record{};
        if (root_.Has(key)) {
            engine::JsonReader reader = root_[key];
            if (reader.IsObject())
                read(reader, record);
            else
                reader.Error("an object (the constants record)");
        }
        return record;
    }

    // Reads the array under `key` of `parent`, each element with `read(elementReader)`, which
    // returns the item or null. `itemKind` names an item in messages ("part", "planet"); an
    // item whose "id" an earlier item of that kind in the library has is reported and left out.
    // A missing array is an error when `required` (a fault of the library for a list of the
    // file itself, of the enclosing item for a list inside an item), otherwise empty.
    template <typename T>
    std::vector<std::shared_ptr<T>> Items(
        const engine::JsonReader& parent, std::string_view key, std::string_view itemKind,
        const std::function<std::shared_ptr<T>(const engine::JsonReader&)>& read,
        bool required = true) {
        std::vector<std::shared_ptr<T>> items;
        for (const engine::JsonReader& element : Elements(parent, key, required)) {
            Count before = Snapshot();
            std::shared_ptr<T> item = read(element);
            if (item) CheckUniqueId(element, itemKind);
            if (Keep(element, itemKind, before, item != nullptr)) items.push_back(std::move(item));
        }
        return items;
    }

private:
    struct Count {
        int errors;
        int itemErrors;
    };
    Count Snapshot() const { return {root_.ErrorCount(), itemErrors_}; }
    void CheckUniqueId(const engine::JsonReader& element, std::string_view itemKind);
    std::vector<engine::JsonReader> Elements(const engine::JsonReader& parent, std::string_view key,
                                             bool required) const;
    // Accounts the errors of one item read (those of items nested in it were accounted
    // already); false, with the item's error, when it is left out.
    bool Keep(const engine::JsonReader& element, std::string_view itemKind, Count before,
              bool read);

    engine::JsonReader root_;
    int itemErrors_ = 0;
    bool failed_ = false;
    bool allOrNothing_ = false;
    std::map<std::string, std::set<std::string>, std::less<>> ids_;  // by item kind
};

// The "id" of an item: a non-empty string, required.
template <typename TItem>
bool ReadId(const engine::JsonReader& item, TItem& target) {
    std::string id;
    if (!item.Read("id", id)) return false;
    if (id.empty()) {
        item["id"].Error("a non-empty string");
        return false;
    }
    target.SetId(std::move(id));
    return true;
}

// An enumeration written by the name of its value; `names[i]` names the value i. `GetEnum`
// converts the value itself, `ReadEnum` a member.
bool GetEnumIndex(const engine::JsonReader& value, int& index, const std::string_view* names,
                  std::size_t count);
// "one of A, B, C": what a reader of such a value expects.
std::string OneOf(const std::string_view* names, std::size_t count);

template <typename E, std::size_t N>
bool GetEnum(const engine::JsonReader& value, E& out,
             const std::array<std::string_view, N>& names) {
    int index = 0;
    if (!GetEnumIndex(value, index, names.data(), N)) return false;
    out = static_cast<E>(index);
    return true;
}

template <typename E, std::size_t N>
bool ReadEnum(const engine::JsonReader& reader, std::string_view key, E& out,
              const std::array<std::string_view, N>& names, bool required = true) {
    if (!reader.Has(key)) {
        if (required) reader[key].Error(OneOf(names.data(), N), "member is missing");
        return false;
    }
    return GetEnum(reader[key], out, names);
}

// A colour as "#RRGGBB" or "#RRGGBBAA".
bool ReadColor(const engine::JsonReader& reader, std::string_view key, engine::Color& out,
               bool required = false);
// A pair of numbers as a two-element array [x, y].
bool ReadVector2(const engine::JsonReader& reader, std::string_view key, engine::Vector2& out,
                 bool required = false);
bool ReadVector2Int(const engine::JsonReader& reader, std::string_view key, engine::Vector2Int& out,
                    bool required = false);

}  // namespace Brightforge::Data
