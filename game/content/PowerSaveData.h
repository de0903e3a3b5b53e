#pragma once

#include <string>

#include "game/content/SavedRecordJson.h"

namespace Orvo::Game::Saber {

// The saved state of one power: {"id": ..., "charges": ..., "unlocked": ...}. The accessors
// store what they are given; keeping charges at zero or more is the power's business.
class PowerSaveData {
public:
    // An empty record, filled by the save reader.
    PowerSaveData() = default;
    PowerSaveData(int charges, std::string id, bool unlocked)
        : id(std::move(id)), charges(charges), unlocked(unlocked) {}

    int Charges() const { return charges; }
    void SetCharges(int value) { charges = value; }
    bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value) { unlocked = value; }

    std::string id;

private:
    int charges = 0;
    bool unlocked = false;
};

template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& j, const PowerSaveData& record) {
    j = BasicJson::object();
    j["id"] = record.id;
    j["charges"] = record.Charges();
    j["unlocked"] = record.Unlocked();
}

template <typename BasicJson,
          std::enable_if_t<nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& j, PowerSaveData& record) {
    record = PowerSaveData(SavedRecordJson::Int32(j, "charges"), SavedRecordJson::String(j, "id"),
                           SavedRecordJson::Bool(j, "unlocked"));
}

}  // namespace Orvo::Game::Saber
