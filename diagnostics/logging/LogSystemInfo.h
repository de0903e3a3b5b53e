#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "diagnostics/logging/ILogger.h"
#include "diagnostics/logging/SystemFacts.h"

namespace Brightforge::Logging {

// The start-up system report: one Information event whose template lists the application,
// device, quality and screen facts, then one line per supported resolution. Every step
// catches its own failures and logs them; none reaches the caller.
class LogSystemInfo {
public:
    using FactsSource = std::function<SystemFacts()>;

    LogSystemInfo(
        ILogger& logger, std::filesystem::path reportsPath,
        FactsSource facts = [] { return ReadSystemFacts(); });

    // The fixed part of the template, from "=== Engine System Information ===" to
    // "Resolutions", each line ended by CR LF.
    static const std::string& msgTemplate();
    // The fixed part followed by `resolutionCount` resolution lines joined by CR LF. Each
    // line's placeholders carry its index ("{resolutionWidth2}"), so every line binds its
    // own values.
    static std::string Template(std::size_t resolutionCount);
    // The values in placeholder order: 52 facts, then four per resolution.
    static std::vector<LogValue> Values(const SystemFacts& facts);

    // Creates the reports folder when it is missing (only inside an existing folder: a run
    // folder that could not be made is not made here), starts the other platform's
    // diagnostics program where it applies, and logs the report.
    void Output();

private:
    void CreateReportsFolder();
    void RunDiagnosticsProgram();

    ILogger& logger_;
    std::filesystem::path reportsPath_;
    FactsSource facts_;
};

}  // namespace Brightforge::Logging
