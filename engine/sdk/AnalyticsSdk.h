#pragma once

#include <string>

#include "engine/core/Subsystem.h"
#include "engine/sdk/AnalyticsEventLog.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkReportQueue.h"

namespace engine::sdk {

// Stand-in for the analytics SDK: reported events wait in a buffer until a flush, which
// delivers them at the start of a later frame. Every reported event is appended to the events
// file as "analytics".
class AnalyticsSdk : public Subsystem {
public:
    static AnalyticsSdk& Get();

    void ReportEvent(const std::string& name, const EventParams& params);
    // Asks for the buffered events to be sent now.
    void SendEventsBuffer();

    const AnalyticsEventLog& Events() const { return events_; }
    // Reported events not yet delivered by a flush.
    std::size_t Buffered() const { return events_.size() - delivered_; }
    std::size_t Delivered() const { return delivered_; }
    const SdkCallLog& Calls() const { return calls_; }

    void FrameBegin() override { reports_.DeliverDue(); }

private:
    AnalyticsEventLog events_{"analytics"};
    std::size_t delivered_ = 0;
    SdkCallLog calls_;
    SdkReportQueue reports_;
};

}  // namespace engine::sdk
