/*
 * Forwards blade length, cutting state and colour to one trail renderer; without a renderer each
 * call does nothing.
 */
#include "game/saber/BladeTrailController.h"

#include "engine/core/GameObject.h"

namespace Orvo::Game::Saber {

void BladeTrailController::Awake() {
    if (!bladeTrail) bladeTrail = GetComponentInChildren<engine::TrailRenderer>(true);
}

void BladeTrailController::UpdateThickness(float thickness) {
    if (bladeTrail) bladeTrail->widthMultiplier = thickness;
}

void BladeTrailController::ToggleEmitter(bool enabled) {
    if (bladeTrail && bladeTrail->emitting != enabled) bladeTrail->emitting = enabled;
}

void BladeTrailController::UpdateColour(engine::Color colour) {
    // Only the start colour is written here; the trail's end colour keeps its own value.
    if (bladeTrail) bladeTrail->startColor = colour;
}

}  // namespace Orvo::Game::Saber
