#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"

namespace Orvo::Behaviours {

// Hands a body over from its animation to physics on request.
class RagdollTrigger : public engine::Behaviour {
public:
    // Disables the animator when it animates in the physics step; every listed body that
    // exists becomes dynamic under gravity with no constraints and, unless preservePhysics,
    // with no velocity.
    void TriggerRagdoll();

    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;
    bool preservePhysics = false;
};

}  // namespace Orvo::Behaviours
