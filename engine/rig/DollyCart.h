#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rig/SmoothPathComponent.h"

namespace engine {

// A cart that rides a path: every frame, in the phase chosen by `updateMethod`, its position
// moves by speed x the scaled frame time, in its own position units, and its transform takes
// the path's world position and orientation there. On an open path the position is held
// exactly at the ends (at the end it reads the path's maximum in its units, the length in
// distance units); on a looped path it wraps. Without a path nothing moves.
class DollyCart : public Behaviour {
public:
    enum class UpdateMethod { Update, LateUpdate };

    Ref<SmoothPathComponent> path;
    UpdateMethod updateMethod = UpdateMethod::Update;
    PositionUnits positionUnits = PositionUnits::Distance;
    float speed = 0;     // position units per second; negative runs back toward the start
    float position = 0;  // may be set at any time; the next move starts from it

    // Standardises the position on the path and puts the transform there, without moving.
    void PlaceOnPath();

    void OnEnable() override { PlaceOnPath(); }
    void Update() override;
    void LateUpdate() override;

private:
    void Move();
};

}  // namespace engine
