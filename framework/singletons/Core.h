#pragma once

#include "framework/singletons/SingletonComponent.h"

enum class DebugLevel { None = 0, ErrorsOnly = 1, WarningsAndErrors = 2, All = 3 };

// Debug-level settings of a build, read by the developer layer's logging wrappers.
class Core : public Brightforge::Utils::SingletonComponent<Core> {
public:
    void Init() override;

    ::DebugLevel DebugLevel() const { return debugLevel; }
    bool IsDebugging() const { return debugLevel != ::DebugLevel::None; }
    bool IsDevHacksEnabled() const { return isDevHacksEnabled; }

    ::DebugLevel debugLevel = ::DebugLevel::None;
    bool isDevHacksEnabled = false;
};
