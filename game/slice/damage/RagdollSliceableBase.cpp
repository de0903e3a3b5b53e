/*
 * Cuts a skinned character and dresses the result. Slice filters requests through the repeat
 * guard, PrepareData refuses once the cut budget is 0 and otherwise supplies the plane and
 * colliders, and OnSliceFinished adds the blood, lowers the budget and turns the halves of a first
 * cut into ragdolls. Guard, death flag and budget travel to other instances through CopyStateFrom,
 * so a half continues from the state of the body it came from.
 */
#include "game/slice/damage/RagdollSliceableBase.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/slicing/PendingSlice.h"

namespace Orvo::Game {
namespace {

constexpr float kRagdollDepenetrationSpeed = 0.1f;
constexpr float kRagdollSmoothingSeconds = 1;

// The bone with the greatest summed weight over `weights` (the lowest index on ties), among
// the renderer's `boneCount` bones; -1 when none of them carries any weight.
int HeaviestBone(const std::vector<engine::BoneWeight>& weights, std::size_t boneCount) {
    // Each vertex adds up to four weights. Two vertices giving bone 2 weights of 0.6 and 0.5 sum
    // to 1.1, which beats a single 0.9 on bone 1.
    std::vector<float> sums(boneCount, 0.0f);
    bool any = false;
    for (const engine::BoneWeight& weight : weights)
        for (int k = 0; k < 4; ++k) {
            const int bone = weight.boneIndex[k];
            // Indices outside the renderer's bones are skipped, as they would write past the end
            // of `sums`.
            if (bone < 0 || static_cast<std::size_t>(bone) >= boneCount) continue;
            sums[static_cast<std::size_t>(bone)] += weight.weight[k];
            any = any || weight.weight[k] > 0;
        }
    // Without this, sums that are all zero would pick bone 0, and so would an empty bone list,
    // which has no bone 0.
    if (!any) return -1;
    return static_cast<int>(std::max_element(sums.begin(), sums.end()) - sums.begin());
}

engine::Vector3 Average(const std::vector<engine::Vector3>& points) {
    // An empty list gives the default vector instead of a division by zero.
    if (points.empty()) return {};
    engine::Vector3 sum;
    for (const engine::Vector3& p : points)
        sum = sum + p;
    return sum / static_cast<float>(points.size());
}

}  // namespace

void RagdollSliceableBase::Slice(const engine::Plane& plane, int sliceId,
                                 engine::SliceCallback callBack) {
    // For a cut without an id, with the last one accepted at 2.0 s and a delay of 0.5 s, a request
    // at 2.3 s is refused and one at 2.5 s passes.
    if (!guard.TryAccept(sliceId, engine::Time::time(), delayBetweenSlices,
                         GetComponent<engine::PendingSlice>() != nullptr))
        return;
    engine::Sliceable::Slice(plane, std::move(callBack));
}

void RagdollSliceableBase::CopyStateFrom(const engine::Component& original) {
    const auto& from = static_cast<const RagdollSliceableBase&>(original);
    // With the guard copied, a half refuses the id that has just cut its body, so one swing does
    // not cut it again.
    guard = from.guard;
    isDead = from.isDead;
    _maxSliceCount = from._maxSliceCount;
}

std::optional<engine::CutData> RagdollSliceableBase::PrepareData(const engine::Plane& plane) {
    // Only 0 stops the cut; a negative count is let through.
    if (_maxSliceCount == 0) return std::nullopt;
    engine::CutData data;
    data.object = &gameObject();
    data.plane = plane;
    // The root's own collider is left out: the ragdoll is built from the colliders on the
    // children, and ConvertToRagdoll removes the one on the root.
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        if (&collider->gameObject() != &gameObject()) data.colliders.emplace_back(collider);
    return data;
}

void RagdollSliceableBase::OnSliceFinished(const engine::SliceResult& result) {
    if (!result.wasCut) return;
    // Read before isDead is set below, or no cut would count as the first.
    const bool firstCut = !isDead;
    AddBlood(result);
    // From a budget of 3 both halves get 2. Cutting one of them leaves 1 to each of its own
    // halves, while the other half keeps its 2.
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

void RagdollSliceableBase::AddBlood(const engine::SliceResult& result) const {
    if (bloodTemplate.empty()) return;
    for (const engine::SlicedMesh& mesh : result.meshes) {
        for (const engine::CutFace& face : mesh.negativeFaces)
            AddBlood(face, mesh.negativeRenderer.Get());
        for (const engine::CutFace& face : mesh.positiveFaces)
            AddBlood(face, mesh.positiveRenderer.Get());
    }
}

void RagdollSliceableBase::AddBlood(const engine::CutFace& face, engine::Renderer* renderer) const {
    if (!renderer || face.vertices.empty()) return;
    engine::Vector3 position = Average(face.vertices);
    const engine::Quaternion rotation =
        engine::Quaternion::FromToRotation(templateDirection, Average(face.normals).Normalized());
    engine::Transform* parent = nullptr;
    if (auto* skin = dynamic_cast<engine::SkinnedMeshRenderer*>(renderer)) {
        const std::shared_ptr<engine::Mesh> mesh = skin->sharedMesh();
        const int bone = HeaviestBone(face.boneWeights, skin->bones.size());
        // The bone index is also checked against the bind poses, since that list may be shorter
        // than the renderer's bones.
        if (!mesh || bone < 0 || static_cast<std::size_t>(bone) >= mesh->bindposes.size()) return;
        parent = skin->bones[static_cast<std::size_t>(bone)].Get();
        // The bind pose takes a point from mesh space into the bone's space, so the result can
        // serve as a local position under that bone.
        position = mesh->bindposes[static_cast<std::size_t>(bone)].MultiplyPoint3x4(position);
    } else if (dynamic_cast<engine::MeshRenderer*>(renderer)) {
        parent = &renderer->transform();
    }
    // Reached with null when the bone itself is gone or the renderer is of another kind; the face
    // then gets no blood.
    if (!parent) return;
    engine::GameObject* blood = engine::Instantiate(bloodTemplate, parent);
    if (!blood) return;
    engine::Transform& placed = blood->transform();
    placed.SetLocalPosition(position);
    placed.SetLocalRotation(rotation);
    if (!_alignPrefSize) return;
    // Under a parent of world scale 2, a template scale of 1 becomes 0.5 locally, which shows as 1
    // in the world.
    const engine::Vector3 parentScale = parent->lossyScale();
    engine::Vector3 scale = placed.localScale();
    // A flat parent axis leaves that component as it is.
    if (parentScale.x != 0) scale.x /= parentScale.x;
    if (parentScale.y != 0) scale.y /= parentScale.y;
    if (parentScale.z != 0) scale.z /= parentScale.z;
    placed.SetLocalScale(scale);
}

// The half's bodies may only push out of each other slowly for a second, so the fresh ragdoll
// does not spring apart; the routine runs on the half, since the cut body is destroyed.
void RagdollSliceableBase::ConvertToRagdoll(engine::GameObject& half) {
    // A remaining animator would go on posing the bones against the physics.
    if (auto* animator = half.GetComponent<engine::Animator>()) engine::Destroy(animator);
    if (auto* collider = half.GetComponent<engine::Collider>()) engine::Destroy(collider);
    const std::vector<engine::Rigidbody*> bodies =
        half.GetComponentsInChildren<engine::Rigidbody>(true);
    std::vector<DepenetrationLimit> limits;
    for (engine::Rigidbody* body : bodies) {
        // The animator moves no root, so the body it drove hands on no velocity.
        body->SetVelocity({});
        body->SetAngularVelocity({});
        // Each body's own limit is saved before it is lowered, so that RestoreDepenetration can
        // put back differing values.
        limits.push_back({body, body->maxDepenetrationVelocity()});
        body->SetMaxDepenetrationVelocity(kRagdollDepenetrationSpeed);
    }
    auto* runner = half.GetComponent<RagdollSliceableBase>();
    (runner ? runner : this)->StartRoutine(RestoreDepenetration(std::move(limits)));
    // Colliders become solid before the bodies are released below, so no body starts to move while
    // its colliders are still triggers.
    for (engine::Collider* collider : half.GetComponentsInChildren<engine::Collider>(true))
        if (&collider->gameObject() != &half) collider->SetIsTrigger(false);
    for (engine::Rigidbody* body : bodies)
        body->SetIsKinematic(false);
}

// `limits` is taken by value so that the list lives in the routine across the wait; a reference
// would dangle once ConvertToRagdoll returns.
engine::Routine RagdollSliceableBase::RestoreDepenetration(std::vector<DepenetrationLimit> limits) {
    co_await engine::WaitForSeconds{kRagdollSmoothingSeconds};
    for (DepenetrationLimit& limit : limits)
        if (engine::Rigidbody* body = limit.body.Get())
            body->SetMaxDepenetrationVelocity(limit.speed);
}

}  // namespace Orvo::Game
