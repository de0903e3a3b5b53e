/*
 * Switches a list of sliceables off on waking and on again when triggered, both through SetShown.
 * CacheSliceables fills that list from the scene by testing bounds against the area, and must have
 * run, or the list been set, before there is anything to hide or show.
 */
#include "game/slice/level/SliceableSpawner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/slice/damage/SliceableObjectExtensions.h"
#include "game/slice/damage/Slicing.h"

namespace Orvo::Game {
void SliceableSpawner::Awake() {
    Initialise();
    all.Enter(*this);
}

void SliceableSpawner::OnDestroy() {
    all.Leave(*this);
}

void SliceableSpawner::Initialise() {
    SetShown(false);
}

void SliceableSpawner::Trigger() {
    if (engine::ParticleSystem* particles = spawnParticles.Get()) particles->Play();
    SetShown(true);
}

void SliceableSpawner::SetShown(bool shown) {
    // By index: showing an object runs its components, which may touch this list.
    for (std::size_t i = 0; i < sliceables.size(); ++i) {
        // The cast gives null for an empty reference as well as for a component of another type,
        // so one test skips both.
        auto* sliceable = dynamic_cast<ISliceableObject*>(sliceables[i].Get());
        if (!sliceable) continue;
        if (shown)
            sliceable->Enable();
        else
            sliceable->Disable();
    }
}

void SliceableSpawner::CacheSliceables() {
    sliceables.clear();
    Utils::Area* volume = area.Get();
    // The list is already empty here, so a missing or zero-sized area also discards an earlier
    // collection.
    if (!volume || volume->Size() == engine::Vector3{}) return;
    const engine::Bounds box = volume->Bounds();
    for (engine::Component* component : engine::FindObjectsOfType<engine::Component>(true)) {
        auto* sliceable = dynamic_cast<ISliceableObject*>(component);
        if (sliceable && SliceableObjectExtensions::Bounds(*sliceable).Intersects(box))
            sliceables.emplace_back(component);
    }
}

}  // namespace Orvo::Game
