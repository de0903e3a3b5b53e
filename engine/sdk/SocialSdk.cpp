/*
 * Records every request, but counts activations and stores events only once a queued Init report
 * has marked the SDK initialised.
 */
#include "engine/sdk/SocialSdk.h"

#include "engine/core/Engine.h"
#include "engine/sdk/StandInScript.h"

namespace engine::sdk {

SocialSdk::SocialSdk() {
    // A missing section, or a member that is not a boolean, leaves the default of SocialScript in
    // place.
    Json section = StandInScript::Section("social");
    if (section.is_object() && section.contains("initSucceeds") &&
        section["initSucceeds"].is_boolean())
        script_.initSucceeds = section["initSucceeds"].get<bool>();
}

SocialSdk& SocialSdk::Get() {
    return Engine::Current().GetSubsystem<SocialSdk>();
}

void SocialSdk::Init(std::function<void()> onInitComplete) {
    calls_.Record("Init");
    reports_.Post([this, onInitComplete = std::move(onInitComplete)] {
        // The script is read when the report runs, so a change made through Script() after Init
        // still counts. Once true, the flag stays true even if a later Init is scripted to fail.
        initialized_ = initialized_ || script_.initSucceeds;
        Debug::Log(std::string("[SocialSdk] initialised: ") + ArgText(initialized_));
        // Runs after the flag is set, so events logged from the completion are accepted when the
        // Init succeeded. An empty function is allowed.
        if (onInitComplete) onInitComplete();
    });
}

void SocialSdk::ActivateApp() {
    calls_.Record("ActivateApp");
    if (initialized_) ++activations_;
}

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    calls_.Record("SetAdvertiserTrackingEnabled", {ArgText(enabled)});
    advertiserTracking_ = enabled;
}

void SocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    calls_.Record("SetAutoLogAppEventsEnabled", {ArgText(enabled)});
    autoLogAppEvents_ = enabled;
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const EventParams& params) {
    // `valueToSum` goes into the call record only, not into the stored event; 1.5 is written as
    // "1.500000".
    calls_.Record("LogAppEvent", {name, valueToSum ? std::to_string(*valueToSum) : "none"});
    if (initialized_) events_.Add(name, params);
}

}  // namespace engine::sdk
