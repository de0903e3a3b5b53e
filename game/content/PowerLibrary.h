#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "framework/content/ContentLibrary.h"
#include "game/content/BasePower.h"

namespace Orvo::Libraries {

class PowerLibrary;

class PowerConstants {
public:
    const std::string& DefaultPowerId() const { return defaultPowerId; }

    static constexpr Brightforge::Data::ContentItemIdAttribute<PowerLibrary>
        defaultPowerIdAttribute{};
    std::string defaultPowerId;
};

// The powers a player can own and equip, in the order their saved records are created.
class PowerLibrary : public Brightforge::Data::ContentLibrary<BasePower, PowerConstants> {
public:
    static constexpr std::string_view TypeName = "PowerLibrary";
    static std::shared_ptr<PowerLibrary> FromJson(const engine::JsonReader& root);
};

}  // namespace Orvo::Libraries
