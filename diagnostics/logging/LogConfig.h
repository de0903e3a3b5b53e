#pragma once

#include <string>

namespace Brightforge::Logging {

// What a structured logger is built with; read once, at its construction.
struct LogConfig {
    // Address of the HTTP sink (https only); empty: no HTTP sink.
    std::string LogPostUrl;
    // Verbose events pass; otherwise the minimum level is Information.
    bool Verbose = false;
};

}  // namespace Brightforge::Logging
