#pragma once

#include "engine/core/Component.h"
#include "services/haptics/HapticsManager.h"

namespace Orvo::Game {

// Plays one haptic preset when a scene event calls Play.
class SimpleVibration : public engine::Behaviour {
public:
    void Play();
    // Does nothing.
    void PlayContinuious() {}

    HapticFeedbackType hapticsType = HapticFeedbackType::Selection;
};

}  // namespace Orvo::Game
