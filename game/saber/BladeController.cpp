/*
 * Ties the blade's cutting and its trail to one switch and lets a debug event step through the
 * blade meshes. Awake fills the references before it switches the blade off, because EnableSlice
 * skips a missing collider or trail.
 */
#include "game/saber/BladeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/saber/KestrelDebugManager.h"

namespace Orvo::Game::Saber {

void BladeController::Awake() {
    if (!knife) knife = GetComponentInChildren<SliceKnife>(true);
    if (!trailController) trailController = GetComponentInChildren<BladeTrailController>(true);
    if (!meshFilter) meshFilter = GetComponentInChildren<engine::MeshFilter>(true);
    // Relies on the knife lookup above: the collider is taken from the knife's own object.
    if (!bladeCollider && knife) bladeCollider = knife->GetComponent<engine::Collider>();
    EnableSlice(false);
}

void BladeController::OnEnable() {
    cycleBlade =
        Kestrel::Debug::KestrelDebugManager::OnCycleBlade.Subscribe([this] { OnCycleBlade(); });
}

void BladeController::OnDisable() {
    cycleBlade.Reset();
}

void BladeController::EnableSlice(bool enabled) {
    if (bladeCollider) bladeCollider->SetEnabled(enabled);
    if (trailController) trailController->ToggleEmitter(enabled);
}

void BladeController::OnCycleBlade() {
    if (!meshFilter || bladeMeshes.empty()) return;
    auto current = std::find(bladeMeshes.begin(), bladeMeshes.end(), meshFilter->sharedMesh());
    // With three meshes, index 2 moves to the end and wraps to index 0. An unlisted mesh is caught
    // first, since the end iterator must not be advanced.
    auto next = current == bladeMeshes.end() ? bladeMeshes.begin() : current + 1;
    if (next == bladeMeshes.end()) next = bladeMeshes.begin();
    meshFilter->SetSharedMesh(*next);
}

}  // namespace Orvo::Game::Saber
