#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Orvo::Libraries {

// Lists the values of an enumeration: specialise with
// `static constexpr std::array values = {...}` (any order).
template <typename T>
struct EnumValues;

template <typename T>
class EnumHelper {
    static_assert(std::is_enum_v<T>, "EnumHelper works over enumerations only");

public:
    // Every value in ascending order, computed on first use.
    static const std::vector<T>& Values() {
        static const std::vector<T> values = [] {
            std::vector<T> sorted(EnumValues<T>::values.begin(), EnumValues<T>::values.end());
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        }();
        return values;
    }
    static T DefaultValue() { return static_cast<T>(0); }

    // The values v of `Values()` with (mask AND v) == v, leaving out the value 0 when
    // `ignoreDefault`.
    static std::vector<T> MaskToList(T mask, bool ignoreDefault) {
        using U = std::underlying_type_t<T>;
        std::vector<T> result;
        for (T v : Values()) {
            if ((static_cast<U>(mask) & static_cast<U>(v)) != static_cast<U>(v)) continue;
            if (ignoreDefault && v == DefaultValue()) continue;
            result.push_back(v);
        }
        return result;
    }
};

}  // namespace Orvo::Libraries
