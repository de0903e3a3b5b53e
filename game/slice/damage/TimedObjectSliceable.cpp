/*
 * Lets a mesh object be cut only when its repeat guard agrees, and times the cuts that go through.
 * PrepareData stores a vertex count and a start time in the cut's user data; OnSliceFinished reads
 * them back from the result and adds a line to drawText, which all instances share.
 */
#include "game/slice/damage/TimedObjectSliceable.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/slicing/PendingSlice.h"

namespace Orvo::Game {
namespace {

struct CutTiming {
    std::size_t vertexCount = 0;
    std::chrono::steady_clock::time_point started;
};

}  // namespace

void TimedObjectSliceable::Slice(const engine::Plane& plane, int sliceId,
                                 engine::SliceCallback callBack) {
    // The guard is also told whether a PendingSlice sits on the object. A refusal returns without
    // calling callBack.
    if (!guard.TryAccept(sliceId, engine::Time::time(), delayBetweenSlices,
                         GetComponent<engine::PendingSlice>() != nullptr))
        return;
    engine::Sliceable::Slice(plane, std::move(callBack));
}

// The cast is unchecked, so original must be a TimedObjectSliceable. Only the guard is taken over,
// not delayBetweenSlices.
void TimedObjectSliceable::CopyStateFrom(const engine::Component& original) {
    guard = static_cast<const TimedObjectSliceable&>(original).guard;
}

std::optional<engine::CutData> TimedObjectSliceable::PrepareData(const engine::Plane& plane) {
    CutTiming timing;
    for (engine::MeshFilter* filter : GetComponentsInChildren<engine::MeshFilter>(true))
        if (const auto& mesh = filter->sharedMesh()) timing.vertexCount += mesh->vertices.size();
    // The clock starts after the vertex count, so counting is not part of the measured time.
    timing.started = std::chrono::steady_clock::now();
    std::optional<engine::CutData> data = engine::MeshSliceable::PrepareData(plane);
    if (data) data->userData = timing;
    return data;
}

void TimedObjectSliceable::OnSliceFinished(const engine::SliceResult& result) {
    if (!result.wasCut) return;
    // The pointer form of any_cast gives null instead of throwing when the user data holds
    // something else.
    const auto* timing = std::any_cast<CutTiming>(&result.userData);
    if (!timing) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                timing->started)
                          .count();
    drawText += name() + ". VertCount: " + std::to_string(timing->vertexCount) +
                ". ms: " + std::to_string(ms) + "\n";
    // At 1501 characters the first 501 go and 1000 stay, so the oldest line may be cut in the
    // middle.
    if (drawText.size() > 1500) drawText.erase(0, drawText.size() - 1000);
}

}  // namespace Orvo::Game
