/*
 * Works out the state a virtual camera offers, once a frame. The body moves the transform, the aim
 * turns it from the new position, and the enabled extensions then adjust a copy of that pose.
 * Activation numbers come from one counter shared through the running engine.
 */
#include "engine/rig/VirtualCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rig/TargetGroup.h"

namespace engine {

namespace {

// Hands out activation numbers for the running engine.
struct ActivationCounter : Subsystem {
    // Starts at 1, so 0 stays the mark of a camera that was never enabled.
    std::uint64_t next = 1;
};

}  // namespace

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            Mathf::Lerp(a.fieldOfView, b.fieldOfView, t)};
}

Vector3 VirtualCamera::TargetPosition(const Transform& target) {
    const TargetGroup* group = target.GetComponent<TargetGroup>();
    if (group && group->enabled() && !group->IsEmpty()) return group->Center();
    return target.position();
}

void VirtualCamera::Awake() {
    state_ = {transform().position(), transform().rotation(), fieldOfView};
}

void VirtualCamera::OnEnable() {
    activationOrder_ = Engine::Current().GetSubsystem<ActivationCounter>().next++;
}

void VirtualCamera::ApplyBody() {
    Transform& t = transform();
    if (body == Body::Follow && follow) {
        // The offset turns with the follow transform itself, even when a group supplies the
        // position.
        Vector3 offset = offsetInWorldSpace ? followOffset : follow->rotation() * followOffset;
        t.SetPosition(TargetPosition(*follow) + offset);
    } else if (body == Body::TrackedDolly && dollyPath) {
        // The standardized value is written back, so code that advances dollyPosition continues
        // from it.
        dollyPosition = dollyPath->StandardizeUnit(dollyPosition, dollyUnits);
        Vector3 offset =
            offsetInWorldSpace
                ? followOffset
                : dollyPath->EvaluateOrientation(dollyPosition, dollyUnits) * followOffset;
        t.SetPosition(dollyPath->EvaluatePosition(dollyPosition, dollyUnits) + offset);
    }
}

void VirtualCamera::ApplyAim() {
    if (aim != Aim::LookAt || !lookAt) return;
    Vector3 direction = TargetPosition(*lookAt) - transform().position();
    // Closer than 0.00001 units the direction means nothing, so the old rotation is kept.
    if (direction.SqrMagnitude() > 1e-10f)
        transform().SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

void VirtualCamera::UpdateCameraState() {
    if (updatedFrame_ == Time::frameCount()) return;
    // Stamped before the work, so a call made from an extension returns at once.
    updatedFrame_ = Time::frameCount();
    ApplyBody();
    ApplyAim();
    state_ = {transform().position(), transform().rotation(), fieldOfView};
    for (CameraExtension* extension : gameObject().GetComponents<CameraExtension>())
        if (extension->enabled()) extension->PostPipeline(*this, state_, Time::deltaTime());
}

}  // namespace engine
