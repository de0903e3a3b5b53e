/*
 * Applies a planet's tilt, spin and lock state to its model, skipping whichever part is not set;
 * PlanetGUI repeats the call on each refresh, so the dimming follows the player's progress.
 */
#include "game/menus/Planet.h"

#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "game/flow/GameManager.h"

namespace Orvo::Behaviours {

void Planet::Initialise(const Libraries::PlanetData& planetData) {
    if (engine::Transform* tilt = tiltOffset.Get())
        tilt->SetRotation(engine::Quaternion::Euler(0, 0, planetData.Tilt()));
    if (auto* spinner = spin.Get()) spinner->rotationsPerSecond = {0, planetData.SpinSpeed(), 0};
    auto* game = Game::GameManager::Instance();
    // Without a game manager the planet counts as locked and gets lockedDimmer.
    bool unlocked =
        game && (game->IsPlanetCurrent(&planetData) || game->IsPlanetComplete(&planetData));
    if (engine::MeshRenderer* renderer = meshRenderer.Get())
        if (auto material = renderer->material())
            material->SetFloat(dimmerParameter, unlocked ? 0.0f : lockedDimmer);
}

}  // namespace Orvo::Behaviours
