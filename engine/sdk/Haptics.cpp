/*
 * Turns each vibration request into a text entry in the call log.
 */
#include "engine/sdk/Haptics.h"

#include "engine/core/Engine.h"

namespace engine::sdk {

Haptics& Haptics::Get() {
    return Engine::Current().GetSubsystem<Haptics>();
}

void Haptics::Vibrate() {
    calls_.Record("Vibrate");
}

void Haptics::Haptic(HapticFeedbackType type, bool defaultToRegularVibrate, bool allowRumble,
                     int controllerId) {
    // A preset outside the table is recorded as its number, for example 12 as "12". A negative
    // value becomes a huge unsigned index, so the single upper-bound test catches it too.
    const auto index = static_cast<std::size_t>(type);
    std::string name = index < kHapticFeedbackTypeNames.size()
                           ? std::string(kHapticFeedbackTypeNames[index])
                           : std::to_string(static_cast<int>(type));
    calls_.Record("Haptic", {std::move(name), ArgText(defaultToRegularVibrate),
                             ArgText(allowRumble), std::to_string(controllerId)});
}

}  // namespace engine::sdk
