#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Subsystem.h"
#include "engine/sdk/AnalyticsEventLog.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkReportQueue.h"

namespace engine::sdk {

struct SocialScript {
    // Whether an Init succeeds (its completion runs either way).
    bool initSucceeds = true;
};

// Stand-in for the social SDK's app events. Init completes at the start of a later frame;
// app events logged while initialised are appended to the events file as "social"; those
// logged before are refused.
class SocialSdk : public Subsystem {
public:
    SocialSdk();
    static SocialSdk& Get();

    void Init(std::function<void()> onInitComplete);
    bool IsInitialized() const { return initialized_; }
    void ActivateApp();
    void SetAdvertiserTrackingEnabled(bool enabled);
    void SetAutoLogAppEventsEnabled(bool enabled);
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const EventParams& params);

    SocialScript& Script() { return script_; }
    std::optional<bool> AdvertiserTrackingEnabled() const { return advertiserTracking_; }
    std::optional<bool> AutoLogAppEventsEnabled() const { return autoLogAppEvents_; }
    int ActivationCount() const { return activations_; }
    const AnalyticsEventLog& Events() const { return events_; }
    const SdkCallLog& Calls() const { return calls_; }

    void FrameBegin() override { reports_.DeliverDue(); }

private:
    SocialScript script_;
    bool initialized_ = false;
    std::optional<bool> advertiserTracking_;
    std::optional<bool> autoLogAppEvents_;
    int activations_ = 0;
    AnalyticsEventLog events_{"social"};
    SdkCallLog calls_;
    SdkReportQueue reports_;
};

}  // namespace engine::sdk
