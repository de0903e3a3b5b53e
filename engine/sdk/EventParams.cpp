/*
 * Looks up event parameters and turns them into JSON, working on a plain list in which a key may
 * occur twice.
 */
#include "engine/sdk/EventParams.h"

#include <type_traits>

namespace engine::sdk {

// The first match wins, whereas ParamsToJson keeps the last: for a=1, a=2 this finds 1 and the
// JSON holds 2.
const ParamValue* FindParam(const EventParams& params, std::string_view key) {
    for (const auto& [name, value] : params)
        if (name == key) return &value;
    return nullptr;
}

Json ParamsToJson(const EventParams& params) {
    Json object = Json::object();
    for (const auto& [name, value] : params) {
        std::visit(
            [&](const auto& v) {
                // The choice must be made at compile time, since `v.name` exists only for
                // EnumValue; the enumeration's number is not written.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, EnumValue>)
                    object[name] = v.name;
                else
                    object[name] = v;
            },
            value);
    }
    return object;
}

}  // namespace engine::sdk
