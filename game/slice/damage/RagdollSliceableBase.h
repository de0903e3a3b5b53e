#pragma once

#include "engine/slicing/SliceCopyable.h"
#include "engine/slicing/Sliceable.h"
#include "game/slice/damage/RepeatGuard.h"
#include "game/slice/damage/Slicing.h"

namespace Orvo::Game {

// A skinned character that can be cut `_maxSliceCount` times over all its pieces; the first
// cut turns both halves into ragdolls. Repeats are refused by id, and cuts without an id
// within delayBetweenSlices of game time; so is any cut while an earlier one is under way.
class RagdollSliceableBase : public engine::SkinnedMeshSliceable,
                             public INoRepeatSliceable,
                             public engine::SliceCopyable {
public:
    void Slice(const engine::Plane& plane, int sliceId, engine::SliceCallback callBack) override;
    engine::Transform* Transform() const override { return &transform(); }
    bool IsDead() const { return isDead; }
    int MaxSliceCount() const { return _maxSliceCount; }

    void CopyStateFrom(const engine::Component& original) override;

    int _maxSliceCount = 3;
    bool _convertToRagdoll = true;
    float delayBetweenSlices = 0.5f;

protected:
    std::optional<engine::CutData> PrepareData(const engine::Plane& plane) override;
    void OnSliceFinished(const engine::SliceResult& result) override;

private:
    static void ConvertToRagdoll(engine::GameObject& half);

    RepeatGuard guard;
    bool isDead = false;
};

// The character kind placed in the level scenes and enemy templates.
class SliceableCharacter : public RagdollSliceableBase {};

}  // namespace Orvo::Game
