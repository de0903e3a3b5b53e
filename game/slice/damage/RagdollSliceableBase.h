#pragma once

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"

#include "engine/slicing/SliceCopyable.h"
#include "engine/slicing/Sliceable.h"
#include "game/slice/damage/RepeatGuard.h"
#include "game/slice/damage/Slicing.h"

namespace Orvo::Game {

// A skinned character that can be cut `_maxSliceCount` times over all its pieces; the first
// cut turns both halves into ragdolls. Repeats are refused by id, and cuts without an id
// within delayBetweenSlices of game time; so is any cut while an earlier one is under way.
//
// Each cut face gets a copy of `bloodTemplate` at its centre, its `templateDirection` turned
// out of the face: on a skinned half under the bone that carries the face's greatest summed
// weight (the first of the renderer's bones on ties), placed through that bone's bind pose;
// on a plain mesh half under the renderer's object; on other renderers none.
class RagdollSliceableBase : public engine::SkinnedMeshSliceable,
                             public INoRepeatSliceable,
                             public engine::SliceCopyable {
public:
    void Slice(const engine::Plane& plane, int sliceId, engine::SliceCallback callBack) override;
    engine::Transform* Transform() const override { return &transform(); }
    bool IsDead() const { return isDead; }
    int MaxSliceCount() const { return _maxSliceCount; }

    void CopyStateFrom(const engine::Component& original) override;

    std::string bloodTemplate;  // none: no blood
    engine::Vector3 templateDirection;
    int _maxSliceCount = 3;
    bool _convertToRagdoll = true;
    // Undo the parent's world scale on the blood, so its size does not follow the body's.
    bool _alignPrefSize = false;
    float delayBetweenSlices = 0.5f;

protected:
    std::optional<engine::CutData> PrepareData(const engine::Plane& plane) override;
    void OnSliceFinished(const engine::SliceResult& result) override;

private:
    struct DepenetrationLimit {
        engine::Ref<engine::Rigidbody> body;
        float speed = 0;
    };

    void ConvertToRagdoll(engine::GameObject& half);
    static engine::Routine RestoreDepenetration(std::vector<DepenetrationLimit> limits);
    void AddBlood(const engine::SliceResult& result) const;
    void AddBlood(const engine::CutFace& face, engine::Renderer* renderer) const;

    RepeatGuard guard;
    bool isDead = false;
};

// The character kind placed in the level scenes and enemy templates.
class SliceableCharacter : public RagdollSliceableBase, public ISliceableObject {
public:
    engine::Transform* Transform() const override { return &transform(); }
    engine::GameObject& SceneObject() const override { return gameObject(); }
    void Enable() override { gameObject().SetActive(true); }
    void Disable() override { gameObject().SetActive(false); }
};

}  // namespace Orvo::Game
