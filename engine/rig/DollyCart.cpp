/*
 * Advances a position along a path and copies the path's pose there to the transform; Update and
 * LateUpdate both call Move, but only the one chosen by updateMethod does so.
 */
#include "engine/rig/DollyCart.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void DollyCart::PlaceOnPath() {
    const SmoothPathComponent* p = path.Get();
    if (!p) return;
    // Stored back so that overshoot can't build up: on a path of length 10, 12 becomes 10 if open
    // and 2 if looped.
    position = p->StandardizeUnit(position, positionUnits);
    transform().SetPositionAndRotation(p->EvaluatePosition(position, positionUnits),
                                       p->EvaluateOrientation(position, positionUnits));
}

void DollyCart::Move() {
    if (!path) return;
    position += speed * Time::deltaTime();
    PlaceOnPath();
}

void DollyCart::Update() {
    if (updateMethod == UpdateMethod::Update) Move();
}

void DollyCart::LateUpdate() {
    if (updateMethod == UpdateMethod::LateUpdate) Move();
}

}  // namespace engine
