/*
 * Holds the SDK's settings and start/stop flags, which change inside the call itself; only the log
 * messages about starting and stopping wait in the report queue.
 */
#include "engine/sdk/AttributionSdk.h"

#include "engine/core/Engine.h"

namespace engine::sdk {

AttributionSdk& AttributionSdk::Get() {
    return Engine::Current().GetSubsystem<AttributionSdk>();
}

void AttributionSdk::SetIsDebug(bool debug) {
    calls_.Record("SetIsDebug", {ArgText(debug)});
    debug_ = debug;
}

void AttributionSdk::InitSdk(const std::string& devKey, const std::string& appId,
                             bool conversionDataReceiver) {
    // The key is masked in the call record only; `devKey_` keeps the real value and DevKey()
    // returns it.
    calls_.Record("InitSdk",
                  {std::string(SdkCallLog::kHidden), appId, ArgText(conversionDataReceiver)});
    devKey_ = devKey;
    appId_ = appId;
    conversionDataReceiver_ = conversionDataReceiver;
    initialised_ = true;
}

void AttributionSdk::StartSdk() {
    calls_.Record("StartSdk");
    // An early start leaves both flags as they were and is not remembered, so StartSdk must be
    // called again after InitSdk.
    if (!initialised_) {
        Debug::LogWarning("[AttributionSdk] StartSdk before InitSdk: not started");
        return;
    }
    started_ = true;
    stopped_ = false;
    reports_.Post([] { Debug::Log("[AttributionSdk] started"); });
}

void AttributionSdk::StopSdk(bool stop) {
    calls_.Record("StopSdk", {ArgText(stop)});
    // `started_` is left alone, so IsStarted() and IsStopped() can both be true. Passing false
    // clears the flag without a log message.
    stopped_ = stop;
    if (stop) reports_.Post([] { Debug::Log("[AttributionSdk] stopped"); });
}

}  // namespace engine::sdk
