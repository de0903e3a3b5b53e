#pragma once

#include "diagnostics/logging/SystemFacts.h"

// A fixed machine for report tests: the facts the report texts are checked against.
inline Brightforge::Logging::SystemFacts SampleSystemFacts() {
    Brightforge::Logging::SystemFacts f;
    f.operatingSystem = "Debian 12";
    f.systemMemorySize = 1536;
    f.processorFrequency = 2900;
    f.processorCount = 8;
    f.graphicsMemorySize = 0;
    f.productName = "Saber Workshop";
    f.installMode = "Store";
    f.installerName = "com.store";
    f.engineVersion = "0.9.0";
    f.developmentBuild = true;
    f.supportsShadows = true;
    return f;
}
