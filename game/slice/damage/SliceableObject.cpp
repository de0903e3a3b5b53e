/*
 * Limits cuts of a plain mesh object by time and by id, and marks the resulting halves as dead.
 */
#include "game/slice/damage/SliceableObject.h"

#include "engine/core/Time.h"

namespace Orvo::Game {

void SliceableObject::Slice(const engine::Plane& plane, int sliceId,
                            engine::SliceCallback callBack) {
    const float now = engine::Time::time();
    // A cut accepted at 10 s sets timeToSlice to 10.5: a request at 10.4 s is refused whatever its
    // id, and one at 10.5 s passes unless it repeats a non-zero id.
    if (now < timeToSlice || (sliceId != 0 && sliceId == recentSliceID)) return;
    engine::Sliceable::Slice(plane, std::move(callBack));
    recentSliceID = sliceId;
    timeToSlice = now + SliceCooldownDuration;
}

void SliceableObject::CopyStateFrom(const engine::Component& original) {
    const auto& from = static_cast<const SliceableObject&>(original);
    // A half starting from the defaults would accept the same id again at once.
    recentSliceID = from.recentSliceID;
    timeToSlice = from.timeToSlice;
    isDead = from.isDead;
}

void SliceableObject::OnSliceFinished(const engine::SliceResult& result) {
    if (!result.wasCut) return;
    for (const auto& half : {result.negative, result.positive})
        if (half)
            if (auto* sliceable = half->GetComponent<SliceableObject>()) sliceable->isDead = true;
}

}  // namespace Orvo::Game
