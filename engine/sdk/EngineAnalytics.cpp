/*
 * Records each request first and then applies it, so the call log also shows events that were
 * refused while the service was off.
 */
#include "engine/sdk/EngineAnalytics.h"

#include "engine/core/Engine.h"

namespace engine::sdk {

EngineAnalytics& EngineAnalytics::Get() {
    return Engine::Current().GetSubsystem<EngineAnalytics>();
}

void EngineAnalytics::SetEnabled(bool enabled) {
    calls_.Record("SetEnabled", {ArgText(enabled)});
    enabled_ = enabled;
}

void EngineAnalytics::SetLimitUserTracking(bool limit) {
    calls_.Record("SetLimitUserTracking", {ArgText(limit)});
    limitUserTracking_ = limit;
}

AnalyticsResult EngineAnalytics::CustomEvent(const std::string& name, const EventParams& params) {
    calls_.Record("CustomEvent", {name});
    // A refused event reaches neither memory nor the events file. The tracking limit is not
    // consulted here; it is only stored.
    if (!enabled_) return AnalyticsResult::AnalyticsDisabled;
    events_.Add(name, params);
    return AnalyticsResult::Ok;
}

}  // namespace engine::sdk
