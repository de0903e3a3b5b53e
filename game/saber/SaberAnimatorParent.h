#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// The showcase holder of the post-build screen: the saber is placed under `pivot`, whose
// animation then carries it.
class SaberAnimatorParent : public engine::Behaviour {
public:
    engine::Transform* Pivot() const { return pivot.Get(); }

    engine::Ref<engine::Transform> pivot;
};
