#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/LiveRegistry.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/slice/level/Area.h"

namespace Orvo::Game {

class ISliceableObject;

// Keeps a group of sliceables (those collected inside `area`) hidden from its wake until
// Trigger shows them.
class SliceableSpawner : public engine::Behaviour {
public:
    // Every spawner from its wake to its destruction.
    static const std::vector<engine::Ref<SliceableSpawner>>& AllSpawners() { return all.All(); }

    void Awake() override;
    void OnDestroy() override;

    // Hides the sliceables.
    void Initialise();
    // Plays spawnParticles when set, then shows the sliceables.
    void Trigger();
    // Collects the sliceables of the scene whose world box meets the area; nothing without
    // an area or with an area of zero size.
    void CacheSliceables();

    engine::Ref<Utils::Area> area;
    engine::Ref<engine::ParticleSystem> spawnParticles;
    // Components that are ISliceableObjects; those that no longer exist are skipped.
    std::vector<engine::Ref<engine::Component>> sliceables;

private:
    void SetShown(bool shown);

    static inline engine::LiveRegistry<SliceableSpawner> all;
};

}  // namespace Orvo::Game
