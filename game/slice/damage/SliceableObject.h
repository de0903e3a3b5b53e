#pragma once

#include "engine/slicing/SliceCopyable.h"
#include "engine/slicing/Sliceable.h"
#include "game/slice/damage/Slicing.h"

namespace Orvo::Game {

// A mesh object that can be cut: one accepted cut per SliceCooldownDuration of game time,
// and never the same non-zero slice id twice in a row. Both halves carry the cooldown and
// are dead.
class SliceableObject : public engine::MeshSliceable,
                        public INoRepeatSliceable,
                        public ISliceableObject,
                        public engine::SliceCopyable {
public:
    static constexpr float SliceCooldownDuration = 0.5f;

    void Slice(const engine::Plane& plane, int sliceId, engine::SliceCallback callBack) override;
    engine::Transform* Transform() const override { return &transform(); }
    engine::GameObject& SceneObject() const override { return gameObject(); }
    void Enable() override { gameObject().SetActive(true); }
    void Disable() override { gameObject().SetActive(false); }
    bool IsDead() const { return isDead; }

    void CopyStateFrom(const engine::Component& original) override;

    int recentSliceID = 0;
    float timeToSlice = 0;  // the earliest game time of the next cut

protected:
    void OnSliceFinished(const engine::SliceResult& result) override;

private:
    bool isDead = false;
};

}  // namespace Orvo::Game
