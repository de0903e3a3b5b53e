#pragma once

#include <filesystem>
#include <string_view>

#include "engine/sdk/EventParams.h"

namespace engine::sdk {

// The events file of a run: "Analytics/events.jsonl" under the persistent data folder, one
// JSON object a line: {"service": ..., "event": ..., "params": {...}}. A line that cannot be
// written is reported with one warning per run of failures of the writer; the stand-ins keep
// the event in memory all the same.
class AnalyticsEventFile {
public:
    explicit AnalyticsEventFile(std::string_view service) : service_(service) {}

    static std::filesystem::path Path();
    void Append(std::string_view event, const EventParams& params);

private:
    std::string_view service_;
    bool failing_ = false;
};

}  // namespace engine::sdk
