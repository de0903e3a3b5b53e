#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Orvo::Game {

// Cuts its object along a fixed plane on request: through planeReference's position, with its
// up direction as the normal.
class SimplePlaneSlicer : public engine::Behaviour {
public:
    void Awake() override;
    // Nothing when the object has no sliceable or no plane reference is set.
    void PerformSlice();

    engine::Ref<engine::Transform> planeReference;
    engine::Ref<engine::Component> planeSliceable;
};

}  // namespace Orvo::Game
