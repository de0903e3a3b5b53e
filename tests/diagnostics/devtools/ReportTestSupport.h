#pragma once

#include "diagnostics/devtools/SystemInfoReports.h"
#include "diagnostics/logging/SystemFacts.h"

namespace Brightforge::Debugger::Components::testing {

// Facts a test can change between reads; the sources count the reads of the fixed facts.
struct FakeMachine {
    Logging::SystemFacts facts;
    Logging::ScreenFacts screen{1280, 720, 60, false, 96, {}};
    Logging::BatteryFacts battery{"Charging", 0.5f};
    int factReads = 0;

    FakeMachine() {
        facts.operatingSystem = "Debian 12";
        facts.systemMemorySize = 1536;
        facts.processorFrequency = 2900;
        facts.processorCount = 8;
        facts.productName = "Saber Workshop";
        facts.installMode = "Store";
        facts.installerName = "com.store";
        facts.engineVersion = "0.9.0";
        facts.developmentBuild = true;
        facts.supportsShadows = true;
    }

    SystemInfoReports::Sources Sources() {
        return {[this] {
                    ++factReads;
                    return facts;
                },
                [this] { return screen; }, [this] { return battery; }};
    }
};

}  // namespace Brightforge::Debugger::Components::testing
