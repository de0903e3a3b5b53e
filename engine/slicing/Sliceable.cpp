/*
 * Starts a cut by collecting the cut data and passing it to the scheduler, which later calls back
 * into the sliceable. The two concrete sliceables differ only in the type of renderer they pick.
 */
#include "engine/slicing/Sliceable.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/slicing/SliceScheduler.h"

namespace engine {

void Sliceable::Slice(const Plane& plane, SliceCallback callback) {
    // This only warns. The request goes on, and the scheduler queues it without parts, so the
    // caller still gets a result, with wasCut false.
    if (!plane.normal.IsFinite() || !std::isfinite(plane.distance)) {
        Debug::LogWarning("Slice of '" + name() +
                          "': the plane is not finite; the object is not cut.");
    }
    std::optional<CutData> data = PrepareData(plane);
    // A refused request ends here, and its callback is never called.
    if (!data || !data->object) return;
    Engine::Current().GetSubsystem<SliceScheduler>().Schedule(*this, std::move(*data),
                                                              std::move(callback));
}

std::optional<CutData> Sliceable::PrepareData(const Plane& plane) {
    CutData data;
    data.object = &gameObject();
    data.plane = plane;
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true))
        data.colliders.emplace_back(collider);
    return data;
}

std::vector<Renderer*> MeshSliceable::CutRenderers(const GameObject& root) const {
    std::vector<Renderer*> out;
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        out.push_back(renderer);
    return out;
}

std::vector<Renderer*> SkinnedMeshSliceable::CutRenderers(const GameObject& root) const {
    std::vector<Renderer*> out;
    for (SkinnedMeshRenderer* renderer : root.GetComponentsInChildren<SkinnedMeshRenderer>(true))
        out.push_back(renderer);
    return out;
}

}  // namespace engine
