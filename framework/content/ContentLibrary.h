#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/content/ContentItem.h"

namespace Brightforge::Data {

// A designer-made library: an ordered list of items (the order is the designer's and is
// significant to libraries that walk it) and one record of constants. Lookups walk the list
// from its start every time; there is no index.
template <typename T1, typename T2>
class ContentLibrary {
    static_assert(std::is_base_of_v<IContentItem, T1>, "library items must be content items");

public:
    using ItemType = T1;
    using ConstantsType = T2;
    using ItemList = std::vector<std::shared_ptr<T1>>;

    virtual ~ContentLibrary() = default;

    virtual const ItemList& Content() const { return content; }
    virtual void SetContent(ItemList items) { content = std::move(items); }
    const T2& Constants() const { return constants; }

    // The first item, in list order, whose id equals `id` exactly; null when none does (no
    // error). Empty entries of the list are passed over.
    T1* FindItemById(std::string_view id) const {
        for (const auto& item : Content())
            if (item && item->Id() == id) return item.get();
        return nullptr;
    }

protected:
    void SetConstants(T2 value) { constants = std::move(value); }

    ItemList content;

private:
    T2 constants{};
};

// Marks a string field of content that holds the id of an item of another library, so that
// tools can offer that library's ids. It changes nothing at run time.
template <typename TLibrary>
struct ContentItemIdAttribute {
    using ContentLibraryType = TLibrary;
};

// Base of a selector that names one content item by id and caches the item it found.
template <typename T>
class CustomerSelector {
public:
    virtual ~CustomerSelector() = default;
    virtual T* CustomerData() = 0;

    std::string contentId;

protected:
    T* contentData = nullptr;
};

}  // namespace Brightforge::Data
