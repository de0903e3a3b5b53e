#pragma once

#include <string>

#include "engine/core/Subsystem.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkReportQueue.h"

namespace engine::sdk {

// Stand-in for the install-attribution SDK. Starting reports "started" to the engine log at
// the start of a later frame; a stopped SDK stays stopped until started again. The developer
// key is kept hidden in `Calls()`.
class AttributionSdk : public Subsystem {
public:
    static AttributionSdk& Get();

    void SetIsDebug(bool debug);
    // `conversionDataReceiver`: whether a receiver of conversion data was handed over.
    void InitSdk(const std::string& devKey, const std::string& appId, bool conversionDataReceiver);
    void StartSdk();
    void StopSdk(bool stop);

    bool IsDebug() const { return debug_; }
    bool IsInitialised() const { return initialised_; }
    bool IsStarted() const { return started_; }
    bool IsStopped() const { return stopped_; }
    const std::string& DevKey() const { return devKey_; }
    const std::string& AppId() const { return appId_; }
    bool HasConversionDataReceiver() const { return conversionDataReceiver_; }
    const SdkCallLog& Calls() const { return calls_; }

    void FrameBegin() override { reports_.DeliverDue(); }

private:
    bool debug_ = false;
    bool initialised_ = false;
    bool started_ = false;
    bool stopped_ = false;
    bool conversionDataReceiver_ = false;
    std::string devKey_;
    std::string appId_;
    SdkCallLog calls_;
    SdkReportQueue reports_;
};

}  // namespace engine::sdk
