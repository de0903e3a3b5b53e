#pragma once

#include <array>
#include <string_view>

#include "engine/core/Subsystem.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine::sdk {

// The haptics package's presets.
enum class HapticFeedbackType {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9
};

inline constexpr std::array<std::string_view, 10> kHapticFeedbackTypeNames = {
    "Selection",    "Success",     "Warning",     "Failure",    "LightImpact",
    "MediumImpact", "HeavyImpact", "RigidImpact", "SoftImpact", "None"};

// Stand-in for the device vibration and the haptics package: it has no motor and only keeps
// what it was asked ("Vibrate", and "Haptic" with the preset, the fall-back flag, the rumble
// flag and the controller index).
class Haptics : public Subsystem {
public:
    static Haptics& Get();

    void Vibrate();
    void Haptic(HapticFeedbackType type, bool defaultToRegularVibrate, bool allowRumble,
                int controllerId = -1);

    const SdkCallLog& Calls() const { return calls_; }

private:
    SdkCallLog calls_;
};

}  // namespace engine::sdk
