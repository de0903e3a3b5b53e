#pragma once

#include <atomic>

#include "diagnostics/logging/ILogger.h"
#include "engine/core/Component.h"

namespace Brightforge::Logging {

// Builds the run's structured logger when it wakes (with verbose logging and no HTTP sink)
// and publishes it as `Logger()`. Wakes before every other component of its scene, so the
// start scene holds exactly one. The logger lives with the engine, past the component and
// its scene: it is kept by an engine subsystem and `Logger()` reads null once that is gone.
class LoggingManager : public engine::Component {
public:
    static constexpr int kExecutionOrder = -30000;
    int ExecutionOrder() const override { return kExecutionOrder; }

    void Awake() override;

    // The logger built by the latest wake, or null.
    static ILogger* Logger() { return logger_.load(); }

private:
    friend class LoggerHost;
    static inline std::atomic<ILogger*> logger_{nullptr};
};

}  // namespace Brightforge::Logging
