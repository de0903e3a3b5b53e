#pragma once

#include <memory>

#include "engine/anim/AnimatorController.h"

namespace engine {

struct ViewAnimatorTimings {
    float openingLength = 0.25f;   // seconds of the "Opening" state
    float closingLength = 0.25f;   // seconds of the "Closing" state
    float focusLength = 0.1f;      // seconds of the focus layer's change of look
    float transitionDuration = 0;  // cross-fade of every transition
    // Screens must open while the game is paused, so the standard view runs on real time.
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::UnscaledTime;
};

// The standard controller of a screen. Bool parameters "IsOpen" and "IsFocused" (both false
// at first). Base layer: "Closed" (default) -> "Opening" while IsOpen; "Opening" -> "Open"
// when its pass ends; "Open" -> "Closing" once IsOpen is false; "Closing" -> "Closed" when its
// pass ends; a change of IsOpen midway turns "Opening" into "Closing" and back. "Closed" and
// "Open" loop. Layer "Focus": "Unfocused" (default) <-> "Focused" following IsFocused.
std::shared_ptr<AnimatorController> MakeViewAnimatorController(
    const ViewAnimatorTimings& timings = {});

}  // namespace engine
