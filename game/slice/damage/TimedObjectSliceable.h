#pragma once

#include <string>

#include "engine/slicing/SliceCopyable.h"
#include "engine/slicing/Sliceable.h"
#include "game/slice/damage/RepeatGuard.h"
#include "game/slice/damage/Slicing.h"

namespace Orvo::Game {

// A mesh object that may be cut again after delayBetweenSlices of game time (or at once with
// a new slice id); every finished cut appends its vertex count and time to drawText.
class TimedObjectSliceable : public engine::MeshSliceable,
                             public INoRepeatSliceable,
                             public engine::SliceCopyable {
public:
    void Slice(const engine::Plane& plane, int sliceId, engine::SliceCallback callBack) override;
    engine::Transform* Transform() const override { return &transform(); }
    void CopyStateFrom(const engine::Component& original) override;

    float delayBetweenSlices = 1.0f;
    // One line per finished cut: name, vertex count, milliseconds; the last 1000 characters
    // are kept once it grows past 1500.
    static inline std::string drawText;

protected:
    std::optional<engine::CutData> PrepareData(const engine::Plane& plane) override;
    void OnSliceFinished(const engine::SliceResult& result) override;

private:
    RepeatGuard guard;
};

}  // namespace Orvo::Game
