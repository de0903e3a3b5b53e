#include "diagnostics/logging/LoggingManager.h"

#include <memory>
#include <vector>

#include "diagnostics/logging/LogConfig.h"
#include "diagnostics/logging/Reflection.h"
#include "diagnostics/logging/StructuredLogger.h"
#include "engine/core/Engine.h"

namespace Brightforge::Logging {

// Keeps the loggers the managers built until the engine is destroyed, after every object.
class LoggerHost : public engine::Subsystem {
public:
    ~LoggerHost() override {
        for (auto& logger : loggers_) {
            ILogger* published = logger.get();
            LoggingManager::logger_.compare_exchange_strong(published, nullptr);
        }
    }

    ILogger& Add(std::unique_ptr<StructuredLogger> logger) {
        loggers_.push_back(std::move(logger));
        return *loggers_.back();
    }

private:
    std::vector<std::unique_ptr<StructuredLogger>> loggers_;
};

void LoggingManager::Awake() {
    Reflection reflection;
    LogConfig config{.LogPostUrl = "", .Verbose = true};
    auto& host = engine::Engine::Current().GetSubsystem<LoggerHost>();
    logger_ = &host.Add(std::make_unique<StructuredLogger>(config, reflection));
}

}  // namespace Brightforge::Logging
