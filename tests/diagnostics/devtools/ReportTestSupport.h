#pragma once

#include "diagnostics/devtools/SystemInfoReports.h"
#include "diagnostics/logging/SystemFacts.h"
#include "support/SampleSystemFacts.h"

namespace Brightforge::Debugger::Components::testing {

// Facts a test can change between reads; the sources count the reads of the fixed facts.
struct FakeMachine {
    Logging::SystemFacts facts = SampleSystemFacts();
    Logging::ScreenFacts screen{1280, 720, 60, false, 96, {}};
    Logging::BatteryFacts battery{"Charging", 0.5f};
    int factReads = 0;

    SystemInfoReports::Sources Sources() {
        return {[this] {
                    ++factReads;
                    return facts;
                },
                [this] { return screen; }, [this] { return battery; }};
    }
};

}  // namespace Brightforge::Debugger::Components::testing
