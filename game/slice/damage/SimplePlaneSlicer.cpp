/*
 * Cuts the object found in Awake along the reference transform's plane whenever PerformSlice is
 * called.
 */
#include "game/slice/damage/SimplePlaneSlicer.h"

#include "game/slice/damage/Slicing.h"

namespace Orvo::Game {

void SimplePlaneSlicer::Awake() {
    if (auto* found = GetComponent<INoRepeatSliceable>())
        planeSliceable = dynamic_cast<engine::Component*>(found);
}

void SimplePlaneSlicer::PerformSlice() {
    auto* sliceable = dynamic_cast<INoRepeatSliceable*>(planeSliceable.Get());
    engine::Transform* reference = planeReference.Get();
    if (!sliceable || !reference) return;
    // Id 0 marks a cut without an id, so RagdollSliceableBase and SliceableObject limit it by time
    // and not by repeated id.
    sliceable->Slice(engine::Plane(reference->up(), reference->position()), 0, {});
}

}  // namespace Orvo::Game
