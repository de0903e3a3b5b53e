#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/devtools/Report.h"
#include "diagnostics/logging/SystemFacts.h"

namespace Brightforge::Debugger::Components {

// The system information page's six reports ("System", "Application", "Engine", "Display",
// "Graphics", "Device Features"). Built once; their rows keep the facts of that moment
// except the live "Resolution:" and "Battery:" rows, read anew on every read.
class SystemInfoReports {
public:
    struct Sources {
        std::function<Logging::SystemFacts()> facts;
        std::function<Logging::ScreenFacts()> screen;
        std::function<Logging::BatteryFacts()> battery;
    };
    // The running machine's facts.
    static Sources MachineSources();

    explicit SystemInfoReports(Sources sources = MachineSources());

    // Empty until the first BuildReports.
    const std::vector<Report>& Reports() const { return reports_; }
    // Builds the reports when there are none yet.
    void BuildReports();

    // A byte count with a binary unit by its absolute value ("1.5 GB" for 1.5 x 2^30 with
    // "0.### "), or the count with "0 B" below 1024. Keeps the sign; every value, the most
    // negative included, gets a result.
    static std::string GetBytesReadable(std::int64_t bytes, std::string_view format);

private:
    Sources sources_;
    std::vector<Report> reports_;
};

}  // namespace Brightforge::Debugger::Components
