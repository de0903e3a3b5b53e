#pragma once

#include <string>

#include "diagnostics/logging/LogSink.h"

namespace Brightforge::Logging {

// Adds "UserName" (the operating system's user) and "MachineName" (the host name) to every
// event that lacks them. Both are read once, at construction.
class DefaultLogEnricher : public LogEnricher {
public:
    DefaultLogEnricher();

    void Enrich(LogEvent& event) override;

    const std::string& UserName() const { return userName_; }
    const std::string& MachineName() const { return machineName_; }

private:
    std::string userName_;
    std::string machineName_;
};

}  // namespace Brightforge::Logging
