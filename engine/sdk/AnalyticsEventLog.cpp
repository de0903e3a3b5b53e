/*
 * Keeps events in memory in arrival order and passes each one on to the events file, so the
 * lookups here never depend on the file.
 */
#include "engine/sdk/AnalyticsEventLog.h"

namespace engine::sdk {

void AnalyticsEventLog::Add(const std::string& name, const EventParams& params) {
    events_.push_back({name, params});
    file_.Append(name, params);
}

std::vector<std::string> AnalyticsEventLog::Names() const {
    std::vector<std::string> names;
    names.reserve(events_.size());
    for (const auto& event : events_)
        names.push_back(event.name);
    return names;
}

// Searches from the newest event back. The pointer refers into `events_`, so a later Add may
// reallocate the vector and leave it dangling.
const AnalyticsEvent* AnalyticsEventLog::Last(std::string_view name) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

int AnalyticsEventLog::Count(std::string_view name) const {
    int count = 0;
    for (const auto& event : events_)
        if (event.name == name) ++count;
    return count;
}

}  // namespace engine::sdk
