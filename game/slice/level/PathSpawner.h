#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rig/SmoothPathComponent.h"

namespace Orvo::Game {

// Places a copy of a template on a rail path, at a share of the path's length.
class PathSpawner : public engine::Behaviour {
public:
    // Looks the path up on the object and its children when unset, then spawns with onAwake.
    void Awake() override;
    // An unparented copy of the template at `pathPercent` (normalized units) of the path,
    // turned as the path is there. A missing path or template is logged and spawns nothing.
    void SpawnObject();

    std::string objectTemplate;
    engine::Ref<engine::SmoothPathComponent> path;
    float pathPercent = 0;
    bool onAwake = false;
};

}  // namespace Orvo::Game
