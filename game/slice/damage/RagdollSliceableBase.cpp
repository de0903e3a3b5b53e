#include "game/slice/damage/RagdollSliceableBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/slicing/PendingSlice.h"

namespace Orvo::Game {

void RagdollSliceableBase::Slice(const engine::Plane& plane, int sliceId,
                                 engine::SliceCallback callBack) {
    if (!guard.TryAccept(sliceId, engine::Time::time(), delayBetweenSlices,
                         GetComponent<engine::PendingSlice>() != nullptr))
        return;
    engine::Sliceable::Slice(plane, std::move(callBack));
}

void RagdollSliceableBase::CopyStateFrom(const engine::Component& original) {
    const auto& from = static_cast<const RagdollSliceableBase&>(original);
    guard = from.guard;
    isDead = from.isDead;
    _maxSliceCount = from._maxSliceCount;
}

std::optional<engine::CutData> RagdollSliceableBase::PrepareData(const engine::Plane& plane) {
    if (_maxSliceCount == 0) return std::nullopt;
    engine::CutData data;
    data.object = &gameObject();
    data.plane = plane;
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        if (&collider->gameObject() != &gameObject()) data.colliders.emplace_back(collider);
    return data;
}

void RagdollSliceableBase::OnSliceFinished(const engine::SliceResult& result) {
    if (!result.wasCut) return;
    const bool firstCut = !isDead;
    const int left = _maxSliceCount - 1;
    isDead = true;
    _maxSliceCount = left;
    for (const auto& half : {result.negative, result.positive}) {
        if (!half) continue;
        if (_convertToRagdoll && firstCut) ConvertToRagdoll(*half);
        if (auto* piece = half->GetComponent<RagdollSliceableBase>()) {
            piece->isDead = true;
            piece->_maxSliceCount = left;
        }
    }
}

void RagdollSliceableBase::ConvertToRagdoll(engine::GameObject& half) {
    if (auto* animator = half.GetComponent<engine::Animator>()) engine::Destroy(animator);
    if (auto* collider = half.GetComponent<engine::Collider>()) engine::Destroy(collider);
    for (engine::Collider* collider : half.GetComponentsInChildren<engine::Collider>(true))
        if (&collider->gameObject() != &half) collider->SetIsTrigger(false);
    for (engine::Rigidbody* body : half.GetComponentsInChildren<engine::Rigidbody>(true)) {
        body->SetIsKinematic(false);
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
}

}  // namespace Orvo::Game
