/*
 * Puts a given material on the blade's renderer; a renderer set beforehand is kept, and without
 * one an update does nothing.
 */
#include "game/saber/BladeMaterialController.h"

#include "engine/core/GameObject.h"

namespace Orvo::Game::Saber {

void BladeMaterialController::Awake() {
    if (!meshRenderer) meshRenderer = GetComponentInChildren<engine::MeshRenderer>(true);
}

void BladeMaterialController::UpdateMaterial(std::shared_ptr<engine::Material> material) {
    if (meshRenderer) meshRenderer->SetSharedMaterial(std::move(material));
}

}  // namespace Orvo::Game::Saber
