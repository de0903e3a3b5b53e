/*
 * Logs events at once and treats a flush as a mark that moves forward over them in a later frame.
 */
#include "engine/sdk/AnalyticsSdk.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine::sdk {

AnalyticsSdk& AnalyticsSdk::Get() {
    return Engine::Current().GetSubsystem<AnalyticsSdk>();
}

void AnalyticsSdk::ReportEvent(const std::string& name, const EventParams& params) {
    calls_.Record("ReportEvent", {name});
    events_.Add(name, params);
}

void AnalyticsSdk::SendEventsBuffer() {
    calls_.Record("SendEventsBuffer");
    // The count is taken now: with 3 events at the flush and 2 more before delivery, Delivered()
    // becomes 3 and Buffered() 2.
    const std::size_t upTo = events_.size();
    reports_.Post([this, upTo] { delivered_ = std::max(delivered_, upTo); });
}

}  // namespace engine::sdk
