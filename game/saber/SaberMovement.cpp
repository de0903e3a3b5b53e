/*
 * Applies published input poses directly to the saber's transform and switches cutting to match.
 * The subscription lives from enable to disable, so a disabled saber stays at its last pose.
 */
#include "game/saber/SaberMovement.h"

#include "engine/core/Transform.h"
#include "game/saber/BladeController.h"
#include "game/slice/input/SaberInputController.h"

namespace Orvo::Input {

void SaberMovement::Awake() {
    // A blade controller assigned beforehand is kept; only an empty reference is searched for.
    if (!bladeController)
        bladeController = GetComponentInChildren<Game::Saber::BladeController>(true);
}

void SaberMovement::OnEnable() {
    transformUpdate = SaberInputController::OnTransformUpdate.Subscribe(
        [this](engine::Vector3 position, engine::Quaternion rotation, bool isIdle) {
            OnAnchorUpdate(position, rotation, isIdle);
        });
}

void SaberMovement::OnDisable() {
    transformUpdate.Reset();
}

void SaberMovement::OnAnchorUpdate(engine::Vector3 position, engine::Quaternion rotation,
                                   bool isIdle) {
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    // Sent with each pose and not only when idleness changes, so the blade's state is restated at
    // each update.
    if (Game::Saber::BladeController* blade = bladeController.Get()) blade->EnableSlice(!isIdle);
}

}  // namespace Orvo::Input
