#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/AnalyticsEventFile.h"
#include "engine/sdk/EventParams.h"

namespace engine::sdk {

struct AnalyticsEvent {
    std::string name;
    EventParams params;
};

// The events one analytics stand-in received, in order, each also appended to the events
// file under the stand-in's service name.
class AnalyticsEventLog {
public:
    explicit AnalyticsEventLog(std::string_view service) : file_(service) {}

    void Add(const std::string& name, const EventParams& params);

    const std::vector<AnalyticsEvent>& All() const { return events_; }
    std::size_t size() const { return events_.size(); }
    std::vector<std::string> Names() const;
    // The latest event of `name`; null when there was none.
    const AnalyticsEvent* Last(std::string_view name) const;
    int Count(std::string_view name) const;

private:
    std::vector<AnalyticsEvent> events_;
    AnalyticsEventFile file_;
};

}  // namespace engine::sdk
