#pragma once

#include <string>
#include <string_view>

namespace Brightforge::Data {

// Every content item is known by a string id, compared exactly (ordinal, case-sensitive).
class IContentItem {
public:
    virtual ~IContentItem() = default;
    virtual const std::string& Id() const = 0;
};

// A plain row inside a library file. Items are equal when their ids are equal; an item
// without an id has the empty id, so two such items are equal too.
class ContentItem : public IContentItem {
public:
    // False for no item.
    bool Equals(const ContentItem* other) const { return other && other->id == id; }
    const std::string& Id() const final { return id; }
    void SetId(std::string value) { id = std::move(value); }

private:
    std::string id;
};

// The same contract for an item that is a data asset of its own, referenced from a library
// by id (powers, rank rewards, gifts).
class ScriptableContentItem : public IContentItem {
public:
    bool Equals(const ScriptableContentItem* other) const { return other && other->id == id; }
    const std::string& Id() const final { return id; }
    void SetId(std::string value) { id = std::move(value); }

protected:
    std::string id;
};

}  // namespace Brightforge::Data
