/*
 * Releases a body to physics by stopping its animator first and then freeing each listed
 * rigidbody.
 */
#include "game/slice/level/RagdollTrigger.h"

namespace Orvo::Behaviours {

void RagdollTrigger::TriggerRagdoll() {
    engine::Animator* body = animator.Get();
    // An animator in another update mode stays enabled.
    if (body && body->updateMode == engine::AnimatorUpdateMode::AnimatePhysics)
        body->SetEnabled(false);
    for (const engine::Ref<engine::Rigidbody>& entry : rigidbodies) {
        engine::Rigidbody* rigidbody = entry.Get();
        if (!rigidbody) continue;
        rigidbody->SetIsKinematic(false);
        rigidbody->SetUseGravity(true);
        rigidbody->SetConstraints(engine::RigidbodyConstraints::None);
        // With preservePhysics the body keeps the velocity it has at this point.
        if (!preservePhysics) rigidbody->SetVelocity({});
    }
}

}  // namespace Orvo::Behaviours
