#pragma once

#include <string>

#include "engine/core/Subsystem.h"
#include "engine/sdk/AnalyticsEventLog.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine::sdk {

enum class AnalyticsResult { Ok, AnalyticsDisabled };

// Stand-in for the engine's own analytics service: on by default; while switched off it
// refuses events. Accepted events are appended to the events file as "engine".
class EngineAnalytics : public Subsystem {
public:
    static EngineAnalytics& Get();

    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled_; }
    void SetLimitUserTracking(bool limit);
    bool LimitUserTracking() const { return limitUserTracking_; }
    AnalyticsResult CustomEvent(const std::string& name, const EventParams& params);

    // The accepted events.
    const AnalyticsEventLog& Events() const { return events_; }
    const SdkCallLog& Calls() const { return calls_; }

private:
    bool enabled_ = true;
    bool limitUserTracking_ = false;
    AnalyticsEventLog events_{"engine"};
    SdkCallLog calls_;
};

}  // namespace engine::sdk
